#pragma once

#include <QFrame>

class QLabel;

// "Please wait, logout in progress": a small frameless window that the main
// window centres over itself from a logout or re-login until the login page
// starts to connect; while a quit, or the question before any leave, waits
// for the scheduler's days it says so instead. It does not block input (the pages take none meanwhile).
class CLogoutIndicator : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Width = 250;
    static constexpr int Height = 60;

    explicit CLogoutIndicator(QWidget *parent);

    // The indicator's geometry centred on the window's geometry, Width wide
    // and Height (or `height`) high.
    static QRect placement(const QRect &mainWindowGeometry);
    static QRect placement(const QRect &mainWindowGeometry, int height);
    // Shows the indicator centred over the window's geometry, high enough
    // for its words: Height, or more where they wrap into more lines than
    // Height holds (the longer translations).
    void showOver(const QRect &mainWindowGeometry);
    // The quit's words (true) or the logout's (false, as at the start).
    void setClosing(bool closing);
    // The words of the wait before a question to leave, for the scheduler's
    // days on their way to the server; setClosing() sets others.
    void setWaitingForSchedule();
    // The words of a quit that waits for its files (the kept show, the
    // settings, the access file) on a disk that answers slowly or not at all.
    void setWritingFiles();

private:
    QLabel *m_logoutMessage;
};
