#pragma once

#include "CCommandEngine.h"

namespace PendrelTest {

// A command engine whose worker runs from construction to destruction.
class CRunningEngine : public CCommandEngine
{
public:
    explicit CRunningEngine(ISmsCommunicationInterface *smsComHandle)
        : CCommandEngine(smsComHandle)
    {
        setThreadRunnable(true);
        start();
    }
};

} // namespace PendrelTest
