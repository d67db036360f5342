/*
 * Shows the user's cues as grouped buttons and keeps them in step with the cue model, the page's
 * lock and the user's right. A successful list tears the groups down and builds them anew, groups
 * first and buttons after, since a button is placed by looking up its group in m_groups. Trigger
 * results arrive through the mediator registration and pass through a signal to slotTriggerStatus.
 * The right governs the tab as a whole and the lock its groups, so a button works only when both
 * permit it.
 */
#include "CAutomationWidget.h"

#include "CApplication.h"
#include "CAutomationGroup.h"
#include "CCredentialManager.h"
#include "CCueModel.h"
#include "CListReadFailureBar.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSmsMediatorManager.h"
#include "FlickCharm.h"
#include "ResultCode.h"

#include <QMap>
#include <QScrollArea>
#include <QVBoxLayout>

CAutomationWidget::CAutomationWidget(QWidget *parent)
    : QFrame(parent)
{
    setUI();
    connect(this, &CAutomationWidget::signalTriggerStatus, this, &CAutomationWidget::slotTriggerStatus);
    // Registered only after the widgets and the connection above exist, so an early result already
    // finds its receiver.
    if (CApplication::m_smsMediator) {
        if (IAutomationMediatorInterface *mediator = CApplication::m_smsMediator->getAutomationMediator())
            m_registration = std::make_unique<
                TObserverRegistration<IAutomationMediatorInterface, IAutomationObserverInterface>>(mediator, this);
    }
}

CAutomationWidget::~CAutomationWidget()
{
    m_registration.reset();
    // The charm was made without a parent, so no widget deletes it; it goes here, while the scroll
    // area it was activated on still exists.
    delete m_flickCharm;
}

void CAutomationWidget::setUI()
{
    applyRight();
    m_scrollWidget = new QFrame(this);
    m_scrollWidget->setObjectName(QStringLiteral("m_scrollWidget"));
    m_groupLayout = new QVBoxLayout(m_scrollWidget);
    m_groupLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea;
    m_scrollArea->setObjectName(QStringLiteral("m_scrollArea"));
    m_scrollArea->setWidget(m_scrollWidget);
    m_scrollArea->setWidgetResizable(true);
    m_flickCharm = new FlickCharm;
    m_flickCharm->activateOn(m_scrollArea);

    m_readFailureBar = new CListReadFailureBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_readFailureBar);
    layout->addWidget(m_scrollArea);
    if (CModelFactory *factory = CModelFactory::instance()) {
        CCueModel *cues = factory->getCueModel();
        connect(cues, &CCueModel::signalCueList, this, &CAutomationWidget::slotCueListUpdate);
        connect(m_readFailureBar, &CListReadFailureBar::signalRetry, cues, &CCueModel::getCueList);
        // Made after the model's answers: the list it holds, and whether
        // its last read failed.
        if (const CCueInformation *held = cues->heldCues())
            slotCueListUpdate(ResultCode::Success, *held);
        m_readFailureBar->setReadResult(cues->lastReadResult());
    }
}

void CAutomationWidget::applyRight()
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    // A missing credential manager counts as no right.
    m_allowed = rights && rights->IsAllowed(QStringLiteral("automation"), AccessLevel::ReadWrite);
    setEnabled(m_allowed);
}

void CAutomationWidget::slotUserRightsChanged()
{
    applyRight();
    for (CAutomationGroup *group : std::as_const(m_groups))
        group->setEnabled(m_allowed && !m_locked);
}

void CAutomationWidget::slotCueListUpdate(int status, CCueInformation cues)
{
    // A failed answer carries no cues: the buttons of the last list stay,
    // under the bar that says so.
    m_readFailureBar->setReadResult(status);
    if (status != ResultCode::Success)
        return;
    // takeAt hands over the item but leaves its widget alive, so both are deleted; the closing
    // stretch has no widget, and deleting null does nothing. The pointers in m_groups dangle from
    // here until the clear below.
    while (QLayoutItem *item = m_groupLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_groups.clear();

    // The map iterates in key order, which puts the buttons of a group in order of title; the list
    // takes each group title once.
    QMap<QString, CCueInfo> byTitle;
    QStringList groupTitles;
    for (const CCueInfo &cue : std::as_const(*cues.getCueList())) {
        if (!cue.getIsAvailableToUser())
            continue;
        byTitle.insert(cue.getTitle(), cue);
        if (!groupTitles.contains(cue.getGroupTitle()))
            groupTitles.append(cue.getGroupTitle());
    }
    std::sort(groupTitles.begin(), groupTitles.end());
    for (const QString &title : std::as_const(groupTitles))
        createAutomationGroup(title);
    for (const CCueInfo &cue : std::as_const(byTitle))
        addAutomationItem(cue);
    m_groupLayout->addStretch();
}

CAutomationGroup *CAutomationWidget::createAutomationGroup(const QString &title)
{
    auto *group = new CAutomationGroup(title);
    // A new group takes the current lock, so a list that arrives on a locked page brings no usable
    // buttons.
    group->setEnabled(!m_locked);
    m_groupLayout->addWidget(group);
    m_groups.append(group);
    return group;
}

void CAutomationWidget::addAutomationItem(const CCueInfo &cue)
{
    // A cue whose group title matches no group is dropped without a button.
    for (CAutomationGroup *group : std::as_const(m_groups)) {
        if (group->title() == cue.getGroupTitle()) {
            group->addAutomation(cue.getTitle(), cue.getIconTag(), true);
            return;
        }
    }
}

void CAutomationWidget::lock()
{
    m_locked = true;
    for (CAutomationGroup *group : std::as_const(m_groups))
        group->setEnabled(false);
}

void CAutomationWidget::unlock()
{
    if (!m_allowed)
        return;
    m_locked = false;
    for (CAutomationGroup *group : std::as_const(m_groups))
        group->setEnabled(true);
}

void CAutomationWidget::notifyTriggerAutomation(int result, QString cueId)
{
    // Emitted off the tab's thread, the signal is queued with its own copy of the id, and the slot
    // runs on the tab's thread.
    emit signalTriggerStatus(result, cueId);
}

void CAutomationWidget::slotTriggerStatus(int result, const QString &)
{
    if (result != ResultCode::Success)
        CNotificationManager::instance()->showRequestFailure(result);
}
