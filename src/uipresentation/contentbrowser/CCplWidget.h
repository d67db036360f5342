#pragma once

#include "CCplInfo.h"
#include "CDeleteItem.h"
#include "CSortFilterListWidget.h"

#include <QModelIndex>
#include <QStringList>

class CCheckBoxDelegate;
class CClipHtmlDelegate;
class CCustomComboBox;
class CCustomContextMenuAction;
class CCustomCplItemModel;

// The list of the server's compositions over the shared CPL model: sorting
// (by kind the rows are grouped), filtering, a context menu per row and
// the checks before a composition is opened in the player. The variants
// create the view, lay the controls out and hide or disable menu entries.
class CCplWidget : public CSortFilterListWidget
{
    Q_OBJECT
public:
    explicit CCplWidget(QWidget *parent = nullptr);

    virtual void showSelectAll(bool show) { Q_UNUSED(show) }
    virtual void resetSelectAll() { }
    virtual void restoreSelectAllState(bool state) { Q_UNUSED(state) }
    virtual bool getSelectAllState() const { return false; }
    virtual bool checkIfItemsAreSelected() const;

    void refreshModel();
    CCustomCplItemModel *getCplModel() const { return m_cplModel; }
    bool getInfo(QString id, CCplInfo &out) const;
    QModelIndex getCurrentIndex() const;
    int getRowCount() const;
    void setDrag(bool enabled);
    void enabledContextMenu(bool enabled);
    void setOpenInPlayerActionState(bool enabled);
    void enabledPlayButton(bool show);
    void showSelectionColumn(bool show);
    void deleteMultiple(QStringList ids);
    // Delete conflicts of the checked rows that pass the current filter;
    // returns how many ids are sent.
    int getCplDeleteErrors();
    // The same for ids taken earlier (checkedShownIds before a question).
    int getCplDeleteErrors(const QStringList &ids);
    QStringList checkedShownIds() const { return checkedVisibleIds(); }
    // Before asking: how many checked compositions the filter shows (what
    // getCplDeleteErrors sends) and how many it hides.
    int checkedShownCount() const;
    int checkedHiddenCount() const;
    void getCurrentCplInfo(CCplInfo &info) const;

    CCustomContextMenuAction *menuEntry(const QString &objectName, bool cancelCheck = false) const;

signals:
    void signalSetCurrentWidget(int index);
    void signalAddCplInPlaylist(CCplInfo info);
    void signalPlayItem();
    void signalViewRefreshed();
    void signalViewRefreshFailed();
    void signalItemSelectionChange();
    void signalCplErrorDetails(DeleteItemList errors, QString deleteOperationFor);
    // The server refused the conflict question (already told to the operator).
    void signalDeleteErrorsFailed();

public slots:
    void slotSortItems();
    void slotToggleSortOrder();
    void slotModelRefreshed();
    void slotUpdateClipFormatsCombo(QStringList formats);
    void slotFilterItems();
    void slotFilterByNone();
    void slotFilterByTitle();
    void slotFilterByValidity();
    void slotFilterByKind();
    void slotFilterByFormat();
    void slotFilterByImmersiveSound();
    void slotSelectOnPlayer();
    void slotShowProperties();
    void slotDeleteItem();
    void slotDeleteClipKeys();
    void slotStartCheckClip();
    void slotCancelCheckClip();
    void slotAddInShowEditor();
    void slotShowClipsTableContextMenu(QPoint pos, QModelIndex index);
    void slotGetCplDeleteErrors(int status, ContentDelErrorMap map);
    void slotPlayItem();
    void slotSetCplCheckProgressIndicator(QModelIndex) { }
    // The variant's read-write rules of the menu entries; run at
    // construction and again when the user's rights change.
    virtual void slotApplyRights() { }

protected:
    void createView(bool showDragButton);
    // Ids of the checked composition rows the view shows through its filter.
    QStringList checkedVisibleIds() const;
    // Ids of the checked composition rows of the model (group rows skipped).
    static QStringList checkedIds(const QAbstractItemModel *model);
    QModelIndex selectedIndex() const;
    QString selectedId() const;

    CCustomComboBox *m_validityCombo = nullptr;
    CCustomComboBox *m_clipKindCombo = nullptr;
    CCustomComboBox *m_clipFormatCombo = nullptr;
    CCustomComboBox *m_immersiveCombo = nullptr;
    CCustomCplItemModel *m_cplModel = nullptr;
    CClipHtmlDelegate *m_delegate = nullptr;
    CCustomContextMenuAction *m_propertiesAction = nullptr;
    CCustomContextMenuAction *m_deleteAction = nullptr;
    CCustomContextMenuAction *m_deleteKeysAction = nullptr;
    CCustomContextMenuAction *m_openInPlayerAction = nullptr;
    CCustomContextMenuAction *m_startCheckAction = nullptr;
    CCustomContextMenuAction *m_cancelCheckAction = nullptr;
    CCustomContextMenuAction *m_addToPlaylistAction = nullptr;

private:
    void setUI();
    void setActions();
    void createContextMenu();
    void applyFilter(int column, const QString &pattern, int syntax);
};
