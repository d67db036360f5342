#pragma once

class QObject;

namespace ProjectionPageLookup {

// The projection page of the main window's page stack, or null (no window,
// no pages yet). Its controls take it as event filter, so a press while
// the page is locked shows the lock image.
QObject *projectionPage();

} // namespace ProjectionPageLookup
