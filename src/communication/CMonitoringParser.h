#pragma once

#include "CXmlDocumentParser.h"

class CMonitoringInformation;

// Reads the local diagnostics file ("Diagnostic.xml", root "diagnostics")
// into a CMonitoringInformation: each "item" element (its "name" attribute)
// becomes an item, each of its "property" elements (attributes "name",
// "value", "unit", all kept as text) one property of it. Of two items with
// the same name only the first is read. The record is not cleared.
// Failures go to the debug log; another root element fails without a message.
class CMonitoringParser : public CXmlDocumentParser
{
public:
    explicit CMonitoringParser(CMonitoringInformation &information);

protected:
    void parseRootElement(const QDomElement &root) override;
    void reportError(const QString &message) const override;

private:
    void parseItemElement(const QDomElement &item, const QString &itemName);

    CMonitoringInformation &m_information;
};
