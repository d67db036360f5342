/*
 * Checks the records for storage, monitoring, certificates and log exports: their defaults, the
 * way their lists treat duplicates and null, and how wide numbers pass through the JSON maps. The
 * lists differ in their rules: disks and certificates may occur twice, while a monitoring item has
 * a unique name. The number tests fix what happens when a value does not fit its target type,
 * since the bits are kept and the sign may change. The tests use only local records and do not
 * depend on each other.
 */
#include "CCertificateInformation.h"
#include "CCplCheckStatus.h"
#include "CDataUtil.h"
#include "CFileSystemCheckStatus.h"
#include "CMonitoringDefinition.h"
#include "CMonitoringInformation.h"
#include "CRAIDStatus.h"
#include "CSecureLogExportStatus.h"
#include "CStorageStatus.h"
#include "CSystemLogExportStatus.h"
#include "CTestSettingsStatus.h"
#include "CUserLogInformation.h"
#include "PendrelTestMain.h"

#include <limits>

namespace {

// The serial number serves as a mark in the tests: it tells apart two disks that have the same
// port.
CHDDStatus disk(qint32 port, const QString &serial)
{
    CHDDStatus disk;
    disk.setPortNumber(port);
    disk.setSerialNumber(serial);
    return disk;
}

// Only the name matters to the tests; the value is a fixed filler.
CMonitoringInfo monitoredValue(const QString &name)
{
    CMonitoringInfo info;
    info.setName(name);
    info.setValue("1");
    return info;
}

} // namespace

class TestSystemRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaultStatuses()
    {
        QCOMPARE(CStorageStatus().getStorageState(), StorageState::NotConnected);
        QCOMPARE(CFileSystemCheckStatus().getState(), FileSystemCheckState::None);
        QCOMPARE(CTestSettingsStatus().getState(), TestSettingsState::Idle);
        QVERIFY(!CCplCheckStatus().IsRunning());
        CRAIDStatus raid;
        QCOMPARE(raid.getRAIDState(), RAIDState::NotConfigured);
        const QMap<QString, QVariant> map = raid.toJsonVariantMap();
        QCOMPARE(map.size(), 3);
        // The state is written as a number, and NotConfigured is 0.
        QCOMPARE(map.value("state").toInt(), 0);
        QCOMPARE(map.value("error").toUInt(), 0u);
        QVERIFY(map.value("HDDlist").toList().isEmpty());
    }

    void disksAreFoundAndRemovedByFirstPort()
    {
        CRAIDStatus raid;
        const CHDDStatus first = disk(2, "first");
        // Same port as the first disk. The list accepts it, and it becomes visible to a lookup by
        // port only once the first one is removed.
        const CHDDStatus second = disk(2, "second");
        const CHDDStatus other = disk(3, "other");
        raid.addHDDStatus(&first);
        // A null pointer adds nothing: three disks go in, and the count after one removal is 2.
        raid.addHDDStatus(nullptr);
        raid.addHDDStatus(&second);
        raid.addHDDStatus(&other);
        CHDDStatus found;
        QVERIFY(raid.getHDDStatusByPortNumber(2, found));
        QCOMPARE(found.getSerialNumber(), QString("first"));
        CHDDStatus untouched = disk(9, "kept");
        // A lookup that fails must leave the caller's record unchanged, so the return value has to
        // be checked before the record is used.
        QVERIFY(!raid.getHDDStatusByPortNumber(4, untouched));
        QCOMPARE(untouched.getSerialNumber(), QString("kept"));

        raid.removeHDDStatus(2);
        // removeHDDStatus takes either a port number or a pointer; the cast names the pointer
        // form, for which null removes nothing.
        raid.removeHDDStatus(static_cast<const CHDDStatus *>(nullptr));
        QCOMPARE(raid.getHDDStatusList()->size(), 2);
        QVERIFY(raid.getHDDStatusByPortNumber(2, found));
        QCOMPARE(found.getSerialNumber(), QString("second"));
        raid.removeHDDStatus(&other);
        QCOMPARE(raid.getHDDStatusList()->size(), 1);
    }

    void diskMapKeys_data()
    {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<qint64>("mapped");
        QTest::newRow("small") << quint64(4000) << qint64(4000);
        QTest::newRow("largest signed") << quint64(std::numeric_limits<qint64>::max())
                                        << std::numeric_limits<qint64>::max();
        // 2^63 is one more than the largest signed 64-bit number. Its bits, read as signed, give
        // the smallest one, and 2^64-1 in the row below gives -1.
        QTest::newRow("above 2^63-1 reads negative") << (quint64(1) << 63) << std::numeric_limits<qint64>::min();
        QTest::newRow("largest unsigned") << std::numeric_limits<quint64>::max() << qint64(-1);
    }
    void diskMapKeys()
    {
        QFETCH(quint64, size);
        QFETCH(qint64, mapped);
        CHDDStatus status = disk(1, "SN1");
        status.setIsPresent(true);
        status.setSizeInBytes(size);
        // The getter returns the full unsigned size; only the map turns it into a signed number.
        QCOMPARE(status.getSizeInBytes(), size);
        const QMap<QString, QVariant> map = status.toJsonVariantMap();
        QCOMPARE(map.value("sizeInBytes").typeId(), QMetaType::LongLong);
        QCOMPARE(map.value("sizeInBytes").toLongLong(), mapped);
        // These two keys carry the prefix "m_", unlike "sizeInBytes". Whoever reads the map
        // depends on these exact names, so renaming them would break the reader.
        QCOMPARE(map.value("m_isPresent"), QVariant(true));
        QCOMPARE(map.value("m_serialNumber"), QVariant(QString("SN1")));
        QVERIFY(!map.contains("isPresent"));
        QVERIFY(!map.contains("serialNumber"));
    }

    void storageStateText_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Not Connected";
        QTest::newRow("1") << 1 << "Healthy";
        QTest::newRow("2") << 2 << "Degraded";
        QTest::newRow("3") << 3 << "Rebuilding";
        QTest::newRow("4") << 4 << "Warning";
        QTest::newRow("5") << 5 << "Error";
        // Numbers without a text of their own, here 7 and -1, give "Unknown" instead of an empty
        // string.
        QTest::newRow("7") << 7 << "Unknown";
        QTest::newRow("-1") << -1 << "Unknown";
    }
    void storageStateText()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QCOMPARE(CDataUtil::getStorageStateString(static_cast<StorageState>(state)), text);
    }

    void monitoringItemsAreAddedOnceInNameOrder()
    {
        CMonitoringInformation info;
        // "b" goes in before "a", yet the list comes back as a, b: the order follows the names,
        // not the calls.
        QVERIFY(info.addItem("b"));
        QVERIFY(info.addItemProperty("b", monitoredValue("temperature")));
        // A second add is refused and leaves the item alone: the property added just before is
        // still there when it is counted below.
        QVERIFY(!info.addItem("b"));
        QVERIFY(info.addItem("a"));
        // A property does not create its item. The call returns false, and "absent" does not show
        // up in the item list.
        QVERIFY(!info.addItemProperty("absent", monitoredValue("x")));
        QCOMPARE(info.getItemList(), QVector<QString>({"a", "b"}));
        QCOMPARE(info.getItemProperties("b").size(), 1);
        QCOMPARE(info.getItemProperties("b").first().getName(), QString("temperature"));
        QVERIFY(info.getItemProperties("absent").isEmpty());

        QVERIFY(!info.removeItem("absent"));
        // Removes the item by name and reports success; the unknown name above gives false and
        // changes nothing.
        QVERIFY(info.removeItem("b"));
        QCOMPARE(info.getItemList(), QVector<QString>({"a"}));
    }

    void definitionsAndUserLogs()
    {
        CMonitoringDefinition definitions;
        QVERIFY(definitions.toJsonVariantMap().value("definitions").toList().isEmpty());
        // Null is ignored, so the list holds one definition after the next add.
        definitions.addDefinitionValueDefinition(nullptr);
        CMonitoringValueDefinition value;
        value.setName("fan");
        value.setFormat("%d rpm");
        definitions.addDefinitionValueDefinition(&value);
        QCOMPARE(definitions.getDefinitions()->size(), 1);
        const QList<QVariant> list = definitions.toJsonVariantMap().value("definitions").toList();
        // The format reaches the map as written; the placeholder is not filled in at this stage.
        QCOMPARE(list.first().toMap().value("format").toString(), QString("%d rpm"));

        CUserLogInformation logs;
        QVERIFY(logs.toJsonVariantMap().value("userLogList").toList().isEmpty());
        CUserLogInfo entry;
        QCOMPARE(entry.getTimeStamp(), quint64(0));
        QCOMPARE(entry.getErrorCode(), 0u);
        entry.setParamList({"p1", "p2"});
        // The log takes the entry by value or reference, whereas the definitions above are added
        // by pointer.
        logs.addUserLogInfo(entry);
        const QMap<QString, QVariant> entryMap =
            logs.toJsonVariantMap().value("userLogList").toList().first().toMap();
        QCOMPARE(entryMap.size(), 6);
        QCOMPARE(entryMap.value("paramList").toStringList(), QStringList({"p1", "p2"}));
    }

    void certificatesKeepDuplicates()
    {
        CCertificateInformation certificates;
        CCertificateInfo certificate;
        certificate.setId("c1");
        certificate.setError("none");
        // Of the three calls the null one adds nothing and the other two add the same certificate
        // twice, so the count is 2.
        certificates.addCertificate(nullptr);
        certificates.addCertificate(&certificate);
        certificates.addCertificate(&certificate);
        QCOMPARE(certificates.getCertificateList()->size(), 2);
        // Changing the stored certificate must not reach the one it was added from: the list holds
        // copies.
        certificates.getCertificateList()->first().setKind("changed");
        QCOMPARE(certificate.getKind(), QString());
    }

    void logExportStartTimes_data()
    {
        QTest::addColumn<qint64>("written");
        QTest::addColumn<qint32>("kept");
        QTest::newRow("ordinary") << qint64(1700000000) << 1700000000;
        QTest::newRow("before 1970") << qint64(-86400) << -86400;
        QTest::newRow("largest 32-bit") << qint64(2147483647) << 2147483647;
        // The value is 2^32 + 5; storing it in 32 bits drops the upper part and leaves 5.
        QTest::newRow("64-bit keeps its low 32 bits") << qint64(0x100000005LL) << 5;
        // 2^31 does not fit a signed 32-bit number. Its top bit becomes the sign, which gives
        // -2147483648.
        QTest::newRow("top bit of 32 set") << qint64(0x80000000LL) << std::numeric_limits<qint32>::min();
    }
    void logExportStartTimes()
    {
        QFETCH(qint64, written);
        QFETCH(qint32, kept);
        CSecureLogExportStatus status;
        status.fromJsonVariantMap({{"startTime", written}, {"endTime", written}, {"documentCount", 3u}});
        QCOMPARE(status.getStartTime(), kept);
        QCOMPARE(status.getEndTime(), kept);
        QCOMPARE(status.getDocumentCount(), 3u);
        const QMap<QString, QVariant> map = status.toJsonVariantMap();
        QCOMPARE(map.value("startTime").typeId(), QMetaType::LongLong);
        // The map widens the stored 32-bit value to 64 bits again, but the part cut off on reading
        // does not come back: 0x100000005 is written out as 5.
        QCOMPARE(map.value("startTime").toLongLong(), qint64(kept));
    }

    void logExportDefaultsAndKeys()
    {
        CSecureLogExportStatus secure;
        QCOMPARE(secure.getSecureLogExportState(), SecureLogExportState::None);
        QCOMPARE(secure.getError(), 0u);
        QCOMPARE(secure.getStartTime(), 0);
        QCOMPARE(secure.toJsonVariantMap().size(), 5);
        CSystemLogExportStatus system;
        QCOMPARE(system.getSystemLogExportState(), SystemLogExportState::None);
        QCOMPARE(system.getDocumentCount(), 0u);
        // QMap returns its keys sorted, so the expected list must be sorted too. The system log
        // export has three entries and no start or end time, while the secure log export above has
        // five entries.
        QCOMPARE(system.toJsonVariantMap().keys(),
                 QStringList({"documentCount", "error", "systemLogExportState"}));

        system.setSystemLogExportState(SystemLogExportState::Failed);
        system.setError(9);
        CSystemLogExportStatus read;
        // The state and the error are both set to values other than their defaults, so the round
        // trip passes only if writing and reading use the same keys.
        read.fromJsonVariantMap(system.toJsonVariantMap());
        QCOMPARE(read.getSystemLogExportState(), SystemLogExportState::Failed);
        QCOMPARE(read.getError(), 9u);
    }
};

PENDREL_TEST_MAIN(TestSystemRecords)
#include "tst_systemrecords.moc"
