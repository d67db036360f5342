/*
 * Turns the list of unread days and a failure code into the bar's text, or hides the bar when the
 * list is empty.
 */
#include "CScheduleReadFailureBar.h"

#include "CSchedulerWidget.h"
#include "ResultCode.h"

CScheduleReadFailureBar::CScheduleReadFailureBar(QWidget *parent)
    : CReadFailureBar({QStringLiteral("m_readFailureBar"), QStringLiteral("m_readFailureText"),
                       QStringLiteral("m_readFailureRetry")},
                      tr("Retry"), parent)
{
}

void CScheduleReadFailureBar::slotDaysNotRead(const QList<QDate> &days, int code)
{
    if (days.isEmpty()) {
        hide();
        return;
    }
    const QString reason = code == ResultCode::TransportFailure ? tr("no usable answer") : tr("error %1").arg(code);
    // Both texts go into one arg call, so a percent sign inside the reason is not taken for a
    // placeholder.
    showText(tr("Not read from the server (%1): %2. These days show nothing and take no changes until "
                "they are read.")
                 .arg(reason, CSchedulerWidget::dayList(days)));
}
