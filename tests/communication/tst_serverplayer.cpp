/*
 * Drives the player of a simulated server through CWebServiceProxy and compares what the adapter
 * reports with the state the simulator holds. init opens an operator session and loads one
 * two-reel composition; each test then issues commands, moves the simulated clock and reads the
 * result. playerState() is the central step: it refills the shared m_status, so the checks on
 * m_status that follow a playerState() call see that fresh answer. Commands that take time finish
 * only when advance() moves the clock, which makes the order of command, advance and read part of
 * each test.
 */
#include "AdapterTestServer.h"
#include "CDateTime.h"
#include "CMainStatus.h"
#include "CPlayerRecoveryInformation.h"
#include "CPlayerStatus.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

// The main status and the player through the adapter, against the
// simulator's state: a walk through the player's states, recovery, modes,
// encrypted selections, text in UTF-8 and the projector's time-zone offset.

namespace {

// The codes are held as unsigned values while the adapter returns int, so the comparisons below
// cast them. QCOMPARE needs both sides to have the same type.
const unsigned int WrongState = CSimResultCodes::value(SimResult::WrongState);
const unsigned int InvalidArgument = CSimResultCodes::value(SimResult::InvalidArgument);
const unsigned int KeyMissing = CSimResultCodes::value(SimResult::KeyMissing);
const unsigned int NotAllowedForRole = CSimResultCodes::value(SimResult::NotAllowedForRole);

const QString FeatureId = QStringLiteral("urn:uuid:feature-1");
// The title mixes Latin-1 letters with characters outside Latin-1, so a conversion through the
// wrong encoding changes it and the comparisons fail.
const QString FeatureTitle = QStringLiteral("Fête à Zürich – 東京");
constexpr std::int64_t ReelMs = 60000;

// Two reels of 60000 ms make a composition of 120000 ms. The position checks rest on that: 65000
// lies in the second reel and 120001 is past the end.
CSimPlayable feature()
{
    CSimPlayable item;
    item.id = FeatureId.toStdString();
    item.type = ns1__ItemType__CPL;
    item.title = FeatureTitle.toStdString();
    item.clips = {{"reel-1", "Reel 1", ReelMs, "24 1"}, {"reel-2", "Reel 2", ReelMs, "24 1"}};
    return item;
}

// An encrypted composition whose one key is valid from `from` to `to`
// (seconds from the simulator's start time).
CSimPlayable encrypted(const std::string &id, std::int64_t from, std::int64_t to)
{
    CSimPlayable item = feature();
    // Only the id and the encryption differ from feature(); title and reels stay the same. The id
    // must be unlike FeatureId, which init has already added to the player.
    item.id = id;
    item.encrypted = true;
    CSimKeyWindow key;
    // The start time is in milliseconds and key times are in seconds, hence the division. With
    // from = -3600 the window opened one hour before the simulator's start.
    key.notValidBefore = CSimClock::DefaultStartMs / 1000 + from;
    key.notValidAfter = CSimClock::DefaultStartMs / 1000 + to;
    key.matchingCertificateKind = "vendor_specific_kind";
    item.keys = {key};
    return item;
}

} // namespace

class TestServerPlayer : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the class, so the password file written here has to last through all tests. A
    // test that removes it must write it again.
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    void init()
    {
        // The offset is static in CDateTime and outlives a session. Without the reset, a test
        // would start with the offset left by the one before it.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(0);
        QVERIFY(m_session.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
        // Both pointers are borrowed from the session, which owns the objects. They are fetched
        // again after each open and must not be used once cleanup has closed it.
        m_env = m_session.env.get();
        m_adapter = m_session.adapter.get();
        m_env->sim.state().access([](CSimStateData &data) { data.player.addPlayable(feature()); });
    }

    void cleanup()
    {
        m_session.close();
    }

    // Each step reads back, through the adapter, the state the simulator holds.
    void walkThroughThePlayerStates()
    {
        QCOMPARE(m_adapter->selectItemOnPlayer(FeatureId, ItemType::CPL), 0);
        QCOMPARE(playerState(), PlayerState::SelectionInProgress);
        // No real time passes: the selection stays in progress until the simulated clock has moved
        // by the full delay.
        advance(CSimPlayer::SelectionDelayMs);
        QCOMPARE(playerState(), PlayerState::Stopped);
        QCOMPARE(m_status.getSelectionId(), FeatureId);
        QCOMPARE(m_status.getTitle(), FeatureTitle);
        QCOMPARE(m_status.getSelectionType(), ItemType::CPL);
        QCOMPARE(m_status.getDurationInMilliseconds(), quint64(2 * ReelMs));

        QCOMPARE(m_adapter->play(), 0);
        QCOMPARE(playerState(), PlayerState::PreparingToPlay);
        // One step covers the whole preparation and ten seconds of playing. The position counts
        // from the end of the preparation, so it reads 10000 without the delay.
        advance(CSimPlayer::PrepareToPlayDelayMs + 10000);
        QCOMPARE(playerState(), PlayerState::Playing);
        QCOMPARE(m_status.getCurrentPositionInMilliseconds(), quint64(10000));
        QCOMPARE(m_status.getCurrentClipTitle(), QStringLiteral("Reel 1"));
        QCOMPARE(m_status.getNextStepTitle(), QStringLiteral("Reel 2"));

        QCOMPARE(m_adapter->pause(), 0);
        // Time spent paused does not count: after 5 s the position is still 10000, and the 2 s
        // after resume bring it to 12000.
        advance(5000);
        QCOMPARE(playerState(), PlayerState::Paused);
        QCOMPARE(m_status.getCurrentPositionInMilliseconds(), quint64(10000));

        QCOMPARE(m_adapter->resume(), 0);
        advance(2000);
        QCOMPARE(playerState(), PlayerState::Playing);
        QCOMPARE(m_status.getCurrentPositionInMilliseconds(), quint64(12000));

        // 65000 ms is 5 s into the second reel, so the clip index, counted from zero, becomes 1.
        // The player keeps playing across the jump.
        QCOMPARE(m_adapter->changePosition(ReelMs + 5000), 0);
        QCOMPARE(playerState(), PlayerState::Playing);
        QCOMPARE(m_status.getCurrentPositionInMilliseconds(), quint64(ReelMs + 5000));
        QCOMPARE(m_status.getCurrentClipIndex(), 1u);
        // The composition ends at 120000 ms; one millisecond more is refused with the server's
        // code.
        QCOMPARE(m_adapter->changePosition(2 * ReelMs + 1), int(InvalidArgument));

        // The main status describes the same player in a record of its own. The clock has not been
        // advanced since the jump, so the position must match exactly.
        CMainStatus main;
        QCOMPARE(m_adapter->getMainStatus(&main), 0);
        QCOMPARE(main.getPlayerState(), PlayerState::Playing);
        QCOMPARE(main.getPlayerContentTitleText(), FeatureTitle);
        QCOMPARE(main.getPlayerCurrentPositionInMilliseconds(), quint64(ReelMs + 5000));
        QCOMPARE(main.getPlayerContentDurationInMilliseconds(), quint64(2 * ReelMs));

        // A playing selection cannot be cleared. It has to be stopped first, which also takes the
        // position back to 0.
        QCOMPARE(m_adapter->clearItemOnPlayer(), int(WrongState));
        QCOMPARE(m_adapter->stop(), 0);
        QCOMPARE(playerState(), PlayerState::Stopped);
        QCOMPARE(m_status.getCurrentPositionInMilliseconds(), quint64(0));

        QCOMPARE(m_adapter->clearItemOnPlayer(), 0);
        QCOMPARE(playerState(), PlayerState::Cleared);
        QCOMPARE(m_status.getSelectionId(), QString());
        QCOMPARE(m_adapter->play(), int(WrongState));
    }

    // A crashed player offers its selection and position back.
    void recoveryAfterACrash()
    {
        // startPlaying() ends at position 0, so the 7 s that follow are exactly the position the
        // recovery should offer.
        QVERIFY(startPlaying());
        advance(7000);
        m_env->sim.state().access([&](CSimStateData &data) { data.player.crash(m_env->sim.clock().nowMs()); });
        QCOMPARE(playerState(), PlayerState::RecoveryPending);

        CPlayerRecoveryInformation recovery;
        QCOMPARE(m_adapter->getPlayerRecoveryInformation(&recovery), 0);
        QCOMPARE(recovery.getSelectionId(), FeatureId);
        QCOMPARE(recovery.getTitle(), FeatureTitle);
        QCOMPARE(recovery.getSelectionType(), ItemType::CPL);
        QCOMPARE(recovery.getCurrentPositionInMilliseconds(), qint64(7000));
        QCOMPARE(recovery.getDurationInMilliseconds(), qint64(2 * ReelMs));

        QCOMPARE(m_adapter->recover(), 0);
        QCOMPARE(playerState(), PlayerState::RecoveryInProgress);
        // Recovery ends in Stopped, not Playing, yet keeps the position at 7000, whereas an
        // ordinary stop sets it to 0.
        advance(CSimPlayer::RecoveryDelayMs);
        QCOMPARE(playerState(), PlayerState::Stopped);
        QCOMPARE(m_status.getSelectionId(), FeatureId);
        QCOMPARE(m_status.getCurrentPositionInMilliseconds(), quint64(7000));
        // Nothing is left to recover after the first success, so a second attempt is refused.
        QCOMPARE(m_adapter->recover(), int(WrongState));
    }

    // In manual repeat mode the selection starts again at its end; the mode
    // travels as ChangeMode2 on this interface version.
    void manualRepeatPlaysAgain()
    {
        QCOMPARE(m_adapter->changeMode(PlayerMode::ManualRepeat), 0);
        QCOMPARE(m_env->sim.requestLog().count("ChangeMode2"), std::size_t(1));
        QVERIFY(startPlaying());
        // The composition lasts 120000 ms and the clock moves 123000 ms, so the second run stands
        // at 3000.
        advance(2 * ReelMs + 3000);
        QCOMPARE(playerState(), PlayerState::Playing);
        QCOMPARE(m_status.getCurrentPositionInMilliseconds(), quint64(3000));
        QCOMPARE(m_status.getMode(), PlayerMode::ManualRepeat);
    }

    // The server's refusal reaches the caller, for a mode change too.
    void refusalsReturnTheServersCode()
    {
        QCOMPARE(m_adapter->logout(), 0); // back to the monitoring user
        QCOMPARE(m_adapter->changeMode(PlayerMode::Scheduled), int(NotAllowedForRole));
        // The item is one that init has loaded, so the refusal comes from the role and not from an
        // unknown id. The status can still be read as this user and shows that nothing was
        // selected.
        QCOMPARE(m_adapter->selectItemOnPlayer(FeatureId, ItemType::CPL), int(NotAllowedForRole));
        QCOMPARE(playerState(), PlayerState::Cleared);
    }

    // An encrypted composition needs a key valid now; the selection's key
    // windows arrive shifted by the projector's offset, with their kind as
    // the server names it.
    void encryptedSelectionNeedsAValidKey()
    {
        m_env->sim.state().access([](CSimStateData &data) {
            // The first key opens only a day after the start, the second has been open for an
            // hour. They are otherwise alike, so the window alone decides which selection
            // succeeds.
            data.player.addPlayable(encrypted("enc-future", 86400, 2 * 86400));
            data.player.addPlayable(encrypted("enc-now", -3600, 86400));
            data.mainStatus.timeZoneOffsetInMinutes = 120;
        });
        QCOMPARE(m_adapter->selectItemOnPlayer(QStringLiteral("enc-future"), ItemType::CPL), int(KeyMissing));
        QCOMPARE(playerState(), PlayerState::Cleared);

        CMainStatus main;
        // This call brings the 120 minutes into CDateTime. It must come before the player status
        // is read, since init left the offset at 0 and the windows are shifted by the stored
        // value.
        QCOMPARE(m_adapter->getMainStatus(&main), 0);
        QCOMPARE(m_adapter->selectItemOnPlayer(QStringLiteral("enc-now"), ItemType::CPL), 0);
        QCOMPARE(playerState(), PlayerState::SelectionInProgress);
        QVERIFY(m_status.getSelectionHasEncryptedClips());
        const QVector<TimeWindow> windows = m_status.getTimeWindows();
        QCOMPARE(windows.size(), 1);
        const qint32 start = qint32(CSimClock::DefaultStartMs / 1000);
        // 120 minutes are 7200 s, so a key that opened at start - 3600 is reported as start +
        // 3600.
        QCOMPARE(windows[0].notValidBefore, start - 3600 + 7200);
        QCOMPARE(windows[0].notValidAfter, start + 86400 + 7200);
        QCOMPARE(windows[0].matchingCertificateKind, QStringLiteral("vendor_specific_kind"));
    }

    // The offset of every main status reaches CDateTime and shifts the next
    // schedule start in the same call; the server's clock is not shifted.
    void timeZoneOffsetReachesCDateTime_data()
    {
        QTest::addColumn<int>("minutes");
        // In seconds the rows give -3600, 19800 and 0, which covers a negative offset and one that
        // is not a whole hour.
        QTest::newRow("west") << -60;
        QTest::newRow("east") << 330;
        QTest::newRow("UTC") << 0;
    }

    void timeZoneOffsetReachesCDateTime()
    {
        QFETCH(int, minutes);
        const std::int64_t nextShow = CSimClock::DefaultStartMs / 1000 + 7200;
        m_env->sim.state().access([&](CSimStateData &data) {
            data.mainStatus.timeZoneOffsetInMinutes = minutes;
            data.mainStatus.nextScheduleStartTime = nextShow;
            data.mainStatus.nextScheduleTitle = "Séance de 20 h";
        });
        // A value that no row produces. Without it the UTC row would pass even if the adapter
        // never stored the offset, because init has already set 0.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(12345);
        CMainStatus main;
        QCOMPARE(m_adapter->getMainStatus(&main), 0);

        QCOMPARE(CDateTime::getProjectorTimeZoneOffsetInSeconds(), qint64(minutes) * 60);
        QCOMPARE(main.getTimeZoneOffsetInMinutes(), minutes);
        // With 330 minutes the show at start + 7200 is reported as start + 27000.
        QCOMPARE(main.getNextScheduleStartTime(), nextShow + qint64(minutes) * 60);
        QCOMPARE(main.getNextScheduleContentTitleText(), QStringLiteral("Séance de 20 h"));
        QCOMPARE(main.getLocalTime(), qint64(CSimClock::DefaultStartMs / 1000));
    }

    // The main status as the simulator computes it: texts in UTF-8, the
    // current user, and last-change times that move with every change.
    void mainStatusFollowsTheServersState()
    {
        m_env->sim.state().access([](CSimStateData &data) {
            data.mainStatus.auditoriumName = "Salle Étoile – 東京";
            data.mainStatus.currentIngestJob.state = ns1__IngestJobState__Running;
            data.mainStatus.currentIngestJob.title = "Überführung";
            data.mainStatus.isImmersiveSoundConfigured = true;
        });
        CMainStatus main;
        QCOMPARE(m_adapter->getMainStatus(&main), 0);
        QCOMPARE(main.getAuditoriumName(), QStringLiteral("Salle Étoile – 東京"));
        QCOMPARE(main.getCurrentIngestJobState(), IngestJobState::Running);
        QCOMPARE(main.getCurrentIngestJobTitle(), QStringLiteral("Überführung"));
        QVERIFY(main.getIsImmersiveSoundConfigured());
        QCOMPARE(main.getCurrentUser().getName(), QStringLiteral("alice"));
        QCOMPARE(main.getCurrentUser().getRole(), UserRoles::Projectionist);

        // The times are copied out because the same record is filled again below. The selection
        // should move the first and the logout the second, and the test does not advance the clock
        // in between.
        const qint32 playerChange = main.getPlayerLastChangeTime();
        const qint32 userChange = main.getUserListLastChangeTime();
        QCOMPARE(m_adapter->selectItemOnPlayer(FeatureId, ItemType::CPL), 0);
        QCOMPARE(m_adapter->logout(), 0);
        QCOMPARE(m_adapter->getMainStatus(&main), 0);
        QVERIFY(main.getPlayerLastChangeTime() != playerChange);
        QVERIFY(main.getUserListLastChangeTime() != userChange);
        QCOMPARE(main.getCurrentUser().getName(), QStringLiteral("Monitor"));
    }

    // Request texts go out in UTF-8 too: an id outside Latin-1 selects its item.
    void requestTextIsUtf8()
    {
        CSimPlayable item = feature();
        item.id = "cpl-東京-ü";
        m_env->sim.state().access([&](CSimStateData &data) { data.player.addPlayable(item); });
        QCOMPARE(m_adapter->selectItemOnPlayer(QStringLiteral("cpl-東京-ü"), ItemType::CPL), 0);
        QCOMPARE(playerState(), PlayerState::SelectionInProgress);
        QCOMPARE(m_status.getSelectionId(), QStringLiteral("cpl-東京-ü"));
    }

    // Nobody logged in: the main status carries no user, and the record
    // gets a default one.
    void mainStatusWithoutUser()
    {
        // The file is removed before the adapter is created, so that it has no monitoring login.
        // It is written back before the first check, because a failing QCOMPARE leaves the
        // function at once and later tests need the file.
        QFile::remove(AdapterTestServer::monitorPasswordFile());
        AdapterTestServer env;
        auto adapter = env.adapter();
        AdapterTestServer::writeMonitorPasswordFile();
        CMainStatus main;
        CUserInfo someone;
        someone.setName(QStringLiteral("someone"));
        // A user is filled in beforehand to show that an answer without one overwrites the old
        // entry rather than leaving it.
        main.setCurrentUser(someone);
        QCOMPARE(adapter->getMainStatus(&main), 0);
        QCOMPARE(main.getCurrentUser().getName(), QString());
    }

private:
    // Fetches the player status into m_status and checks it against the simulator's own state.
    // PreparingToClear serves as the failure mark, for a failed call as well as for a mismatch; no
    // test here expects that state, so the caller's comparison fails.
    PlayerState playerState()
    {
        // Starting from an empty record keeps values of an earlier answer from satisfying a later
        // check.
        m_status = CPlayerStatus();
        if (m_adapter->getPlayerStatus(&m_status) != 0)
            return PlayerState::PreparingToClear;
        const ns1__PlayerState held = m_env->sim.state().access([](CSimStateData &data) { return data.player.state(); });
        if (CWebServiceProxy::interpretPlayerState(held) != m_status.getState())
            return PlayerState::PreparingToClear;
        return m_status.getState();
    }

    void advance(std::int64_t milliseconds) { m_env->sim.clock().advance(milliseconds); }

    // Selects the feature and moves the clock by exactly the two delays, so on success the player
    // is at position 0. It returns false at the first step that fails, and callers have to check
    // that with QVERIFY.
    bool startPlaying()
    {
        if (m_adapter->selectItemOnPlayer(FeatureId, ItemType::CPL) != 0)
            return false;
        advance(CSimPlayer::SelectionDelayMs);
        if (m_adapter->play() != 0)
            return false;
        advance(CSimPlayer::PrepareToPlayDelayMs);
        return playerState() == PlayerState::Playing;
    }

    OperatorSession m_session;
    AdapterTestServer *m_env = nullptr;
    CWebServiceProxy *m_adapter = nullptr;
    // Holds the answer of the latest playerState() call. Call that again after any command or
    // advance before reading it.
    CPlayerStatus m_status;
};

PENDREL_TEST_MAIN(TestServerPlayer)
#include "tst_serverplayer.moc"
