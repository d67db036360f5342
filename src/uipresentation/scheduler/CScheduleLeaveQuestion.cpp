#include "CScheduleLeaveQuestion.h"

#include "CCustomMessageBox.h"
#include "CErrorMessageMapManager.h"
#include "CLogger.h"
#include "CMainWindow.h"
#include "CSchedulerData.h"
#include "CSchedulerWidget.h"
#include "CUtil.h"
#include "ResultCode.h"

#include <QStringList>

CScheduleLeaveQuestion::CScheduleLeaveQuestion(CSchedulerData *data, QWidget *dialogParent)
    : QObject(data)
    , m_data(data)
    , m_dialogParent(dialogParent)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] { endSettling(false); });
    // Connected after the data's own handling of the answer: the days are
    // up to date here.
    connect(m_data, &CSchedulerData::signalSaveAnswered, this, &CScheduleLeaveQuestion::answerArrived);
    connect(m_data, &CSchedulerData::signalDayChangedOnServer, this, &CScheduleLeaveQuestion::answerArrived);
}

bool CScheduleLeaveQuestion::ask(bool serverLost, std::function<void()> goOn, std::function<void()> stay)
{
    m_leftWithout = false;
    if (m_settling) {
        if (stay)
            stay();
        return false;
    }
    if (!m_data->hasPendingWork())
        return true;
    if (serverLost || anyDayStuck()) {
        if (askOperator(serverLost))
            return true;
        if (stay)
            stay();
        emit signalStayed();
        return false;
    }
    // On their way only: sent now, and waited for a short while.
    m_goOn = std::move(goOn);
    m_stay = std::move(stay);
    m_serverLost = serverLost;
    m_settling = true;
    m_data->flushModifiedDays();
    m_bound.start(s_settleMs);
    emit signalSettling(true);
    return false;
}

void CScheduleLeaveQuestion::answerArrived()
{
    if (!m_settling)
        return;
    if (!m_data->hasPendingWork())
        endSettling(true);
    else if (anyDayStuck())
        endSettling(false);
}

bool CScheduleLeaveQuestion::anyDayStuck() const
{
    return !m_data->failedDays().isEmpty() || !m_data->daysChangedOnServer().isEmpty();
}

void CScheduleLeaveQuestion::endSettling(bool confirmed)
{
    if (!m_settling)
        return;
    m_settling = false;
    m_bound.stop();
    emit signalSettling(false);
    const std::function<void()> goOn = std::move(m_goOn);
    const std::function<void()> stay = std::move(m_stay);
    m_goOn = nullptr;
    m_stay = nullptr;
    // A stop came during the wait: it sends the days itself and its line
    // says what became of them. Nobody may be there to answer a question,
    // and the road it broke into does not go on.
    if (const CMainWindow *window = CMainWindow::existingInstance(); window && window->isLeaving())
        return;
    // Confirmed meanwhile (the last answer, or a change sent since): gone
    // on without a question.
    if (confirmed || !m_data->hasPendingWork() || askOperator(m_serverLost)) {
        if (goOn)
            goOn();
        return;
    }
    if (stay)
        stay();
    emit signalStayed();
}

bool CScheduleLeaveQuestion::askOperator(bool serverLost)
{
    const QList<QDate> days = m_data->pendingDays();
    const QString leave = tr("Leave without them");
    m_asking = true;
    CCustomMessageBox box(m_dialogParent);
    const QString message = CUtil::escapedForHTML(tr("The server has not confirmed the schedule changes of:"))
        + QStringLiteral("<br>") + reasons(serverLost) + QStringLiteral("<br><br>")
        + CUtil::escapedForHTML(tr("Stay to keep them and let the console save them again."));
    const bool leaving
        = box.showMessageBox(tr("Unsaved schedule"), message, {tr("Stay"), leave}, CustomMessageBox::Warning)
        == leave;
    m_asking = false;
    if (!leaving)
        return false;
    m_leftWithout = true;
    CLogger::Warning(
        QStringLiteral("Scheduler: leaving without the changes of %1 - the server has not confirmed them")
            .arg(CSchedulerWidget::dayList(days)));
    return true;
}

QString CScheduleLeaveQuestion::reasons(bool serverLost) const
{
    const QMap<QDate, int> failed = m_data->failedDays();
    // Days of one reason on one line, the lines in the order of their first day.
    QStringList order;
    QMap<QString, QList<QDate>> byReason;
    for (const QDate &day : m_data->pendingDays()) {
        QString reason;
        const auto found = failed.constFind(day);
        if (m_data->isChangedOnServer(day)) {
            reason = tr("changed on the server since it was read here");
        } else if (serverLost || (found != failed.cend() && found.value() == ResultCode::TransportFailure)) {
            reason = tr("the server cannot be reached");
        } else if (found != failed.cend()) {
            QString text
                = CErrorMessageMapManager::instance()->getErrorInfo(found.value()).getErrorDescription();
            if (text.isEmpty())
                text = tr("error %1").arg(found.value());
            reason = tr("refused by the server (%1)").arg(text);
        } else {
            reason = tr("no answer from the server yet");
        }
        if (!byReason.contains(reason))
            order.append(reason);
        byReason[reason].append(day);
    }
    QStringList lines;
    for (const QString &reason : order)
        lines.append(CUtil::escapedForHTML(
            QStringLiteral("%1: %2").arg(CSchedulerWidget::dayList(byReason.value(reason)), reason)));
    return lines.join(QStringLiteral("<br>"));
}
