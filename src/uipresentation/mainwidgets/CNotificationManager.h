#pragma once

#include "Enumerations.h"

#include <QObject>
#include <QPointer>
#include <QSize>

class CMainWindow;
class CNotificationWidget;

// Shows notifications as pop-ups at the lower right corner of the main
// window, just above the bottom bar: one reused pop-up for notifications
// without a button, and a new pop-up for each notification with a button
// (re-login). A process-wide singleton on the GUI thread; it never creates
// the main window and shows nothing while there is none.
class CNotificationManager : public QObject
{
    Q_OBJECT
public:
    static CNotificationManager *instance();
    ~CNotificationManager() override;

    // A notification without a button is shown at once, window manager or
    // not; while a modal question is open it waits until no modal question
    // is left (or the main window is activated again), so that the question
    // does not close it.
    void showNotification(QString title, QString text, bool withButton, ErrorSeverityLevel severity);
    // The code's text from the error map, split at its first "-" into title
    // and text, as a warning without a button. Code 1 (no connection) shows
    // nothing. A code the map has no text for shows "Error <code>" and the
    // operation the server refused with it, and is logged as a warning once
    // per refusal.
    void showNotificationForErrorCode(int code);
    // The failure of a request the operator made (a save, a delete, a
    // command): as showNotificationForErrorCode, and code 1 (the connection
    // dropped, the answer never came) is shown too, as an error.
    void showRequestFailure(int code);
    // A text of the console's error style ("area - problem - consequence"),
    // split at its first "-" into title and text, without a button.
    void showDescription(const QString &description, ErrorSeverityLevel severity);
    // The notification without a button goes (shown or waiting) while it
    // still holds that title and text: a page withdraws what it told once
    // it no longer stands.
    void withdraw(const QString &title, const QString &text);
    // Moves the newest pop-up with a button to the computed position.
    void updateNotificationWindow();
    void getPositionNotificationWindow(int &x, int &y);

    // The pop-up for notifications without a button (null without a window).
    CNotificationWidget *persistentNotification() const { return m_persistentNotification; }
    // The newest pop-up with a button, or null.
    CNotificationWidget *currentNotification() const { return m_currentNotification; }

public slots:
    void slotHide();
    void slotDialogClosed();

signals:
    void signalShowLoginWidget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CNotificationManager();
    // Takes the existing main window when the manager has none (yet, or
    // any more) and makes the reused pop-up on it. False without a window.
    bool attachToMainWindow();
    void showUnknownCode(int code);
    // Shows the waiting notification once no modal question is open, else
    // watches the open one.
    void showPendingWhenFree();
    // The pop-up's size: the usual one, taller where its texts need it (a
    // long text, or a language whose glyphs stand higher), up to half the
    // window.
    QSize fittedSize(const CNotificationWidget *notification) const;
    // Where a pop-up of this size stands: in the window's lower right
    // corner, above the bottom bar.
    QPoint placeFor(const QSize &size) const;

    // The main window, held as a widget: its event filter sees the window's
    // events while the window is destroyed, when it is no CMainWindow any
    // more.
    QPointer<QWidget> m_parent;
    QPointer<CNotificationWidget> m_persistentNotification;
    QPointer<CNotificationWidget> m_currentNotification;
    static constexpr QSize UsualSize{320, 100};
    QSize m_notificationSize = UsualSize;
    int m_x = 0;
    int m_y = 0;
    // A notification without a button waits for the main window.
    bool m_persistentPending = false;
    // The modal question a waiting notification watches.
    QPointer<QWidget> m_watchedModal;

    static CNotificationManager *m_notificationManager;
};
