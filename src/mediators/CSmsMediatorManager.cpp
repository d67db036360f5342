#include "CSmsMediatorManager.h"

CSmsMediatorManager::CSmsMediatorManager(ICommandHandlerInterface *commandHandler)
    : m_commandHandler(commandHandler)
{
}

CSmsMediatorManager::~CSmsMediatorManager() = default;
