#pragma once

#include "CXmlDocumentParser.h"
#include "Enumerations.h"

class CErrorMessageInformation;

// Reads the server's "ErrorMessages" document, its current status messages,
// into a CErrorMessageInformation. Messages are appended in document order;
// the list is not cleared and duplicates stay.
class CErrorMessageParser : public CXmlDocumentParser
{
public:
    explicit CErrorMessageParser(CErrorMessageInformation *messages);

    // Whole text, any letter case: ERROR 3, WARNING 2, MAINTENANCE 1; any
    // other text 0. (The scale differs from that of the error definitions.)
    static StatusMessageSeverityLevel interpretErrorSeverity(const QString &text);
    // Whole text, any letter case: Hardware 0, Operational 1; any other text 0.
    static ErrorCategory interpretErrorCategory(const QString &text);

protected:
    // Every "Error" child of the root becomes one message; a message without
    // "NumericalValue" has the code -1, without "Severity" ERROR, without
    // "Category" Hardware.
    void parseRootElement(const QDomElement &root) override;

private:
    CErrorMessageInformation *m_messages;
};
