/*
 * Packs a detection status into one variant map, turning the three PID lists into lists of
 * variants.
 */
#include "CLiveIpStreamingDetectionStatus.h"

#include <QList>

namespace {

// Keeps order and duplicates; an empty input gives an empty list.
QList<QVariant> toVariantList(const QStringList &texts)
{
    QList<QVariant> list;
    list.reserve(texts.size());
    for (const QString &text : texts)
        list.append(text);
    return list;
}

} // namespace

QMap<QString, QVariant> CLiveIpStreamingDetectionStatus::toJsonVariantMap()
{
    // The unsigned numbers are widened to 64 bits, which leaves their values unchanged.
    return {
        {"audioPIDList", toVariantList(m_audioPIDList)},
        {"videoPIDList", toVariantList(m_videoPIDList)},
        {"textPIDList", toVariantList(m_textPIDList)},
        {"sourceIpAddress", m_sourceIPAddress},
        {"networkInterface", m_networkInterface},
        {"sourcePort", qulonglong(m_sourcePort)},
        {"error", qulonglong(m_error)},
        {"isRunning", m_isRunning},
    };
}
