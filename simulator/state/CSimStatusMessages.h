#pragma once

#include "CSimResultCodes.h"

#include <string>
#include <vector>

// One current status message of the server: a code of the simulator's table
// (its short name, value, description and severity), or, when custom, the
// texts given here as they are sent (any description, severity and category
// text, so that tests can send markup, other scripts and unknown values).
struct CSimStatusMessage
{
    SimResult code = SimResult::WrongState;
    bool operational = true; // else a hardware problem

    bool custom = false;
    std::string shortName;
    long long numericalValue = 0;
    std::string description;
    std::string severity; // "ERROR", "WARNING", "MAINTENANCE" or any text
    std::string category; // "Hardware", "Operational" or any text
};

// The server's current status messages (none by default). Change them
// through CSimStateData::changeStatusMessages, which moves their change
// time in the main status.
class CSimStatusMessages
{
public:
    // False, changing nothing, for Success or a code outside the table.
    bool add(SimResult code, bool operational)
    {
        if (code == SimResult::Success || !CSimResultCodes::find(CSimResultCodes::value(code)))
            return false;
        CSimStatusMessage message;
        message.code = code;
        message.operational = operational;
        m_messages.push_back(message);
        return true;
    }
    // A message with texts of the caller's choosing.
    void addCustom(const std::string &description, const std::string &severity, const std::string &category,
                   long long numericalValue = 0, const std::string &shortName = "CustomMessage")
    {
        CSimStatusMessage message;
        message.custom = true;
        message.shortName = shortName;
        message.numericalValue = numericalValue;
        message.description = description;
        message.severity = severity;
        message.category = category;
        m_messages.push_back(message);
    }
    void clear() { m_messages.clear(); }
    const std::vector<CSimStatusMessage> &messages() const { return m_messages; }

private:
    std::vector<CSimStatusMessage> m_messages;
};
