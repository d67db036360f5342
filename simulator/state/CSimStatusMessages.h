#pragma once

#include "CSimResultCodes.h"

#include <string>
#include <vector>

// One current status message of the server.
struct CSimStatusMessage
{
    SimResult code = SimResult::WrongState;
    bool operational = true; // else a hardware problem
};

// The server's current status messages (none by default), each one of the
// simulator's own result codes.
class CSimStatusMessages
{
public:
    // False, changing nothing, for Success or a code outside the table.
    bool add(SimResult code, bool operational)
    {
        if (code == SimResult::Success || !CSimResultCodes::find(CSimResultCodes::value(code)))
            return false;
        m_messages.push_back({code, operational});
        return true;
    }
    void clear() { m_messages.clear(); }
    const std::vector<CSimStatusMessage> &messages() const { return m_messages; }

private:
    std::vector<CSimStatusMessage> m_messages;
};
