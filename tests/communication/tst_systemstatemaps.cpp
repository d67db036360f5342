/*
 * Checks the static functions of CWebServiceProxy that translate state enums of the web service
 * into those of the domain. The maps are called while interpret_data builds its rows, so their log
 * lines are already written when interpret runs. That test then compares the numbers and, for rows
 * that name a text, looks for it in the log.
 */
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

// The maps of the system states: the message's number is kept; a number
// the domain does not have gives the first state, and for the storage,
// RAID, check and settings-test states an "Invalid case" line in the log.

class TestSystemStateMaps : public QObject
{
    Q_OBJECT
private slots:
    // Has to come before the data function, because the maps log as soon as the rows are built.
    void initTestCase() { PendrelTest::startTestLog(); }

    void interpret_data()
    {
        using P = CWebServiceProxy;
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("logged"); // empty: nothing logged
        // The enum types differ from row to row, so the lambda takes them as auto and reduces them
        // to int. One pair of columns then serves all the maps.
        const auto row = [](const char *name, auto actual, auto expected, const char *logged = "") {
            QTest::newRow(name) << int(actual) << int(expected) << QString::fromLatin1(logged);
        };
        row("storage Error", P::interpretStorageState(ns1__StorageState__Error), StorageState::Error);
        // The cast makes a number without a counterpart in the domain. The result falls back to
        // NotConnected, and the log names the function with its full signature, so renaming the
        // function or its parameter changes the expected text.
        row("storage 9", P::interpretStorageState(ns1__StorageState(9)), StorageState::NotConnected,
            "Invalid case in CWebServiceProxy::interpretStorageState(ns1__StorageState state)");
        row("RAID InError", P::interpretRAIDState(ns1__RAIDState__InError), RAIDState::InError);
        row("RAID 4", P::interpretRAIDState(ns1__RAIDState(4)), RAIDState::NotConfigured,
            "Invalid case in CWebServiceProxy::interpretRAIDState(ns1__RAIDState state)");
        row("check Failed", P::interpretFileSystemCheckState(ns1__FileSystemCheckState__Failed),
            FileSystemCheckState::Failed);
        row("check 4", P::interpretFileSystemCheckState(ns1__FileSystemCheckState(4)),
            FileSystemCheckState::None,
            "Invalid case in CWebServiceProxy::interpretFileSystemCheckState(ns1__FileSystemCheckState "
            "state)");
        row("settings test Warning", P::interpretTestSattingsState(ns1__TestSettingsState__Warning),
            TestSettingsState::Warning);
        row("settings test 5", P::interpretTestSattingsState(ns1__TestSettingsState(5)),
            TestSettingsState::Idle,
            "Invalid case in CWebServiceProxy::interpretTestSattingsState(ns1__TestSettingsState state)");
        row("secure log Canceled", P::interpretSecureLogExportState(ns1__SecureLogExportState__Canceled),
            SecureLogExportState::Canceled);
        // The two export maps fall back to None as well, but these rows name no log text.
        row("secure log 5", P::interpretSecureLogExportState(ns1__SecureLogExportState(5)),
            SecureLogExportState::None);
        row("system log Completed", P::interpretSystemLogExportState(ns1__SystemLogExportState__Completed),
            SystemLogExportState::Completed);
        row("system log 5", P::interpretSystemLogExportState(ns1__SystemLogExportState(5)),
            SystemLogExportState::None);
    }

    void interpret()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QFETCH(QString, logged);
        QCOMPARE(actual, expected);
        // The log files are read only for rows that expect a line in them.
        if (!logged.isEmpty())
            QVERIFY(PendrelTest::readLogFiles().contains(logged));
    }
};

PENDREL_TEST_MAIN(TestSystemStateMaps)
#include "tst_systemstatemaps.moc"
