/*
 * Proves that the data records can travel through queued calls between threads under the names
 * that the signals use. initTestCase() first shows that the names are unknown, then registers
 * them, and the later tests depend on that. For each name a worker thread queues a call to the
 * CReceiver slot named after it, and the event loop of the test thread delivers the copy. The
 * fingerprint() overloads reduce a record to a QVariant, so that what arrived can be compared with
 * what was sent. A new record needs an entry in registeredNames, a receive slot and a row.
 */
#include "CCplInformation.h"
#include "CCueInformation.h"
#include "CDataObjectRegistration.h"
#include "CDeleteItem.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CFileSystemCheckStatus.h"
#include "CIngestJobInformation.h"
#include "CInputClipInformation.h"
#include "CKdmInformation.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "CMainStatus.h"
#include "CMonitoringInformation.h"
#include "CParsingReport.h"
#include "CPlayerRecoveryInformation.h"
#include "CPlayerStatus.h"
#include "CProductInformation.h"
#include "CProjectorLensInformation.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorMacroInformation.h"
#include "CProjectorStatus.h"
#include "CRAIDStatus.h"
#include "CScheduledShowsInformation.h"
#include "CShowDetailedInformation.h"
#include "CShowInformation.h"
#include "CSpecialClipInformation.h"
#include "CStorageStatus.h"
#include "CUserInformation.h"
#include "CUserLogInformation.h"
#include "PendrelTestMain.h"

#include <QThread>

#include <type_traits>

// The names under which signal signatures carry two of the containers.
using CShowItem = CShowInfo;
using DeleteItemMap = DeleteItemList;

namespace {

// What a received copy is compared by: the record's variant map, or the
// members of the types that have none.
template <typename T>
QVariant fingerprint(const T &value)
{
    // Working on a copy allows toJsonVariantMap() to be a non-const member, and puts the record
    // through its copy constructor once more.
    T copy(value);
    return copy.toJsonVariantMap();
}

// For this type the compiler prefers the plain function to the template above, as with the two
// overloads that follow. All of them must stand before addRow(), whose call would otherwise find
// only the template.
QVariant fingerprint(const CMonitoringInformation &value)
{
    // Maps each item to its properties as text: sampleMonitoring() gives "fans" with the single
    // entry "fan 1=1200rpm". A changed name, value or unit therefore changes the result.
    QVariantMap map;
    for (const QString &item : value.getItemList()) {
        QStringList properties;
        for (const CMonitoringInfo &property : value.getItemProperties(item))
            properties << property.getName() + "=" + property.getValue() + property.getUnit();
        map.insert(item, properties);
    }
    return map;
}

// Produces one inner list per item, in the order of the items, so a lost, added or moved item
// shows up as a difference.
QVariant fingerprint(const DeleteItemList &items)
{
    QVariantList list;
    for (const CDeleteItem &item : items) {
        QStringList errors;
        // The description and the numeric severity are joined into one string, so a change in
        // either is noticed.
        for (const CDeleteErrorInfo &error : item.errors)
            errors << error.errorDescription + QString::number(toInt(error.errorSeverityLevel));
        list << QVariantList{item.id, item.title, item.isBlocked, QVariant::fromValue(item.errorCodes), errors};
    }
    return list;
}

// Every key keeps its place in the map even when its list of codes is empty, so an entry without
// codes is not lost in the comparison.
QVariant fingerprint(const ContentDelErrorMap &errors)
{
    QVariantMap map;
    for (auto it = errors.cbegin(); it != errors.cend(); ++it)
        map.insert(it.key(), QVariant::fromValue(it.value()));
    return map;
}

// One record of every kind, filled with values other than its defaults.
CUserInfo sampleUser()
{
    // Values that differ from the defaults matter: a record that arrived freshly constructed
    // instead of copied would otherwise compare equal.
    CUserInfo user;
    user.setName("ann");
    user.setRole(UserRoles::ShowManager);
    user.setSessionInfo("console 1");
    return user;
}

CMainStatus sampleMainStatus()
{
    CMainStatus status;
    status.setLocalTime(1700000000);
    // A negative offset, 3 hours 30 minutes behind, shows that the sign and the odd half hour
    // survive.
    status.setTimeZoneOffsetInMinutes(-210);
    status.setAuditoriumName("Screen 4");
    // A record nested in another one, so the copy has to carry the inner user as well.
    status.setCurrentUser(sampleUser());
    status.setPlayerState(PlayerState::Playing);
    status.setCurrentIngestJobState(IngestJobState::Running);
    // 2 to the power of 40 is 1099511627776, too large for 32 bits. The cast comes before the
    // shift because shifting a plain int that far is undefined.
    status.setLocalStorageTotalSizeInBytes(quint64(1) << 40);
    status.setCplListLastChangeTime(-7);
    status.setIsImmersiveSoundConfigured(true);
    return status;
}

CShowInfo sampleShow()
{
    CShowInfo show;
    show.setId("urn:show:1");
    show.setTitle("Evening");
    // 5400000 ms are 90 minutes, the same length that sampleScheduledShow() gives as 5400 seconds.
    show.setDurationInMilliseconds(5400000);
    return show;
}

CCplInfo sampleCpl()
{
    CCplInfo cpl;
    cpl.setId("urn:cpl:1");
    cpl.setTitle("Feature");
    cpl.setDurationInMilliseconds(7200000);
    return cpl;
}

CPlayerStatus samplePlayerStatus()
{
    CPlayerStatus status;
    status.setState(PlayerState::Paused);
    status.setTitle("Feature");
    // 2147483648 is one more than the largest signed 32-bit number, so a detour through a signed
    // int would show as a negative time.
    status.setStartTime(0x80000000u);
    status.setCurrentPositionInMilliseconds(123456);
    return status;
}

CExternalStorageParsingInformation sampleParsing()
{
    // Holds both kinds of content, a CPL and a show, so losing either list is noticed.
    CExternalStorageParsingInformation parsing;
    parsing.setExternalStorageUrl("usb://1");
    parsing.addCplInfo(sampleCpl());
    parsing.addShowInfo(sampleShow());
    return parsing;
}

CMonitoringInformation sampleMonitoring()
{
    CMonitoringInformation monitoring;
    // The item is added before its property, and the same key "fans" links the two.
    monitoring.addItem("fans");
    CMonitoringInfo fan;
    fan.setName("fan 1");
    fan.setValue("1200");
    fan.setUnit("rpm");
    monitoring.addItemProperty("fans", fan);
    return monitoring;
}

// A show of two clips, the second with two cues.
CShowDetailedInformation sampleShowWithClipsAndCues()
{
    // Three levels deep: the show holds clips and a clip holds cues, so a copy that stops at the
    // first level does not compare equal.
    CShowDetailedInformation show;
    show.setId("urn:show:2");
    show.setContentTitleText("Matinee");
    CClipItem black;
    black.setClipType(ClipType::BlackClip);
    black.setDurationInMilliSeconds(10000);
    show.addClipItem(0, black);
    CClipItem feature;
    feature.setClipType(ClipType::CplClip);
    feature.setId("urn:cpl:1");
    feature.setDurationInMilliSeconds(7200000);
    show.addClipItem(1, feature);
    CCueItem lightsDown;
    lightsDown.setTitle("lights down");
    lightsDown.setOffsetInMilliSeconds(0);
    // The first argument is the position of the clip, so both cues belong to the feature and the
    // black clip at 0 has none.
    show.addCueItem(1, lightsDown);
    CCueItem lightsUp;
    lightsUp.setTitle("lights up");
    // 7190000 ms is 10 seconds before the end of the clip of 7200000 ms.
    lightsUp.setOffsetInMilliSeconds(7190000);
    show.addCueItem(1, lightsUp);
    return show;
}

CScheduledShowInfo sampleScheduledShow()
{
    CScheduledShowInfo entry;
    entry.setShowId("urn:show:1");
    entry.setShowTitle("Evening");
    // One hour after the local time of sampleMainStatus(), 1700000000 + 3600.
    entry.setShowStartTime(1700003600);
    entry.setDurationInSeconds(5400);
    return entry;
}

CCueInfo sampleCue()
{
    CCueInfo cue;
    cue.setTitle("lights down");
    cue.setGroupTitle("house");
    cue.setIsAvailableToUser(true);
    return cue;
}

CSpecialClipInfo sampleSpecialClip()
{
    CSpecialClipInfo clip;
    clip.setId("black-10s");
    clip.setClipType(ClipType::BlackClip);
    clip.setDurationInMilliseconds(10000);
    return clip;
}

CInputClip sampleInputClip()
{
    CInputClip clip;
    clip.setTitle("Live");
    clip.setSourceIpAddress("239.1.1.1");
    clip.setSourcePort(5000);
    return clip;
}

DeleteItemList sampleDeleteItems()
{
    CDeleteItem item;
    item.id = "urn:cpl:1";
    item.title = "Feature";
    item.isBlocked = true;
    item.errorCodes = {12};
    // Filled so that the inner loop of the fingerprint() overload for DeleteItemList has an error
    // to report.
    item.errors = {CDeleteErrorInfo{"in use", ErrorSeverityLevel::Error}};
    return {item};
}

// Every registered name, in the order of registration.
const char *const registeredNames[] = {
    "CUserInfo",
    "CUserInformation",
    "CShowInformation",
    "CScheduledShowInfo",
    "CScheduledShowsInformation",
    "CCplInformation",
    "CCplInfo",
    "CShowInfo",
    "CShowItem",
    "CShowDetailedInformation",
    "CExternalStorageParsingInformation",
    "CExternalStorageInformation",
    "CIngestJobInformation",
    "CKdmInformation",
    "CSpecialClipInformation",
    "CSpecialClipInfo",
    "CMainStatus",
    "CPlayerStatus",
    "CCueInformation",
    "CCueInfo",
    "CProductInformation",
    "CMonitoringInformation",
    "CUserLogInformation",
    "CErrorMessageMap",
    "CProjectorMacroInformation",
    "CErrorMessageInformation",
    "CPlayerRecoveryInformation",
    "CProjectorStatus",
    "CStorageStatus",
    "CParsingReport",
    "CFileSystemCheckStatus",
    "CProjectorLensInformation",
    "CProjectorLightOutputMode",
    "DeleteItemMap",
    "ContentDelErrorMap",
    "CRAIDStatus",
    "CInputClipInformation",
    "CInputClip",
    "CLiveIpStreamingDetectionSource",
    "CLiveIpStreamingDetectionStatus",
};

template <typename T>
void addRow(const char *name, const T &value)
{
    // The row stores the name, a copy of the value and its fingerprint, taken before anything
    // crosses a thread. The name is passed separately because an alias such as CShowItem cannot be
    // told from the type of the value.
    QTest::newRow(name) << QByteArray(name) << QVariant::fromValue(value) << fingerprint(value);
}

} // namespace

// Defines one slot per type. The type's name, as written, becomes both the end of the slot's name
// and the parameter type in its signature; for an alias that is the alias and not the real type.
// queuedFromWorkerThread() builds the same name at run time.
#define PENDREL_RECEIVE_SLOT(Type)                                                                         \
    void receive##Type(const Type &value) { store(fingerprint(value)); }

// Lives on the GUI thread and records what reaches it, and on which thread.
class CReceiver : public QObject
{
    Q_OBJECT
public:
    // The fingerprint is kept rather than the record, so one member serves every type.
    QVariant received;
    // Stays null until a slot has run, which is what the test waits for.
    QThread *receivedOn = nullptr;

public slots:
    // CShowInfo and CShowItem are the same C++ type, but their slots do not clash because the
    // names differ.
    PENDREL_RECEIVE_SLOT(CUserInfo)
    PENDREL_RECEIVE_SLOT(CUserInformation)
    PENDREL_RECEIVE_SLOT(CShowInformation)
    PENDREL_RECEIVE_SLOT(CScheduledShowInfo)
    PENDREL_RECEIVE_SLOT(CScheduledShowsInformation)
    PENDREL_RECEIVE_SLOT(CCplInformation)
    PENDREL_RECEIVE_SLOT(CCplInfo)
    PENDREL_RECEIVE_SLOT(CShowInfo)
    PENDREL_RECEIVE_SLOT(CShowItem)
    PENDREL_RECEIVE_SLOT(CShowDetailedInformation)
    PENDREL_RECEIVE_SLOT(CExternalStorageParsingInformation)
    PENDREL_RECEIVE_SLOT(CExternalStorageInformation)
    PENDREL_RECEIVE_SLOT(CIngestJobInformation)
    PENDREL_RECEIVE_SLOT(CKdmInformation)
    PENDREL_RECEIVE_SLOT(CSpecialClipInformation)
    PENDREL_RECEIVE_SLOT(CSpecialClipInfo)
    PENDREL_RECEIVE_SLOT(CMainStatus)
    PENDREL_RECEIVE_SLOT(CPlayerStatus)
    PENDREL_RECEIVE_SLOT(CCueInformation)
    PENDREL_RECEIVE_SLOT(CCueInfo)
    PENDREL_RECEIVE_SLOT(CProductInformation)
    PENDREL_RECEIVE_SLOT(CMonitoringInformation)
    PENDREL_RECEIVE_SLOT(CUserLogInformation)
    PENDREL_RECEIVE_SLOT(CErrorMessageMap)
    PENDREL_RECEIVE_SLOT(CProjectorMacroInformation)
    PENDREL_RECEIVE_SLOT(CErrorMessageInformation)
    PENDREL_RECEIVE_SLOT(CPlayerRecoveryInformation)
    PENDREL_RECEIVE_SLOT(CProjectorStatus)
    PENDREL_RECEIVE_SLOT(CStorageStatus)
    PENDREL_RECEIVE_SLOT(CParsingReport)
    PENDREL_RECEIVE_SLOT(CFileSystemCheckStatus)
    PENDREL_RECEIVE_SLOT(CProjectorLensInformation)
    PENDREL_RECEIVE_SLOT(CProjectorLightOutputMode)
    PENDREL_RECEIVE_SLOT(DeleteItemMap)
    PENDREL_RECEIVE_SLOT(ContentDelErrorMap)
    PENDREL_RECEIVE_SLOT(CRAIDStatus)
    PENDREL_RECEIVE_SLOT(CInputClipInformation)
    PENDREL_RECEIVE_SLOT(CInputClip)
    PENDREL_RECEIVE_SLOT(CLiveIpStreamingDetectionSource)
    PENDREL_RECEIVE_SLOT(CLiveIpStreamingDetectionStatus)

private:
    // Runs inside the slot, so the current thread is the one that delivered the call.
    void store(const QVariant &value)
    {
        received = value;
        receivedOn = QThread::currentThread();
    }
};

// QtTest calls initTestCase() before any other slot or data function. The order is needed here,
// since building the rows already uses the record types.
class TestMetaTypeRegistration : public QObject
{
    Q_OBJECT
private slots:
    // Nothing has used the records yet: only the registration makes their
    // names known.
    void initTestCase()
    {
        // If a name were known already, the second loop would prove nothing about
        // registerDataObjects(). The name is passed as the failure message, so the report tells
        // which one it was.
        for (const char *name : registeredNames)
            QVERIFY2(!QMetaType::fromName(name).isValid(), name);
        CDataObjectRegistration::registerDataObjects();
        for (const char *name : registeredNames)
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
    }

    // Builds every container and single record first and adds the rows afterwards, so that one
    // sample can serve several rows.
    void queuedFromWorkerThread_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");

        // The records handed over by address are locals that live until the end of this function,
        // past the last addRow() call.
        CUserInformation users;
        const CUserInfo user = sampleUser();
        users.addUser(&user);
        CShowInformation shows;
        const CShowInfo show = sampleShow();
        shows.addShow(&show);
        CCplInformation cpls;
        const CCplInfo cpl = sampleCpl();
        cpls.addCpl(&cpl);
        CKdmInformation kdms;
        CKdmInfo kdm;
        kdm.setId("urn:kdm:1");
        kdm.setCplId("urn:cpl:1");
        kdms.addKdm(&kdm);
        CExternalStorageInformation storages;
        CExternalStorageInfo storage;
        storage.setUrl("usb://1");
        storage.setTotalSizeInBytes(64);
        storages.addExternalStorageInfo(storage);
        CIngestJobInformation jobs;
        CIngestJobInfo job;
        job.setId("job 1");
        job.setState(IngestJobState::Running);
        jobs.addIngestJob(&job);
        CProductInformation product;
        product.setHostname("media-server");
        product.setSerialNumber("SN 7");
        CUserLogInformation logs;
        CUserLogInfo log;
        log.setMessage("logged in");
        logs.addUserLogInfo(log);
        CErrorMessageMap errors;
        errors.addErrorInfo(12, "in use");
        CProjectorMacroInformation macros;
        macros.addProjectorMacro("flat");
        CErrorMessageInformation messages;
        CErrorMessageInfo message;
        message.setErrorDescription("lamp");
        messages.addErrorMessageInfo(message);
        CPlayerRecoveryInformation recovery;
        recovery.setSelectionId("urn:show:1");
        recovery.setCurrentPositionInMilliseconds(99);
        CProjectorStatus projector;
        projector.setIsSleepModeSupported(true);
        projector.setMaximumResolutionWidthInPixel(4096);
        CStorageStatus storageStatus;
        storageStatus.setStorageState(StorageState::Rebuilding);
        storageStatus.setRebuildProgression(5000);
        CParsingReport report;
        report.setParsingStatus(ParsingState::ScanInProgress);
        report.setCplCount(3);
        CFileSystemCheckStatus check;
        check.setState(FileSystemCheckState::Running);
        CProjectorLensInformation lens;
        lens.setIdentifier("lens 2");
        CProjectorLightOutputMode light;
        light.setTargetFootlambert(1450);
        CRAIDStatus raid;
        raid.setRAIDState(RAIDState::Online);
        // The disk is nested in the RAID record, which must bring it along to the receiver.
        CHDDStatus disk;
        disk.setPortNumber(3);
        // 2 to the power of 63 is 9223372036854775808, just beyond a signed 64-bit number, so the
        // size has to stay unsigned all the way.
        disk.setSizeInBytes(quint64(1) << 63);
        raid.addHDDStatus(&disk);

        CScheduledShowsInformation schedule;
        schedule.addShowToSchedule(sampleScheduledShow());
        CSpecialClipInformation specialClips;
        specialClips.addSpecialClip(sampleSpecialClip());
        CCueInformation cues;
        cues.addCueInfo(sampleCue());
        CInputClipInformation inputs;
        inputs.addInputClip(sampleInputClip());
        CLiveIpStreamingDetectionSource source;
        source.setSourceIpAddress("239.1.1.1");
        source.setSourcePort(5000);
        CLiveIpStreamingDetectionStatus detection;
        detection.setIsRunning(true);
        detection.setVideoPIDList({"256"});

        // The rows keep the order of registeredNames, which makes a missing one easy to spot by
        // comparing the two lists.
        addRow("CUserInfo", user);
        addRow("CUserInformation", users);
        addRow("CShowInformation", shows);
        addRow("CScheduledShowInfo", sampleScheduledShow());
        addRow("CScheduledShowsInformation", schedule);
        addRow("CCplInformation", cpls);
        addRow("CCplInfo", cpl);
        addRow("CShowInfo", show);
        // The same value as in the row before, sent under the alias: the lookup by name and the
        // slot differ, the type does not.
        addRow("CShowItem", show);
        addRow("CShowDetailedInformation", sampleShowWithClipsAndCues());
        addRow("CExternalStorageParsingInformation", sampleParsing());
        addRow("CExternalStorageInformation", storages);
        addRow("CIngestJobInformation", jobs);
        addRow("CKdmInformation", kdms);
        addRow("CSpecialClipInformation", specialClips);
        addRow("CSpecialClipInfo", sampleSpecialClip());
        addRow("CMainStatus", sampleMainStatus());
        addRow("CPlayerStatus", samplePlayerStatus());
        addRow("CCueInformation", cues);
        addRow("CCueInfo", sampleCue());
        addRow("CProductInformation", product);
        addRow("CMonitoringInformation", sampleMonitoring());
        addRow("CUserLogInformation", logs);
        addRow("CErrorMessageMap", errors);
        addRow("CProjectorMacroInformation", macros);
        addRow("CErrorMessageInformation", messages);
        addRow("CPlayerRecoveryInformation", recovery);
        addRow("CProjectorStatus", projector);
        addRow("CStorageStatus", storageStatus);
        addRow("CParsingReport", report);
        addRow("CFileSystemCheckStatus", check);
        addRow("CProjectorLensInformation", lens);
        addRow("CProjectorLightOutputMode", light);
        addRow("DeleteItemMap", sampleDeleteItems());
        // The second entry has no codes, which checks that a key with an empty list arrives too.
        addRow("ContentDelErrorMap", ContentDelErrorMap{{"urn:cpl:1", {12, 40}}, {"urn:kdm:1", {}}});
        addRow("CRAIDStatus", raid);
        addRow("CInputClipInformation", inputs);
        addRow("CInputClip", sampleInputClip());
        addRow("CLiveIpStreamingDetectionSource", source);
        addRow("CLiveIpStreamingDetectionStatus", detection);
    }
    // Sends one record across threads by name alone, as text-based signal connections do, and
    // checks where and how it arrives.
    void queuedFromWorkerThread()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);

        // The name resolves to the very type of the value.
        QCOMPARE(QMetaType::fromName(name), value.metaType());

        // Created here, so it belongs to this thread and its queued calls are delivered here. A
        // new one per row starts with receivedOn at null.
        CReceiver receiver;
        bool queued = false;
        // "receive" and "CUserInfo" give receiveCUserInfo, the name that the slot macro makes.
        const QByteArray slot = "receive" + name;
        // The captures are references to locals, so the thread has to be finished before this
        // function returns.
        QThread *worker = QThread::create([&] {
            // The call is found by slot name and argument type name together, and the result is
            // false when no slot fits. The queued type is given explicitly, so the slot cannot run
            // on the worker. Qt stores a copy of the argument in the event, which is why the type
            // must be known to the meta-type system.
            queued = QMetaObject::invokeMethod(&receiver, slot.constData(), Qt::QueuedConnection,
                                               QGenericArgument(name.constData(), value.constData()));
        });
        worker->start();
        // Waiting also makes it right to read queued afterwards, since the worker wrote it without
        // a lock. The receiver cannot run yet, because wait() does not process this thread's
        // events.
        QVERIFY(worker->wait(5000));
        delete worker;
        QVERIFY(queued);

        // Runs the event loop until the slot has been called or the time is up; without it the
        // queued call would never be delivered.
        QTRY_VERIFY(receiver.receivedOn != nullptr);
        QCOMPARE(receiver.receivedOn, QThread::currentThread());
        // The expected value came from the original, so a member lost in copying shows up here.
        QCOMPARE(receiver.received, expected);
    }

    // Registering again must neither fail nor give a known name a new id, as code may have kept
    // the old one.
    void secondRegistrationChangesNothing()
    {
        // A selection of names: ordinary records, both aliases and the error map.
        const QList<QByteArray> names{"CUserInfo", "CShowItem", "CMainStatus", "DeleteItemMap",
                                      "ContentDelErrorMap", "CRAIDStatus"};
        // The ids are read before the second registration, because they are what it must not
        // change.
        QList<int> ids;
        for (const QByteArray &name : names)
            ids << QMetaType::fromName(name).id();
        CDataObjectRegistration::registerDataObjects();
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(QMetaType::fromName(names.at(i)).id(), ids.at(i));
        // Both aliases must still lead to the real type and not to a separate one of their own.
        QCOMPARE(QMetaType::fromName("CShowItem"), QMetaType::fromType<CShowInfo>());
        QCOMPARE(QMetaType::fromName("DeleteItemMap"), QMetaType::fromType<DeleteItemList>());
    }

    // Signals that name the delete-item vector by its list name stay between
    // objects of the GUI thread; that name is not registered.
    void deleteItemListNameIsNotRegistered() { QVERIFY(!QMetaType::fromName("DeleteItemList").isValid()); }
};

PENDREL_TEST_MAIN(TestMetaTypeRegistration)
#include "tst_metatyperegistration.moc"
