#pragma once

#include "CCplWidget.h"

// The clip tab of the show editor's browser: compositions are dragged or
// added from here into the show being edited; no delete or check entries.
class CShowBrowserCplWidget : public CCplWidget
{
    Q_OBJECT
public:
    explicit CShowBrowserCplWidget(QWidget *parent = nullptr);

public slots:
    void slotApplyRights() override;
};
