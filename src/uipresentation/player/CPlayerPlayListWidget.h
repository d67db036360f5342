#pragma once

#include "CShowDetailedInformation.h"
#include "CSubpageWidget.h"
#include "Enumerations.h"

#include <QModelIndex>
#include <QPoint>

#include <memory>

class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomPushButton;
class CCustomView;
class CPlayListEditorModel;
class CPlaylistEditorDelegate;
class CProgressIndicator;
class QTabWidget;

// Page 4, "Playlist": the clips and automation cues of the show in the
// player, with the row being played shaded. The player page hands it the
// show and the player's position, state and mode; the page answers only
// with "Set start here" (a position the player page sends) and opens the
// property page for the show or a composition. It shows the show through a
// playlist model of its own and never edits it.
//
// A singleton made on first use, under the parent given to that first
// call (the page stack, so that it takes the window's style as it is
// built) or without one; deleting it clears the singleton.
class CPlayerPlayListWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    static CPlayerPlayListWidget *instance(QWidget *parent = nullptr);
    static CPlayerPlayListWidget *existingInstance() { return m_instance; }
    ~CPlayerPlayListWidget() override;

    // Reloads the view from the kept show when its title is not the one
    // shown (the page stack, before showing the page).
    void updateShow();

    CCustomView *view() const { return m_playListView; }
    CPlayListEditorModel *playListModel() const { return m_playListModel; }
    bool isAutomationShown() const { return m_automationShown; }

signals:
    // "Set start here": the position from the start of the show, in ms.
    void signalSetStartHere(unsigned long positionMs, bool play);
    void signalShowAutomation();
    void signalHideAutomation();

public slots:
    // Keeps a copy of the show; the view follows at the next updateShow().
    // A failed read (status not 0) empties the playlist instead.
    void slotSetShow(int status, CShowDetailedInformation show);
    // The next updateShow() reloads, whatever the title.
    void slotClearPlayListShow();
    void slotShowCurrentPlayerState(unsigned int positionMs, PlayerState state, PlayerMode mode);
    // "Set start here" moves the player: it needs the player's read-write
    // right as well as a stopped player (also after a role change).
    void slotApplyRights();
    void slotShowContextMenu(QPoint pos, QModelIndex index);
    // The "Show" button's menu.
    void slotShowContextMenu();
    void slotSetStartHere();
    void slotShowCplProperties();
    void slotShowProperties();
    void slotShowAutomation();
    void slotHideAutomation();
    void slotExpandViewItems();
    void slotExpandClip(QModelIndex clipIndex);
    void slotShowPlayerWidget();

protected:
    void setupUI() override;

private:
    explicit CPlayerPlayListWidget(QWidget *parent);
    void createMenus();
    void showProgressIndicator();
    void hideProgressIndicator();
    // The selected row of the view, in the playlist model.
    QModelIndex selectedIndex() const;
    static bool mayMoveThePlayer();

    static CPlayerPlayListWidget *m_instance;

    CCustomView *m_playListView = nullptr;
    CPlayListEditorModel *m_playListModel = nullptr;
    CPlaylistEditorDelegate *m_delegate = nullptr;
    CCustomContextMenu *m_cplClipMenu = nullptr;
    CCustomContextMenu *m_blackClipMenu = nullptr;
    CCustomContextMenu *m_cueMenu = nullptr;
    CCustomContextMenu *m_showMenu = nullptr;
    CCustomPushButton *m_showButton = nullptr;
    QTabWidget *m_playListTabWidget = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    CCustomContextMenuAction *m_hideAutomationAction = nullptr;
    CCustomContextMenuAction *m_showAutomationAction = nullptr;
    QList<CCustomContextMenuAction *> m_setStartHereActions;
    bool m_automationShown = true;
    std::unique_ptr<CShowDetailedInformation> m_show;
    QString m_loadedTitle;
    PlayerState m_playerState = PlayerState::Cleared;
    PlayerMode m_playerMode = PlayerMode::Manual;
};
