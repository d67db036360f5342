/*
 * Copies a two-level diagnostics document into the CMonitoringInformation given to the
 * constructor, items first and then the properties of each. That object is held by reference and
 * must outlive the parser.
 */
#include "CMonitoringParser.h"

#include "CLogger.h"
#include "CMonitoringInformation.h"

#include <QDomElement>

CMonitoringParser::CMonitoringParser(CMonitoringInformation &information)
    : CXmlDocumentParser(QStringLiteral("diagnostics"), QString())
    , m_information(information)
{
}

void CMonitoringParser::parseRootElement(const QDomElement &root)
{
    for (QDomElement item = root.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        const QString itemName = item.attribute(QStringLiteral("name"));
        // When addItem() refuses the name, the properties are skipped too; otherwise those of a
        // second item would be mixed into the first.
        if (m_information.addItem(itemName))
            parseItemElement(item, itemName);
    }
}

void CMonitoringParser::parseItemElement(const QDomElement &item, const QString &itemName)
{
    for (QDomElement property = item.firstChildElement(QStringLiteral("property")); !property.isNull();
         property = property.nextSiblingElement(QStringLiteral("property"))) {
        // A missing attribute reads as an empty string, and the property is added all the same.
        CMonitoringInfo info;
        info.setName(property.attribute(QStringLiteral("name")));
        info.setValue(property.attribute(QStringLiteral("value")));
        info.setUnit(property.attribute(QStringLiteral("unit")));
        m_information.addItemProperty(itemName, info);
    }
}

void CMonitoringParser::reportError(const QString &message) const
{
    CLogger::Debug(message);
}
