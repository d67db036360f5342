/*
 * Brings storage scans to their end without waiting out the scan time: the simulator's clock is
 * moved on and the model's timer event is sent by hand. scanAllSources() repeats this through
 * finishStorageParse() for each storage, and tickRow() then works on the listed rows.
 */
#include "StorageScan.h"

#include "CCustomComboBox.h"
#include "CCustomView.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CNewIngestRow.h"
#include "CNewIngestWidget.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

namespace PendrelTest {

bool fireTimer(QObject *object)
{
    // The dispatcher is the calling thread's, so the object has to live in that thread.
    const QList<QAbstractEventDispatcher::TimerInfo> timers
        = QAbstractEventDispatcher::instance()->registeredTimers(object);
    if (timers.size() != 1)
        return false;
    QTimerEvent event(timers.first().timerId);
    QCoreApplication::sendEvent(object, &event);
    return true;
}

bool finishStorageParse(ConsoleHarness &console)
{
    CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
    QSignalSpy ended(model, &CNewIngestModel::signalManageParsingCompletedState);
    if (!QTest::qWaitFor([&] { return !QAbstractEventDispatcher::instance()->registeredTimers(model).isEmpty(); },
            10000))
        return false;
    // Before the tick, so that the poll finds the scan time already passed.
    console.advanceClock(CSimExternalStorage::ScanDurationMs);
    if (!fireTimer(model))
        return false;
    // A signal sent within fireTimer() is missed by wait() but kept in the spy's list.
    return ended.wait(10000) || !ended.isEmpty();
}

bool scanAllSources(ConsoleHarness &console, CNewIngestWidget *tab)
{
    CCustomComboBox *sources = tab->sourceCombo();
    // With three storages the combo has five entries: all is 4, and the loop ends the parses of 1
    // to 3.
    const int all = sources->count() - 1;
    sources->setCurrentIndex(all);
    // setCurrentIndex() does not emit activated(), which an operator's choice would.
    emit sources->activated(all);
    for (int storage = 1; storage < all; ++storage) {
        if (!finishStorageParse(console))
            return false;
    }
    return QTest::qWaitFor([tab] { return tab->view()->model()->rowCount() > 0; }, 10000);
}

bool tickRow(CNewIngestWidget *tab, int row)
{
    QAbstractItemModel *model = tab->view()->model();
    const QModelIndex check = model->index(row, CNewIngestRow::CheckColumn);
    if (!(check.flags() & Qt::ItemIsUserCheckable) || !(check.flags() & Qt::ItemIsEnabled))
        return false;
    model->setData(check, Qt::Checked, Qt::CheckStateRole);
    // setData() is no click, so the tab is told of the ticked row here.
    tab->slotManageItemsSelectedForIngestCount(check);
    return true;
}

} // namespace PendrelTest
