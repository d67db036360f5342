#pragma once

#include "CMonitoringInfo.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVector>

// The server's diagnostics values: per item name (in ascending order) its
// properties in the order added. An item name is added only once.
class CMonitoringInformation
{
public:
    // Adds an item without properties; false, changing nothing, when the name is held.
    bool addItem(const QString &itemName);
    // Appends a copy of the property to the item; false when there is no such item.
    bool addItemProperty(const QString &itemName, const CMonitoringInfo &property);
    // False when there is no such item.
    bool removeItem(const QString &itemName) { return m_items.remove(itemName) > 0; }
    // A copy of the item's properties; empty for an unknown item.
    QVector<CMonitoringInfo> getItemProperties(const QString &itemName) const { return m_items.value(itemName); }
    // The item names in ascending order.
    QVector<QString> getItemList() const { return m_items.keys(); }
    void print() const {}

private:
    QMap<QString, QVector<CMonitoringInfo>> m_items;
};

Q_DECLARE_METATYPE(CMonitoringInformation)
