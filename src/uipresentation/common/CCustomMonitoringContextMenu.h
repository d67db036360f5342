#pragma once

#include "CContextMenu.h"

// A bubble menu standing above its point, the arrow on the lower edge with
// its tip 36 px from the left.
class CCustomMonitoringContextMenu : public CContextMenu
{
    Q_OBJECT
public:
    explicit CCustomMonitoringContextMenu(QWidget *parent = nullptr);

    void setShape() override;
    QPoint getRenderPos(QPoint pos) override;
};
