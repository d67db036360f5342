#pragma once

// Connecting to a server, its connection status and its endpoint.
#include "CCommandConnectToHost.h"
#include "CCommandGetConnectionStatus.h"
#include "CCommandGetHostInformation.h"
