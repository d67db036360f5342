/*
 * Runs one request on an engine that exists just for the call; the worker is stopped before the
 * logs are read, so neither list can still grow.
 */
#include "RequestRun.h"

#include "CRunningEngine.h"

#include <QtGlobal>

namespace PendrelTest {

RequestRun runRequest(CFakeSmsCommunication *server, const Request &request, int expectedNotifications)
{
    CRecordingNotifier notifier;
    CRunningEngine engine(server);
    request(&engine, &notifier);
    if (!notifier.waitForCount(expectedNotifications)) {
        qWarning("runRequest: fewer notifications than expected");
    }
    engine.quitThread();
    return {server ? server->calls() : QList<FakeServerCall>(), notifier.notifications(), &engine};
}

} // namespace PendrelTest
