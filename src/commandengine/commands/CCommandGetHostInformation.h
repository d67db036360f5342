#pragma once

#include "IConnectionNotifierInterface.h"
#include "TCommand.h"

// Reports the server interface's current endpoint (host and port), without a
// result code; an empty host and the default port without a server interface.
class CCommandGetHostInformation : public TNotifierCommand<IConnectionNotifierInterface>
{
public:
    using TNotifierCommand::TNotifierCommand;

    int execute() override;

    static const int defaultPort = 43758;
};
