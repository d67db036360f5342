#pragma once

#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CInputClip.h"
#include "CListChangeTimes.h"
#include "CShowInfo.h"
#include "CSpecialClipInfo.h"
#include "Enumerations.h"

#include <QTabWidget>

class CAlternativeClipWidget;
class CCueWidget;
class CProgressIndicator;
class CShowBrowserCplWidget;
class CShowBrowserShowWidget;
class CSpecialClipWidget;

// The left half of the show editor: the lists a show is composed from, one
// tab each (shows, compositions, black and placeholder clips, automation
// cues, alternative content inputs). Their "Add to playlist" and "Edit"
// requests go out as signals for the playlist tab. The lists are fetched
// all together behind a busy indicator when the page is entered, the tab's
// list when a tab is chosen, and a list again whenever its change time in
// the main status moves. Rows are dragged onto the playlist only with the
// read-write right on the show editor.
class CShowBrowserWidget : public QTabWidget
{
    Q_OBJECT
public:
    enum Tab { ShowTab = 0, CplTab = 1, SpecialTab = 2, CueTab = 3, AlternativeTab = 4, TabCount = 5 };

    explicit CShowBrowserWidget(QWidget *parent = nullptr);

    // Fetches every list; the busy indicator turns until each of them has
    // answered.
    void refreshAllModels();
    // Every main status with result 0 (read from the status cache): a list
    // whose change time moved is fetched again.
    void mainStatusUpdateNotification();
    // The change times seen so far by whoever read the main status before
    // this page was made: the next status fetches only what moved since.
    void setSeenChangeTimes(const CListChangeTimes &times) { m_seenChangeTimes = times; }
    // No listed show has exactly this title.
    bool isShowTitleAvailable(const QString &title) const;
    void setOpenInPlayerActionState(bool enabled);

    CShowBrowserShowWidget *getShowListWidget() const { return m_showListWidget; }
    CShowBrowserCplWidget *getCplListWidget() const { return m_cplListWidget; }
    CSpecialClipWidget *getSpecialClipListWidget() const { return m_specialClipListWidget; }
    CCueWidget *getCueListWidget() const { return m_cueListWidget; }
    CAlternativeClipWidget *getAlternativeListWidget() const { return m_alternativeListWidget; }
    CProgressIndicator *progressIndicator() const { return m_progressIndicator; }
    // The list of the tab, in the window or still waiting outside it.
    QWidget *list(int tab) const;

    bool getInfo(const QString &id, CCplInfo &cpl) const;
    bool getInfo(const QString &id, CCueInfo &cue) const;
    bool getInfo(const QString &id, CSpecialClipInfo &clip) const;

signals:
    void signalSetCurrentWidget(int index);
    void signalAddCplInPlaylist(CCplInfo cpl);
    void signalAddShowInPlaylist(CShowInfo show);
    void signalEditShowInPlaylist(CShowInfo show);
    void signalAddSpecialClipInPlaylist(CSpecialClipInfo clip);
    void signalAddInputClipInPlaylist(CInputClip clip);
    void signalAddCueInPlaylist(CCueInfo cue);
    void signalItemSelect(QString id, ItemType type);

public slots:
    // While the playlist fetches a show the lists offer nothing to add.
    void slotEnableContextMenu(bool status);
    // "Open in player" of the show or clip tab: the current row goes to the
    // player page.
    void slotPlayItem();
    // A list answered (or, with the failure slot, failed): counted once per
    // list for the busy indicator of a full refresh.
    void slotViewRefreshed();
    void slotViewRefreshFailed();
    void slotRefresh(int tabIndex);
    // The user's rights changed: dragging and the lists' menus follow them.
    void slotApplyRights();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyDragRights();
    void showProgressIndicator();
    void hideProgressIndicator();
    void updateTabTexts();
    // The tab of the list that sent a refresh signal.
    int tabOfList(const QObject *sender) const;

    CShowBrowserCplWidget *m_cplListWidget = nullptr;
    CShowBrowserShowWidget *m_showListWidget = nullptr;
    CSpecialClipWidget *m_specialClipListWidget = nullptr;
    CAlternativeClipWidget *m_alternativeListWidget = nullptr;
    CCueWidget *m_cueListWidget = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    // Lists that answered since the last full refresh; each list counts
    // once, and only while the busy indicator waits for it.
    int m_refreshedViewCount = 0;
    // Bit n: the list of tab n has answered the full refresh.
    unsigned int m_refreshedViews = 0;
    bool m_fullRefreshPending = false;
    // The last change times seen in the main status.
    CListChangeTimes m_seenChangeTimes;
};
