/*
 * Combines a tab's right and the page's lock into one enabled state, handed to the subclass
 * through setControlsEnabled. The constructor calls no virtual method, so a subclass makes its
 * controls first and then calls lock() to start them off disabled. The event filter follows later,
 * from the timer.
 */
#include "CControlTab.h"

#include "CApplication.h"
#include "CCredentialManager.h"
#include "CSmsMediatorManager.h"
#include "ProjectionPageLookup.h"

#include <QTimer>

CControlTab::CControlTab(const QString &right, QWidget *parent)
    : QFrame(parent)
    , m_right(right)
{
    setObjectName(QStringLiteral("testPattern"));
    applyRight();
    m_eventFilterTimer = new QTimer(this);
    m_eventFilterTimer->setObjectName(QStringLiteral("eventFilterTimer"));
    m_eventFilterTimer->setSingleShot(true);
    m_eventFilterTimer->setInterval(EventFilterDelayMs);
    connect(m_eventFilterTimer, &QTimer::timeout, this, &CControlTab::slotInstallEventFilter);
    m_eventFilterTimer->start();
}

void CControlTab::applyRight()
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    m_allowed = rights && rights->IsAllowed(m_right, AccessLevel::ReadWrite);
    setEnabled(m_allowed);
}

void CControlTab::slotUserRightsChanged()
{
    applyRight();
    updateControls();
}

void CControlTab::lock()
{
    m_locked = true;
    setControlsEnabled(false);
}

void CControlTab::unlock()
{
    // The unlock is recorded even without the right, so a right granted later enables the controls
    // through slotUserRightsChanged, if controlsAvailable() agrees.
    m_locked = false;
    if (m_allowed)
        updateControls();
}

void CControlTab::updateControls()
{
    setControlsEnabled(m_allowed && !m_locked && controlsAvailable());
}

void CControlTab::slotInstallEventFilter()
{
    // Looked up when the timer fires; if no page is found then, the controls get no filter, as the
    // timer runs once.
    QObject *page = ProjectionPageLookup::projectionPage();
    if (!page)
        return;
    for (QWidget *control : lockFilteredControls())
        control->installEventFilter(page);
}

IProjectorMediatorInterface *CControlTab::projectorMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getProjectorMediator() : nullptr;
}

IRaidMediatorInterface *CControlTab::raidMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getRaidMediator() : nullptr;
}
