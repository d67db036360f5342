#pragma once

#include <QFrame>
#include <QModelIndex>

#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CInputClip.h"
#include "CShowInfo.h"
#include "CSpecialClipInfo.h"

class CClipItem;
class CCueItem;
class CCustomContextMenu;
class CCustomPlaylistView;
class COffsetTimeDialog;
class COffsetTimeDialogFrame;
class CPlayListEditorModel;
class CPlaylistEditorDelegate;
class CProgressIndicator;
class CShowOpenFailurePanel;

// The show editor's view of the show being edited: the shared playlist
// model in a list view, the menus of its rows by clip type, the dialogs
// they open (duration, kind, rename, cue offset, alternative content), the
// add requests of the browser, moving a row up or down, deleting the
// checked rows, the busy indicator while a show is fetched, and the panel
// that tells a show could not be read.
class CPlayListWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CPlayListWidget(QWidget *parent = nullptr);

    CCustomPlaylistView *view() const { return m_playListView; }
    CPlayListEditorModel *getPlaylistModel() const { return m_playListModel; }
    // Above the playlist, shown while the show asked for could not be read.
    CShowOpenFailurePanel *openFailurePanel() const { return m_openFailurePanel; }
    void setDrag(bool enable);
    void setDrop(bool enable);
    // Sends the edited show under the title (and the id, a new one when
    // empty), then asks for the show and cue lists again. False when
    // nothing could be sent.
    bool addShow(const QString &title, const QString &id = QString());
    // The busy indicator, centred on the parent, spinning.
    void showProgressIndicator();
    void setAbortShowAdd(bool abort);
    void moveItemUp();
    void moveItemDown();
    bool isPlayListEmpty() const;
    void showSelectionColumn(bool show);
    bool checkIfItemsAreSelected() const;
    void deleteSelectedItems();
    // Frames per second of a clip; 24 where whole seconds or frames give
    // no rate of at least one.
    static double calculateClipFrameRate(unsigned long durationMs, unsigned long durationFrames);

signals:
    void signalSetCurrentWidget(int page);
    void signalDataModified(bool modified);
    void signalSetDropEnable(bool enable);
    void signalReceivedShowCommandStatus(int status);
    void signalChangeTabIcon(bool isTemplate);
    void signalShowDroppedOnTab(QString title);
    void signalShowAutomation();
    void signalHideAutomation();
    void signalRowClicked(int clipRow, int rowCount);
    void signalShowDuration(qint64 durationMs);
    void signalAddShowSuccessful();
    void signalAddShowFailed(int status);

public slots:
    void slotAddShowInPlaylist(const CShowInfo &show, bool insidePlaylist);
    void slotAddCplInPlaylist(const CCplInfo &cpl);
    void slotAddCueInPlaylist(const CCueInfo &cue);
    void slotAddSpecialClipInPlaylist(const CSpecialClipInfo &clip);
    void slotAddInputClipInPlaylist(const CInputClip &input);
    void slotExpandViewItems();
    void slotShowAutomation();
    void slotHideAutomation();
    void slotClearPlaylist();
    void slotShowContextMenu(QPoint pos, QModelIndex index);
    void slotShowCplProperties();
    void slotShowInputClipProperties();
    void slotRemoveCplItem();
    void slotRemoveInputClipItem();
    void slotChangeBlackClipDuration();
    void slotChangePlaceHolderDuration();
    void slotChangePlaceHolderKind();
    void slotRenameSpecialClip();
    void slotChangeCueOffset();
    void slotRemoveCue();
    bool slotEditInputClipItem();
    void slotShowAddedToPlayList(int status);
    void slotHideProgressIndicator();
    void slotPopUpOffsetDialog(CCueItem &cue, bool &accepted, ulong clipDurationMs, ulong clipDurationFrames,
        int clipType);
    void slotClipCountModified();
    void slotOffsetChanged(ulong offsetMs, bool accepted);
    void slotExpandClip(QModelIndex index);
    void slotRowClicked(int row);
    void slotChangeStereoscopicOutputMode();
    void slotSelectAll(bool checked);
    void slotNewInputClipAdded(int row);

private:
    // The duration and cue offset dialogs, made the first time they open.
    COffsetTimeDialog *durationDialog();
    COffsetTimeDialogFrame *framesOffsetDialog();
    void createMenus();
    // The selected clip row and its clip; false when either is missing.
    bool selectedClip(QModelIndex &index, CClipItem &clip) const;
    void changeSpecialClipDuration(const QString &title);
    bool askToRemove(const QString &title, const QString &text);
    static double frameRateFor(int clipType, unsigned long durationMs, unsigned long durationFrames);
    void setDataModified(bool modified);
    void moveRow(int direction);

    CCustomPlaylistView *m_playListView = nullptr;
    CPlayListEditorModel *m_playListModel = nullptr;
    CPlaylistEditorDelegate *m_delegate = nullptr;
    CCustomContextMenu *m_cplClipMenu = nullptr;
    CCustomContextMenu *m_blackClipMenu = nullptr;
    CCustomContextMenu *m_placeHolderMenu = nullptr;
    CCustomContextMenu *m_cueMenu = nullptr;
    CCustomContextMenu *m_inputClipMenu = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    CShowOpenFailurePanel *m_openFailurePanel = nullptr;
    int m_automationFlag = 1;
    COffsetTimeDialog *m_durationDialog = nullptr;
    COffsetTimeDialogFrame *m_framesOffsetDialog = nullptr;
    quint32 m_pendingValue = 0;
    bool m_accepted = false;
    // The last modified state told to the page, restored when a new input
    // is dropped again.
    bool m_dataModified = false;
    bool m_modifiedBeforeInsert = false;
};
