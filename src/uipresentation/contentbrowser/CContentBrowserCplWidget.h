#pragma once

#include "CCplWidget.h"

// The clip tab of the content browser: a select-all button, check entries
// that follow the row's check state, group check boxes that check their
// compositions, and the delete conflicts forwarded to the page.
class CContentBrowserCplWidget : public CCplWidget
{
    Q_OBJECT
public:
    explicit CContentBrowserCplWidget(QWidget *parent = nullptr);

    void showSelectAll(bool show) override;
    void resetSelectAll() override;
    void restoreSelectAllState(bool state) override;
    bool getSelectAllState() const override;

public slots:
    void slotSelectAll(bool checked);
    void slotSelectChildItems(QModelIndex index);
    void slotUpdateContextMenu(QPoint pos, QModelIndex index);
    void slotApplyRights() override;

private:
    void setupLayout();
};
