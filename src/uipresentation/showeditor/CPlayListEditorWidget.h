#pragma once

#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CInputClip.h"
#include "CKeptShowFile.h"
#include "CShowDetailedInformation.h"
#include "CShowInfo.h"
#include "CSpecialClipInfo.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QString>
#include <QTabWidget>

#include <functional>
#include <memory>

class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomMimeData;
class CCustomPushButton;
class CPlayListWidget;
class CShowEditorWidget;
class QFrame;
class QPushButton;

// The playlist half of the show editor: one tab holding the playlist view,
// the show's title with a leading "*" while something is unsaved, the Show
// menu (New, Save, Save as, hide or show automation), the question before
// unsaved changes are dropped, the name and overwrite questions of a save,
// a show dropped on the tab (it replaces the playlist), the move buttons
// and the multiple-selection tools. The browser's add requests pass through
// here to the view.
//
// A save counts only once the server has accepted it: the "*" goes then,
// and only when nothing changed after the show was sent. A New, a show
// dropped on the tab or an "Edit" that asked first and was answered "Save"
// waits for that answer, and is dropped when the server refuses the show.
//
// A show asked for in place of the playlist ("Edit", a show dropped on the
// tab) that could not be read leaves the playlist empty under that show's
// title, with the reason and Retry above it: no edit or save is taken until
// a show is read, or New begins one.
class CPlayListEditorWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CPlayListEditorWidget(CShowEditorWidget *showEditorPage);
    ~CPlayListEditorWidget() override;

    // The page calls it on entry: the selection tools follow the playlist.
    void refreshToolBoxWidgets();
    // Without read-write access to "showEditor" and "showEditor.CreateShow"
    // the Show button is disabled and nothing is dragged or dropped in the
    // view. Called at construction and when the user's role changes.
    void applyUserRights();
    CPlayListWidget *getCPlayListWidget() const { return m_playListWidget; }
    // Enables the hidden "Open in player" entry.
    void setOpenInPlayerActionState(bool enabled);
    // Whether the caller may go on now: true when nothing is unsaved or the
    // operator discards it; false on Cancel, and on Save (the show is then
    // sent, and a held action given here runs once the server accepts it;
    // the dropped action given here runs when the server refuses it).
    bool askToSave(std::function<void()> heldAction = {}, std::function<void()> droppedAction = {});
    // Before the playlist goes with the pages (logout, quit, restart): true
    // when the caller may go on now. Otherwise `stay` has run (Cancel, no
    // save sent, an earlier save still unanswered) or the show was sent:
    // `goOn` then runs once the server accepts it, from the answer's slot
    // (the caller defers what deletes this page), and `stay` when the
    // server refuses it. Without `canSave` (the server is known lost), or
    // while the show cannot be saved now (canSaveNow()), the question offers
    // no Save but keeping the show for the next login (CKeptShowFile): its
    // file is written off the GUI thread, and `goOn` runs once it is kept;
    // a show that could not be kept is told and `stay` runs. Meanwhile the
    // playlist takes no change.
    bool askBeforeLeaving(bool canSave, std::function<void()> goOn, std::function<void()> stay);
    // Whether a save could be accepted now: the user may edit shows and the
    // server has not refused a save for want of a login since.
    bool canSaveNow() const { return m_mayEdit && !m_sessionGone; }
    // Whether the user logged in may edit and save shows.
    static bool userMayEditShows();
    // Keeps the unsaved show for the next login, without a question (the
    // console is stopped): the show as it stands is copied and its file
    // written off the GUI thread (CKeptShowWriter), a keep of the same
    // playlist at the same change already under way being joined. done
    // runs on the GUI thread once the file is written, or with the reason
    // it could not be (told on screen too), even when this page has gone
    // meanwhile (at once when no server is known). False, and done never runs, when nothing was unsaved or
    // the operator discarded it. name is the show as the log names it
    // (CKeptShowFile::showInLog).
    using KeepDone = std::function<void(bool kept, const QString &reason)>;
    bool keepForNextLogin(KeepDone done = {}, QString *name = nullptr);
    // A keep begun here has not ended yet.
    bool isKeeping() const { return !m_keeps.isEmpty(); }
    // Opens a show kept at an earlier session in place of the playlist,
    // marked unsaved, and tells the operator its name and, when the file
    // says, who kept it when. serverCopy is the content key of the server's
    // copy it was read from (CKeptShowFile), empty when unknown: its save is
    // then not checked against the server.
    void openKeptShow(const CShowDetailedInformation &show, const QString &serverCopy = QString(),
                      const CKeptShowFile::Keeper &keeper = CKeptShowFile::Keeper());
    // A kept show read after the login (CKeptShowReader): opened as by
    // openKeptShow, unless the playlist is no longer the one of
    // playlistGeneration() when the read began (the operator loaded or
    // began another show meanwhile): that one stays, the operator is told,
    // and the kept show waits in its file.
    void openReadKeptShow(const CKeptShowFile::Reading &reading, quint64 playlistBefore);
    // The editor goes with the session (logout): the notice that a kept
    // show is open again in it goes too.
    void withdrawNotices();
    // The playlist's generation (CPlayListEditorModel::playlistGeneration).
    quint64 playlistGeneration() const;
    // Tells the operator at login that the kept show's file cannot be
    // opened and is left as it is (the operator may have kept a show there),
    // with the reason.
    static void tellKeptShowRefused(const QString &path, const QString &reason);
    // The kept show's file holds the playlist (opened by openKeptShow or
    // kept from this session), not yet saved, discarded or replaced by the
    // server's copy.
    bool holdsKeptShow() const;
    // Sends the show, asking a name first with askName; whether it was sent.
    bool displaySaveShowDialog(bool askName);
    void handleShowInfoDrop(CCustomMimeData *payload);
    void showSelectionColumn(bool show);
    bool checkIfItemsAreSelected() const;

    // What the operator sees, for the page and its tests.
    QString showTitle() const { return m_showTitle; }
    bool isModified() const { return m_isModified; }
    bool isShowNamed() const { return m_isShowNamed; }
    // An action waits for the server's answer to a save.
    bool isActionHeld() const { return bool(m_heldAction); }
    // A save waits for the server's copy of the show it replaces.
    bool isCheckingServerCopy() const { return m_serverCopyCheck.pending; }
    // The show asked for could not be read: nothing is edited or saved.
    bool isOpenFailed() const { return m_openFailed; }

signals:
    void signalSetCurrentWidget(int index);
    void signalShowDuration(qint64 durationMs);
    void signalClearPlaylist();
    void signalEnableContextMenu(bool enable);
    void signalHideAutomation();
    void signalShowAutomation();
    void signalShowSelectAll(bool show);
    void signalAddSpecialClipInPlaylist(CSpecialClipInfo clip);

public slots:
    void slotNewShow();
    bool slotSaveShow();
    void slotSaveAsShow();
    void slotPlayShow();
    void slotHideAutomation();
    void slotShowAutomation();
    void slotDataModified(bool status);
    void slotShowContextMenu();
    void slotAddCueInPlaylist(const CCueInfo &cue);
    void slotAddCplInPlaylist(const CCplInfo &cpl);
    void slotAddShowInPlaylist(const CShowInfo &show);
    void slotEditShowInPlaylist(const CShowInfo &show);
    void slotAddSpecialClipInPlaylist(const CSpecialClipInfo &clip);
    void slotAddInputClipInPlaylist(const CInputClip &input);
    void slotDropEnable(bool status);
    void slotReceivedShowCommandStatus(int status);
    void slotUpdateTabIcon(bool isTemplate);
    void slotShowDroppedOnTab(QString title);
    void slotMoveUp();
    void slotMoveDown();
    void slotRowClicked(int rowNo, int rowCount);
    void slotAddShowSuccessful();
    // The server refused a saved show (a transport failure counts as 1).
    void slotAddShowFailed(int status);
    // The server's copy of the show a save replaces: sent when it is what
    // this console read, else the operator is asked.
    void slotServerCopyRead(int status, const CShowDetailedInformation &show, bool unchanged);
    void slotShowToolBoxWidgets();
    void slotHideToolBoxWidgets();
    void slotDelete();
    void slotSelectMultiple(bool isSelected);
    void slotSelectAll(bool selectAll);
    void slotItemSelectionChanged();
    // The show asked for in place of the playlist could not be read.
    void slotShowOpenFailed(int status);
    // Asks again for the show that could not be read.
    void slotRetryOpen();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The show browser's additions (Add to playlist) change the playlist:
    // not while its show failed to open or a leave's keep is written.
    bool takesAdditions() const;
    // One show sent and not yet answered.
    struct PendingSave
    {
        QString title;
        quint64 changeCount = 0;
        quint64 playlistGeneration = 0;
        // Its answer decides the held action.
        bool decidesHeldAction = false;
        // The show it replaces was deleted on the server meanwhile.
        bool recreates = false;
    };

    void createMenu();
    void setTabTitle();
    void markModified();
    void clearPlaylist();
    void loadShowReplacingPlaylist(const CShowInfo &show);
    // Leaves the state of a show that could not be read.
    void endOpenFailure();
    // Runs the action now, or after the operator's answer to the
    // unsaved-changes question allows it.
    void runAfterAsking(const std::function<void()> &action);
    bool isShowTitleAvailable(const QString &title) const;
    void holdAction(std::function<void()> action, std::function<void()> dropped);
    enum class NoSaveAnswer { Cancel, Keep, Discard };
    // The question when the server cannot take a save now (serverLost: it
    // cannot be reached; else the session is gone).
    NoSaveAnswer askWithoutSave(bool serverLost);
    // The show as a save sends it, under its name and kept id, its clips
    // still keyed from the sentinel's 1 (the writer takes it out).
    CShowDetailedInformation showToKeep() const;
    // A keep's file was written, or could not be.
    void keepEnded(quint64 id, bool kept);
    // The operator dropped the unsaved show: it is never kept, and a kept
    // file of it goes.
    void discarded();
    // The playlist, as it stands, is the one the operator discarded.
    bool isDiscarded() const;
    // The operator's choice ended the edit the kept file holds: it goes.
    void forgetKeptShow();
    void endHold();
    // Sends a save that waited for the server's copy; false when nothing
    // could be sent (the save is then dropped).
    void sendCheckedSave();
    // Ends the save that waited for the server's copy without sending it:
    // the held action runs when nothing is left unsaved, else its dropped
    // action does.
    void dropCheckedSave();
    void updateEditingState();
    bool isPointOnTab(const QPoint &pos) const;

    bool m_isModified = false;
    CCustomPushButton *m_showButton = nullptr;
    QFrame *m_tabCornerFrame = nullptr;
    QPushButton *m_moveUpButton = nullptr;
    QPushButton *m_moveDownButton = nullptr;
    CCustomContextMenu *m_editorContextMenu = nullptr;
    CPlayListWidget *m_playListWidget = nullptr;
    CShowEditorWidget *m_showEditorPage = nullptr;
    bool m_isShowNamed = false;
    // The show's name, with a leading "*" while modified.
    QString m_showTitle;
    // The tab's icon: the page's own until the clip count first changes.
    enum class TabIcon { Page, Show, Template };
    TabIcon m_tabIcon = TabIcon::Page;
    QPushButton *m_selectButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    CCustomContextMenuAction *m_hideAutomationAction = nullptr;
    CCustomContextMenuAction *m_showAutomationAction = nullptr;
    CCustomContextMenuAction *m_newAction = nullptr;
    CCustomContextMenuAction *m_saveAsAction = nullptr;
    CCustomContextMenuAction *m_saveAction = nullptr;
    CCustomContextMenuAction *m_openInPlayerAction = nullptr;

    bool m_dropEnabled = true;
    bool m_mayEdit = true;
    // A save was refused for want of a login (the session is gone).
    bool m_sessionGone = false;
    // The playlist generation of the kept show opened, while it is held.
    bool m_keptShowOpen = false;
    quint64 m_keptShowGeneration = 0;
    // A keep whose file is being written: what it keeps, who waits for
    // it, and what the kept show's file held before it.
    struct PendingKeep
    {
        quint64 playlistGeneration = 0;
        quint64 changeCount = 0;
        QString shown;
        std::shared_ptr<QList<KeepDone>> done;
        bool keptShowOpenBefore = false;
        quint64 keptShowGenerationBefore = 0;
    };
    QMap<quint64, PendingKeep> m_keeps;
    quint64 m_keepsBegun = 0;
    // A leave waits for a keep: the operator stays meanwhile.
    bool m_leaveWaitsForKeep = false;
    // The playlist the operator last discarded, at that change.
    struct Discarded
    {
        bool done = false;
        quint64 playlistGeneration = 0;
        quint64 changeCount = 0;
    };
    Discarded m_discarded;
    // Who is logged in, named in a kept show's file.
    QString m_operatorName;
    // Counts the changes of the playlist, so that an accepted save clears
    // the mark only when nothing changed after it was sent.
    quint64 m_changeCount = 0;
    QQueue<PendingSave> m_pendingSaves;
    std::function<void()> m_heldAction;
    // Runs when the save the held action waits for is refused.
    std::function<void()> m_droppedAction;
    // A save of a show read from the server waits for the server's copy
    // before it is sent (another console may have saved the show since).
    struct ServerCopyCheck
    {
        bool pending = false;
        QString name;
        QString id;
        quint64 playlistGeneration = 0;
    };
    ServerCopyCheck m_serverCopyCheck;
    // The show last asked for in place of the playlist, and whether the
    // playlist stands empty for it because it could not be read.
    CShowInfo m_openingShow;
    bool m_openFailed = false;
    // The notice that a kept show is open again, as shown.
    QString m_keptShowNoticeText;
};
