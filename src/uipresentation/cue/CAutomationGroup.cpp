/*
 * Lays out one titled group of cue buttons and carries a press on to the automation mediator. A
 * click runs the button's own slot, whose signalButtonPressed brings the cue id to
 * slotAutomationClicked; both connections are direct, so this all happens within the click. With
 * no mediator the press triggers nothing.
 */
#include "CAutomationGroup.h"

#include "CApplication.h"
#include "CAutomationButton.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "FlowLayout.h"
#include "IAutomationMediatorInterface.h"
#include "ProjectionPageLookup.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int ButtonSpacing = 15;
} // namespace

CAutomationGroup::CAutomationGroup(const QString &title, QWidget *parent)
    : QFrame(parent)
    , m_flowLayout(new FlowLayout(0, ButtonSpacing, ButtonSpacing))
    , m_title(title)
{
    setObjectName(title);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(title);
    label->setObjectName(QStringLiteral("lblAutomationGroup"));
    layout->addWidget(label);
    layout->addLayout(m_flowLayout);
}

void CAutomationGroup::addAutomation(const QString &title, const QString &iconTag, bool enabled)
{
    auto *button = new CAutomationButton(title, title, enabled);
    // The filter is looked up for each button as it is made; a button added while no projection
    // page is found gets none.
    if (QObject *lockFilter = ProjectionPageLookup::projectionPage())
        button->installEventFilter(lockFilter);
    button->setObjectName(iconTag);
    button->setIcon(QIcon(CUtil::getIconForCue(iconTag)));
    m_flowLayout->addWidget(button);
    connect(button, &CAutomationButton::signalButtonPressed, this, &CAutomationGroup::slotAutomationClicked,
            Qt::DirectConnection);
    connect(button, &QPushButton::clicked, button, &CAutomationButton::slotButtonPressed, Qt::DirectConnection);
}

void CAutomationGroup::slotAutomationClicked(const QString &id)
{
    if (!CApplication::m_smsMediator)
        return;
    if (IAutomationMediatorInterface *mediator = CApplication::m_smsMediator->getAutomationMediator())
        mediator->triggerAutomationCue(id);
}
