#pragma once

#include "Enumerations.h"

#include <QFrame>
#include <QMetaObject>

class CListChangeTimes;
class CPlayListEditorWidget;
class CShowBrowserWidget;
class QLabel;
class QPushButton;

// Page 11, the show editor: on the left the browser with the lists a show
// is composed from, on the right the show being edited, with its duration
// and, in selection mode, a button that ticks every row. The browser's
// "Add to playlist" and "Edit" requests go to the playlist; "Open in
// player" of a show or composition goes to the player page.
class CShowEditorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CShowEditorWidget(QWidget *parent = nullptr);

    // Every main status with result 0, whatever page is shown.
    void mainStatusUpdateNotification();
    // The list change times seen in the main status before the page was
    // made (see CShowBrowserWidget).
    void setSeenChangeTimes(const CListChangeTimes &times);
    // No listed show has exactly this title.
    bool isShowTitleAvailable(const QString &title) const;

    CPlayListEditorWidget *getCPlayListEditorWidget() const { return m_playListEditorWidget; }
    CShowBrowserWidget *getCShowBrowserWidget() const { return m_showBrowserWidget; }
    // Unticks the select-all button.
    void resetSelectAll();
    // Ticks or unticks every playlist row as the select-all button shows.
    void restoreSelectAllState();

signals:
    void signalSetCurrentWidget(int index);
    void signalItemSelect(QString id, ItemType itemType);

public slots:
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index);
    // Entering the page fetches every list, except when coming back from
    // the property page opened here.
    void slotManageShowEditorShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    void slotShowDuration(qint64 durationMs);
    void slotSelectAll(bool selectAll);
    // The playlist's selection mode shows (unticked) or hides the
    // select-all button.
    void slotShowSelectAll(bool show);
    void slotSelectionMode(bool state);
    // The user's role changed: dragging, the lists' menus and the playlist's
    // tools follow the new rights.
    void slotUserRightsChanged();

private:
    CPlayListEditorWidget *m_playListEditorWidget = nullptr;
    CShowBrowserWidget *m_showBrowserWidget = nullptr;
    QLabel *m_lblShowDuration = nullptr;
    QLabel *m_lblShowDurationValue = nullptr;
    QPushButton *m_selectAllButton = nullptr;
    QMetaObject::Connection m_formatsConnection;
};
