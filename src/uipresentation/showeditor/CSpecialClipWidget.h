#pragma once

#include <QFrame>

class CSpecialClipHtmlDelegate;
class CSpecialClipInfo;
class CSpecialClipModel;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomView;
class CListReadFailureBar;

// The special clip tab of the show editor's browser: the shared special
// clip model's kinds and clips, ordered by kind and title, with "Add to
// playlist" in the menu and dragging onto the playlist.
// A failed read of the list is told above it (CListReadFailureBar), also
// while the clips of an earlier read stand; its Retry reads it again.
class CSpecialClipWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CSpecialClipWidget(QWidget *parent = nullptr);

    void refreshModel();
    bool getInfo(QString id, CSpecialClipInfo &clip) const;
    // Overrides the rights in both directions until they are applied again.
    void enabledContextMenu(bool enabled);
    void setDrag(bool enabled);
    CCustomView *view() const { return m_view; }
    CListReadFailureBar *readFailureBar() const { return m_readFailureBar; }

signals:
    void signalAddSpecialClipInPlaylist(CSpecialClipInfo clip);
    void signalViewRefreshed();
    void signalViewRefreshFailed();

public slots:
    void slotAddInShowEditor();
    void slotShowContextMenu(QPoint pos, QModelIndex index);
    void slotModelUpdated();
    // "Add to playlist" needs read-write on the show editor and on adding special clips.
    void slotApplyRights();

private:
    void setUpUI();
    void createContextMenu();

    CCustomContextMenu *m_contextMenu = nullptr;
    CSpecialClipModel *m_model = nullptr;
    CCustomView *m_view = nullptr;
    CListReadFailureBar *m_readFailureBar = nullptr;
    CSpecialClipHtmlDelegate *m_delegate = nullptr;
    CCustomContextMenuAction *m_addToPlaylistAction = nullptr;
};
