#pragma once

#include "CDeleteItem.h"
#include "CListChangeTimes.h"
#include "Enumerations.h"

#include <QFrame>
#include <QMetaObject>
#include <QSet>
#include <QStringList>

class CContentBrowserCplWidget;
class CContentBrowserShowWidget;
class CCustomCplItemModel;
class CCustomProgressBar;
class CDeleteResponseGetterDialog;
class CKdmWidget;
class CMainStatus;
class CProgressIndicator;
class QLabel;
class QPushButton;
class QTabWidget;

// Page 7, the content browser: the server's shows, compositions and keys on
// three tabs, with a tool box in the tab bar's corner (Select, Delete,
// Refresh) and the local storage's disk space. Select turns the current
// list's check boxes on; Delete asks, has the server list the conflicts of
// the checked rows the filter shows, lets the operator decide on them in
// the delete-conflict dialog and deletes what he accepted. A list's new
// answer keeps the selection mode and the ticks of the rows still listed.
// The lists are fetched on every entry (not on a return from the property
// page opened here) behind a busy indicator, the compositions again
// whenever the server's composition list changes.
class CContentBrowserWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CContentBrowserWidget(QWidget *parent = nullptr);

    enum Tab { ShowTab = 0, CplTab = 1, KdmTab = 2, TabCount = 3 };

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification();
    // The list change times seen in the main status before the page was
    // made: the next status fetches the compositions only if theirs moved
    // since.
    void setSeenChangeTimes(const CListChangeTimes &times) { m_seenChangeTimes = times; }

    CContentBrowserShowWidget *showList() const { return m_showWidget; }
    CContentBrowserCplWidget *cplList() const { return m_cplWidget; }
    CKdmWidget *kdmList() const { return m_kdmWidget; }
    // The tab widget; the pages of the Clips and Keys tabs hold their lists
    // (list()) from the turns after the page first showed, or from the
    // tab's first choice if that came sooner.
    QTabWidget *tabs() const { return m_contentTab; }
    // The list of the tab (Tab); null for another index.
    QWidget *list(int tab) const;
    CDeleteResponseGetterDialog *deleteDialog() const { return m_deleteDialog; }
    CProgressIndicator *progressIndicator() const { return m_progressIndicator; }
    QLabel *diskSpaceLabel() const { return m_diskSpaceValue; }
    CCustomProgressBar *diskSpaceBar() const { return m_diskSpaceProgressBar; }
    CCustomCplItemModel *getCplModelInTable() const;

signals:
    void signalItemSelect(QString id, ItemType type);
    void signalSetCurrentWidget(int index);

public slots:
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index);
    void slotManageContentBrowserShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    void slotViewRefreshed();
    // A list request failed: counted like an answer, so that the busy
    // indicator does not wait for it.
    void slotViewRefreshFailed();
    void slotPlayItem();
    void slotSelectMultiple(bool checked);
    void slotShowToolBoxWidgets();
    void slotHideToolBoxWidgets();
    void slotItemsSelectionChanged();
    void slotGetErrorList();
    void slotDeleteErrors(DeleteItemList items, QString type);
    void slotDeleteErrorsFailed();
    void slotDeleteItems(QStringList ids, QString type);
    void slotRefresh();
    void slotSelectionMode(bool on);
    // The Delete button and the lists' menu entries follow the user's
    // rights again.
    void slotApplyRights();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUI();
    QWidget *createToolBoxWidget();
    void createProgressIndicator();
    void showProgressIndicator();
    void hideProgressIndicator();
    void deleteMultiple(const QStringList &ids, const QString &type);
    // The Delete button is enabled only while the rights and the tab's list
    // allow it: that list's last read succeeded.
    void setDeleteButtonEnabled(bool enabled);
    bool listRead(int tab) const;
    void showSelectAll(bool show);
    bool showSelectionColumn(bool show);
    bool checkIfItemsAreSelected() const;
    int currentRowCount() const;
    void updateDiskStorageStatus(const CMainStatus &status);
    void setDiskSpaceStatusLblTxt(quint64 used, quint64 total);
    void updateTabTexts();
    // A refresh answer or failure of a list (the sender).
    void countRefresh(QObject *list);

    QTabWidget *m_contentTab = nullptr;
    CContentBrowserShowWidget *m_showWidget = nullptr;
    CContentBrowserCplWidget *m_cplWidget = nullptr;
    CKdmWidget *m_kdmWidget = nullptr;
    QLabel *m_diskSpaceCaption = nullptr;
    QLabel *m_diskSpaceValue = nullptr;
    CCustomProgressBar *m_diskSpaceProgressBar = nullptr;
    QPushButton *m_btnSelectMultiple = nullptr;
    QPushButton *m_btnDelete = nullptr;
    QPushButton *m_btnRefresh = nullptr;
    CDeleteResponseGetterDialog *m_deleteDialog = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    QMetaObject::Connection m_formatsConnection;
    // The lists whose answer the entry refresh still waits for.
    QSet<QObject *> m_awaitedLists;
    // The list change times last seen in the main status; only the
    // compositions' is followed here.
    CListChangeTimes m_seenChangeTimes;
    // The list whose answer ends the busy indicator of a multiple delete.
    QObject *m_deleteRefreshList = nullptr;
};
