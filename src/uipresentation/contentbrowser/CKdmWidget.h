#pragma once

#include "CCustomKdmItemModel.h"
#include "CDeleteItem.h"
#include "TContentListWidget.h"

// The list of the server's keys on the content browser's "Keys" tab, over
// the shared key model: sorting ("Default" orders by the composition a key
// unlocks), filters by title, validity and sound, properties, the single
// delete and, in the page's selection mode, the check boxes and select all.
class CKdmWidget : public TContentListWidget<CCustomKdmItemModel>
{
    Q_OBJECT
public:
    explicit CKdmWidget(QWidget *parent = nullptr);

    void refreshModel(ListRead why = ListRead::ToShow) override;
    void showSelectAll(bool show);
    // The conflict question of a delete of keys, as getCplDeleteErrors.
    int getKdmDeleteErrors() { return getKdmDeleteErrors(checkedVisibleIds()); }
    int getKdmDeleteErrors(const QStringList &ids);
    void resetSelectAll() override;
    void restoreSelectAllState(bool state);
    CCustomKdmItemModel *getKdmModel() const { return m_model; }

signals:
    void signalKdmDeleteErrors(DeleteItemList errors, QString deleteOperationFor);

public slots:
    void slotSortItems() override;
    // Unchecks the select-all button whether the sound filter applies or not.
    void slotFilterByImmersiveSound() override;
    // Clears the filter and orders the keys ascending again.
    void slotFilterByNone() override;
    void slotModelRefreshed();
    void slotShowKeysTableContextMenu(QPoint pos, QModelIndex index);
    void slotShowProperties();
    void slotDeleteKey();
    void slotSelectAll(bool checked);
    void slotGetKdmDeleteErrors(int status, ContentDelErrorMap map);
    // "Delete" needs the read-write rights of the content browser and of
    // its key deletes; run at construction and when the rights change.
    void slotApplyRights();

private:
    void setUI();
    void setActions();
    void createKeysTableContextMenuActions();
};
