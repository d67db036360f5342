#pragma once

#include "CFakeSmsCommunication.h"
#include "CRecordingNotifier.h"

#include <functional>

class ICommandHandlerInterface;

namespace PendrelTest {

// One request made on the engine's request interface, with the notifier.
using Request = std::function<void(ICommandHandlerInterface *, CRecordingNotifier *)>;

// What one request did: the server calls, the notifications, and the
// engine's worker thread (gone by then; compare addresses only).
struct RequestRun
{
    QList<FakeServerCall> calls;
    QList<Notification> notifications;
    QThread *worker = nullptr;
};

// Makes the request on a fresh engine over the server (or none), waits for
// the expected number of notifications and stops the engine.
RequestRun runRequest(CFakeSmsCommunication *server, const Request &request, int expectedNotifications = 1);

} // namespace PendrelTest
