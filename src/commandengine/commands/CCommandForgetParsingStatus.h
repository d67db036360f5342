#pragma once

#include "IIngestJobNotifierInterface.h"
#include "TCommand.h"

// Lets the server interface forget the external storage parse status it
// read last (ISmsCommunicationInterface::forgetParsingStatus()): the page
// that asked for it has thrown its listing away. Nothing is sent to the
// server and nothing is reported.
class CCommandForgetParsingStatus : public TNotifierCommand<IIngestJobNotifierInterface>
{
public:
    using TNotifierCommand::TNotifierCommand;

    int execute() override
    {
        if (m_smsComHandle)
            m_smsComHandle->forgetParsingStatus();
        return ResultCode::Success;
    }
};
