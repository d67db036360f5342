/*
 * Starts from the map that the disk list builds under "HDDlist", then adds the RAID's own state
 * and error.
 */
#include "CRAIDStatus.h"

QMap<QString, QVariant> CRAIDStatus::toJsonVariantMap()
{
    QMap<QString, QVariant> map = m_hddStatusList.toVariantMap("HDDlist");
    map.insert("state", toInt(m_raidState));
    map.insert("error", uint(m_error));
    return map;
}
