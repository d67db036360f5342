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

    // A notification without a button is shown at once while the main window
    // is the active window, else as soon as it becomes active again.
    void showNotification(QString title, QString text, bool withButton, ErrorSeverityLevel severity);
    // The code's text from the error map, split at its first "-" into title
    // and text, as a warning without a button. Code 1 (no connection) shows
    // nothing. A code the map has no text for shows "Error <code>" and the
    // operation the server refused with it, and is logged as a warning once
    // per refusal.
    void showNotificationForErrorCode(int code);
    // A text of the console's error style ("area - problem - consequence"),
    // split at its first "-" into title and text, without a button.
    void showDescription(const QString &description, ErrorSeverityLevel severity);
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

    QPointer<CMainWindow> m_parent;
    QPointer<CNotificationWidget> m_persistentNotification;
    QPointer<CNotificationWidget> m_currentNotification;
    QSize m_notificationSize{320, 100};
    int m_x = 0;
    int m_y = 0;
    // A notification without a button waits for the main window.
    bool m_persistentPending = false;

    static CNotificationManager *m_notificationManager;
};
