/*
 * Checks the status records for the system, the player and the projector: their defaults, the keys
 * and number types of their JSON maps, and what they take back from such a map. Reading differs
 * between the records: the main status and the player records ignore the map handed to them, while
 * the projector status and the light output mode reset the fields they read when a key is absent.
 * Each test builds its own records, so the tests share no state and can run in any order.
 */
#include "CMainStatus.h"
#include "CPlayerRecoveryInformation.h"
#include "CPlayerStatus.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorMacroInformation.h"
#include "CProjectorStatus.h"
#include "PendrelTestMain.h"

#include <limits>

class TestStatusRecords : public QObject
{
    Q_OBJECT
private slots:
    // The shift is the offset in seconds: 330 minutes are 5 h 30 min, or 19800 s, and -210 minutes
    // are -12600 s.
    void timeZoneText_data()
    {
        QTest::addColumn<qint32>("minutes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("localTimeShift");
        QTest::newRow("utc") << 0 << "+00:00" << qint64(0);
        QTest::newRow("half hour east") << 330 << "+05:30" << qint64(19800);
        QTest::newRow("west with minutes") << -210 << "-03:30" << qint64(-12600);
        // Integer division gives -30 / 60 = 0, and a zero has no sign. The minus therefore has to
        // come from the whole offset; taken from the hours, the text would read "+00:30".
        QTest::newRow("west under an hour keeps its sign") << -30 << "-00:30" << qint64(-1800);
        QTest::newRow("west five hours") << -300 << "-05:00" << qint64(-18000);
        QTest::newRow("ten hours") << 600 << "+10:00" << qint64(36000);
        QTest::newRow("quarter hour") << 765 << "+12:45" << qint64(45900);
        // Two digits are the least width for the hours, not the most: 6000 / 60 = 100 is written
        // in full.
        QTest::newRow("more than 99 hours is not cut") << 6000 << "+100:00" << qint64(360000);
    }
    void timeZoneText()
    {
        QFETCH(qint32, minutes);
        QFETCH(QString, text);
        QFETCH(qint64, localTimeShift);
        CMainStatus status;
        // The time is set before the offset, so the shift must also apply to a time already
        // stored.
        status.setLocalTime(1700000000);
        status.setTimeZoneOffsetInMinutes(minutes);
        QCOMPARE(status.getTimeZone(), text);
        QCOMPARE(status.getLocalTimeWithTimeZoneDiff(), 1700000000 + localTimeShift);
        // The map holds the shifted time under its own key, and it has to agree with the getter.
        QCOMPARE(status.toJsonVariantMap().value("localTimeInTimeZone").toLongLong(), 1700000000 + localTimeShift);
    }

    void extremeOffsetDoesNotOverflow()
    {
        CMainStatus status;
        // The smallest 32-bit value has no positive counterpart in 32 bits, so its sign can only
        // be dropped after widening. 2147483648 / 60 gives 35791394 whole hours.
        status.setTimeZoneOffsetInMinutes(std::numeric_limits<qint32>::min());
        status.setLocalTime(std::numeric_limits<qint64>::min());
        QVERIFY(status.getTimeZone().startsWith("-35791394:"));
        // The shift is negative, so adding it to the smallest 64-bit time would overflow, which is
        // undefined for signed numbers. The result stays at the minimum instead.
        QCOMPARE(status.getLocalTimeWithTimeZoneDiff(), std::numeric_limits<qint64>::min());
    }

    void defaultMainStatus()
    {
        CMainStatus status;
        QCOMPARE(status.getTimeZone(), QString("+00:00"));
        QCOMPARE(status.getLocalTimeWithTimeZoneDiff(), qint64(0));
        QCOMPARE(status.getCurrentIngestJobState(), IngestJobState::None);
        QCOMPARE(status.getCurrentUser().getRole(), UserRoles::None);
        QCOMPARE(status.getPlayerLastChangeTime(), 0);
        QMap<QString, QVariant> map = status.toJsonVariantMap();
        // None has the number 6, not 0, so this state needs an explicit initial value; zeroing the
        // record would give it another meaning.
        QCOMPARE(map.value("currentIngestJobState").toInt(), 6);
        // Taken out before the loop, which accepts only zero, false or empty text: this state is
        // 6, and the user is a record of its own.
        map.remove("currentIngestJobState");
        map.remove("currentUser");
        // Every other time, size, counter, state and flag is 0 or false, every text empty.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const QVariant &value = it.value();
            // Text has to be tested first: toLongLong() gives 0 for words as well, so a default
            // text that is not empty would pass the numeric check.
            if (value.typeId() == QMetaType::QString)
                QVERIFY2(value.toString().isEmpty(), qPrintable(it.key()));
            else
                QVERIFY2(value.toLongLong() == 0 && !value.toBool(), qPrintable(it.key()));
        }
    }

    void mainStatusMapKeys()
    {
        // The two player change times can be set, but they must not appear in the map; they are
        // given values here so that their absence is not just a matter of defaults.
        CMainStatus status;
        status.setPlayerLastChangeTime(5);
        status.setPlayerSelectedShowLastChangeTime(6);
        status.setCplListLastChangeTime(-2);
        status.setLocalStorageTotalSizeInBytes(std::numeric_limits<quint64>::max());
        const QMap<QString, QVariant> map = status.toJsonVariantMap();
        QCOMPARE(map.size(), 50);
        QVERIFY(!map.contains("playerLastChangeTime"));
        QVERIFY(!map.contains("playerSelectedShowLastChangeTime"));
        // Checks the type as well as the value: the field is signed 64-bit, so the negative time
        // -2 survives in the map.
        QCOMPARE(map.value("cplListLastChangeTime").typeId(), QMetaType::LongLong);
        QCOMPARE(map.value("cplListLastChangeTime").toLongLong(), qint64(-2));
        QCOMPARE(map.value("localStorageTotalSizeInBytes").toULongLong(), std::numeric_limits<quint64>::max());
        QCOMPARE(map.value("updateProgressionPercentage").typeId(), QMetaType::UInt);
    }

    void mainStatusReadsNothingAndCopiesIndependently()
    {
        CMainStatus status;
        CUserInfo user;
        user.setName("ann");
        user.setRole(UserRoles::Projectionist);
        status.setCurrentUser(user);
        status.setAuditoriumName("Screen 1");

        CMainStatus copy(status);
        // The call changes nothing: the name stays "Screen 1" and the time stays 0, although both
        // keys are in the map.
        copy.fromJsonVariantMap({{"auditoriumName", "changed"}, {"localTime", 9}});
        QCOMPARE(copy.getAuditoriumName(), QString("Screen 1"));
        QCOMPARE(copy.getLocalTime(), qint64(0));

        CUserInfo other;
        other.setName("bob");
        // Replacing the user in the copy must not reach the original, so the two may not share one
        // user object.
        copy.setCurrentUser(other);
        QCOMPARE(status.getCurrentUser().getName(), QString("ann"));
        QCOMPARE(status.getCurrentUser().getRole(), UserRoles::Projectionist);
    }

    void defaultPlayerStatus()
    {
        CPlayerStatus status;
        QCOMPARE(status.getMode(), PlayerMode::Manual);
        QCOMPARE(status.getState(), PlayerState::Cleared);
        QCOMPARE(status.getSelectionType(), ItemType::Unknown);
        QCOMPARE(status.getIntegrityState(), IntegrityState::IntegrityStateUnknown);
        QVERIFY(!status.getSelectionHasEncryptedClips());
        QVERIFY(status.getTimeWindows().isEmpty());
        const QMap<QString, QVariant> map = status.toJsonVariantMap();
        QCOMPARE(map.size(), 21);
        // Either half can be the one that holds: a number 0 converts to the text "0", which is not
        // empty, and passes through the second condition.
        for (const QVariant &value : map)
            QVERIFY(value.toString().isEmpty() || value.toLongLong() == 0);
    }

    void playerTimeWindowsKeepOrderAndDuplicates()
    {
        // Windows are kept as added. The starts 10, 5, 10 come back in that order, neither sorted
        // nor reduced to distinct values.
        CPlayerStatus status;
        TimeWindow first;
        first.notValidBefore = 10;
        TimeWindow second;
        second.notValidBefore = 5;
        status.addTimeWindow(first);
        status.addTimeWindow(second);
        status.addTimeWindow(first);
        const QVector<TimeWindow> windows = status.getTimeWindows();
        QCOMPARE(windows.size(), 3);
        QCOMPARE(windows.at(0).notValidBefore, 10);
        QCOMPARE(windows.at(1).notValidBefore, 5);
        QCOMPARE(windows.at(2).notValidBefore, 10);
    }

    void startTimeWithTopBitStaysPositive()
    {
        // 0x80000001 is 2147483649. Read as a signed 32-bit number it would be -2147483647, so
        // both maps must widen it from the unsigned type.
        const quint32 startTime = 0x80000001u;
        CPlayerStatus status;
        status.setStartTime(startTime);
        CPlayerRecoveryInformation recovery;
        recovery.setStartTime(startTime);
        QCOMPARE(status.toJsonVariantMap().value("startTime").toLongLong(), qint64(2147483649));
        QCOMPARE(recovery.toJsonVariantMap().value("startTime").toLongLong(), qint64(2147483649));
    }

    void playerMapLeavesOutSelectionValidity()
    {
        CPlayerStatus status;
        // These values are set so that the keys could not be missing merely because the fields
        // still have their defaults.
        status.setSelectionIntegrityState(IntegrityState::IntegrityStateCorrupted);
        status.setSelectionHasEncryptedClips(true);
        status.addTimeWindow(TimeWindow());
        status.setNextStepCountdownInMilliseconds(7);
        const QMap<QString, QVariant> map = status.toJsonVariantMap();
        // The first letter is left off each search word, so a match is found both at the start of
        // a key, as in "integrity", and inside one, as in "selectionIntegrity".
        for (const QString &key : map.keys())
            QVERIFY2(!key.contains("ntegrity") && !key.contains("ncrypt") && !key.contains("indow"), qPrintable(key));
        QCOMPARE(map.value("nextStepCountdownInMilliseconds").typeId(), QMetaType::LongLong);
    }

    void playerRecordsReadNothing()
    {
        CPlayerStatus status;
        status.setTitle("kept");
        // Neither the text nor the mode is taken from the map; the recovery record below behaves
        // the same way.
        status.fromJsonVariantMap({{"title", "other"}, {"mode", 3}});
        QCOMPARE(status.getTitle(), QString("kept"));
        QCOMPARE(status.getMode(), PlayerMode::Manual);
        CPlayerRecoveryInformation recovery;
        recovery.setTitle("kept");
        recovery.fromJsonVariantMap({{"title", "other"}});
        QCOMPARE(recovery.getTitle(), QString("kept"));
    }

    // A projector answer without a status delivers a default record with
    // result 0: it must read as a projector that supports nothing.
    void defaultProjectorStatusIsZero()
    {
        CProjectorStatus status;
        QCOMPARE(status.getError(), 0u);
        QVERIFY(!status.getDowserClosed());
        QVERIFY(!status.getLampOn());
        QCOMPARE(status.getProjectorState(), ProjectorState::NotConnected);
        QCOMPARE(status.getLampRunTimeInSeconds(), 0u);
        QCOMPARE(status.getLampMaximumRunTimeInSeconds(), 0u);
        QVERIFY(!status.getIsSleepModeSupported());
        QCOMPARE(status.getMaximumResolutionWidthInPixel(), 0u);
        QCOMPARE(status.getMaximumResolutionHeightInPixel(), 0u);
        const QMap<QString, QVariant> map = status.toJsonVariantMap();
        QCOMPARE(map.size(), 14);
        // The keys end in "Pixels" while the getters end in "Pixel". Code that reads the map has
        // to use the plural.
        QVERIFY(map.contains("maximumResolutionWidthInPixels"));
        QVERIFY(map.contains("maximumResolutionHeightInPixels"));
    }

    void projectorStatusReadsEightKeys()
    {
        CProjectorStatus status;
        status.setVendor("old vendor");
        status.setModel("old model");
        status.setLampOn(true);
        status.setError(4);
        status.setProjectorState(ProjectorState::Error);
        status.setLampRunTimeInSeconds(100);
        // The map holds only the vendor, a key that is not read, so the old vendor stays. Model,
        // lamp, error and projector state are read, and as their keys are absent they fall back to
        // their defaults. The lamp run time is not read either and keeps its 100 seconds.
        status.fromJsonVariantMap({{"vendor", "new vendor"}});
        QCOMPARE(status.getVendor(), QString("old vendor"));
        QCOMPARE(status.getModel(), QString());
        QVERIFY(!status.getLampOn());
        QCOMPARE(status.getError(), 0u);
        QCOMPARE(status.getProjectorState(), ProjectorState::NotConnected);
        QCOMPARE(status.getLampRunTimeInSeconds(), 100u);

        CProjectorStatus filled;
        filled.setActiveMacro("m");
        filled.setIpAddress("10.0.0.2");
        filled.setDowserClosed(true);
        filled.setProjectorState(ProjectorState::Warning);
        CProjectorStatus read;
        // Writing and reading have to agree on the key names and on the number used for the state,
        // or the values would come back as defaults.
        read.fromJsonVariantMap(filled.toJsonVariantMap());
        QCOMPARE(read.getActiveMacro(), QString("m"));
        QCOMPARE(read.getIpAddress(), QString("10.0.0.2"));
        QVERIFY(read.getDowserClosed());
        QCOMPARE(read.getProjectorState(), ProjectorState::Warning);
    }

    void projectorMacrosKeepDuplicates()
    {
        CProjectorMacroInformation macros;
        // A macro added twice is listed twice, in the order of the calls; the getter and the map
        // give the same list.
        macros.addProjectorMacro("flat");
        macros.addProjectorMacro("scope");
        macros.addProjectorMacro("flat");
        QCOMPARE(macros.getProjectorMacros(), QStringList({"flat", "scope", "flat"}));
        QCOMPARE(macros.toJsonVariantMap().value("macroList").toStringList(), QStringList({"flat", "scope", "flat"}));
    }

    void lightOutputMode()
    {
        CProjectorLightOutputMode mode;
        const QMap<QString, QVariant> defaults = mode.toJsonVariantMap();
        QCOMPARE(defaults.value("isCLOEnabled"), QVariant(false));
        QCOMPARE(defaults.value("lampDimming"), QVariant(0));
        QCOMPARE(defaults.value("targetFootlambert"), QVariant(0));
        QCOMPARE(defaults.value("isLampDimmingInPercent"), QVariant(false));

        mode.setIsCLOEnabled(true);
        // Set to values other than the defaults, so that the round trip below cannot pass by
        // leaving the fields alone.
        mode.setTargetFootlambert(250);
        mode.setLampDimming(80);
        CProjectorLightOutputMode read;
        read.fromJsonVariantMap(mode.toJsonVariantMap());
        QCOMPARE(mode.toJsonVariantMap().value("targetFootlambert").toInt(), 250);
        QVERIFY(read.getIsCLOEnabled());
        QCOMPARE(read.getTargetFootlambert(), 250);
        QCOMPARE(read.getLampDimming(), 80);
        // An empty map is not a no-op: the fields return to false and 0, so a partial map cannot
        // be used to update single values.
        read.fromJsonVariantMap({});
        QVERIFY(!read.getIsCLOEnabled());
        QCOMPARE(read.getTargetFootlambert(), 0);
    }
};

PENDREL_TEST_MAIN(TestStatusRecords)
#include "tst_statusrecords.moc"
