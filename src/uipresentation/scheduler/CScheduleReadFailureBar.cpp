#include "CScheduleReadFailureBar.h"

#include "CSchedulerWidget.h"
#include "ResultCode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CScheduleReadFailureBar::CScheduleReadFailureBar(QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_retry(new QPushButton(tr("Retry"), this))
{
    setObjectName(QStringLiteral("m_readFailureBar"));
    m_label->setObjectName(QStringLiteral("m_readFailureText"));
    m_retry->setObjectName(QStringLiteral("m_readFailureRetry"));
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    // Dark red on a light tint: read as a failure, legible on any screen.
    setStyleSheet(QStringLiteral("#m_readFailureBar { background: #fbe3e3; border: 1px solid #c05050; }"
                                 "#m_readFailureText { color: #7a1010; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_retry, 0, Qt::AlignVCenter);
    connect(m_retry, &QPushButton::clicked, this, &CScheduleReadFailureBar::signalRetry);
    hide();
}

void CScheduleReadFailureBar::slotDaysNotRead(const QList<QDate> &days, int code)
{
    if (days.isEmpty()) {
        hide();
        return;
    }
    const QString reason = code == ResultCode::TransportFailure ? tr("no usable answer") : tr("error %1").arg(code);
    m_label->setText(tr("Not read from the server (%1): %2. These days show nothing and take no changes until "
                        "they are read.")
                         .arg(reason, CSchedulerWidget::dayList(days)));
    show();
}
