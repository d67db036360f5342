#pragma once

class CNewIngestWidget;
class QObject;

namespace PendrelTest {

class ConsoleHarness;

// Fires the object's only timer once, as its dispatcher would; false when
// it runs none or several.
bool fireTimer(QObject *object);

// Lets the running parse of the ingest page's storage list end: the model
// polls once the scan time has passed on the simulator's clock. False when
// no parse was being followed or it did not end.
bool finishStorageParse(ConsoleHarness &console);

// "Scan all sources" on the Storage tab as the operator chooses it, each
// storage's parse let to its end; false when a parse did not end or no row
// came. The combo lists "Select a source", the storages, "Scan all sources".
bool scanAllSources(ConsoleHarness &console, CNewIngestWidget *tab);

// Ticks the listed row as a click on its check box does; false when it
// cannot be ticked.
bool tickRow(CNewIngestWidget *tab, int row);

} // namespace PendrelTest
