/*
 * Routes notifications into two pop-ups on the main window: a reused one without a button, and a
 * new one for each call that asks for a button. The error-code and description methods turn their
 * input into a title and a text, then end in showNotification, which attaches to the window, sizes
 * and places the pop-up and shows it. The reused pop-up may have to wait behind a modal widget:
 * m_persistentPending marks that state, and eventFilter and showPendingWhenFree end it. Window,
 * pop-ups and watched modal are held as QPointers, which turn null when their widget is destroyed,
 * so the code tests them before use.
 */
#include "CNotificationManager.h"

#include "CBottomWidget.h"
#include "CErrorMessageMapManager.h"
#include "CMainWindow.h"
#include "CLogger.h"
#include "CNotificationWidget.h"
#include "CRefusedRequests.h"
#include "ResultCode.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

CNotificationManager *CNotificationManager::m_notificationManager = nullptr;

CNotificationManager *CNotificationManager::instance()
{
    if (!m_notificationManager)
        m_notificationManager = new CNotificationManager;
    // Tried on each call, so a manager made before the main window existed picks it up later;
    // without a window the manager is still returned, just unattached.
    m_notificationManager->attachToMainWindow();
    return m_notificationManager;
}

CNotificationManager::CNotificationManager() = default;

CNotificationManager::~CNotificationManager()
{
    if (m_parent)
        m_parent->removeEventFilter(this);
    if (m_watchedModal)
        m_watchedModal->removeEventFilter(this);
    delete m_persistentNotification;
    // Cleared so that a later instance() builds a new manager instead of returning this deleted
    // one.
    m_notificationManager = nullptr;
    delete m_currentNotification;
}

bool CNotificationManager::attachToMainWindow()
{
    // Goes null once the window is destroyed, so the next call attaches to a new window and makes
    // a new reused pop-up on it.
    if (m_parent)
        return true;
    CMainWindow *window = CMainWindow::existingInstance();
    if (!window)
        return false;
    m_parent = window;
    m_parent->installEventFilter(this);
    delete m_persistentNotification;
    m_persistentNotification = new CNotificationWidget(window, QString(), QString(), false);
    m_persistentNotification->hide();
    connect(m_persistentNotification, &CNotificationWidget::signalNotificationClose, this,
            &CNotificationManager::slotHide);
    m_currentNotification = nullptr;
    m_persistentPending = false;
    return true;
}

void CNotificationManager::showNotification(QString title, QString text, bool withButton,
                                            ErrorSeverityLevel severity)
{
    if (!attachToMainWindow())
        return;
    // A notification with a button does not wait for a modal widget. It also drops whatever the
    // reused pop-up was showing or waiting to show.
    if (withButton) {
        m_persistentNotification->hide();
        m_persistentPending = false;
        m_currentNotification = new CNotificationWidget(m_parent, title, text, true);
        connect(m_currentNotification, &CNotificationWidget::signalDialogClosed, this,
                &CNotificationManager::slotDialogClosed);
        m_notificationSize = fittedSize(m_currentNotification);
        const QPoint place = placeFor(m_notificationSize);
        m_x = place.x();
        m_y = place.y();
        m_currentNotification->SetPosition(m_x, m_y, m_notificationSize.width(), m_notificationSize.height());
        return;
    }
    // There is one reused pop-up and no queue: a second notification arriving while the first
    // waits replaces its texts. The texts are set before fittedSize, which measures the labels'
    // current content.
    m_persistentNotification->updateText(severity, title, text);
    const QSize size = fittedSize(m_persistentNotification);
    m_persistentNotification->setGeometry(QRect(placeFor(size), size));
    // Never wait for a window activation: without a window manager (the
    // console full-screen under a bare X server) none comes. Only a modal
    // question holds the notification back, as the pop-up would close at
    // the operator's first click on the question.
    m_persistentPending = true;
    showPendingWhenFree();
}

QSize CNotificationManager::fittedSize(const CNotificationWidget *notification) const
{
    // The upper limit never falls below the usual height, as qBound needs its minimum to be no
    // greater than its maximum. A window 800 high allows 400; one 150 high still allows 100, not
    // 75.
    const int most = m_parent ? qMax(UsualSize.height(), m_parent->height() / 2) : UsualSize.height();
    // The box's border grows by a pixel on each side under the pointer.
    const int hoverBorderGrowth = 2;
    const int needed = notification->heightForTexts(UsualSize.width()) + hoverBorderGrowth;
    // With a limit of 400, texts needing 90 give 92 and are raised to 100, while texts needing 130
    // give 132.
    return QSize(UsualSize.width(), qBound(UsualSize.height(), needed, most));
}

QPoint CNotificationManager::placeFor(const QSize &size) const
{
    if (!m_parent)
        return {};
    const QRect window = m_parent->geometry();
    const auto *mainWindow = qobject_cast<const CMainWindow *>(m_parent.data());
    const QWidget *bottomBar = mainWindow ? mainWindow->getBottomWidget() : nullptr;
    const int bottomBarHeight = bottomBar ? bottomBar->height() : 0;
    // A window at (0, 0) of 1280 x 800 with a bar 40 high puts a 320 x 100 pop-up at x = 1280 -
    // 320 - 2 = 958 and y = 800 - 100 - 40 - 2 = 658.
    return {window.x() + window.width() - size.width() - 2,
            window.y() + window.height() - size.height() - bottomBarHeight - 2};
}

void CNotificationManager::showPendingWhenFree()
{
    if (!m_persistentPending || !m_persistentNotification)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        m_persistentPending = false;
        m_persistentNotification->show();
        return;
    }
    // One modal widget is watched at a time: when another has become active, the filter moves over
    // to it.
    if (m_watchedModal != modal) {
        if (m_watchedModal)
            m_watchedModal->removeEventFilter(this);
        m_watchedModal = modal;
        modal->installEventFilter(this);
    }
}

void CNotificationManager::showNotificationForErrorCode(int code)
{
    if (code == ResultCode::TransportFailure)
        return;
    const QString description = CErrorMessageMapManager::instance()->getErrorInfo(code).getErrorDescription();
    if (description.isEmpty()) {
        showUnknownCode(code);
        return;
    }
    showDescription(description, ErrorSeverityLevel::Warning);
}

void CNotificationManager::showRequestFailure(int code)
{
    // The transport failure must be handled here, since showNotificationForErrorCode returns
    // silently on it.
    if (code != ResultCode::TransportFailure) {
        showNotificationForErrorCode(code);
        return;
    }
    showNotification(tr("No answer from the server"),
        tr("The connection dropped: the request may not have been carried out."), false,
        ErrorSeverityLevel::Error);
}

void CNotificationManager::showDescription(const QString &description, ErrorSeverityLevel severity)
{
    // "Save - disk full - not stored" gives the title "Save " and the text "disk full - not
    // stored". Only the text is trimmed, and withdraw compares exactly, so a caller must pass the
    // title with its trailing space.
    const int dash = int(description.indexOf(QLatin1Char('-')));
    const QString title = dash < 0 ? description : description.left(dash);
    const QString text = dash < 0 ? QString() : description.mid(dash + 1).trimmed();
    showNotification(title, text, false, severity);
}

void CNotificationManager::withdraw(const QString &title, const QString &text)
{
    if (!m_persistentNotification || m_persistentNotification->title() != title
        || m_persistentNotification->text() != text)
        return;
    slotHide();
}

void CNotificationManager::showUnknownCode(int code)
{
    const CRefusedRequests::Refusal refusal = CRefusedRequests::newest(code);
    // A refusal with a known operation is logged only while firstAsked is set; one without an
    // operation is logged on each call.
    if (refusal.firstAsked || refusal.operation.isEmpty())
        CLogger::Warning(QStringLiteral("CNotificationManager: the server refused %1 with result %2, a code the "
                                        "error map has no text for")
                             .arg(refusal.operation.isEmpty() ? QStringLiteral("a request") : refusal.operation)
                             .arg(code));
    const QString text = refusal.operation.isEmpty() ? tr("request refused by the server")
                                                     : tr("request %1 refused by the server").arg(refusal.operation);
    showNotification(tr("Error %1").arg(code), text, false, ErrorSeverityLevel::Warning);
}

void CNotificationManager::updateNotificationWindow()
{
    if (!m_currentNotification || !m_parent)
        return;
    // The members are passed by reference, so this call updates the stored position too.
    getPositionNotificationWindow(m_x, m_y);
    m_currentNotification->move(m_x, m_y);
}

void CNotificationManager::getPositionNotificationWindow(int &x, int &y)
{
    if (!m_parent)
        return;
    // The pop-up's actual size counts, as it can differ from the one requested; with none open,
    // the last stored size is used.
    if (m_currentNotification)
        m_notificationSize = m_currentNotification->size();
    const QPoint place = placeFor(m_notificationSize);
    x = place.x();
    y = place.y();
}

void CNotificationManager::slotHide()
{
    // Without this, a notification hidden or withdrawn while waiting would still appear once the
    // modal widget closes.
    m_persistentPending = false;
    if (m_persistentNotification)
        m_persistentNotification->hide();
}

// An older pop-up with a button can close while a newer one is current; comparing the sender
// leaves the pointer to the newer one in place.
void CNotificationManager::slotDialogClosed()
{
    // Forgotten first, so that the manager never deletes the pop-up whose
    // click runs this. Last: the road it starts may ask a question, during
    // which the quit may end and delete this manager.
    if (sender() == m_currentNotification)
        m_currentNotification = nullptr;
    emit signalShowLoginWidget();
}

bool CNotificationManager::eventFilter(QObject *watched, QEvent *event)
{
    // Activation of the main window shows the waiting pop-up directly, without asking whether a
    // modal widget is active.
    if (watched == m_parent && event->type() == QEvent::WindowActivate && m_persistentPending) {
        m_persistentPending = false;
        if (m_persistentNotification)
            m_persistentNotification->show();
    }
    if (watched == m_watchedModal && m_watchedModal
        && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
        // Closing can deliver both Close and Hide; unhooking at the first one schedules a single
        // recheck. If another modal widget is active by then, showPendingWhenFree watches that one
        // in turn.
        m_watchedModal->removeEventFilter(this);
        m_watchedModal = nullptr;
        // The question is still the modal widget while it hides: looked at
        // again once it is gone.
        QTimer::singleShot(0, this, &CNotificationManager::showPendingWhenFree);
    }
    return QObject::eventFilter(watched, event);
}
