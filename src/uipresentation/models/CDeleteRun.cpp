/*
 * Gathers the results of a batch of deletes and tells them in one notification once the last
 * awaited answer is in. takeConflicts notes items that are already gone and hands back the rest;
 * answer files awaited ids under their result code and, when none is pending, calls finish, which
 * logs and shows the text and clears titles and outcomes for the next run.
 */
#include "CDeleteRun.h"

#include "CErrorMessageMapManager.h"
#include "CLogger.h"
#include "CNotificationManager.h"
#include "ResultCode.h"

namespace {

// A notice names this many items of one outcome, and how many more.
constexpr int NamedItems = 4;

QString names(const QStringList &titles)
{
    // Four titles are named in full; six give the first four and "(+2)".
    if (titles.size() <= NamedItems)
        return titles.join(QStringLiteral(", "));
    return titles.mid(0, NamedItems).join(QStringLiteral(", "))
        + QStringLiteral(" … (+%1)").arg(titles.size() - NamedItems);
}

QString description(int code)
{
    return CErrorMessageMapManager::instance()->getErrorInfo(code).getErrorDescription();
}

// The parts of a description after its area ("delete - content not found -
// cannot delete content": "content not found - cannot delete content").
QString afterArea(const QString &text)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : text.mid(dash + 1).trimmed();
}

QString area(const QString &text)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    return (dash < 0 ? text : text.left(dash)).trimmed();
}

} // namespace

DeleteItemList CDeleteRun::takeConflicts(const DeleteItemList &items)
{
    DeleteItemList left;
    for (const CDeleteItem &item : items) {
        m_titles.insert(item.id, item.title.isEmpty() ? item.id : item.title);
        // Not-found must be the only error: an item with a second code stays a conflict for the
        // caller.
        const bool gone = item.errorCodes.size() == 1 && ResultCode::itemNotFound(int(item.errorCodes.first()));
        if (gone)
            m_outcomes[int(item.errorCodes.first())].append(m_titles.value(item.id));
        else
            left.append(item);
    }
    return left;
}

bool CDeleteRun::answer(const QStringList &ids, int status)
{
    bool awaited = false;
    for (const QString &id : ids) {
        if (!m_pending.remove(id))
            continue;
        awaited = true;
        m_outcomes[status].append(m_titles.value(id, id));
    }
    // Without the awaited test, a stray answer while nothing is pending would finish at once and
    // use up outcomes takeConflicts had noted for the coming run.
    if (awaited && m_pending.isEmpty())
        finish();
    return awaited;
}

void CDeleteRun::finish()
{
    const QString text = noticeText(m_outcomes);
    // Cleared before the early return, so that a run without a notice leaves nothing behind for
    // the next.
    m_outcomes.clear();
    m_titles.clear();
    if (text.isEmpty())
        return;
    CLogger::Info(QStringLiteral("Delete: ") + QString(text).replace(QLatin1Char('\n'), QLatin1String("; ")));
    // The title is the area of the system's delete texts.
    CNotificationManager::instance()->showNotification(
        area(description(ResultCode::ContentNotFound)), text, false, ErrorSeverityLevel::Warning);
}

QString CDeleteRun::noticeText(const QMap<int, QStringList> &titlesByResult)
{
    // Complete success stays silent; one other outcome is enough for the deleted titles to be
    // listed as well.
    if (titlesByResult.isEmpty()
        || (titlesByResult.size() == 1 && titlesByResult.firstKey() == ResultCode::Success))
        return QString();
    QStringList lines;
    for (auto outcome = titlesByResult.cbegin(); outcome != titlesByResult.cend(); ++outcome) {
        if (outcome.key() == ResultCode::Success) {
            lines << tr("Deleted: %1").arg(names(outcome.value()));
            continue;
        }
        // A description without a dash gives an empty reason, and the line then falls back to the
        // bare error number.
        const QString reason = afterArea(description(outcome.key()));
        lines << (reason.isEmpty() ? tr("Not deleted, error %1: %2").arg(QString::number(outcome.key()), names(outcome.value()))
                                   : reason + QStringLiteral(": ") + names(outcome.value()));
    }
    return lines.join(QLatin1Char('\n'));
}
