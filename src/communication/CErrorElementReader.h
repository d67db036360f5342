#pragma once

#include "CXmlDocumentParser.h"

#include <QDomElement>

// The shape shared by the server's two error documents: a root holding
// "Error" elements, each with a "ShortName" attribute and the child elements
// "NumericalValue", "Description" and "Severity" (plus, in one of them, more
// children). Stateless.
class CErrorElementReader
{
public:
    CErrorElementReader() = delete;

    // For every "Error" child of root, in document order: starts from a
    // default Record, sets the short name (empty without the attribute),
    // reads the children (a repeated one overwrites the earlier value; a
    // child of another name goes to readOther(record, name, text)) and hands
    // the record to store. Severity texts go through interpretSeverity.
    template <typename Record, typename Interpret, typename ReadOther, typename Store>
    static void readErrors(const QDomElement &root, Interpret interpretSeverity, ReadOther readOther,
                           Store store)
    {
        for (QDomElement error = root.firstChildElement(QStringLiteral("Error")); !error.isNull();
             error = error.nextSiblingElement(QStringLiteral("Error"))) {
            Record record;
            record.setErrorShortName(error.attribute(QStringLiteral("ShortName")));
            for (QDomElement child = error.firstChildElement(); !child.isNull();
                 child = child.nextSiblingElement()) {
                const QString name = child.tagName();
                if (name == QLatin1String("NumericalValue"))
                    record.setErrorNumericalValue(CXmlDocumentParser::toInt32(child.text()));
                else if (name == QLatin1String("Description"))
                    record.setErrorDescription(child.text());
                else if (name == QLatin1String("Severity"))
                    record.setErrorSeverityLevel(interpretSeverity(child.text()));
                else
                    readOther(record, name, child.text());
            }
            store(record);
        }
    }
};
