/*
 * Displays a short wait message in a frameless window centred over a given rectangle. The setters
 * change only the words, while showOver() measures the height for the words set at that moment, so
 * callers choose the text first and show the window afterwards.
 */
#include "CLogoutIndicator.h"

#include <QHBoxLayout>
#include <QLabel>

// Qt::Dialog makes this a window of its own although it has a parent, which still owns and deletes
// it.
CLogoutIndicator::CLogoutIndicator(QWidget *parent)
    : QFrame(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint)
    , m_logoutMessage(new QLabel(tr("Please wait, logout in progress"), this))
{
    setObjectName(QStringLiteral("m_logoutIndicator"));
    setWindowModality(Qt::NonModal);
    m_logoutMessage->setObjectName(QStringLiteral("m_logoutMessage"));
    m_logoutMessage->setAlignment(Qt::AlignCenter);
    // Longer translations break into two lines inside the fixed box.
    m_logoutMessage->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_logoutMessage);
}

void CLogoutIndicator::setClosing(bool closing)
{
    m_logoutMessage->setText(closing ? tr("Please wait, closing: saving the schedule")
                                     : tr("Please wait, logout in progress"));
}

void CLogoutIndicator::setWaitingForSchedule()
{
    m_logoutMessage->setText(tr("Please wait: saving the schedule changes"));
}

QRect CLogoutIndicator::placement(const QRect &mainWindowGeometry)
{
    return placement(mainWindowGeometry, Height);
}

QRect CLogoutIndicator::placement(const QRect &mainWindowGeometry, int height)
{
    // A window of 800 x 600 at (100, 50) with height 60 gives x = 275 + 100 = 375 and y = 270 + 50
    // = 320.
    return QRect((mainWindowGeometry.width() - Width) / 2 + mainWindowGeometry.x(),
                 (mainWindowGeometry.height() - height) / 2 + mainWindowGeometry.y(), Width, height);
}

void CLogoutIndicator::showOver(const QRect &mainWindowGeometry)
{
    // The words in the font the style sheet gives them.
    ensurePolished();
    // Height is the lower limit: words that need 40 pixels at this width still get 60, words that
    // need 75 get 75, and the box is centred with the height chosen.
    setGeometry(placement(mainWindowGeometry, qMax(int(Height), layout()->totalHeightForWidth(Width))));
    show();
    raise();
}

void CLogoutIndicator::setWritingFiles()
{
    m_logoutMessage->setText(tr("Please wait, closing: saving the console files"));
}
