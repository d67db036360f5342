/*
 * Answers lookups by id, spreads updates over the listed items and writes the whole parse result
 * as a variant map. The updates go through the vector pointers that the record lists hand out, so
 * they change the held records in place.
 */
#include "CExternalStorageParsingInformation.h"

#include "RecordLocalTime.h"

namespace {

// KeyOf is deduced from the list's type, so one body serves all three lists. Record must be
// default-constructible, because find needs an object to copy a hit into.
template <typename Record, auto KeyOf>
bool exists(const TRecordList<Record, KeyOf> &list, const QString &id)
{
    Record found;
    return list.find(id, found);
}

} // namespace

bool CExternalStorageParsingInformation::cplExists(const QString &id) const
{
    return exists(m_cpls, id);
}

bool CExternalStorageParsingInformation::kdmExists(const QString &id) const
{
    return exists(m_kdms, id);
}

bool CExternalStorageParsingInformation::showExists(const QString &id) const
{
    return exists(m_shows, id);
}

void CExternalStorageParsingInformation::updateIngestRemainingSizeInBytes(const QString &id, quint64 bytes)
{
    // The loop goes on after a hit, as an id may be listed twice; an unknown id changes nothing.
    for (CCplInfo &cpl : *m_cpls.list()) {
        if (cpl.getId() == id)
            cpl.setIngestRemainingSizeInBytes(bytes);
    }
}

void CExternalStorageParsingInformation::setLocalTime(quint32 localTime)
{
    setLocalTimeOfEach(*m_cpls.list(), localTime);
    setLocalTimeOfEach(*m_kdms.list(), localTime);
    setLocalTimeOfEach(*m_shows.list(), localTime);
}

QMap<QString, QVariant> CExternalStorageParsingInformation::toJsonVariantMap()
{
    QMap<QString, QVariant> map;
    // Inserting a whole map merges its entries and overwrites equal keys, so the list keys must
    // differ from each other and from the keys below.
    map.insert(m_cpls.toVariantMap("cpllist"));
    map.insert(m_kdms.toVariantMap("kdmlist"));
    map.insert(m_shows.toVariantMap("showlist"));
    map.insert("externalStorageUrl", m_externalStorageUrl);
    map.insert("parsingState", toInt(m_parsingStatus));
    map.insert("totalFilesCount", m_totalFilesCount);
    map.insert("processedFileCount", m_processedFilesCount);
    map.insert("error", m_error);
    return map;
}
