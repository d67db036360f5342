/*
 * Derives a job's progress from its remaining and total sizes, and writes the stored fields as a
 * variant map. The percentage is worked out anew on each call and is not in the map, so a reader
 * of the map has to derive it from the two sizes.
 */
#include "CIngestJobInfo.h"

#include <algorithm>

int CIngestJobInfo::getProgressPercentage() const
{
    const quint64 total = m_ingestTotalSizeInBytes;
    const quint64 remaining = m_ingestRemainingSizeInBytes;
    // The first test prevents a division by zero; the second keeps the unsigned subtraction below
    // from wrapping to a huge value.
    if (total == 0 || remaining > total)
        return 0;
    const quint64 done = total - remaining;
    // Divide first, then scale: 29 of 100 gives 28, as 0.29 * 100.0 lies just below 29.
    const double percentage = double(done) / double(total) * 100.0;
    // The cast drops the fraction: 999 of 1000 bytes done is about 99.9 and gives 99.
    return int(std::clamp(percentage, 0.0, 100.0));
}

QString CIngestJobInfo::getProgressPercentageStr() const
{
    return QString::number(getProgressPercentage());
}

QMap<QString, QVariant> CIngestJobInfo::toJsonVariantMap()
{
    QMap<QString, QVariant> map;
    map.insert("state", toInt(m_state));
    map.insert("id", m_id);
    map.insert("title", m_title);
    map.insert("externalStorageUrl", m_externalStorageUrl);
    map.insert("itemId", m_itemId);
    map.insert("itemType", toInt(m_itemType));
    map.insert("issuer", m_issuer);
    map.insert("issueDate", m_issueDate);
    map.insert("startDate", m_startDate);
    map.insert("endDate", m_endDate);
    map.insert("ingestRemainingSizeInBytes", m_ingestRemainingSizeInBytes);
    map.insert("ingestTotalSizeInBytes", m_ingestTotalSizeInBytes);
    map.insert("transferSpeedInBytesPerSecond", m_transferSpeedInBytesPerSecond);
    map.insert("error", uint(m_error));
    return map;
}

void CIngestJobInfo::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
