#pragma once

#include "CDeleteItem.h"
#include "CShowInfo.h"
#include "CSortFilterListWidget.h"

#include <QModelIndex>
#include <QStringList>

class CCustomShowItemModel;
class CHtmlDelegate;

// The list of the server's shows over the shared show model: sorting,
// filtering, a context menu per row, the checks before a show is opened in
// the player, the single delete and the export of a show to an XML file.
// The variants create the view, install their row delegate, lay the
// controls out and hide or gate menu entries.
class CShowWidget : public CSortFilterListWidget
{
    Q_OBJECT
public:
    explicit CShowWidget(QWidget *parent = nullptr);

    // The model the view shows (behind the view's own filter proxy).
    virtual void setModel();
    virtual void showSelectAll(bool show) { Q_UNUSED(show) }
    virtual void resetSelectAll() { }
    virtual void restoreSelectAllState() { }
    // Whether a checked row passes the current filter.
    virtual bool checkIfItemsAreSelected() const;

    void refreshModel();
    void enabledContextMenu(bool enabled);
    void setOpenInPlayerActionState(bool enabled);
    void enabledPlayButton(bool show);
    bool isShowTitleAvailable(QString title) const;
    QModelIndex getCurrentIndex() const;
    void showSelectionColumn(bool show);
    int getRowCount() const;
    // Delete conflicts of the checked rows that pass the current filter;
    // returns how many ids are sent.
    int getShowDeleteErrors();
    // The same for ids taken earlier (checkedShownIds before a question).
    int getShowDeleteErrors(const QStringList &ids);
    QStringList checkedShownIds() const { return checkedVisibleIds(); }
    // Before asking: how many checked shows the filter shows (what
    // getShowDeleteErrors sends) and how many it hides.
    int checkedShownCount() const;
    int checkedHiddenCount() const;
    void deleteMultiple(QStringList ids);
    CCustomShowItemModel *getShowModel() const { return m_showModel; }
    bool getInfo(QString id, CShowInfo &show) const;
    bool getCurrentShowInfo(CShowInfo &show) const;

    CCustomContextMenuAction *menuEntry(const QString &objectName) const;

    // A show title as a file name: "/", "\" and control characters become
    // "_", and so do leading dots.
    static QString fileNameForTitle(const QString &title);

signals:
    void signalSetCurrentWidget(int index);
    void signalAddShowInPlaylist(CShowInfo info);
    void signalAddShowInScheduler(CShowInfo info);
    void signalEditShowInPlaylist(CShowInfo info);
    void signalPlayItem();
    void signalViewRefreshed();
    void signalViewRefreshFailed();
    void signalItemSelectionChange();
    void signalShowDeleteErrors(DeleteItemList errors, QString deleteOperationFor);
    // The server refused the conflict question (already told to the operator).
    void signalDeleteErrorsFailed();

public slots:
    virtual void slotSelectAll(bool checked) { Q_UNUSED(checked) }
    // The variant's read-write rules of the menu entries; run at
    // construction and again when the user's rights change.
    virtual void slotApplyRights() { }
    void slotSortItems();
    void slotToggleSortOrder();
    void slotModelRefreshed();
    void slotFilterItems();
    void slotFilterByNone();
    void slotFilterByTitle();
    void slotFilterByValidity();
    void slotFilterByImmersiveSound();
    void slotShowShowsTableContextMenu(QPoint pos, QModelIndex index);
    void slotDisplayProperties();
    void slotEditShow();
    void slotAddShowInPlayList();
    void slotAddShowInScheduler();
    void slotDeleteShow();
    void slotGetShowDeleteErrors(int status, ContentDelErrorMap map);
    void slotOpenInPlayer();
    void slotExportShow();
    void slotShowExported(int status, QString show);
    void slotExportShowToFile(QString path);
    void slotPlayItem();

protected:
    void createView(bool showDragButton);
    void setDelegate(CHtmlDelegate *delegate);
    QString selectedId() const;
    // The user may open a show in the player from this list: the variant's
    // group (empty: no such entry) and the player's own right.
    bool openInPlayerRight() const;

    CCustomComboBox *m_validityCombo = nullptr;
    CCustomComboBox *m_immersiveCombo = nullptr;
    CCustomShowItemModel *m_showModel = nullptr;
    CHtmlDelegate *m_delegate = nullptr;
    CCustomContextMenuAction *m_propertiesAction = nullptr;
    CCustomContextMenuAction *m_deleteAction = nullptr;
    CCustomContextMenuAction *m_editAction = nullptr;
    CCustomContextMenuAction *m_openInPlayerAction = nullptr;
    CCustomContextMenuAction *m_addToPlaylistAction = nullptr;
    CCustomContextMenuAction *m_addToScheduleAction = nullptr;
    CCustomContextMenuAction *m_exportShowAction = nullptr;
    // The group every guarded entry of the variant needs (empty: none), and
    // the group of "Open in player" (empty: the entry is hidden), both read
    // again at every opening of the menu.
    QString m_rightsGroup;
    QString m_openInPlayerGroup;

private:
    void setUI();
    void setActions();
    void createShowsTableContextMenu();
    void applyFilter(int column, const QString &pattern, int syntax);
    QStringList checkedVisibleIds() const;
    static QStringList checkedIds(const QAbstractItemModel *model);
    void emitSelectedShow(void (CShowWidget::*signal)(CShowInfo));
    void tellExportFailed();

    // The XML text of the last export answer, until it is written.
    QString m_exportXml;
    // The title of the show being exported, the proposed file name.
    QString m_exportTitle;
    // This list asked: only it answers for the request.
    bool m_deletePending = false;
    bool m_exportPending = false;
};
