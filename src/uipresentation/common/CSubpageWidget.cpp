/*
 * Builds the title row of a sub-page and leads its back button to signalSetCurrentWidget. The
 * constructor makes the row but leaves it out of any layout, so a derived page has to place it.
 * The stored caller index is read only at the click, so it can be set at any time before that.
 */
#include "CSubpageWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const int kTitleIndent = 20;
} // namespace

CSubpageWidget::CSubpageWidget(QWidget *parent) : QFrame(parent)
{
    // Virtual calls in a constructor do not reach a derived class, so a derived page must run its
    // own setupUI override itself.
    CSubpageWidget::setupUI();
}

CSubpageWidget::~CSubpageWidget()
{
    // The button and the title go with their parent; the title row only when
    // no layout took it.
    if (m_titleLayout && !m_titleLayout->parent())
        delete m_titleLayout;
}

void CSubpageWidget::setupUI()
{
    m_btnShowCallerWidget = new QPushButton(this);
    m_btnShowCallerWidget->setObjectName(QStringLiteral("m_btnShowCallerWidget"));
    connect(m_btnShowCallerWidget, &QPushButton::clicked, this,
            &CSubpageWidget::slotShowCallerWidgetButtonClicked);

    m_subpageTitle = new QLabel(tr("Subpage"), this);
    m_subpageTitle->setObjectName(QStringLiteral("m_subpageTitle"));

    // Made without a parent, which is how the destructor can tell whether a layout has taken it.
    m_titleLayout = new QHBoxLayout;
    m_titleLayout->addSpacing(kTitleIndent);
    m_titleLayout->addWidget(m_subpageTitle);
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_btnShowCallerWidget);
}

void CSubpageWidget::setSubpageTitle(const QString &title)
{
    m_subpageTitle->setText(title);
}

QString CSubpageWidget::getSubpageTitle() const
{
    return m_subpageTitle->text();
}

void CSubpageWidget::slotShowCallerWidgetButtonClicked()
{
    emit signalSetCurrentWidget(m_callerWidgetIndex);
}

void CSubpageWidget::slotManageSubpageWidgetShowHideActions(int, int, int) {}
