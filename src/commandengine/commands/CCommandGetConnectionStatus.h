#pragma once

#include "IConnectionNotifierInterface.h"
#include "TCommand.h"

// Asks whether the server answers: reports 0 when it does, 1 otherwise.
class CCommandGetConnectionStatus : public TNotifierCommand<IConnectionNotifierInterface>
{
public:
    using TNotifierCommand::TNotifierCommand;

    int execute() override;
};
