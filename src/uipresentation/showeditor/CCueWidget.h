#pragma once

#include <QFrame>

class CCueHtmlDelegate;
class CCueInfo;
class CCueModel;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomView;
class CListReadFailureBar;

// The cue tab of the show editor's browser: the shared cue model's groups
// and cues, ordered by group and title, with "Add to playlist" in the menu
// and dragging onto the playlist.
// A failed read of the list is told above it (CListReadFailureBar), also
// while the cues of an earlier read stand; its Retry reads it again.
class CCueWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CCueWidget(QWidget *parent = nullptr);

    void refreshModel();
    bool getInfo(QString title, CCueInfo &cue) const;
    // Overrides the rights in both directions until they are applied again.
    void enabledContextMenu(bool enabled);
    // Shows only the cues (and headers) available to show playlists.
    void showCuesAvailableForSPL();
    void setDrag(bool enabled);
    CCustomView *view() const { return m_view; }
    CListReadFailureBar *readFailureBar() const { return m_readFailureBar; }

signals:
    void signalAddCueInPlaylist(CCueInfo cue);
    // An answer to the list came (read or not).
    void signalViewRefreshed();
    void signalViewRefreshFailed();

public slots:
    void slotAddInShowEditor();
    void slotShowContextMenu(QPoint pos, QModelIndex index);
    void slotModelUpdated();
    // "Add to playlist" needs read-write on the show editor and on adding cues.
    void slotApplyRights();

private:
    void setUpUI();
    void createContextMenu();

    CCustomContextMenu *m_contextMenu = nullptr;
    CCueModel *m_model = nullptr;
    CCustomView *m_view = nullptr;
    CListReadFailureBar *m_readFailureBar = nullptr;
    CCueHtmlDelegate *m_delegate = nullptr;
    CCustomContextMenuAction *m_addToPlaylistAction = nullptr;
};
