#pragma once

#include "CDeleteItem.h"
#include "CSortFilterListWidget.h"

#include <QModelIndex>
#include <QStringList>

class CCustomComboBox;
class CCustomContextMenuAction;
class CCustomKdmItemModel;

// The list of the server's keys on the content browser's "Keys" tab, over
// the shared key model: sorting ("Default" orders by the composition a key
// unlocks), filters by title, validity and sound, properties, the single
// delete and, in the page's selection mode, the check boxes and select all.
class CKdmWidget : public CSortFilterListWidget
{
    Q_OBJECT
public:
    explicit CKdmWidget(QWidget *parent = nullptr);

    void refreshModel();
    // All rows of the model, filtered or not.
    int getRowCount() const;
    void showSelectionColumn(bool show);
    void showSelectAll(bool show);
    // Whether a checked row passes the current filter.
    bool checkIfItemsAreSelected() const;
    // Delete conflicts of the checked rows that pass the current filter;
    // returns how many ids are sent.
    int getKdmDeleteErrors();
    // The same for ids taken earlier (checkedShownIds before a question).
    int getKdmDeleteErrors(const QStringList &ids);
    QStringList checkedShownIds() const { return checkedVisibleIds(); }
    // Before asking: how many checked keys the filter shows (what
    // getKdmDeleteErrors sends) and how many it hides.
    int checkedShownCount() const;
    int checkedHiddenCount() const;
    void deleteMultiple(QStringList ids);
    void resetSelectAll();
    void restoreSelectAllState(bool state);
    CCustomKdmItemModel *getKdmModel() const { return m_model; }

    CCustomContextMenuAction *menuEntry(const QString &objectName) const;

signals:
    void signalSetCurrentWidget(int index);
    void signalViewRefreshed();
    void signalViewRefreshFailed();
    void signalItemSelectionChange();
    void signalKdmDeleteErrors(DeleteItemList errors, QString deleteOperationFor);
    // The server refused the conflict question (already told to the operator).
    void signalDeleteErrorsFailed();

public slots:
    void slotSortItems();
    void slotToggleSortOrder();
    void slotFilterItems();
    void slotFilterByTitle();
    void slotFilterByValidity();
    void slotFilterByImmersiveSound();
    void slotFilterByNone();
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
    void applyFilter(int column, const QString &pattern, int syntax);
    QStringList checkedVisibleIds() const;
    QModelIndex selectedIndex() const;

    CCustomComboBox *m_validityCombo = nullptr;
    CCustomComboBox *m_showImmersiveCombo = nullptr;
    CCustomKdmItemModel *m_model = nullptr;
    CCustomContextMenuAction *m_propertiesAction = nullptr;
    CCustomContextMenuAction *m_deleteAction = nullptr;
};
