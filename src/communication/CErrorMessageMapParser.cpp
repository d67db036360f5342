/*
 * Fills the map it refers to with the error definitions of an XML document; the map must outlive
 * the parser. The shared reader walks the elements, and the functions passed to it interpret a
 * severity and store each finished record.
 */
#include "CErrorMessageMapParser.h"

#include "CErrorElementReader.h"
#include "CErrorInfo.h"
#include "CErrorMessageMap.h"
#include "CTextMatch.h"

CErrorMessageMapParser::CErrorMessageMapParser(CErrorMessageMap &map)
    : CXmlDocumentParser(QStringLiteral("ErrorsDefinition"),
                         QStringLiteral("Error: Not a error message map file"))
    , m_map(map)
{
}

ErrorSeverityLevel CErrorMessageMapParser::interpretErrorSeverity(const QString &text)
{
    // A definition without the element never gets here and keeps the default of its record.
    return CTextMatch::whole(text, {{"ERROR", ErrorSeverityLevel::Error},
                                         {"SUCCESS", ErrorSeverityLevel::Success},
                                         {"WARNING", ErrorSeverityLevel::Warning},
                                         {"MAINTENANCE", ErrorSeverityLevel::Maintenance},
                                         {"CRITICAL", ErrorSeverityLevel::Critical}},
                                  ErrorSeverityLevel::Success);
}

void CErrorMessageMapParser::parseRootElement(const QDomElement &root)
{
    // The empty function drops child elements the reader does not know.
    CErrorElementReader::readErrors<CErrorInfo>(
        root, &interpretErrorSeverity, [](CErrorInfo &, const QString &, const QString &) {},
        [this](const CErrorInfo &info) { m_map.addErrorInfo(info); });
}
