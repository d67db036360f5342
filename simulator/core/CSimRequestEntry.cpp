/*
 * Turns a logged request into text for reading: its body with password text masked, or a one-line
 * summary.
 */
#include "CSimRequestEntry.h"

#include <regex>

std::string CSimRequestEntry::redactedBody() const
{
    // <prefix:password>...</prefix:password>, with any prefix or none.
    static const std::regex password("(<([A-Za-z0-9_.-]+:)?password(\\s[^>]*)?>)[^<]*(</([A-Za-z0-9_.-]+:)?password>)");
    // Group 1 is the whole opening tag and group 4 the closing one, so both are put back with
    // their prefix and attributes, and the text between them becomes three asterisks.
    return std::regex_replace(body, password, "$1***$4");
}

std::string CSimRequestEntry::summary() const
{
    std::string line = "#" + std::to_string(sequence) + " connection " + std::to_string(connectionId) + " "
                       + (operation.empty() ? std::string("(no operation)") : operation);
    line += " user=" + (user.empty() ? std::string("-") : user);
    if (error.empty())
        line += " result=" + std::to_string(resultCode);
    else
        line += " error=" + error;
    if (!fault.empty())
        line += " fault=" + fault;
    if (!actionMatches)
        line += " action-mismatch=\"" + soapAction + "\"";
    return line;
}
