#pragma once

#include "CContextMenu.h"

// The bubble menu of the pages: the arrow on the upper edge at x 170, the
// menu below the point and kept on the screen.
class CCustomContextMenu : public CContextMenu
{
    Q_OBJECT
public:
    explicit CCustomContextMenu(QWidget *parent = nullptr);

    void setShape() override;
    QPoint getRenderPos(QPoint pos) override;
};
