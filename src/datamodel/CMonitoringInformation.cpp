/*
 * Maintains the per-item property lists, refusing duplicate item names and properties for unknown
 * items.
 */
#include "CMonitoringInformation.h"

bool CMonitoringInformation::addItem(const QString &itemName)
{
    // Needed because QMap::insert would replace the held properties with an empty list.
    if (m_items.contains(itemName))
        return false;
    m_items.insert(itemName, {});
    return true;
}

bool CMonitoringInformation::addItemProperty(const QString &itemName, const CMonitoringInfo &property)
{
    // operator[] would create a missing item; find does not.
    const auto item = m_items.find(itemName);
    if (item == m_items.end())
        return false;
    item->append(property);
    return true;
}
