#pragma once

#include <QFrame>

class QLabel;

// "Please wait, logout in progress": a small frameless window that the main
// window centres over itself from a logout or re-login until the login page
// starts to connect. It does not block input.
class CLogoutIndicator : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Width = 250;
    static constexpr int Height = 60;

    explicit CLogoutIndicator(QWidget *parent);

    // The indicator's geometry centred on the window's geometry.
    static QRect placement(const QRect &mainWindowGeometry);

private:
    QLabel *m_logoutMessage;
};
