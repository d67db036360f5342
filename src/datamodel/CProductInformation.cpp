/*
 * Writes the server's identity as a variant map and reads it back under the same six keys, so a
 * key changed in one method must change in the other.
 */
#include "CProductInformation.h"

QMap<QString, QVariant> CProductInformation::toJsonVariantMap()
{
    return {{"productName", m_productName}, {"model", m_model},          {"version", m_version},
            {"serialNumber", m_serialNumber}, {"copyright", m_copyright}, {"hostname", m_hostname}};
}

void CProductInformation::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    // Each text is replaced even when its key is absent, so a partial map does not merge with the
    // values held before.
    m_productName = map.value("productName").toString();
    m_model = map.value("model").toString();
    m_version = map.value("version").toString();
    m_serialNumber = map.value("serialNumber").toString();
    m_copyright = map.value("copyright").toString();
    m_hostname = map.value("hostname").toString();
}
