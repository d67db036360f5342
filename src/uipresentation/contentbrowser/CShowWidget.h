#pragma once

#include "CCustomShowItemModel.h"
#include "CDeleteItem.h"
#include "CShowInfo.h"
#include "TContentListWidget.h"

class CHtmlDelegate;

// The list of the server's shows over the shared show model: sorting,
// filtering, a context menu per row, the checks before a show is opened in
// the player, the single delete and the export of a show to an XML file.
// The variants create the view, install their row delegate, lay the
// controls out and hide or gate menu entries.
class CShowWidget : public TContentListWidget<CCustomShowItemModel>
{
    Q_OBJECT
public:
    explicit CShowWidget(QWidget *parent = nullptr);

    // The model the view shows (behind the view's own filter proxy).
    virtual void setModel();
    virtual void showSelectAll(bool show) { Q_UNUSED(show) }
    virtual void restoreSelectAllState() { }

    void refreshModel(ListRead why = ListRead::ToShow) override;
    void enabledContextMenu(bool enabled);
    bool isShowTitleAvailable(QString title) const;
    // The conflict question of a delete of shows, as getCplDeleteErrors.
    int getShowDeleteErrors() { return getShowDeleteErrors(checkedVisibleIds()); }
    int getShowDeleteErrors(const QStringList &ids);
    CCustomShowItemModel *getShowModel() const { return m_model; }
    bool getInfo(QString id, CShowInfo &show) const;
    bool getCurrentShowInfo(CShowInfo &show) const;

    // A show title as a file name: "/", "\" and control characters become
    // "_", and so do leading dots.
    static QString fileNameForTitle(const QString &title);

signals:
    void signalAddShowInPlaylist(CShowInfo info);
    void signalAddShowInScheduler(CShowInfo info);
    void signalEditShowInPlaylist(CShowInfo info);
    void signalShowDeleteErrors(DeleteItemList errors, QString deleteOperationFor);

public slots:
    virtual void slotSelectAll(bool checked) { Q_UNUSED(checked) }
    // The variant's read-write rules of the menu entries; run at
    // construction and again when the user's rights change.
    virtual void slotApplyRights() { }
    void slotSortItems() override;
    void slotModelRefreshed();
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

protected:
    void createView(bool showDragButton);
    void setDelegate(CHtmlDelegate *delegate);
    // The user may open a show in the player from this list: the variant's
    // group (empty: no such entry) and the player's own right.
    bool openInPlayerRight() const;

    CCustomContextMenuAction *m_editAction = nullptr;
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
