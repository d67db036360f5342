#pragma once

#include "CXmlDocumentParser.h"
#include "Enumerations.h"

class CErrorMessageMap;

// Reads the server's "ErrorsDefinition" document, its dictionary of result
// codes, into a CErrorMessageMap. The map is not cleared: each definition is
// stored under its code, replacing a definition held there, so of two
// definitions with the same code the later one stays.
class CErrorMessageMapParser : public CXmlDocumentParser
{
public:
    explicit CErrorMessageMapParser(CErrorMessageMap &map);

    // Whole text, any letter case: ERROR 2, SUCCESS 0, WARNING 1,
    // MAINTENANCE 3, CRITICAL 4; any other text 0.
    static ErrorSeverityLevel interpretErrorSeverity(const QString &text);

protected:
    // Every "Error" child of the root becomes one definition; a definition
    // without "NumericalValue" has the code -1, without "Severity" ERROR.
    void parseRootElement(const QDomElement &root) override;

private:
    CErrorMessageMap &m_map;
};
