/*
 * Appends the status messages of an XML document to a list held by plain pointer. The shared
 * reader walks the elements and calls back for a severity, for a child element it does not know
 * and for each finished message, which is then added to the list.
 */
#include "CErrorMessageParser.h"

#include "CErrorElementReader.h"
#include "CErrorMessageInformation.h"
#include "CTextMatch.h"

CErrorMessageParser::CErrorMessageParser(CErrorMessageInformation *messages)
    : CXmlDocumentParser(QStringLiteral("ErrorMessages"),
                         QStringLiteral("Error: Not a error message map file"))
    , m_messages(messages)
{
}

StatusMessageSeverityLevel CErrorMessageParser::interpretErrorSeverity(const QString &text)
{
    return CTextMatch::whole(text, {{"ERROR", StatusMessageSeverityLevel::Error},
                                    {"WARNING", StatusMessageSeverityLevel::Warning},
                                    {"MAINTENANCE", StatusMessageSeverityLevel::Maintenance}},
                             StatusMessageSeverityLevel::Success);
}

ErrorCategory CErrorMessageParser::interpretErrorCategory(const QString &text)
{
    return CTextMatch::whole(text, {{"Hardware", ErrorCategory::Hardware},
                                    {"Operational", ErrorCategory::Operational}},
                             ErrorCategory::Hardware);
}

void CErrorMessageParser::parseRootElement(const QDomElement &root)
{
    // Without a list the document's messages are dropped here, since the storing function below
    // uses the pointer unchecked.
    if (!m_messages)
        return;
    CErrorElementReader::readErrors<CErrorMessageInfo>(
        root, &interpretErrorSeverity,
        [](CErrorMessageInfo &message, const QString &name, const QString &text) {
            // The only further child element this document is read for; others are ignored.
            if (name == QLatin1String("Category"))
                message.setErrorCategory(interpretErrorCategory(text));
        },
        [this](const CErrorMessageInfo &message) { m_messages->addErrorMessageInfo(message); });
}
