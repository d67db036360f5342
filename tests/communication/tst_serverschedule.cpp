#include "AdapterTestServer.h"
#include "CMainStatus.h"
#include "CScheduledShowsInformation.h"
#include "CSimCannedBody.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"

// The schedule against the simulator: the range sent in the server's time
// base, documents both ways under different local time zones, the covered
// range replaced, and an unreadable answer that must not end in a save that
// wipes the server's shows.

namespace {

const qint64 Day = 1704067200; // 2024-01-01T00:00:00Z, the simulator's start
const qint32 Offset = 3600; // the projector one hour ahead of UTC

CScheduledShowInfo entry(const QString &title, quint32 start, quint32 duration)
{
    CScheduledShowInfo show;
    show.setShowTitle(title);
    show.setDescription(QStringLiteral("  %1 \n").arg(title));
    show.setShowStartTime(start);
    show.setDurationInSeconds(duration);
    return show;
}

CSimScheduledShow serverShow(const std::string &title, std::int64_t startUtc)
{
    CSimScheduledShow show;
    show.showTitle = title;
    show.startSeconds = startUtc;
    show.durationInSeconds = 5400;
    return show;
}

// The server's shows as (UTC start, title).
std::vector<std::pair<std::int64_t, std::string>> serverShows(OperatorSession &session)
{
    return session.env->sim.state().access([](const CSimStateData &data) {
        std::vector<std::pair<std::int64_t, std::string>> shows;
        for (const CSimScheduledShow &show :
            data.schedule.within(0, std::numeric_limits<std::int64_t>::max()))
            shows.emplace_back(show.startSeconds, show.showTitle);
        return shows;
    });
}

} // namespace

class TestServerSchedule : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        AdapterTestServer::writeMonitorPasswordFile();
        QVERIFY(m_session.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
    }

    void cleanup() { m_session.close(); }

    void rangeIsSentInTheServerTimeBase_data()
    {
        QTest::addColumn<ScheduleSeconds>("from");
        QTest::addColumn<ScheduleSeconds>("to");
        QTest::addColumn<ScheduleSeconds>("offset");
        QTest::addColumn<QByteArray>("startDate");
        QTest::addColumn<QByteArray>("endDate");
        QTest::newRow("1970") << ScheduleSeconds(7200) << ScheduleSeconds(10800) << ScheduleSeconds(3600)
                              << QByteArray("1970-01-01T01:00:00Z") << QByteArray("1970-01-01T02:00:00Z");
        QTest::newRow("after 2038") << Q_INT64_C(2214176400) << Q_INT64_C(2214262799) << ScheduleSeconds(3600)
                                    << QByteArray("2040-03-01T00:00:00Z")
                                    << QByteArray("2040-03-01T23:59:59Z");
        QTest::newRow("after 2106") << Q_INT64_C(4417970400) << Q_INT64_C(4418056799)
                                    << ScheduleSeconds(-7200) << QByteArray("2110-01-01T00:00:00Z")
                                    << QByteArray("2110-01-01T23:59:59Z");
    }

    // The range goes out minus the offset: 7200..10800 with 3600 asks for
    // 3600..7200; bounds beyond 32 bits go out whole.
    void rangeIsSentInTheServerTimeBase()
    {
        QFETCH(ScheduleSeconds, from);
        QFETCH(ScheduleSeconds, to);
        QFETCH(ScheduleSeconds, offset);
        QFETCH(QByteArray, startDate);
        QFETCH(QByteArray, endDate);
        CScheduledShowsInformation schedule;
        QCOMPARE(m_session.adapter->getSchedule(from, to, &schedule, offset), 0);
        const std::string body = m_session.env->sim.requestLog().entriesFor("GetSchedule").back().body;
        QVERIFY2(
            body.find("<ns1:startDate>" + startDate.toStdString() + "</ns1:startDate>") != std::string::npos,
            body.c_str());
        QVERIFY2(body.find("<ns1:endDate>" + endDate.toStdString() + "</ns1:endDate>") != std::string::npos,
            body.c_str());
    }

    void roundTripUnderTwoTimeZones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Paris") << QByteArray("Europe/Paris");
        QTest::newRow("New York") << QByteArray("America/New_York");
    }

    // Saved shows land in the server at their UTC start and read back at
    // the console's time, whatever the console's own zone; a title the
    // server does not hold comes back with its error.
    void roundTripUnderTwoTimeZones()
    {
        QFETCH(QByteArray, zone);
        PendrelTest::ScopedTimeZone timeZone(zone);
        m_session.env->sim.state().access([](CSimStateData &data) {
            CSimShow show;
            show.summary.id = "urn:uuid:5c1d0e7e-0000-4000-8000-000000000001";
            show.summary.title = "Evening show";
            data.content.putShow(show);
        });
        const quint32 from = quint32(Day + 86400);
        const quint32 to = from + 86400 - 1;
        CScheduledShowsInformation schedule;
        schedule.addShowToSchedule(entry(QStringLiteral("Evening show"), from + 20 * 3600, 5400));
        schedule.addShowToSchedule(entry(QStringLiteral("Matinée"), from + 14 * 3600, 6000));
        schedule.addShowToSchedule(entry(QStringLiteral("Outside"), to + 1, 60));
        QCOMPARE(m_session.adapter->updateSchedule(&schedule, qint32(from), qint32(to), Offset), 0);

        const std::vector<std::pair<std::int64_t, std::string>> expected
            = {{from + 14 * 3600 - Offset, "Matinée"}, {from + 20 * 3600 - Offset, "Evening show"}};
        QCOMPARE(serverShows(m_session), expected);

        CScheduledShowsInformation readBack;
        QCOMPARE(m_session.adapter->getSchedule(from, to, &readBack, Offset), 0);
        const QList<CScheduledShowInfo> shows = readBack.getAllShowsFromSchedule();
        QCOMPARE(shows.size(), 2);
        QCOMPARE(shows[0].getShowTitle(), QStringLiteral("Matinée"));
        QCOMPARE(shows[0].getShowStartTime(), from + 14 * 3600);
        QCOMPARE(shows[0].getDurationInSeconds(), 6000u);
        QCOMPARE(shows[0].getDescription(), QStringLiteral("  Matinée \n"));
        QCOMPARE(shows[0].getError(), CSimResultCodes::value(SimResult::UnknownId));
        QCOMPARE(shows[1].getShowTitle(), QStringLiteral("Evening show"));
        QCOMPARE(shows[1].getShowStartTime(), from + 20 * 3600);
        QCOMPARE(shows[1].getError(), 0u);
    }

    // The covered range is replaced as a whole; shows outside it stay.
    void updateReplacesOnlyTheCoveredRange()
    {
        m_session.env->sim.state().access([](CSimStateData &data) {
            data.schedule.add(serverShow("Before", Day + 1000));
            data.schedule.add(serverShow("Inside", Day + 5000));
            data.schedule.add(serverShow("After", Day + 9000));
        });
        CScheduledShowsInformation schedule;
        schedule.addShowToSchedule(entry(QStringLiteral("New"), quint32(Day + 4500), 60));
        QCOMPARE(m_session.adapter->updateSchedule(&schedule, qint32(Day + 4000), qint32(Day + 6000), 0), 0);
        const std::vector<std::pair<std::int64_t, std::string>> expected
            = {{Day + 1000, "Before"}, {Day + 4500, "New"}, {Day + 9000, "After"}};
        QCOMPARE(serverShows(m_session), expected);
    }

    // An answer whose document cannot be read: 1, the schedule as it was,
    // and saving that schedule again keeps the server's shows.
    void unreadableAnswerKeepsTheScheduleAndTheServerShows()
    {
        m_session.env->sim.state().access([](CSimStateData &data) {
            data.schedule.add(serverShow("First", Day + 3600));
            data.schedule.add(serverShow("Second", Day + 7200));
        });
        const quint32 from = quint32(Day);
        const quint32 to = quint32(Day + 86399);
        CScheduledShowsInformation schedule;
        QCOMPARE(m_session.adapter->getSchedule(from, to, &schedule, 0), 0);
        QCOMPARE(schedule.getAllShowsFromSchedule().size(), 2);

        const std::string broken = CSimCannedBody::response("GetSchedule",
            CSimCannedBody::resultElement("GetSchedule", 0)
                + CSimCannedBody::element("data", "&lt;SmsSchedule&gt;&lt;ScheduledShows&gt;"));
        m_session.env->sim.faults().add("GetSchedule", CSimFault::rawBody(broken));
        QCOMPARE(m_session.adapter->getSchedule(from, to, &schedule, 0), 1);
        QCOMPARE(schedule.getAllShowsFromSchedule().size(), 2);

        QCOMPARE(m_session.adapter->updateSchedule(&schedule, qint32(from), qint32(to), 0), 0);
        const std::vector<std::pair<std::int64_t, std::string>> expected
            = {{Day + 3600, "First"}, {Day + 7200, "Second"}};
        QCOMPARE(serverShows(m_session), expected);
    }

    // A refused request reads nothing; a document of another kind is not
    // a schedule.
    void refusedOrForeignAnswersReadNothing()
    {
        CScheduledShowsInformation schedule;
        m_session.env->sim.faults().add(
            "GetSchedule", CSimFault::result(CSimResultCodes::value(SimResult::WrongState)));
        QCOMPARE(m_session.adapter->getSchedule(0, 100, &schedule, 0), int(SimResult::WrongState));
        const std::string foreign = CSimCannedBody::response("GetSchedule",
            CSimCannedBody::resultElement("GetSchedule", 0)
                + CSimCannedBody::element("data", "&lt;ShowPlaylist/&gt;"));
        m_session.env->sim.faults().add("GetSchedule", CSimFault::rawBody(foreign));
        QCOMPARE(m_session.adapter->getSchedule(0, 100, &schedule, 0), 1);
        QVERIFY(schedule.getAllShowsFromSchedule().isEmpty());
    }

    // The next show of the schedule shows in the main status, in projector
    // time.
    void nextShowReachesTheMainStatus()
    {
        m_session.env->sim.state().access([](CSimStateData &data) {
            data.mainStatus.timeZoneOffsetInMinutes = 60;
            data.schedule.add(serverShow("Past", Day - 3600));
            data.schedule.add(serverShow("Next", Day + 600));
        });
        CMainStatus status;
        QCOMPARE(m_session.adapter->getMainStatus(&status), 0);
        QCOMPARE(status.getNextScheduleContentTitleText(), QStringLiteral("Next"));
        QCOMPARE(status.getNextScheduleStartTime(), Day + 600 + 3600);
    }

private:
    OperatorSession m_session;
};

PENDREL_TEST_MAIN(TestServerSchedule)
#include "tst_serverschedule.moc"
