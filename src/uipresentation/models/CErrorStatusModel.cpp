/*
 * Turns the monitoring mediator's answers into rows and summary counters. The notify methods only
 * emit signals with copies of what they were given; the constructor's connections carry a message
 * list to its slot, in the model's own thread if the call came from another. A successful list is
 * stored and updateModel() rebuilds the rows from it, keeping each category's top severity and its
 * count in the same pass. The icon getters read just those counters, never the rows.
 */
#include "CErrorStatusModel.h"

#include "CApplication.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "ResultCode.h"

#include <QStandardItem>

namespace {

// The severity on the scale of the list: 1 to 3, any other value 0.
int severityOf(const CErrorMessageInfo &message)
{
    // A level of 7 becomes 0, not 3, so an unknown value cannot outrank a real one in count().
    const int severity = int(message.getErrorSeverityLevel());
    return severity >= 1 && severity <= 3 ? severity : 0;
}

bool isOperational(const CErrorMessageInfo &message)
{
    return message.getErrorCategory() == ErrorCategory::Operational;
}

// The icon cell of a row, HTML.
QString rowIcon(int severity, bool operational)
{
    switch (severity) {
    case int(StatusMessageSeverityLevel::Maintenance):
        return operational ? CUtil::getIconForOperatorMaintenanceMessage()
                           : CUtil::getIconForHardwareMaintenanceMessage();
    case int(StatusMessageSeverityLevel::Warning):
        return operational ? CUtil::getIconForOperatorWarningMessage() : CUtil::getIconForHardwareWarningMessage();
    case int(StatusMessageSeverityLevel::Error):
        return operational ? CUtil::getIconForOperatorErrorMessage() : CUtil::getIconForHardwareErrorMessage();
    default:
        return operational ? CUtil::getIconForOperatorSuccessMessage() : CUtil::getIconForHardwareSuccessMessage();
    }
}

// The summary icon's resource path; `allWell` for no message above 0.
QString summaryIcon(int topSeverity, const char *prefix, const char *allWell)
{
    // The level's name is added to the prefix: "projector" with Warning gives
    // ":/images/projectorWarning". allWell is a whole name instead, as the two categories form
    // theirs differently ("projectorOk", but plain "operator").
    switch (topSeverity) {
    case int(StatusMessageSeverityLevel::Maintenance):
        return QStringLiteral(":/images/%1Maintenance").arg(QLatin1String(prefix));
    case int(StatusMessageSeverityLevel::Warning):
        return QStringLiteral(":/images/%1Warning").arg(QLatin1String(prefix));
    case int(StatusMessageSeverityLevel::Error):
        return QStringLiteral(":/images/%1Error").arg(QLatin1String(prefix));
    default:
        return QStringLiteral(":/images/") + QLatin1String(allWell);
    }
}

// Keeps a running maximum and how many messages share it. From 0 and 0, the severities 1, 3, 2, 3
// end at top 3, count 2: a higher one restarts the count, a lower one is ignored. While top is 0,
// messages of severity 0 are counted too, so a count above 0 does not by itself mean trouble.
void count(int severity, int &top, int &topCount)
{
    if (severity == top) {
        ++topCount;
    } else if (severity > top) {
        top = severity;
        topCount = 1;
    }
}

} // namespace

CErrorStatusModel::CErrorStatusModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(ErrorStatusViewColumns::NO_OF_COLUMNS);
    // The slots are connected before the registration below, so they are in place for the first
    // answer.
    connect(
        this, &CErrorStatusModel::signalExportHealthReport, this, &CErrorStatusModel::slotExportHealthReport);
    connect(
        this, &CErrorStatusModel::signalGetErrorMessages, this, &CErrorStatusModel::slotGetErrorInformation);
    m_registration
        = std::make_unique<TObserverRegistration<IMonitoringMediatorInterface, IMonitoringObserverInterface>>(
            CApplication::m_smsMediator ? CApplication::m_smsMediator->getMonitoringMediator() : nullptr,
            this);
}

CErrorStatusModel::~CErrorStatusModel()
{
    // Ends the registration while the other members and the base model are still whole.
    m_registration.reset();
}

void CErrorStatusModel::notifyGetMonitoringInformation(int result, CMonitoringInformation &information)
{
    emit signalMonitoringInformation(result, information);
}

void CErrorStatusModel::notifyGetErrorMessages(int result, CErrorMessageInformation *messages)
{
    // A null pointer becomes an empty list: with a successful result that clears the rows, with a
    // failure the slot does not use it.
    emit signalGetErrorMessages(result, messages ? *messages : CErrorMessageInformation());
}

void CErrorStatusModel::notifyExportHealthReport(int result, QString document)
{
    emit signalExportHealthReport(result, document);
}

QString CErrorStatusModel::getHardwareCurrentStatusIcon() const
{
    // Top severity 0 stands for no messages as well as for no list read yet, so the icon is the
    // same in both cases.
    return summaryIcon(m_hardwareTopSeverity, "projector", "projectorOk");
}

QString CErrorStatusModel::getOperatorCurrentStatusIcon() const
{
    return summaryIcon(m_operatorTopSeverity, "operator", "operator");
}

void CErrorStatusModel::slotGetErrorInformation(int result, const CErrorMessageInformation &messages)
{
    // Set before the signal below, so a receiver that asks lastReadFailed() gets the outcome of
    // this answer.
    m_lastReadFailed = result != ResultCode::Success;
    if (result != ResultCode::Success) {
        CNotificationManager::instance()->showNotificationForErrorCode(result);
    } else {
        m_errorMessageInformation = messages;
        updateModel();
    }
    emit signalStatusMessagesReceived();
}

void CErrorStatusModel::slotExportHealthReport(int, const QString &) { }

void CErrorStatusModel::updateModel()
{
    // clear() would also drop the columns set up in the constructor.
    removeRows(0, rowCount());
    // count() can only raise a top severity, so without this restart an old error would outlast
    // its message.
    m_hardwareTopSeverity = 0;
    m_operatorTopSeverity = 0;
    m_hardwareTopSeverityCount = 0;
    m_operatorTopSeverityCount = 0;

    const QList<CErrorMessageInfo> list = m_errorMessageInformation.getErrorMessageList();
    for (const CErrorMessageInfo &message : list) {
        const bool operational = isOperational(message);
        const int severity = severityOf(message);
        if (operational)
            count(severity, m_operatorTopSeverity, m_operatorTopSeverityCount);
        else
            count(severity, m_hardwareTopSeverity, m_hardwareTopSeverityCount);

        auto *icon = new QStandardItem;
        icon->setData(rowIcon(severity, operational), Qt::DisplayRole);
        icon->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
        icon->setFlags(Qt::NoItemFlags);
        auto *text = new QStandardItem;
        text->setData(1, MarqueeEditorRole);
        text->setData(message.getErrorDescription(), TitleRole);
        auto *description = new QStandardItem(message.getErrorDescription());
        auto *category = new QStandardItem;
        category->setData(int(message.getErrorCategory()), Qt::DisplayRole);
        auto *severityItem = new QStandardItem;
        // The limited severity is stored, not the server's raw level, so that the cell agrees with
        // the icon and the counters.
        severityItem->setData(severity, Qt::DisplayRole);
        // The order must follow ErrorStatusViewColumns. The model takes ownership of the items.
        appendRow({icon, text, description, category, severityItem});
    }
}
