// The scheduler's schedule data against the simulator, through the real
// mediators and command engine: the time base at the edge (loading shows the
// server's wall clock, saving stores it back), the day bounds of 23- and
// 25-hour days, times after 2038, one update request per day, answers held
// and refused in request order, the merge of loads with unsaved days, and a
// day another console saved meanwhile (a second client of the simulator).
#include "AdapterTestServer.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CCommandManager.h"
#include "CCustomShowItemModel.h"
#include "CDataObjectRegistration.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CSchedulerData.h"
#include "CSchedulerTimeBase.h"
#include "CSimResultCodes.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "TestLog.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <limits>
#include <memory>

namespace {

const std::string Update = "UpdateSchedule";
const std::string Get = "GetSchedule";
const unsigned int Refused = CSimResultCodes::value(SimResult::WrongState);
// The other console's operator.
const QString Carol = QStringLiteral("carol");
const std::string CarolPassword = "carol-secret";

qint64 utc(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
}

qint64 local(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::LocalTime).toSecsSinceEpoch();
}

QString localText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime)
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString utcText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

// What an UpdateSchedule request carried: the covered range's first date
// and the show titles, from its (escaped) document.
struct SentDocument
{
    QString coveredStart;
    QStringList titles;
};

SentDocument sentDocument(const CSimRequestEntry &entry)
{
    const QString body = QString::fromStdString(entry.body);
    SentDocument document;
    static const QRegularExpression start(QStringLiteral("(?:<|&lt;)StartDate(?:>|&gt;)([^<&]*)"));
    document.coveredStart = start.match(body).captured(1);
    static const QRegularExpression title(QStringLiteral("(?:<|&lt;)ShowTitle(?:>|&gt;)([^<&]*)"));
    for (auto it = title.globalMatch(body); it.hasNext();)
        document.titles.append(it.next().captured(1));
    return document;
}

// The schedule data as the scene drives it. It records the notifications
// instead of showing them, and what reaches the GUI thread.
class CSchedulerDriver : public CSchedulerData
{
public:
    CSchedulerDriver()
    {
        // Queued after the data's own connections: they run after its slots.
        connect(
            this, &CSchedulerData::signalUpdateUiOnCommit, this, [this] { ++commits; }, Qt::QueuedConnection);
        connect(
            this, &CSchedulerData::signalUpdateUiOnCheckedCommit, this, [this] { ++commits; },
            Qt::QueuedConnection);
        connect(
            this, &CSchedulerData::signalUpdateUiOnRetrieve, this,
            [this](int, const CScheduledShowsInformation &, long days) { answeredDays.append(days); },
            Qt::QueuedConnection);
        connect(this, &CSchedulerData::signalDestinationDayHasShows, this,
            [this](bool has) { checks.append(has); });
        connect(this, &CSchedulerData::signalUpdateScene, this, [this] { ++sceneUpdates; });
        connect(this, &CSchedulerData::signalAutoSaveProgressIndicatorStatus, this,
            [this](bool on) { indicator.append(on); });
    }

    // As the scene adds a show: into the loaded schedule, then the snapshot.
    void add(const QString &title, qint64 start, quint32 duration = 3600)
    {
        CScheduledShowInfo show;
        show.setShowId(QStringLiteral("id-") + title);
        show.setShowTitle(title);
        show.setShowStartTime(quint32(start));
        show.setDurationInSeconds(duration);
        addShowToSchedule(show);
        updateModifiedDaysList(QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime));
    }

    void remove(const QString &title, qint64 start)
    {
        QList<CScheduledShowInfo> shows;
        getShowFromSchedule(shows, start);
        for (const CScheduledShowInfo &show : shows) {
            if (show.getShowTitle() == title)
                removeShowFromSchedule(start, show.getShowId());
        }
        updateModifiedDaysList(QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime));
    }

    // The loaded schedule as "yyyy-MM-dd hh:mm:ss title", local readings.
    QStringList loaded() const
    {
        QStringList shows;
        for (const CScheduledShowInfo &show : getScheduledShowsInfo()->getAllShowsFromSchedule())
            shows.append(localText(show.getShowStartTime()) + QLatin1Char(' ') + show.getShowTitle());
        return shows;
    }

    mutable QList<int> notifications;
    QList<long> answeredDays;
    QList<bool> checks;
    QList<bool> indicator;
    int commits = 0;
    int sceneUpdates = 0;

protected:
    void showErrorNotification(int code) const override { notifications.append(code); }
};

} // namespace

class TestRoadSchedulerData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void requestBoundsAreTheServersDays_data();
    void requestBoundsAreTheServersDays();
    void loadAndSaveKeepTheServersWallClock_data();
    void loadAndSaveKeepTheServersWallClock();
    void aDayIsSavedWithTheOffsetItWasLoadedWith_data();
    void aDayIsSavedWithTheOffsetItWasLoadedWith();
    void aShowInTheSkippedHourStaysWhereTheServerHasIt();
    void aDayAfter2038LoadsSavesAndReloads_data();
    void aDayAfter2038LoadsSavesAndReloads();
    void everyModifiedDayGoesOutAloneAndAnEmptiedDayEmpty();
    void heldAnswersAreMatchedInRequestOrder_data();
    void heldAnswersAreMatchedInRequestOrder();
    void aCheckAnswersWithoutTouchingTheLoadedSchedule_data();
    void aCheckAnswersWithoutTouchingTheLoadedSchedule();
    void unsavedDaysWinOverTheServersCopy();
    void aCheckDuringALoadLeavesItsMergeWhole();
    void answersNobodyHereAskedForAreLeftAlone();
    void loadedShowsTakeTheirIdsFromTheShowList();
    void dayBoundsFollowTheDate_data();
    void dayBoundsFollowTheDate();
    void flushSendsOnlyWhatIsNotUnderWay();
    void twentyHeldPassesEndWithTheLatestContent();
    void aDayUnchangedOnTheServerIsSavedWithoutAQuestion_data();
    void aDayUnchangedOnTheServerIsSavedWithoutAQuestion();
    void aDayAnotherConsoleChangedIsHeldAndAskedOnce_data();
    void aDayAnotherConsoleChangedIsHeldAndAskedOnce();
    void savesAskedForWhileTheCopyIsReadAreNotLost();
    void aCopyThatCannotBeReadIsNotSavedBlind_data();
    void aCopyThatCannotBeReadIsNotSavedBlind();
    void theSaveFollowsItsReadWithoutTheGuiThread();
    void aSaveWhoseAnswerWasLostAsksNothing();

private:
    void setOffset(int minutes);
    void putServerShow(const std::string &title, qint64 utcStart, quint32 duration = 3600);
    // The simulator's shows as "yyyy-MM-ddThh:mm:ss title" (UTC starts).
    QStringList serverShows();
    bool load(CSchedulerDriver &data, const QDate &first, int days);
    // One auto-save pass, answered (nothing held).
    bool pass(CSchedulerDriver &data);
    // Lets the held UpdateSchedule requests go one by one, refusing those
    // whose number (from 0) is in `refused`, until `count` were answered.
    bool releaseUpdates(CSchedulerDriver &data, int count, const QList<int> &refused);
    std::vector<CSimRequestEntry> updatesSince(std::size_t first);
    // The other console (its own adapter and session) saves the day with
    // these shows (title, UTC start; an hour each) under the server's
    // offset of now. This console's main status does not tell of it yet.
    bool otherConsoleSavesDay(const QDate &day, const QList<QPair<QString, qint64>> &shows);
    // The other console reads the day and saves it back with its own show
    // added (UTC start, an hour).
    bool otherConsoleAddsShow(const QDate &day, const QString &title, qint64 utcStart);

    std::unique_ptr<AdapterTestServer> m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
    std::unique_ptr<CCommandManager> m_engine;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

void TestRoadSchedulerData::initTestCase()
{
    PendrelTest::startTestLog();
    CDataObjectRegistration::registerDataObjects();
    AdapterTestServer::writeMonitorPasswordFile();
    m_env = std::make_unique<AdapterTestServer>();
    QVERIFY2(m_env->server.started(), m_env->server.error().c_str());
    m_env->sim.state().access(
        [](CSimStateData &data) { data.users.add({Carol.toStdString(), CarolPassword, true, ns1__UserRole__Administrator}); });
    m_adapter = m_env->adapter();
    QCOMPARE(m_adapter->login(QStringLiteral("bob"), QString::fromStdString(SimTestServer::BobPassword)), 0);
    m_engine = std::make_unique<CCommandManager>();
    m_engine->init(m_adapter.get());
    m_mediators = std::make_unique<CSmsMediatorManager>(m_engine->getCommandHandler());
    CApplication::m_smsMediator = m_mediators.get();
    CApplication::m_cache = new CCacheData;
}

void TestRoadSchedulerData::cleanupTestCase()
{
    CModelFactory::destroyInstance();
    m_engine->shutDown();
    CApplication::m_smsMediator = nullptr;
    delete CApplication::m_cache;
    CApplication::m_cache = nullptr;
    m_mediators.reset();
    m_engine.reset();
    m_adapter.reset();
    m_env.reset();
}

void TestRoadSchedulerData::init()
{
    m_env->sim.state().access([](CSimStateData &data) { data.schedule = CSimSchedule(); });
    setOffset(120);
}

void TestRoadSchedulerData::cleanup()
{
    m_env->sim.faults().clear();
}

void TestRoadSchedulerData::setOffset(int minutes)
{
    CMainStatus status;
    status.setTimeZoneOffsetInMinutes(minutes);
    CApplication::m_cache->updateMainStatusCache(status);
    m_env->sim.state().access(
        [minutes](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = minutes; });
}

void TestRoadSchedulerData::putServerShow(const std::string &title, qint64 utcStart, quint32 duration)
{
    CSimScheduledShow show;
    show.showTitle = title;
    show.startSeconds = utcStart;
    show.durationInSeconds = duration;
    m_env->sim.state().access([&](CSimStateData &data) { data.schedule.add(show); });
}

QStringList TestRoadSchedulerData::serverShows()
{
    return m_env->sim.state().access([](const CSimStateData &data) {
        QStringList shows;
        for (const CSimScheduledShow &show :
            data.schedule.within(0, std::numeric_limits<std::int64_t>::max()))
            shows.append(
                utcText(show.startSeconds) + QLatin1Char(' ') + QString::fromStdString(show.showTitle));
        return shows;
    });
}

bool TestRoadSchedulerData::load(CSchedulerDriver &data, const QDate &first, int days)
{
    const int before = data.answeredDays.size();
    data.getSchedule(QDateTime(first, QTime(12, 0), Qt::LocalTime),
        QDateTime(first.addDays(days - 1), QTime(8, 0), Qt::LocalTime), days == 1);
    return QTest::qWaitFor([&] { return data.answeredDays.size() == before + 1; }, 15000);
}

bool TestRoadSchedulerData::pass(CSchedulerDriver &data)
{
    const int before = data.commits;
    const int days = data.pendingDays().size();
    data.slotUpdateSchedule();
    return QTest::qWaitFor([&] { return data.commits == before + days; }, 15000);
}

bool TestRoadSchedulerData::releaseUpdates(CSchedulerDriver &data, int count, const QList<int> &refused)
{
    const int before = data.commits;
    for (int i = 0; i < count; ++i) {
        if (!QTest::qWaitFor([&] { return m_env->sim.faults().held(Update) == 1; }, 15000))
            return false;
        if (refused.contains(i))
            m_env->sim.faults().release(Update, Refused);
        else
            m_env->sim.faults().release(Update);
        if (!QTest::qWaitFor([&] { return data.commits == before + i + 1; }, 15000))
            return false;
    }
    return true;
}

std::vector<CSimRequestEntry> TestRoadSchedulerData::updatesSince(std::size_t first)
{
    std::vector<CSimRequestEntry> entries = m_env->sim.requestLog().entriesFor(Update);
    entries.erase(entries.begin(), entries.begin() + qMin(first, entries.size()));
    return entries;
}

void TestRoadSchedulerData::requestBoundsAreTheServersDays_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("days");
    for (const QByteArray &zone : {QByteArray("UTC"), QByteArray("Europe/Berlin")}) {
        QTest::addRow("%s, one day", zone.constData()) << zone << 1;
        QTest::addRow("%s, day view", zone.constData()) << zone << 7;
        QTest::addRow("%s, week view", zone.constData()) << zone << 9;
    }
}

// 2013-05-01 at +120 min: the server is asked for its own local days, from
// 2013-04-30T22:00:00Z; the answer counts the days asked for.
void TestRoadSchedulerData::requestBoundsAreTheServersDays()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, days);
    PendrelTest::ScopedTimeZone timeZone(zone);
    const QDate first(2013, 5, 1);
    const QDate last = first.addDays(days - 1);
    // The bounds the mediator gets are the UTC readings of the local bounds.
    QCOMPARE(CUtil::getUTCTimeFromLocalTime(local(first, QTime(0, 0))) - 7200,
        utc(QDate(2013, 4, 30), QTime(22, 0)));

    CSchedulerDriver data;
    QVERIFY(load(data, first, days));
    QCOMPARE(data.answeredDays, QList<long> {days});
    const std::string body = m_env->sim.requestLog().entriesFor(Get).back().body;
    QVERIFY2(
        body.find("<ns1:startDate>2013-04-30T22:00:00Z</ns1:startDate>") != std::string::npos, body.c_str());
    const std::string end
        = "<ns1:endDate>" + utcText(utc(last, QTime(21, 59, 59))).toStdString() + "Z</ns1:endDate>";
    QVERIFY2(body.find(end) != std::string::npos, body.c_str());
    QCOMPARE(data.checks, days == 1 ? QList<bool> {false} : QList<bool> {});
    QCOMPARE(data.sceneUpdates, days == 1 ? 0 : 1);
}

void TestRoadSchedulerData::loadAndSaveKeepTheServersWallClock_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("loadedAt"); // local reading of the loaded start
    QTest::addColumn<qint64>("storedAt"); // UTC of a show added at 2024-06-13 20:00
    for (const QByteArray &zone : {QByteArray("UTC"), QByteArray("Europe/Berlin")}) {
        QTest::addRow("%s, +120", zone.constData())
            << zone << 120 << "2024-06-12 20:00:00" << qint64(1718301600); // 2024-06-13T18:00:00Z
        QTest::addRow("%s, -300", zone.constData())
            << zone << -300 << "2024-06-12 13:00:00" << utc(QDate(2024, 6, 14), QTime(1, 0));
    }
}

// The calendar shows the server's wall clock in any console zone, and a show
// placed at a wall-clock time is stored at that time of the server.
void TestRoadSchedulerData::loadAndSaveKeepTheServersWallClock()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, offset);
    QFETCH(QString, loadedAt);
    QFETCH(qint64, storedAt);
    PendrelTest::ScopedTimeZone timeZone(zone);
    setOffset(offset);
    const qint64 held = utc(QDate(2024, 6, 12), QTime(18, 0));
    putServerShow("Evening", held);

    CSchedulerDriver data;
    QVERIFY(load(data, QDate(2024, 6, 10), 7));
    QCOMPARE(data.loaded(), QStringList {loadedAt + " Evening"});
    QCOMPARE(
        data.loaded().first(), localText(CUtil::getlocalTimeFromUTCTime(held + offset * 60)) + " Evening");

    const qint64 dropped = QDateTime(QDate(2024, 6, 13), QTime(20, 0), Qt::LocalTime).toSecsSinceEpoch();
    data.add(QStringLiteral("Matinee"), dropped);
    const std::size_t before = m_env->sim.requestLog().count(Update);
    QVERIFY(pass(data));
    const std::vector<CSimRequestEntry> sent = updatesSince(before);
    QCOMPARE(sent.size(), std::size_t(1));
    QVERIFY2(sent.front().body.find(utcText(storedAt).toStdString()) != std::string::npos,
        sent.front().body.c_str());
    QVERIFY(serverShows().contains(utcText(storedAt) + " Matinee"));
    QVERIFY(serverShows().contains(utcText(held) + " Evening"));
    QCOMPARE(CUtil::getUTCTimeFromLocalTime(dropped) - offset * 60, storedAt);
    QVERIFY(!data.hasPendingWork());
    QCOMPARE(data.indicator, (QList<bool> {true, false}));
}

void TestRoadSchedulerData::aDayIsSavedWithTheOffsetItWasLoadedWith_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
}

// The server's offset changes between load and save: shows left alone keep
// their instants, a new one is stored at its wall clock under the day's
// offset.
void TestRoadSchedulerData::aDayIsSavedWithTheOffsetItWasLoadedWith()
{
    QFETCH(QByteArray, zone);
    PendrelTest::ScopedTimeZone timeZone(zone);
    setOffset(60);
    const QDate day(2024, 6, 12);
    putServerShow("Untouched", utc(day, QTime(18, 0)));
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-2), 7));
    setOffset(120);
    data.add(QStringLiteral("New"), local(day, QTime(21, 0)));
    QVERIFY(pass(data));
    QCOMPARE(serverShows(), (QStringList {"2024-06-12T18:00:00 Untouched", "2024-06-12T20:00:00 New"}));
}

// Berlin at +60: the server's 2024-03-31T01:30:00Z reads 02:30, an hour the
// console's clock skips: drawn at the first time after it, 03:00. Saving
// another show of that day leaves it where the server has it.
void TestRoadSchedulerData::aShowInTheSkippedHourStaysWhereTheServerHasIt()
{
    PendrelTest::ScopedTimeZone timeZone("Europe/Berlin");
    setOffset(60);
    const QDate day(2024, 3, 31);
    putServerShow("Night", utc(day, QTime(1, 30)));
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-2), 7));
    QCOMPARE(data.loaded(), QStringList {"2024-03-31 03:00:00 Night"});
    data.add(QStringLiteral("Evening"), local(day, QTime(20, 0)));
    QVERIFY(pass(data));
    QCOMPARE(serverShows(), (QStringList {"2024-03-31T01:30:00 Night", "2024-03-31T19:00:00 Evening"}));
}

void TestRoadSchedulerData::aDayAfter2038LoadsSavesAndReloads_data()
{
    aDayIsSavedWithTheOffsetItWasLoadedWith_data();
}

// Times after 2038-01-19 travel whole; nothing goes out as 1970.
void TestRoadSchedulerData::aDayAfter2038LoadsSavesAndReloads()
{
    QFETCH(QByteArray, zone);
    PendrelTest::ScopedTimeZone timeZone(zone);
    const QDate day(2040, 3, 1);
    putServerShow("Future", utc(day, QTime(18, 0)));
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-2), 7));
    QCOMPARE(data.loaded(), QStringList {"2040-03-01 20:00:00 Future"});
    data.add(QStringLiteral("Added"), local(day, QTime(22, 0)));
    const std::size_t before = m_env->sim.requestLog().count(Update);
    QVERIFY(pass(data));
    QCOMPARE(sentDocument(updatesSince(before).front()).coveredStart, QStringLiteral("2040-02-29T22:00:00"));
    QCOMPARE(serverShows(), (QStringList {"2040-03-01T18:00:00 Future", "2040-03-01T20:00:00 Added"}));
    QVERIFY(!data.hasPendingWork());

    CSchedulerDriver again;
    QVERIFY(load(again, day.addDays(-2), 7));
    QCOMPARE(again.loaded(), (QStringList {"2040-03-01 20:00:00 Future", "2040-03-01 22:00:00 Added"}));
}

// Two modified days give two requests, each with its own day's shows only;
// a day whose shows were all removed is sent without shows.
void TestRoadSchedulerData::everyModifiedDayGoesOutAloneAndAnEmptiedDayEmpty()
{
    const QDate first(2024, 6, 12);
    const QDate second = first.addDays(1);
    putServerShow("Old", utc(second, QTime(18, 0)));
    putServerShow("Kept", utc(second.addDays(1), QTime(18, 0)));
    CSchedulerDriver data;
    QVERIFY(load(data, first.addDays(-1), 7));
    data.add(QStringLiteral("First"), local(first, QTime(20, 0)));
    data.add(QStringLiteral("Second"), local(first, QTime(23, 0)));
    data.remove(QStringLiteral("Old"), local(second, QTime(20, 0)));
    QCOMPARE(data.pendingDays(), (QList<QDate> {first, second}));

    const std::size_t before = m_env->sim.requestLog().count(Update);
    QVERIFY(pass(data));
    const std::vector<CSimRequestEntry> sent = updatesSince(before);
    QCOMPARE(sent.size(), std::size_t(2));
    QCOMPARE(sentDocument(sent[0]).coveredStart, QStringLiteral("2024-06-11T22:00:00"));
    QCOMPARE(sentDocument(sent[0]).titles, (QStringList {"First", "Second"}));
    QCOMPARE(sentDocument(sent[1]).coveredStart, QStringLiteral("2024-06-12T22:00:00"));
    QCOMPARE(sentDocument(sent[1]).titles, QStringList());
    QCOMPARE(serverShows(),
        (QStringList {
            "2024-06-12T18:00:00 First", "2024-06-12T21:00:00 Second", "2024-06-14T18:00:00 Kept"}));
    QVERIFY(!data.hasPendingWork());
    QVERIFY(data.notifications.isEmpty());
}

void TestRoadSchedulerData::heldAnswersAreMatchedInRequestOrder_data()
{
    QTest::addColumn<QList<int>>("refused"); // of the two requests, from 0
    QTest::addColumn<bool>("stillModified");
    QTest::newRow("both saved") << QList<int> {} << false;
    QTest::newRow("first saved, second refused") << QList<int> {1} << true;
    QTest::newRow("first refused, second saved") << QList<int> {0} << false;
    QTest::newRow("both refused") << QList<int> {0, 1} << true;
}

// A day is changed while its update is held and goes out again: an older
// answer never clears the newer edit, a refusal keeps the day modified, and
// the server ends with the newer content.
void TestRoadSchedulerData::heldAnswersAreMatchedInRequestOrder()
{
    QFETCH(QList<int>, refused);
    QFETCH(bool, stillModified);
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    QVERIFY(m_env->sim.faults().add(Update, CSimFault::hold(), 0));

    data.add(QStringLiteral("First"), local(day, QTime(18, 0)));
    data.slotUpdateSchedule();
    QTRY_COMPARE(m_env->sim.faults().held(Update), std::size_t(1));
    data.add(QStringLiteral("Second"), local(day, QTime(21, 0)));
    // An auto-save pass leaves the day until its update is answered; a
    // leave sends the newer change behind it at once.
    data.slotUpdateSchedule();
    QCOMPARE(data.daysInFlight(), QList<QDate> {day});
    data.flushModifiedDays();

    QVERIFY(releaseUpdates(data, 1, refused.contains(0) ? QList<int> {0} : QList<int> {}));
    QVERIFY(data.hasPendingWork()); // the newer edit is still under way
    QVERIFY(releaseUpdates(data, 1, refused.contains(1) ? QList<int> {0} : QList<int> {}));
    QCOMPARE(data.hasPendingWork(), stillModified);
    // The day's refusal is told once, however many of its requests it hits.
    QCOMPARE(data.notifications, QList<int>(refused.isEmpty() ? 0 : 1, int(Refused)));
    QCOMPARE(data.indicator.last(), false);

    m_env->sim.faults().clear();
    if (stillModified)
        QVERIFY(pass(data));
    QVERIFY(!data.hasPendingWork());
    QCOMPARE(serverShows(), (QStringList {"2024-06-12T16:00:00 First", "2024-06-12T19:00:00 Second"}));
}

void TestRoadSchedulerData::aCheckAnswersWithoutTouchingTheLoadedSchedule_data()
{
    QTest::addColumn<QString>("dayShow"); // a server show on the checked day, or empty
    QTest::addColumn<int>("refusal"); // the check's answer code
    QTest::addColumn<bool>("hasShows");
    QTest::newRow("a show") << "Late" << 0 << true;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("refused: unknown, so asked") << "" << int(Refused) << true;
    QTest::newRow("transport failure: unknown, so asked") << "" << 1 << true;
}

// A one-day check answers the question and leaves the loaded schedule as
// it was; a failed one says the day may have shows, after its notification.
void TestRoadSchedulerData::aCheckAnswersWithoutTouchingTheLoadedSchedule()
{
    QFETCH(QString, dayShow);
    QFETCH(int, refusal);
    QFETCH(bool, hasShows);
    const QDate day(2024, 6, 12);
    putServerShow("Loaded", utc(day, QTime(18, 0)));
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    if (!dayShow.isEmpty())
        putServerShow(dayShow.toStdString(), utc(day.addDays(10), QTime(18, 0)));
    if (refusal == 1)
        QVERIFY(m_env->sim.faults().add(Get, CSimFault::soapFault()));
    else if (refusal != 0)
        QVERIFY(m_env->sim.faults().add(Get, CSimFault::result(unsigned(refusal))));

    QVERIFY(load(data, day.addDays(10), 1));
    QCOMPARE(data.checks, QList<bool> {hasShows});
    QCOMPARE(data.notifications, refusal == 0 ? QList<int> {} : QList<int> {refusal});
    QCOMPARE(data.loaded(), QStringList {"2024-06-12 20:00:00 Loaded"});
    QCOMPARE(data.sceneUpdates, 1);
    QVERIFY(data.getScheduledShowsInfo()->getAllShowsFromSchedule().first().getShowId().isEmpty());
}

// A load over a modified day shows the operator's snapshot of it, not the
// server's copy; the other days come from the server.
void TestRoadSchedulerData::unsavedDaysWinOverTheServersCopy()
{
    const QDate day(2024, 6, 12);
    putServerShow("Theirs", utc(day, QTime(16, 0)));
    putServerShow("Other day", utc(day.addDays(1), QTime(16, 0)));
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    putServerShow("Added elsewhere", utc(day, QTime(10, 0)));
    putServerShow("Next day", utc(day.addDays(1), QTime(10, 0)));
    QVERIFY(load(data, day.addDays(-1), 7));
    QCOMPARE(data.loaded(),
        (QStringList {"2024-06-12 18:00:00 Theirs", "2024-06-12 21:00:00 Mine",
            "2024-06-13 12:00:00 Next day", "2024-06-13 18:00:00 Other day"}));
    QCOMPARE(data.sceneUpdates, 2);
}

// A one-day check sent while a load is outstanding: the load still merges
// its whole range, so a modified day inside it stays on screen.
void TestRoadSchedulerData::aCheckDuringALoadLeavesItsMergeWhole()
{
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    QVERIFY(m_env->sim.faults().add(Get, CSimFault::hold(), 2));
    data.getSchedule(QDateTime(day.addDays(-1), QTime(0, 0)), QDateTime(day.addDays(5), QTime(0, 0)), false);
    QTRY_COMPARE(m_env->sim.faults().held(Get), std::size_t(1));
    data.getSchedule(QDateTime(day.addDays(20), QTime(0, 0)), QDateTime(day.addDays(20), QTime(0, 0)), true);
    m_env->sim.faults().release(Get);
    QTRY_COMPARE(m_env->sim.faults().held(Get), std::size_t(1));
    m_env->sim.faults().release(Get);
    QTRY_COMPARE(data.answeredDays.size(), 3);
    QCOMPARE(data.answeredDays, (QList<long> {7, 7, 1}));
    QCOMPARE(data.loaded(), QStringList {"2024-06-12 21:00:00 Mine"});
    QCOMPARE(data.checks, QList<bool> {false});
    QVERIFY(pass(data));
    QCOMPARE(serverShows(), QStringList {"2024-06-12T19:00:00 Mine"});
}

// Every observer of the mediator hears every answer. One whose day count
// is not the oldest outstanding range's ends the wait for the older ranges
// and merges with the latest; with nothing outstanding, an answer changes
// nothing.
void TestRoadSchedulerData::answersNobodyHereAskedForAreLeftAlone()
{
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    QVERIFY(m_env->sim.faults().add(Get, CSimFault::hold()));
    data.getSchedule(QDateTime(day.addDays(-1), QTime(0, 0)), QDateTime(day.addDays(5), QTime(0, 0)), false);
    QTRY_COMPARE(m_env->sim.faults().held(Get), std::size_t(1));

    CScheduledShowsInformation foreign;
    CScheduledShowInfo show;
    show.setShowTitle(QStringLiteral("Foreign"));
    show.setShowStartTime(quint32(utc(day.addDays(1), QTime(20, 0))));
    foreign.addShowToSchedule(show);
    data.slotUpdateUiOnRetrieve(0, foreign, 9);
    QCOMPARE(data.sceneUpdates, 2);
    QCOMPARE(data.loaded(), (QStringList {"2024-06-12 21:00:00 Mine", "2024-06-13 20:00:00 Foreign"}));

    m_env->sim.faults().release(Get);
    QTRY_COMPARE(data.answeredDays.size(), 2);
    QCOMPARE(data.sceneUpdates, 2);
    data.slotUpdateUiOnCommit(0, long(utc(day, QTime(0, 0))));
    QVERIFY(data.hasPendingWork());
    QCOMPARE(data.indicator, QList<bool> {});
}

// The schedule document carries titles: a loaded show takes the id of the
// first show of that title in the show list, an unknown title none.
void TestRoadSchedulerData::loadedShowsTakeTheirIdsFromTheShowList()
{
    m_env->sim.state().access([](CSimStateData &data) {
        for (const char *id : {"urn:uuid:show-1", "urn:uuid:show-2"}) {
            CSimShow show;
            show.summary.id = id;
            show.summary.title = "Evening";
            data.content.putShow(show);
        }
    });
    CCustomShowItemModel *shows = CModelFactory::instance()->getShowModel();
    bool refreshed = false;
    QMetaObject::Connection connection
        = connect(shows, &CCustomShowItemModel::signalModelRefreshed, this, [&] { refreshed = true; });
    shows->refreshShowList();
    QTRY_VERIFY(refreshed);
    disconnect(connection);

    const QDate day(2024, 6, 12);
    putServerShow("Evening", utc(day, QTime(18, 0)));
    putServerShow("Unknown", utc(day, QTime(21, 0)));
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    const QList<CScheduledShowInfo> loaded = data.getScheduledShowsInfo()->getAllShowsFromSchedule();
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(loaded[0].getShowId(), QStringLiteral("urn:uuid:show-1"));
    QCOMPARE(loaded[1].getShowTitle(), QStringLiteral("Unknown"));
    QVERIFY(loaded[1].getShowId().isEmpty());
}

void TestRoadSchedulerData::dayBoundsFollowTheDate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("edited"); // the day a show is added to
    QTest::addColumn<QStringList>("wallClocks"); // server shows, "yyyy-MM-dd hh:mm:ss"
    const QStringList autumn {"2024-10-27 23:30:00", "2024-10-28 00:00:00"};
    const QStringList spring {"2024-03-31 23:59:59", "2024-04-01 00:00:00", "2024-04-01 00:30:00"};
    for (const QByteArray &zone : {QByteArray("UTC"), QByteArray("Europe/Berlin")}) {
        QTest::addRow("%s, 25-hour day", zone.constData()) << zone << QDate(2024, 10, 27) << autumn;
        QTest::addRow("%s, 23-hour day", zone.constData()) << zone << QDate(2024, 3, 31) << spring;
    }
}

// A day's snapshot and save hold its shows up to 23:59:59 and none of the
// next day, on a 25-hour and a 23-hour day of the console's zone: no show
// is lost by a save, none shown twice after a reload.
void TestRoadSchedulerData::dayBoundsFollowTheDate()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, edited);
    QFETCH(QStringList, wallClocks);
    PendrelTest::ScopedTimeZone timeZone(zone);
    setOffset(60);
    QStringList expected;
    for (const QString &wallClock : wallClocks) {
        QDateTime reading = QDateTime::fromString(wallClock, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        reading.setTimeSpec(Qt::UTC);
        putServerShow(wallClock.toStdString(), reading.toSecsSinceEpoch() - 3600);
        expected.append(wallClock + QLatin1Char(' ') + wallClock);
    }
    const QStringList stored = serverShows();
    CSchedulerDriver data;
    QVERIFY(load(data, edited.addDays(-2), 7));
    QCOMPARE(data.loaded(), expected);

    data.add(QStringLiteral("Added"), local(edited, QTime(12, 0)));
    // Reloaded while unsaved: the day's snapshot and the server's next day
    // meet without a show twice or missing.
    QVERIFY(load(data, edited.addDays(-2), 7));
    QStringList withAdded = expected;
    withAdded.prepend(edited.toString(Qt::ISODate) + " 12:00:00 Added");
    QCOMPARE(data.loaded(), withAdded);
    const std::size_t before = m_env->sim.requestLog().count(Update);
    QVERIFY(pass(data));
    QCOMPARE(sentDocument(updatesSince(before).front()).titles, (QStringList {"Added", wallClocks.first()}));
    QStringList storedNow = stored;
    storedNow.append(utcText(utc(edited, QTime(11, 0))) + " Added");
    storedNow.sort();
    QCOMPARE(serverShows(), storedNow);

    QVERIFY(load(data, edited.addDays(-2), 7));
    QCOMPARE(data.loaded(), withAdded);
}

// The flush for leaving: days whose latest change is under way are not sent
// again, a day changed since or refused is; the indicator goes off only when
// nothing is pending.
void TestRoadSchedulerData::flushSendsOnlyWhatIsNotUnderWay()
{
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    QVERIFY(m_env->sim.faults().add(Update, CSimFault::hold(), 0));
    data.add(QStringLiteral("A"), local(day, QTime(10, 0)));
    data.add(QStringLiteral("B"), local(day.addDays(1), QTime(10, 0)));
    data.slotUpdateSchedule();
    // Both days' copies read, the first day's update under way.
    QTRY_VERIFY(m_env->sim.faults().held(Update) == 1 && !data.loadInFlight());
    data.add(QStringLiteral("C"), local(day.addDays(1), QTime(12, 0)));
    data.flushModifiedDays(); // only the second day again
    QVERIFY(releaseUpdates(data, 3, {0}));
    QCOMPARE(data.pendingDays(), QList<QDate> {day});
    QCOMPARE(data.indicator.last(), false);

    const std::size_t before = m_env->sim.requestLog().count(Update);
    data.flushModifiedDays(); // the refused day
    data.flushModifiedDays(); // nothing more: it is under way
    QVERIFY(releaseUpdates(data, 1, {}));
    QCOMPARE(updatesSince(before).size(), std::size_t(1));
    QVERIFY(!data.hasPendingWork());
    QCOMPARE(data.indicator.last(), false);
    QCOMPARE(serverShows(),
        (QStringList {"2024-06-12T08:00:00 A", "2024-06-13T08:00:00 B", "2024-06-13T10:00:00 C"}));
}

// Twenty passes while every answer is held and the operator keeps editing
// (a day whose update is out is not sent again by a pass), then released in
// order with refusals: no request carries another day's shows and every day
// ends with its latest content.
void TestRoadSchedulerData::twentyHeldPassesEndWithTheLatestContent()
{
    const QDate first(2024, 6, 12);
    CSchedulerDriver data;
    QVERIFY(load(data, first.addDays(-1), 7));
    QVERIFY(m_env->sim.faults().add(Update, CSimFault::hold(), 0));
    const std::size_t before = m_env->sim.requestLog().count(Update);
    int sent = 0;
    QStringList expected;
    for (int i = 0; i < 20; ++i) {
        const QDate day = first.addDays(i % 3);
        const QString title = day.toString(QStringLiteral("MMdd")) + QStringLiteral("-%1").arg(i);
        data.add(title, local(day, QTime(8, 0).addSecs(i * 1800)));
        expected.append(utcText(utc(day, QTime(6, 0).addSecs(i * 1800))) + QLatin1Char(' ') + title);
        QList<QDate> due = data.pendingDays();
        const QList<QDate> out = data.daysInFlight();
        due.removeIf([&out](const QDate &pending) { return out.contains(pending); });
        sent += due.size();
        data.slotUpdateSchedule();
    }
    QList<int> refused;
    for (int i = 0; i < sent; i += 4)
        refused.append(i);
    QVERIFY(releaseUpdates(data, sent, refused));
    m_env->sim.faults().clear();
    while (data.hasPendingWork())
        QVERIFY(pass(data));

    for (const CSimRequestEntry &entry : updatesSince(before)) {
        const SentDocument document = sentDocument(entry);
        const QDate day = QDateTime::fromString(document.coveredStart, Qt::ISODate).date().addDays(1);
        for (const QString &title : document.titles)
            QVERIFY2(title.startsWith(day.toString(QStringLiteral("MMdd"))), qPrintable(title));
    }
    expected.sort();
    QCOMPARE(serverShows(), expected);
    QCOMPARE(data.notifications.size(), refused.size());
}

bool TestRoadSchedulerData::otherConsoleSavesDay(const QDate &day, const QList<QPair<QString, qint64>> &shows)
{
    std::unique_ptr<CWebServiceProxy> other = m_env->adapter();
    if (other->login(Carol, QString::fromStdString(CarolPassword)) != 0)
        return false;
    const qint32 offset = m_env->sim.state().access(
        [](const CSimStateData &data) { return data.mainStatus.timeZoneOffsetInMinutes * 60; });
    CScheduledShowsInformation schedule;
    for (const auto &[title, utcStart] : shows) {
        CScheduledShowInfo show;
        show.setShowTitle(title);
        // A reading of the server's wall clock.
        show.setShowStartTime(quint32(utcStart + offset));
        show.setDurationInSeconds(3600);
        schedule.addShowToSchedule(show);
    }
    const bool saved = other->updateSchedule(&schedule, CSchedulerTimeBase::serverDayStart(day),
                           CSchedulerTimeBase::serverDayEnd(day), offset)
        == 0;
    other->logout();
    return saved;
}

bool TestRoadSchedulerData::otherConsoleAddsShow(const QDate &day, const QString &title, qint64 utcStart)
{
    std::unique_ptr<CWebServiceProxy> other = m_env->adapter();
    if (other->login(Carol, QString::fromStdString(CarolPassword)) != 0)
        return false;
    const qint32 offset = m_env->sim.state().access(
        [](const CSimStateData &data) { return data.mainStatus.timeZoneOffsetInMinutes * 60; });
    const qint64 first = CSchedulerTimeBase::serverDayStart(day);
    const qint64 last = CSchedulerTimeBase::serverDayEnd(day);
    CScheduledShowsInformation schedule;
    bool saved = other->getSchedule(first, last, &schedule, offset) == 0;
    if (saved) {
        CScheduledShowInfo show;
        show.setShowTitle(title);
        show.setShowStartTime(quint32(utcStart + offset));
        show.setDurationInSeconds(3600);
        schedule.addShowToSchedule(show);
        saved = other->updateSchedule(&schedule, first, last, offset) == 0;
    }
    other->logout();
    return saved;
}

void TestRoadSchedulerData::aDayUnchangedOnTheServerIsSavedWithoutAQuestion_data()
{
    QTest::addColumn<bool>("otherSaves");
    QTest::addColumn<int>("offsetAtSave"); // the server's offset after the load (at +60), minutes
    QTest::newRow("nobody else saved") << false << 60;
    QTest::newRow("saved unchanged by another console") << true << 60;
    QTest::newRow("saved unchanged at another offset") << true << 120;
}

// A loaded day's server copy is read before every save: the copy read
// here, or the same shows saved again by another console (at another server
// offset too: the same instants), asks nothing; nor does the day's next save
// after this console's own.
void TestRoadSchedulerData::aDayUnchangedOnTheServerIsSavedWithoutAQuestion()
{
    QFETCH(bool, otherSaves);
    QFETCH(int, offsetAtSave);
    setOffset(60);
    const QDate day(2024, 6, 12);
    putServerShow("Theirs", utc(day, QTime(16, 0)));
    CSchedulerDriver data;
    QSignalSpy asked(&data, &CSchedulerData::signalDayChangedOnServer);
    QVERIFY(load(data, day.addDays(-1), 7));
    setOffset(offsetAtSave);
    if (otherSaves)
        QVERIFY(otherConsoleSavesDay(day, {{QStringLiteral("Theirs"), utc(day, QTime(16, 0))}}));
    const std::size_t reads = m_env->sim.requestLog().count(Get);
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    QVERIFY(pass(data));
    // One read a save, whether anybody else saved or not.
    QCOMPARE(m_env->sim.requestLog().count(Get), reads + 1);
    data.add(QStringLiteral("Late"), local(day, QTime(23, 0)));
    QVERIFY(pass(data));
    QCOMPARE(m_env->sim.requestLog().count(Get), reads + 2);
    QCOMPARE(asked.count(), 0);
    QVERIFY(!data.hasPendingWork());
    QCOMPARE(data.indicator.last(), false);
    QCOMPARE(serverShows(), (QStringList {"2024-06-12T16:00:00 Theirs", "2024-06-12T20:00:00 Mine",
                                "2024-06-12T22:00:00 Late"}));
}

void TestRoadSchedulerData::aDayAnotherConsoleChangedIsHeldAndAskedOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("overwrite") << int(CSchedulerData::DayConflictAnswer::Overwrite);
    QTest::newRow("take the server's copy") << int(CSchedulerData::DayConflictAnswer::TakeServerCopy);
    QTest::newRow("cancel: kept unsaved") << int(CSchedulerData::DayConflictAnswer::Keep);
}

// Another console adds a show to a day this console loaded and saves; this
// console then changes the day, before any main status told it of the
// other's save. The server's copy read before the save
// differs: the day is held unsaved and asked about once, however many
// passes follow; the answer decides what the server and the calendar hold.
void TestRoadSchedulerData::aDayAnotherConsoleChangedIsHeldAndAskedOnce()
{
    QFETCH(int, answer);
    const auto decision = CSchedulerData::DayConflictAnswer(answer);
    const QDate day(2024, 6, 12);
    putServerShow("Theirs", utc(day, QTime(16, 0)));
    CSchedulerDriver data;
    QList<QDate> asked;
    connect(&data, &CSchedulerData::signalDayChangedOnServer, this, [&](QDate changed) { asked.append(changed); });
    QSignalSpy taken(&data, &CSchedulerData::signalServerCopyTaken);
    QVERIFY(load(data, day.addDays(-1), 7));
    QVERIFY(otherConsoleSavesDay(day, {{QStringLiteral("Theirs"), utc(day, QTime(16, 0))},
                                          {QStringLiteral("Added elsewhere"), utc(day, QTime(10, 0))}}));
    const QStringList byOther {"2024-06-12T10:00:00 Added elsewhere", "2024-06-12T16:00:00 Theirs"};
    QCOMPARE(serverShows(), byOther);
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    data.add(QStringLiteral("Next day"), local(day.addDays(1), QTime(21, 0)));

    const std::size_t updates = m_env->sim.requestLog().count(Update);
    data.slotUpdateSchedule();
    QTRY_COMPARE_WITH_TIMEOUT(asked, QList<QDate> {day}, 15000);
    // The other day went out meanwhile; the held one waits, the indicator off.
    QTRY_COMPARE_WITH_TIMEOUT(data.pendingDays(), QList<QDate> {day}, 15000);
    QCOMPARE(m_env->sim.requestLog().count(Update), updates + 1);
    QCOMPARE(data.daysChangedOnServer(), QList<QDate> {day});
    QCOMPARE(data.indicator.last(), false);
    // Passes while the operator decides ask nothing and send nothing.
    const std::size_t reads = m_env->sim.requestLog().count(Get);
    for (int tick = 0; tick < 3; ++tick)
        data.slotUpdateSchedule();
    data.flushModifiedDays();
    QCOMPARE(m_env->sim.requestLog().count(Get), reads);
    QCOMPARE(m_env->sim.requestLog().count(Update), updates + 1);

    data.resolveDayConflict(day, decision);
    switch (decision) {
    case CSchedulerData::DayConflictAnswer::Overwrite:
        QTRY_VERIFY_WITH_TIMEOUT(!data.hasPendingWork(), 15000);
        QCOMPARE(m_env->sim.requestLog().count(Update), updates + 2);
        QCOMPARE(serverShows(), (QStringList {"2024-06-12T16:00:00 Theirs", "2024-06-12T19:00:00 Mine",
                                    "2024-06-13T19:00:00 Next day"}));
        QCOMPARE(data.indicator.last(), false);
        break;
    case CSchedulerData::DayConflictAnswer::TakeServerCopy:
        QVERIFY(!data.hasPendingWork());
        QCOMPARE(taken.count(), 1);
        QCOMPARE(data.loaded(), (QStringList {"2024-06-12 12:00:00 Added elsewhere", "2024-06-12 18:00:00 Theirs",
                                    "2024-06-13 21:00:00 Next day"}));
        QCOMPARE(data.sceneUpdates, 2);
        QCOMPARE(data.indicator.last(), false);
        break;
    case CSchedulerData::DayConflictAnswer::Keep:
        QVERIFY(data.hasPendingWork());
        QCOMPARE(data.daysChangedOnServer(), QList<QDate> {day});
        QCOMPARE(data.loaded(), (QStringList {"2024-06-12 18:00:00 Theirs", "2024-06-12 21:00:00 Mine",
                                    "2024-06-13 21:00:00 Next day"}));
        break;
    }
    QCOMPARE(taken.count(), decision == CSchedulerData::DayConflictAnswer::TakeServerCopy ? 1 : 0);
    // Later passes ask nothing more.
    for (int tick = 0; tick < 3; ++tick)
        data.slotUpdateSchedule();
    QVERIFY(QTest::qWaitFor([&] { return !data.loadInFlight() && data.updatesInFlight() == 0; }, 15000));
    QCOMPARE(asked.size(), 1);
    if (decision == CSchedulerData::DayConflictAnswer::Overwrite)
        return;
    QCOMPARE(m_env->sim.requestLog().count(Update), updates + 1);
    QCOMPARE(serverShows(), byOther + QStringList {"2024-06-13T19:00:00 Next day"});
    if (decision == CSchedulerData::DayConflictAnswer::TakeServerCopy) {
        // The server's copy is the one read now: changed and saved again
        // here, nothing is asked.
        data.add(QStringLiteral("Late"), local(day, QTime(23, 0)));
        QVERIFY(pass(data));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(serverShows(), (QStringList {"2024-06-12T10:00:00 Added elsewhere", "2024-06-12T16:00:00 Theirs",
                                    "2024-06-12T21:00:00 Late", "2024-06-13T19:00:00 Next day"}));
        return;
    }
    // Kept, then changed again here: read once more and, the server's copy
    // still differing, asked again.
    data.add(QStringLiteral("Late"), local(day, QTime(23, 0)));
    data.slotUpdateSchedule();
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 2, 15000);
    QCOMPARE(m_env->sim.requestLog().count(Get), reads + 1);
    QCOMPARE(m_env->sim.requestLog().count(Update), updates + 1);
}

// A day's server copy held back by the server: no update goes out before
// its read is answered, each pass meanwhile makes one request (as for a day
// under way), a flush adds none, each request carries the content of its
// pass and the last one the day's latest; the second request's read finds
// the first one's save, which asks nothing.
void TestRoadSchedulerData::savesAskedForWhileTheCopyIsReadAreNotLost()
{
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QVERIFY(load(data, day.addDays(-1), 7));
    QVERIFY(m_env->sim.faults().add(Get, CSimFault::hold()));
    const std::size_t before = m_env->sim.requestLog().count(Update);
    data.add(QStringLiteral("First"), local(day, QTime(18, 0)));
    data.slotUpdateSchedule();
    QTRY_COMPARE(m_env->sim.faults().held(Get), std::size_t(1));
    data.add(QStringLiteral("Second"), local(day, QTime(21, 0)));
    data.slotUpdateSchedule();
    data.flushModifiedDays();
    QCOMPARE(m_env->sim.requestLog().count(Update), before);
    QVERIFY(data.hasPendingWork());
    QCOMPARE(data.indicator.last(), true);

    m_env->sim.faults().release(Get);
    QTRY_VERIFY_WITH_TIMEOUT(!data.hasPendingWork(), 15000);
    const std::vector<CSimRequestEntry> sent = updatesSince(before);
    QCOMPARE(sent.size(), std::size_t(2));
    QCOMPARE(sentDocument(sent[0]).titles, QStringList {"First"});
    QCOMPARE(sentDocument(sent[1]).titles, (QStringList {"First", "Second"}));
    QCOMPARE(data.daysChangedOnServer(), QList<QDate> {});
    QCOMPARE(serverShows(), (QStringList {"2024-06-12T16:00:00 First", "2024-06-12T19:00:00 Second"}));
    QCOMPARE(data.indicator.last(), false);
}

void TestRoadSchedulerData::aCopyThatCannotBeReadIsNotSavedBlind_data()
{
    QTest::addColumn<unsigned int>("code"); // the server's answer to the read
    QTest::newRow("wrong state") << Refused;
    QTest::newRow("invalid argument") << CSimResultCodes::value(SimResult::InvalidArgument);
}

// The read of a loaded day's server copy fails: the day is not saved blind
// (it could hold another console's show), the pass counts as failed and is
// told as such; the next pass reads again and saves.
void TestRoadSchedulerData::aCopyThatCannotBeReadIsNotSavedBlind()
{
    QFETCH(unsigned int, code);
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QSignalSpy asked(&data, &CSchedulerData::signalDayChangedOnServer);
    QVERIFY(load(data, day.addDays(-1), 7));
    QVERIFY(m_env->sim.faults().add(Get, CSimFault::result(code)));
    const std::size_t updates = m_env->sim.requestLog().count(Update);
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    QVERIFY(pass(data));
    QCOMPARE(m_env->sim.requestLog().count(Update), updates);
    QCOMPARE(data.failedDays(), (QMap<QDate, int> {{day, int(code)}}));
    QCOMPARE(data.pendingDays(), QList<QDate> {day});
    QCOMPARE(data.notifications, QList<int> {int(code)});
    QCOMPARE(data.indicator.last(), false);
    QCOMPARE(serverShows(), QStringList {});

    QVERIFY(pass(data));
    QCOMPARE(m_env->sim.requestLog().count(Update), updates + 1);
    QVERIFY(!data.hasPendingWork());
    QCOMPARE(data.failedDays(), (QMap<QDate, int> {}));
    QCOMPARE(asked.count(), 0);
    QCOMPARE(serverShows(), QStringList {"2024-06-12T19:00:00 Mine"});
}

// Another console reads the day and saves it with its own show added, just
// as this console's read of the day is answered and the GUI thread is busy.
// The save follows its read on the engine's worker, not after a turn of the
// GUI thread: here it reaches the server while the GUI thread still stands
// still, so the other console's save comes after it and keeps both shows.
// (Sent from the GUI thread, the save would come after the other's, and
// replace its show without a question.)
void TestRoadSchedulerData::theSaveFollowsItsReadWithoutTheGuiThread()
{
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QSignalSpy asked(&data, &CSchedulerData::signalDayChangedOnServer);
    QVERIFY(load(data, day.addDays(-1), 7));
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    const std::size_t logged = m_env->sim.requestLog().size();
    data.slotUpdateSchedule();
    // The GUI thread stands still: no event is handled until the wait ends.
    const bool savedMeanwhile = m_env->sim.requestLog().waitForSize(logged + 2, 10000);
    const std::vector<CSimRequestEntry> entries = m_env->sim.requestLog().entries();
    QStringList road;
    for (std::size_t i = logged; i < entries.size(); ++i)
        road.append(QString::fromStdString(entries[i].operation));
    QVERIFY(otherConsoleAddsShow(day, QStringLiteral("Theirs"), utc(day, QTime(10, 0))));
    QTRY_VERIFY_WITH_TIMEOUT(!data.hasPendingWork() || !data.daysChangedOnServer().isEmpty(), 15000);
    QVERIFY2(asked.count() > 0 || serverShows().contains(QStringLiteral("2024-06-12T10:00:00 Theirs")),
        "the other console's show was replaced without a question");
    QVERIFY2(savedMeanwhile, qPrintable(road.join(QLatin1Char(' '))));
    QCOMPARE(road, (QStringList {QStringLiteral("GetSchedule"), QStringLiteral("UpdateSchedule")}));
    QCOMPARE(asked.count(), 0);
    QCOMPARE(serverShows(), (QStringList {"2024-06-12T10:00:00 Theirs", "2024-06-12T19:00:00 Mine"}));
}

// The server stores a save and its answer is lost on the way: the day's
// next save finds this console's own content on the server and asks
// nothing.
void TestRoadSchedulerData::aSaveWhoseAnswerWasLostAsksNothing()
{
    const QDate day(2024, 6, 12);
    CSchedulerDriver data;
    QSignalSpy asked(&data, &CSchedulerData::signalDayChangedOnServer);
    QVERIFY(load(data, day.addDays(-1), 7));
    QVERIFY(m_env->sim.faults().add(Update, CSimFault::closeAfterBytes(20)));
    data.add(QStringLiteral("Mine"), local(day, QTime(21, 0)));
    QVERIFY(pass(data));
    QCOMPARE(data.failedDays().value(day), 1);
    QCOMPARE(serverShows(), QStringList {"2024-06-12T19:00:00 Mine"});
    // The adapter came back on a new connection as the monitoring user, and
    // the simulator keeps bob's session of the old one: logged in again as
    // the other administrator (this test runs last).
    QCOMPARE(m_adapter->login(Carol, QString::fromStdString(CarolPassword)), 0);
    const std::size_t reads = m_env->sim.requestLog().count(Get);
    QVERIFY(pass(data));
    QCOMPARE(m_env->sim.requestLog().count(Get), reads + 1);
    QCOMPARE(asked.count(), 0);
    QCOMPARE(data.failedDays(), (QMap<QDate, int> {}));
    QVERIFY(!data.hasPendingWork());
    QCOMPARE(serverShows(), QStringList {"2024-06-12T19:00:00 Mine"});
}

PENDREL_TEST_MAIN(TestRoadSchedulerData)
#include "tst_roadschedulerdata.moc"
