// The player page against the simulator: the controls of each server state
// and mode, what is loaded and its timeline, errors and notices, and the
// polling of the player status.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCredentialManager.h"
#include "CCustomButtonAnimation.h"
#include "CMainWindow.h"
#include "CPlayerPlayListWidget.h"
#include "CPlayerProgressBar.h"
#include "CPlayerState.h"
#include "CPlayerWidget.h"
#include "CSimSeedLoader.h"
#include "CSimulator.h"
#include "CSimFault.h"
#include "CSimPlayer.h"
#include "CSimResultCodes.h"
#include "ModalAnswerer.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"
#include "PlayerStatusPolling.h"
#include "TextContrast.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimerEvent>

using PendrelTest::ConsoleHarness;
using namespace smsConstants;

namespace {

// Counts the style changes a widget hears (a new style sheet, a repolish).
struct StyleChanges : QObject
{
    // The filter has no parent and is meant to live on the stack next to the check. Qt drops a
    // destroyed filter from the widget it watched, so the widget outlives it without harm.
    explicit StyleChanges(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // QEvent::StyleChange is what Qt sends a widget after a new style sheet or a repolish. The
        // filter returns false, so the widget still handles the event and its look is the same
        // with or without the counter.
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
    int count = 0;
};
// The order here is the order of the words in enabledTransport(), and the expected strings of the
// tests are written in it. Moving a name means rewriting each of those strings.
const char *const Transport[] = {"m_playButton", "m_pauseButton", "m_stopButton", "m_clearButton"};

// The seed's playlist refers to both compositions by these ids, and tests pass the same constants
// to load(). One test even tells the items apart by comparing the pointers, so pass the constants
// and not copies of their text.
const char *const AdId = "0b1c2d3e-0000-4000-8000-000000000001";
const char *const FeatureId = "0b1c2d3e-0000-4000-8000-000000000002";
const char *const ShowId = "0b1c2d3e-0000-4000-8000-000000000010";
// Long on purpose: the name label cuts its text to 350 pixels, and aLoadedShowShowsItsClipsAndCues
// checks that the cut really happens. A short title would make that check fail.
const char *const ShowTitle = "Evening programme with an advertisement block, a feature and a cue that "
                              "dims the lights thirty seconds into the feature";

// A show of a 90 s advertisement and a 200 s feature with a cue 30 s into
// the feature, and its two compositions.
QByteArray contentSeed()
{
    // Filled in two rounds: a three-string arg() takes %1 to %3, then each numeric arg() takes the
    // lowest place left, %4 and then %5. The frame counts below follow from the edit rate of 24:
    // 90 s x 24 = 2160 and 200 s x 24 = 4800.
    const QString composition = QStringLiteral(
        R"({"id": "%1", "title": "%2", "contentKind": "%3", "durationInMilliseconds": %4,
            "durationInFrames": %5, "editRateNumerator": 24, "editRateDenominator": 1})");
    // The XML uses single quotes for its attributes and is joined without line breaks, because it
    // is put as it stands into a JSON string below. A double quote or a raw line break in it would
    // end or spoil that string. The cue offset counts from the start of its own clip, so 30000
    // lies at 90 + 30 = 120 s of the show.
    const QString playlist = QStringLiteral(
        "<?xml version='1.0'?><ShowPlaylist version='1.0'><Id>%1</Id><ContentTitleText>%2</ContentTitleText>"
        "<ClipList><Clip><Type>CPL</Type><Id>%3</Id><ContentTitleText>Fizz Cola</ContentTitleText>"
        "<DurationInMilliseconds>90000</DurationInMilliseconds><ContentKind>Advertisement</ContentKind><CueList/>"
        "</Clip><Clip><Type>CPL</Type><Id>%4</Id><ContentTitleText>The Lighthouse</ContentTitleText>"
        "<DurationInMilliseconds>200000</DurationInMilliseconds><ContentKind>Feature</ContentKind><CueList><Cue>"
        "<Name>Lights off</Name><OffsetInMilliseconds>30000</OffsetInMilliseconds><Icon>lights-off</Icon></Cue>"
        "</CueList></Clip></ClipList></ShowPlaylist>")
                                 .arg(ShowId, ShowTitle, AdId, FeatureId);
    // The show is described by its playlist text alone; its title, clips and cues come from that
    // XML. The two compositions are listed as well, so that the ids the playlist names exist in
    // the content.
    const QString content =
        QStringLiteral(R"({"content": {"compositions": [%1, %2], "shows": [{"playlist": "%3"}]}})")
            .arg(composition.arg(AdId, "Fizz Cola", "advertisement").arg(90000).arg(2160),
                 composition.arg(FeatureId, "The Lighthouse", "feature").arg(200000).arg(4800), playlist);
    return content.toUtf8();
}

// A picture of the program drawn once at the size given, its proportions
// kept, in the middle of an area of that size.
QImage pictureAt(const QString &path, const QSize &size)
{
    // The size is read and the scaled size set before read(), so the reader delivers the picture
    // at its final size instead of it being stretched afterwards. A 100 x 50 picture for a 60 x 60
    // area becomes 60 x 30 and is drawn at 0, 15.
    QImageReader reader(path);
    QSize scaled = reader.size();
    scaled.scale(size, Qt::KeepAspectRatio);
    reader.setScaledSize(scaled);
    QImage area(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The transparent fill makes the margins around the
    // picture show what lies beneath when the result is painted over a face.
    area.fill(Qt::transparent);
    QPainter painter(&area);
    painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, reader.read());
    return area;
}

// The share of the pixels of a round button's face, `inset` pixels inside
// its edge, in which two pictures of it differ visibly.
double faceDifference(const QImage &first, const QImage &second, int inset)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    // Pictures that cannot be compared pixel for pixel count as wholly different, so a button
    // drawn at another size fails a check for likeness at once.
    if (a.size() != b.size() || a.isNull())
        return 1;
    // The circle is measured from the shorter side. For a 40 x 40 button and an inset of 2 the
    // radius is 18: the pixel at 2, 20 has its centre 17.5 away and counts, the one at 1, 20 is
    // 18.5 away and does not.
    const double radius = std::min(a.width(), a.height()) / 2.0 - inset;
    QImage faceA(a.size(), QImage::Format_ARGB32);
    QImage faceB(a.size(), QImage::Format_ARGB32);
    // Both copies start white and receive only the pixels inside the circle. Everything outside is
    // therefore equal in both, and the corners and the smoothed edge add nothing to the
    // difference.
    faceA.fill(Qt::white);
    faceB.fill(Qt::white);
    int inside = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (std::hypot(x + 0.5 - a.width() / 2.0, y + 0.5 - a.height() / 2.0) <= radius) {
                faceA.setPixel(x, y, a.pixel(x, y));
                faceB.setPixel(x, y, b.pixel(x, y));
                ++inside;
            }
        }
    }
    // The compared share is of the whole rectangle, so it is turned back into a number of pixels
    // and divided by those inside the circle. Of 1600 pixels, 1% is 16, which is about 1.6% of a
    // face of some 1020. The lower bound of 1 avoids a division by zero when the inset leaves no
    // face.
    return PendrelTest::visibleDifference(faceA, faceB) * a.width() * a.height() / std::max(inside, 1);
}
} // namespace

// One console and one login serve every test here, and Qt runs the slots in the order they are
// declared. Each test therefore puts the player into the state it needs before it checks, and
// those that alter playables, errors or limits put them back. The last two take away the user's
// rights and then the session, so a new test belongs before them.
class TestConsolePlayer : public QObject
{
    Q_OBJECT

    CPlayerWidget *page() const
    {
        // The cast gives null when the page under this index is of another class. initTestCase
        // checks it once, and the helpers below use the pointer without asking again.
        return qobject_cast<CPlayerWidget *>(m_console->pages()->page(player_widget_index));
    }

    // The enabled transport buttons, as "play pause stop clear" flags.
    QString enabledTransport() const
    {
        // Four words in the order of Transport: an enabled button gives its name without the
        // leading "m_", a disabled or absent one gives "-". A stopped player in manual mode reads
        // "playButton - - clearButton".
        QStringList enabled;
        for (const char *name : Transport) {
            auto *button = page()->findChild<QPushButton *>(QLatin1String(name));
            enabled << (button && button->isEnabled() ? QString::fromLatin1(name + 2) : QStringLiteral("-"));
        }
        return enabled.join(QLatin1Char(' '));
    }

    // Looks through all levels below the page by object name and gives null when the name or the
    // type does not match. Callers use the result directly, so a renamed child shows as a crash of
    // the test rather than a failed comparison.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return page()->findChild<T *>(QLatin1String(name));
    }

    CPlayerProgressBar *bar() const { return child<CPlayerProgressBar>("m_progressBar"); }
    QString stateText() const { return child<QLabel>("m_currentStatusLabel")->text(); }

    // Puts an item into the player, stopped at its start in manual mode.
    void load(const char *id)
    {
        // This changes the simulator only; the page learns of it with its next player status, so a
        // pollOnce() or a page change follows in the tests. The content is published again first,
        // which also puts back the playables that an earlier test replaced. A QVERIFY inside the
        // lambda leaves just the lambda: the test is marked failed but runs on.
        const std::int64_t now = m_console->sim().clock().nowMs();
        m_console->sim().state().access([&](CSimStateData &data) {
            data.content.publishTo(data.player);
            QVERIFY(data.player.seedSelection(id, false));
            data.player.force(ns1__PlayerState__Stopped, ns1__PlayerMode2__Manual, now);
        });
    }

    // A composition of one clip of 60 s that the player holds and the
    // content lists do not.
    static CSimPlayable oneClipComposition(const char *id, const char *title)
    {
        // Added straight to the player and not to the content, so the page can find it selected
        // while its own list of compositions lacks it. Its single clip bears the composition's id
        // and title, which gives a timeline of one band.
        CSimPlayable composition;
        composition.id = id;
        composition.type = ns1__ItemType__CPL;
        composition.title = title;
        composition.clips.push_back({id, composition.title, 60000});
        return composition;
    }

    // A picture of the window (800 x 600, the smallest screen) on the page.
    void grabPage(const QString &name)
    {
        // Texts set by the last status ask for a new layout that would otherwise wait for the
        // event loop. Activating it now keeps the picture from showing new texts in old places.
        page()->layout()->activate();
        QVERIFY(!m_console->grab(name).isEmpty());
    }

    // All the rings share one object name, so the search by name returns the three of them in the
    // order of the page's children. The tests expect that order to be play, pause, stop: "0/0/2"
    // means that the stop ring has status 2.
    QString rings() const
    {
        QStringList statuses;
        for (auto *ring : page()->findChildren<CCustomButtonAnimation *>(QStringLiteral("m_customButtonAnimation")))
            statuses << QString::number(ring->getButtonStatus());
        return statuses.join(QLatin1Char('/'));
    }

    // A transport button sits directly inside its ring, so the parent is the ring. Putting another
    // widget between the two would make the cast give null.
    CCustomButtonAnimation *ringOf(const char *buttonName) const
    {
        return qobject_cast<CCustomButtonAnimation *>(child<QPushButton>(buttonName)->parentWidget());
    }

    // The ring's confirmation driven from here: its own timer is stopped.
    void holdRing(CCustomButtonAnimation *ring)
    {
        // Called right after the click that arms the ring. Left running, the ring's own timer
        // would let the confirmation lapse after some real time, and a slow machine would give
        // another result than a fast one.
        if (auto *timer = ring->findChild<QTimer *>(QStringLiteral("m_animationTimer")))
            timer->stop();
    }

    // The slot is called by its name, so renaming it fails the test here and not at compile time.
    // Ten ticks use up a confirmation: the tests let five pass and find it still open, then
    // another five and find it gone.
    void ringTicks(CCustomButtonAnimation *ring, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            QVERIFY(QMetaObject::invokeMethod(ring, "slotWarningAnimationTimeout"));
    }

    // The first wait matters: an answer still on its way would carry the old values and could be
    // taken for the one with the change. After it, one poll and its answer bring the new values,
    // and processing the events lets queued slots show them.
    void setMainStatus(const std::function<void(CSimMainStatus &)> &change)
    {
        QVERIFY(m_console->waitForStatusAnswered());
        m_console->sim().state().access([&](CSimStateData &data) { change(data.mainStatus); });
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QCoreApplication::processEvents();
    }

private slots:
    // A failure here keeps Qt from running any test. The seed goes in before the login, so the
    // lists the console reads once it is logged in already hold the show and the two compositions.
    void initTestCase()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QString seedError;
        QVERIFY2(CSimSeedLoader::loadJson(contentSeed(), m_console->sim().state(), &seedError),
                 qPrintable(seedError));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(page());
        m_polling = std::make_unique<PlayerStatusPolling>(*m_console, page());
    }
    void cleanupTestCase() { m_console.reset(); }

    // Thirteen states in three modes give 39 rows. All the tables are indexed by the number of the
    // state, so an entry put in the wrong place shifts the expectations of every state after it.
    void eachStateArrangesTheControls_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("ringStatuses"); // Play/Pause/Stop
        QTest::addColumn<bool>("spinner");
        const char *texts[] = {"Cleared",
                               "Recovery pending",
                               "Recovery in progress...",
                               "Selection in progress...",
                               "Stopped",
                               "Playing",
                               "Paused",
                               "Positioning...",
                               "Preparing to play...",
                               "Preparing to stop...",
                               "Preparing to pause...",
                               "Preparing to resume...",
                               "Preparing to clear..."};
        // In manual mode: play pause stop clear.
        const char *manual[] = {"- - - -", "- - - -", "- - - -", "- - - clearButton", "playButton - - clearButton",
                                "- pauseButton stopButton -", "playButton - stopButton -", "- - - -", "- - - -",
                                "- - - -", "- - - -", "- - - -", "- - - -"};
        // A ring shows 1 while the server prepares the action and 2 once it is reached: "1/0/0"
        // for preparing to play (8), "2/0/0" for playing (5). Resuming (11) uses the play ring as
        // well. States that belong to none of the three leave all at 0.
        const char *ringStatuses[] = {"0/0/0", "0/0/0", "0/0/0", "0/0/0", "0/0/2", "2/0/0", "0/2/0",
                                      "0/0/0", "1/0/0", "0/0/1", "0/1/0", "1/0/0", "0/0/0"};
        // True wherever the server is still busy: recovering (2), selecting (3) and everything
        // from positioning (7) to clearing (12). The states that wait for the operator, and plain
        // playing, show no spinner.
        const bool spinners[] = {false, false, true, true, false, false, false, true, true, true, true, true, true};
        for (int mode : {0, 1, 3}) {
            for (int state = 0; state <= 12; ++state) {
                // The scheduler and the master leave the transport alone; it stays
                // as the cleared page left it.
                const QString transport = mode == 0 ? QString::fromLatin1(manual[state]) : QStringLiteral("- - - -");
                // The numbers in the row's name are the ones to look up in the tables: "mode 0
                // state 5" is playing in manual mode.
                QTest::addRow("mode %d state %d", mode, state)
                    << state << mode << QString::fromLatin1(texts[state]) << transport
                    << QString::fromLatin1(ringStatuses[state]) << spinners[state];
            }
        }
    }

    void eachStateArrangesTheControls()
    {
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, transport);
        QFETCH(QString, ringStatuses);
        QFETCH(bool, spinner);
        // The page is told that it is shown, which makes it ask for a status; the answer comes
        // later, so the text is waited for. Rows that follow one another have different texts, so
        // the wait cannot be met by what the row before left behind. Once the text is there, the
        // rest is compared without waiting.
        m_polling->force(state, mode);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        auto *label = page()->findChild<QLabel *>(QStringLiteral("m_currentStatusLabel"));
        QTRY_COMPARE(label->text(), text);
        QCOMPARE(page()->getPlayerMode(), PlayerMode(mode));
        QCOMPARE(enabledTransport(), transport);
        QCOMPARE(rings(), ringStatuses);
        // Visibility is asked relative to the page, so the check holds whether or not the page
        // itself is on the screen at that moment.
        QCOMPARE(page()->findChild<QLabel *>(QStringLiteral("m_currentStatusIconLabel"))->isVisibleTo(page()),
                 spinner);
        // Play and Pause share one place: Pause shows while playing.
        QCOMPARE(page()->findChild<QPushButton *>(QStringLiteral("m_pauseButton"))->isVisibleTo(page()),
                 state == 5);
    }

    void anUnknownStateChangesNothing()
    {
        // The page is first brought to a known state, so that "nothing changed" can be told from
        // "never set". 13 is one past the last state of the table above.
        m_polling->force(4, 0);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        QTRY_COMPARE(page()->slotGetPlayerState(), QStringLiteral("PlayerStopState"));
        const QString before = enabledTransport();
        page()->currentState()->resetPlayerState(page(), PlayerState(13));
        QCOMPARE(page()->slotGetPlayerState(), QStringLiteral("PlayerStopState"));
        QCOMPARE(enabledTransport(), before);
    }

    // The period depends on whether the page is shown: 3000 ms away from it, 500 ms on it. Showing
    // the page asks at once instead of waiting for the first tick, which is the one request
    // counted here.
    void pollingFollowsThePageAndWaitsForTheAnswer()
    {
        m_polling->force(0, 0);
        // Away to a page that refreshes no list: the content page's show
        // list answers would each ask for a player status as well.
        m_console->pages()->slotShowCurrentWidget(monitoring_widget_index);
        QVERIFY(m_console->waitForPage(monitoring_widget_index));
        QCOMPARE(page()->pollingPeriod(), 3000);
        const std::size_t before = m_console->requestCount("GetPlayerStatus");
        m_console->pages()->slotShowCurrentWidget(player_widget_index);
        QVERIFY(m_console->waitForPage(player_widget_index));
        QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 1));
        QCOMPARE(page()->pollingPeriod(), 500);

        // A held answer: ticks send nothing until it comes.
        QTRY_COMPARE(page()->statusRequestsOutstanding(), 0);
        QCOMPARE(m_console->requestCount("GetPlayerStatus"), before + 1);
        // The fault must be in place before the tick, since it acts on requests that arrive after
        // it. The first tick sends the request that is then held; the two after it find an answer
        // outstanding.
        m_console->sim().faults().add("GetPlayerStatus", CSimFault::hold());
        m_polling->tick();
        QVERIFY(m_console->waitForHeld("GetPlayerStatus"));
        m_polling->tick();
        m_polling->tick();
        // The held request enters the log once answered: nothing else left.
        QCOMPARE(m_console->requestCount("GetPlayerStatus"), before + 1);
        m_console->sim().faults().release("GetPlayerStatus");
        QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 2));
        // The next tick asks again once the held answer is shown.
        QTRY_COMPARE(page()->statusRequestsOutstanding(), 0);
        QCOMPARE(page()->findChild<QLabel *>(QStringLiteral("m_currentStatusLabel"))->text(),
                 QStringLiteral("Cleared"));
        m_polling->tick();
        QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 3));
    }

    void modeDecidesWhetherRecoveryTakesTheTransport()
    {
        // The scheduler and the master take the transport from the operator,
        // recovering or not.
        for (int mode : {3, 1}) {
            // Each round begins with the transport in the operator's hands. Without it, the
            // disabled buttons at the end could be left over from the round before and would prove
            // nothing about the mode.
            m_polling->force(4, 0);
            page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
            QTRY_COMPARE(stateText(), QStringLiteral("Stopped"));
            QCOMPARE(enabledTransport(), QStringLiteral("playButton - - clearButton"));
            m_polling->force(2, mode);
            m_polling->pollOnce();
            QCOMPARE(stateText(), QStringLiteral("Recovery in progress..."));
            QCOMPARE(enabledTransport(), QStringLiteral("- - - -"));
        }
    }

    void stopFollowsThePositionAndPauseTheItem()
    {
        load(ShowId);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        QTRY_COMPARE(stateText(), QStringLiteral("Stopped"));
        const std::int64_t now = m_console->sim().clock().nowMs();
        for (std::uint64_t position : {12000u, 0u}) {
            // The result code 0 means that the simulator took the position. At 12000 ms a stopped
            // item can still be stopped, which takes it back to its start; at 0 there is nothing
            // left to do and the button is disabled.
            m_console->sim().state().access(
                [&](CSimStateData &data) { QCOMPARE(int(data.player.changePosition(position, now)), 0); });
            m_polling->pollOnce();
            QCOMPARE(child<QPushButton>("m_stopButton")->isEnabled(), position != 0);
        }
        // Paused: a show cannot be repositioned, a composition can.
        for (const char *id : {ShowId, FeatureId}) {
            // The page first takes in the new item while it is stopped, and is then paused in a
            // second status. That way what it knows of the item's kind is settled before the
            // paused state decides on seeking.
            load(id);
            m_polling->pollOnce();
            m_polling->force(6, 0);
            m_polling->pollOnce();
            QCOMPARE(stateText(), QStringLiteral("Paused"));
            // Compares the pointers, which is enough because the loop's list holds these very
            // constants.
            const bool seekable = id == FeatureId;
            QCOMPARE(child<QPushButton>("m_btnTimeCode")->isEnabled(), seekable);
            QCOMPARE(bar()->isDragEnabled(), seekable);
        }
    }

    void aLoadedShowShowsItsClipsAndCues()
    {
        // The page asks for the selected show only when the item changes. Clearing it first makes
        // sure the show loaded below counts as new, whatever an earlier test had on the player.
        m_polling->force(0, 0);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        QTRY_COMPARE(stateText(), QStringLiteral("Cleared"));
        const std::size_t before = m_console->requestCount("GetSelectedShow");
        load(ShowId);
        m_polling->pollOnce();
        QVERIFY(m_console->waitForRequest("GetSelectedShow", before + 1));
        QTRY_COMPARE(bar()->segments().size(), 2);
        // The label holds the text already cut, so the expected value is cut by the same function
        // and width. The second comparison proves that the title was too long; without it, an
        // uncut title would satisfy the first.
        QCOMPARE(child<QLabel>("m_currentClipNameLabel")->text(),
                 CUtil::getElidedText(QString::fromLatin1(ShowTitle), 350));
        QVERIFY(child<QLabel>("m_currentClipNameLabel")->text() != QLatin1String(ShowTitle));
        // The timeline counts in seconds: 90 for the advertisement and 200 for the feature make
        // 290, and the second band starts where the first ends.
        QCOMPARE(bar()->maximum(), 290);
        QCOMPARE(bar()->segments().at(0).start, 0);
        QCOMPARE(bar()->segments().at(1).start, 90);
        // The cue 30 s into the second clip, after a first of 90 s.
        QCOMPARE(bar()->cueMarks(), QList<int>{120});
        auto *playlist = child<QPushButton>("m_playListButton");
        QVERIFY(playlist->isVisibleTo(page()));
        QVERIFY(!playlist->icon().isNull());

        // The bands start 4 pixels after each clip's start.
        bar()->resize(580, bar()->height() > 20 ? bar()->height() : 30);
        // A width of 580 for 290 s gives two pixels a second, so the positions are whole numbers.
        // The feature starts at 180 and `second` is 184. The samples are at 7 in the first band,
        // at 187 in the second, at 180 on the black tick and at 178 just left of it. The row ten
        // pixels above the bottom lies within the bands.
        const QImage picture = bar()->grab().toImage();
        const int y = picture.height() - 10;
        const int second = 580 * 90 / 290 + 4;
        QCOMPARE(picture.pixelColor(4 + 3, y).rgb(),
                 CUtil::getColorCodeForClipByKind(QStringLiteral("Advertisement")).rgb());
        QCOMPARE(picture.pixelColor(second + 3, y).rgb(),
                 CUtil::getColorCodeForClipByKind(QStringLiteral("Feature")).rgb());
        // The black start tick of the second clip (square caps, 8 pixels wide)
        // reaches 4 pixels left of its start; the first band lies before it.
        QCOMPARE(picture.pixelColor(second - 4, y).rgb(), QColor(Qt::black).rgb());
        QCOMPARE(picture.pixelColor(second - 6, y).rgb(),
                 CUtil::getColorCodeForClipByKind(QStringLiteral("Advertisement")).rgb());

        // The same show again: no new request. A composition of that id: one.
        m_polling->pollOnce();
        QCoreApplication::processEvents();
        QCOMPARE(m_console->requestCount("GetSelectedShow"), before + 1);
        // Same id, other type: the page must look at both when it decides whether the item is the
        // one it knows. Comparing the id alone would keep the show's two bands for an item that
        // has one clip.
        m_console->sim().state().access([](CSimStateData &data) {
            data.player.addPlayable(oneClipComposition(ShowId, "Same id, now a composition"));
        });
        m_polling->pollOnce();
        QVERIFY(m_console->waitForRequest("GetSelectedShow", before + 2));
        QTRY_COMPARE(bar()->segments().size(), 1);
        m_console->sim().state().access([](CSimStateData &data) { data.content.publishTo(data.player); });

        load(ShowId);
        m_polling->pollOnce();
        QTRY_COMPARE(bar()->segments().size(), 2);
        const std::int64_t now = m_console->sim().clock().nowMs();
        // 150000 ms is 60 s into the feature, so the picture shows the marker within the second
        // band and past the cue at 120 s.
        m_console->sim().state().access([&](CSimStateData &data) {
            QCOMPARE(int(data.player.changePosition(150000, now)), 0);
            data.player.force(ns1__PlayerState__Playing, ns1__PlayerMode2__Manual, now);
        });
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        grabPage(QStringLiteral("player-playing-show"));
    }

    void aCompositionListAnsweredAfterTheNextSelectionLeavesItsBands()
    {
        // A composition the page's list lacks is looked up in a list read of
        // its own, on the road of the large lists; the operator's requests
        // overtake it. The show selected next keeps its bands when that list
        // comes at last.
        m_polling->force(0, 0);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        load(ShowId);
        m_polling->pollOnce();
        QTRY_COMPARE(bar()->segments().size(), 2);
        // The counter is declared before the watcher, so the watcher and its connection go first
        // at the end of the test, and a late signal cannot write to a counter that is gone.
        int listsDelivered = 0;
        QObject listWatch;
        // Queued, so the count rises only after the emission has finished and the slots connected
        // directly to the signal have run. When it reads 1, the page has done with the late list
        // whatever it does, and the bands can be checked.
        connect(page(), &CPlayerWidget::signalCplList, &listWatch, [&] { ++listsDelivered; },
                Qt::QueuedConnection);
        const std::size_t shows = m_console->requestCount("GetSelectedShow");
        // Held before the selection below, because the page asks for the list as soon as it meets
        // a composition it does not know.
        m_console->sim().faults().add("GetCplList", CSimFault::hold());
        const char *const unlistedId = "0b1c2d3e-0000-4000-8000-0000000000c7";
        const std::int64_t now = m_console->sim().clock().nowMs();
        m_console->sim().state().access([&](CSimStateData &data) {
            data.player.addPlayable(oneClipComposition(unlistedId, "A composition not listed yet"));
            QVERIFY(data.player.seedSelection(unlistedId, false));
            data.player.force(ns1__PlayerState__Stopped, ns1__PlayerMode2__Manual, now);
        });
        m_polling->pollOnce();
        // Both roads are seen at work: the list is stuck while the request for the selected item
        // is answered and its one band appears. This shows that the large list does not hold up
        // the smaller request.
        QVERIFY(m_console->waitForHeld("GetCplList"));
        QVERIFY(m_console->waitForRequest("GetSelectedShow", shows + 1));
        QTRY_COMPARE(bar()->segments().size(), 1);

        load(ShowId);
        m_polling->pollOnce();
        QVERIFY(m_console->waitForRequest("GetSelectedShow", shows + 2));
        QTRY_COMPARE(bar()->segments().size(), 2);
        // The answer that comes now belongs to an item no longer selected. Were it applied, the
        // show's two bands would be replaced by the composition's; the start at 90 shows that they
        // are still the show's.
        m_console->sim().faults().release("GetCplList");
        QTRY_COMPARE(listsDelivered, 1);
        QCOMPARE(bar()->segments().size(), 2);
        QCOMPARE(bar()->segments().at(1).start, 90);
    }

    void selectionInProgressKeepsTheTitleAndNoDurationTheScale()
    {
        load(ShowId);
        m_polling->pollOnce();
        QTRY_COMPARE(bar()->maximum(), 290);
        const QString title = child<QLabel>("m_currentClipNameLabel")->text();
        // The entry is copied, altered and put back under the same id, so the player keeps the
        // selection but reports a new title and a duration of nothing.
        m_console->sim().state().access([](CSimStateData &data) {
            CSimPlayable renamed = *data.player.findPlayable(ShowId);
            renamed.title = "Renamed";
            renamed.clips.clear(); // no duration
            data.player.addPlayable(renamed);
        });
        // While the server is still selecting, the title it reports is not yet shown. Once it is
        // stopped the new title appears, but a missing duration leaves the scale at 290: a maximum
        // of 0 would give the timeline nothing to measure by.
        m_polling->force(3, 0);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Selection in progress..."));
        QCOMPARE(child<QLabel>("m_currentClipNameLabel")->text(), title);
        QCOMPARE(bar()->maximum(), 290);
        m_polling->force(4, 0);
        m_polling->pollOnce();
        QCOMPARE(child<QLabel>("m_currentClipNameLabel")->text(), QStringLiteral("Renamed"));
        QCOMPARE(bar()->maximum(), 290);
        m_console->sim().state().access([](CSimStateData &data) { data.content.publishTo(data.player); });
    }

    void aCompositionFromExternalStorageIsNotIngested()
    {
        m_console->sim().state().access([](CSimStateData &data) {
            // The location on the first clip is what makes the composition count as not ingested.
            // The ingested entry is published again at the end, since the same id serves later
            // tests.
            CSimPlayable external = *data.player.findPlayable(AdId);
            external.clips.front().url = "smb://storage/ads/fizz";
            data.player.addPlayable(external);
            data.player.seedSelection(AdId, false);
        });
        m_polling->force(4, 0);
        m_polling->pollOnce();
        // The hatching needs the answer about the selected item, which comes after the status that
        // names it, hence the wait.
        QTRY_VERIFY(bar()->isHatched());
        m_polling->pollOnce(); // the notice shows with the next status
        auto *errors = child<QStackedWidget>("m_errorStack");
        auto *frame = child<QFrame>("m_frameErrorBox");
        QCOMPARE(errors->currentIndex(), 0);
        QCOMPARE(child<QLabel>("m_lblPlayerError")->text(),
                 QStringLiteral("The content you have selected is not ingested"));
        QVERIFY2(frame->styleSheet().contains(QLatin1String("rgba(176,226,255,50)")), qPrintable(frame->styleSheet()));
        QCOMPARE(bar()->segments().size(), 1);
        grabPage(QStringLiteral("player-not-ingested"));

        // Cleared: the notice and the hatching go.
        const std::int64_t now = m_console->sim().clock().nowMs();
        // The error stack shows its notice on page 0 and nothing on page 1. Clearing the player
        // must undo all that the external item brought: the text, the hatching and the button for
        // the playlist.
        m_console->sim().state().access([&](CSimStateData &data) { QCOMPARE(int(data.player.clear(now)), 0); });
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Cleared"));
        QVERIFY(!bar()->isHatched());
        QCOMPARE(errors->currentIndex(), 1);
        QVERIFY(!child<QPushButton>("m_playListButton")->isVisibleTo(page()));
        grabPage(QStringLiteral("player-cleared"));
        m_console->sim().state().access([](CSimStateData &data) { data.content.publishTo(data.player); });
    }

    void aPlayerErrorShowsUnlessRecoveryIsPending()
    {
        // The error is set on a paused player because a state that is not recovery leaves the
        // error box to the player's error. The same code is used again further down with recovery
        // pending, where the other notice wins.
        load(ShowId);
        m_polling->force(6, 0);
        m_console->sim().state().access([](CSimStateData &data) { data.player.setPlayerError(10930); });
        m_polling->pollOnce();
        QTRY_COMPARE(bar()->segments().size(), 2);
        auto *errors = child<QStackedWidget>("m_errorStack");
        QCOMPARE(errors->currentIndex(), 0);
        QCOMPARE(child<QLabel>("m_lblPlayerError")->text(),
                 QStringLiteral("player - no valid KDM found - cannot play"));
        QVERIFY(child<QFrame>("m_frameErrorBox")->styleSheet().contains(QLatin1String("rgba(250,0,0,30)")));
        grabPage(QStringLiteral("player-paused-error"));
        // The same error on the next status keeps the icon and the frame's
        // sheet as they are: nothing rendered, parsed or polished again.
        const qint64 errorIcon = child<QPushButton>("m_btnErrorIcon")->icon().cacheKey();
        StyleChanges restyled(child<QFrame>("m_frameErrorBox"));
        m_polling->pollOnce();
        QCOMPARE(child<QPushButton>("m_btnErrorIcon")->icon().cacheKey(), errorIcon);
        QCOMPARE(restyled.count, 0);

        // Removing the error in between empties the box, so the crash notice found afterwards
        // cannot be text that was already there.
        m_console->sim().state().access([](CSimStateData &data) { data.player.setPlayerError(0); });
        m_polling->pollOnce();
        QCOMPARE(errors->currentIndex(), 1);
        m_polling->force(1, 0);
        m_console->sim().state().access([](CSimStateData &data) { data.player.setPlayerError(10930); });
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Recovery pending"));
        // The crash notice owns the frame while recovery is pending.
        QCOMPARE(errors->currentIndex(), 0);
        QVERIFY(child<QLabel>("m_lblPlayerError")->text().startsWith(QLatin1String("The player crashed")));
        m_console->sim().state().access([](CSimStateData &data) { data.player.setPlayerError(0); });
    }

    void theInputNoticeAndTheAllowedStart()
    {
        load(FeatureId);
        // 40500 ms is the first position allowed. The marker refuses 12 s and takes 41 s, which
        // lies after it. Both values are withdrawn at the end, as a limit left in place would also
        // bound the repositioning in later tests.
        m_console->sim().state().access([](CSimStateData &data) {
            data.player.setSelectedInput("HDMI 1");
            data.player.setAllowedStartMs(40500);
        });
        m_polling->pollOnce();
        QCOMPARE(child<QStackedWidget>("m_inputStack")->currentIndex(), 1);
        // The marker never goes before the allowed start (in whole seconds).
        page()->setSliderPosition(12000);
        QVERIFY(bar()->sliderValue() != 12);
        page()->setSliderPosition(41000);
        QCOMPARE(bar()->sliderValue(), 41ul);
        m_console->sim().state().access([](CSimStateData &data) {
            data.player.setSelectedInput(std::string());
            data.player.setAllowedStartMs(0);
        });
        m_polling->pollOnce();
        QCOMPARE(child<QStackedWidget>("m_inputStack")->currentIndex(), 0);
    }

    void editRates_data()
    {
        // The text is a numerator and a denominator, rounded to whole frames: 24000 / 1001 is
        // 23.98 and gives 24, 30000 / 1001 is 29.97 and gives 30. A single number stands for
        // itself. Whatever cannot be a rate gives 0, so a caller must expect 0 before dividing by
        // it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("framesPerSecond");
        QTest::newRow("24 1") << "24 1" << 24;
        QTest::newRow("NTSC") << "24000 1001" << 24;
        QTest::newRow("30000 1001") << "30000 1001" << 30;
        QTest::newRow("extra blanks") << "  48   1 " << 48;
        QTest::newRow("one number") << "25" << 25;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("zero denominator") << "24 0" << 0;
        QTest::newRow("negative") << "-24 1" << 0;
        QTest::newRow("not a number") << "fast 1" << 0;
        QTest::newRow("three numbers") << "24 1 1" << 0;
    }

    void editRates()
    {
        QFETCH(QString, text);
        QFETCH(int, framesPerSecond);
        QCOMPARE(CPlayerWidget::editRateOf(text), framesPerSecond);
    }

    void aLostConnectionPausesPollingUntilThePageOrStatusComesBack()
    {
        m_polling->force(4, 0);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        QTRY_COMPARE(stateText(), QStringLiteral("Stopped"));
        for (int resume = 0; resume < 2; ++resume) {
            // The connection is closed on the one request the tick sends. A timer id of 0 means
            // that the page has stopped its polling timer rather than asking a server that does
            // not answer.
            m_console->sim().faults().add("GetPlayerStatus", CSimFault::closeBeforeAnswer(), 1);
            const std::size_t before = m_console->requestCount("GetPlayerStatus");
            m_polling->tick();
            QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 1));
            QTRY_COMPARE(page()->pollingTimerId(), 0);
            // The player changes while the page is not asking. "Playing" can then appear only
            // through a new answer, which proves that the polling has come back.
            m_polling->force(5, 0);
            if (resume == 0) {
                // The next page change.
                page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
                QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 2));
            } else {
                // The next successful main status.
                QVERIFY(m_console->waitForStatusAnswered());
                QVERIFY(m_console->pollTick());
                // The main status starts the timer again at the short period, since the page is
                // still the one shown. The tick that follows stands for the timer's first.
                QTRY_VERIFY(page()->pollingTimerId() != 0);
                QCOMPARE(page()->pollingPeriod(), 500);
                m_polling->tick();
            }
            QTRY_COMPARE(stateText(), QStringLiteral("Playing"));
            // Back to Stopped before the second round, so that its wait for "Playing" is not met
            // by the result of the first.
            m_polling->force(4, 0);
            m_polling->pollOnce();
            QCOMPARE(stateText(), QStringLiteral("Stopped"));
        }
    }

    // Pictures of the page at the size of the smallest screen, per language.
    void thePageFitsTheSmallScreen_data()
    {
        // An empty expected text means that it is not compared: for "jp" the test just waits until
        // the label has some text and takes the picture.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("paused");
        QTest::newRow("en") << "en" << "Paused";
        QTest::newRow("de") << "de" << "Pausiert";
        QTest::newRow("jp") << "jp" << QString();
    }

    void thePageFitsTheSmallScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, paused);
        // Loaded before the page is made, so that its texts are built in that language from the
        // start.
        CApplication::loadLanguageSettings(language);
        m_polling->force(6, 0);
        {
            // A page of its own, outside the console, so the console's page need not change its
            // language. It has no parent to inherit a style sheet from, which is why the sheet is
            // read and set here. The block ends its life before English is loaded again.
            CPlayerWidget shown(nullptr, 3000, 500);
            QFile style(QStringLiteral(":/qss/basicwidgetstyle"));
            QVERIFY(style.open(QIODevice::ReadOnly));
            shown.setStyleSheet(QString::fromUtf8(style.readAll()));
            shown.resize(800, 520);
            shown.show();
            shown.slotManagePlayerShowHideActions(0, 0, player_widget_index);
            auto *label = shown.findChild<QLabel *>(QStringLiteral("m_currentStatusLabel"));
            // An empty text or a single blank is what the label holds before the first answer, so
            // anything else means that a status was shown.
            QTRY_VERIFY(!label->text().isEmpty() && label->text() != QLatin1String(" "));
            if (!paused.isEmpty())
                QCOMPARE(label->text(), paused);
            // The labels' new texts ask for a new layout; let it run first.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            shown.layout()->activate();
            QVERIFY(!m_console->grab(QStringLiteral("player-paused-") + language, &shown).isEmpty());
            // Every page observes every status answer: one this page asked
            // for and left unanswered would reach the console's page in a
            // later test, taken for the answer that test waits for.
            QTRY_COMPARE(shown.statusRequestsOutstanding(), 0);
        }
        // Later tests compare texts in English.
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    // The round buttons of the transport row: each face is drawn once, at
    // the button's size, under the button's picture. (A smaller face
    // repeated across the button showed its edges as lines and a cross
    // through every button.)
    void transportFacesAreDrawnOnce_data()
    {
        // The pictures are named by joining these parts: an enabled Play is "playerButtonNormal"
        // with "play" on it, a disabled Stop is "playerButtonDisabled" with "stopDisabled" on it.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("face"); // its normal or disabled picture follows the button
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("disabledPicture");
        QTest::newRow("play") << "m_playButton" << "playerButton" << "play" << "playDisabled";
        QTest::newRow("stop") << "m_stopButton" << "playerButton" << "stop" << "stopDisabled";
        QTest::newRow("clear") << "m_clearButton" << "smallPlayerButton" << "clear" << "btnClearDisabled";
        QTest::newRow("select") << "m_selectButton" << "smallPlayerButton" << "select" << "btnSelectDisabled";
        QTest::newRow("scheduler") << "m_scheduleModeButton" << "smallPlayerButton" << "btnSchedulerManual"
                                   << "btnSchedulerManualDisabled";
        QTest::newRow("repeat") << "m_btnRepeat" << "smallPlayerButton" << "btnRepeat" << "btnRepeatDisabled";
    }

    void transportFacesAreDrawnOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, face);
        QFETCH(QString, picture);
        QFETCH(QString, disabledPicture);
        // Stopped at the start in manual mode leaves Play and Clear enabled and Stop disabled, so
        // both kinds of face occur among the rows. The test asks the button which one applies and
        // builds the matching picture.
        load(ShowId);
        m_polling->force(4, 0);
        // Answered here: no status is left on its way to the next test.
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Stopped"));
        auto *shown = child<QPushButton>(button.toLatin1().constData());
        QVERIFY(shown && shown->isVisible());
        const bool enabled = shown->isEnabled();
        const QString images = QStringLiteral(":/images/");
        QImage expected = pictureAt(images + face + (enabled ? "Normal" : "Disabled"), shown->size());
        {
            // The painter lives in a block of its own because it must have finished with the image
            // before the image is read for the comparison.
            QPainter painter(&expected);
            painter.drawImage(0, 0, pictureAt(images + (enabled ? picture : disabledPicture), shown->size()));
        }
        // Inside the round edge, whose smoothing may differ by a pixel.
        const double differing = faceDifference(shown->grab().toImage(), expected, 2);
        QVERIFY2(differing < 0.01, qPrintable(QStringLiteral("%1: %2% of the face differs from its picture drawn once")
                                                  .arg(button)
                                                  .arg(differing * 100, 0, 'f', 1)));
    }

    // The operator's road: open a composition, wait for the server, play.
    void pressingPlay()
    {
        load(ShowId);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        QTRY_COMPARE(stateText(), QStringLiteral("Stopped"));
        // The status the page asked for when shown is answered before the
        // selection: a late "Stopped" would overwrite the selection's state.
        QTRY_COMPARE(page()->statusRequestsOutstanding(), 0);
        // Counts are taken before each step and the test waits for one more, since the log keeps
        // the requests of all earlier tests.
        const std::size_t selects = m_console->requestCount("Select");
        // The page shows the new state as soon as it has sent the request, before any status
        // confirms it. The texts compared before the next poll are therefore the page's own doing,
        // those after it the server's.
        page()->slotItemSelect(QString::fromLatin1(FeatureId), ItemType::CPL);
        QVERIFY(m_console->waitForRequest("Select", selects + 1));
        QCOMPARE(stateText(), QStringLiteral("Selection in progress..."));
        grabPage(QStringLiteral("road-1-selecting"));
        // The selection takes time on the simulator's clock, not the real one. Moving that clock
        // 10 ms past the delay completes it at once, and the next poll reads the result. The start
        // of playing is driven the same way below.
        m_console->advanceClock(CSimPlayer::SelectionDelayMs + 10);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Stopped"));
        grabPage(QStringLiteral("road-2-stopped"));

        const std::size_t plays = m_console->requestCount("Play");
        QVERIFY(m_console->click(QStringLiteral("m_playButton")));
        QCOMPARE(stateText(), QStringLiteral("Preparing to play..."));
        QVERIFY(child<QLabel>("m_currentStatusIconLabel")->isVisibleTo(page()));
        QVERIFY(m_console->waitForRequest("Play", plays + 1));
        grabPage(QStringLiteral("road-3-preparing"));
        m_console->advanceClock(CSimPlayer::PrepareToPlayDelayMs + 10);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        QVERIFY(child<QPushButton>("m_pauseButton")->isVisibleTo(page()));
        QVERIFY(!child<QPushButton>("m_playButton")->isVisibleTo(page()));
        grabPage(QStringLiteral("road-4-playing"));

        // The item already on the player is not selected again.
        const std::size_t before = m_console->requestCount("Select");
        page()->slotItemSelect(QString::fromLatin1(FeatureId), ItemType::CPL);
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        // The answer to a main status gives a request sent by mistake the time to reach the log,
        // so the unchanged count means something.
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("Select"), before);
    }

    // Pause and Stop act on a second click within the ring's second.
    void stopAndPauseTakeAConfirmingClick()
    {
        load(FeatureId);
        m_polling->force(5, 0);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        CCustomButtonAnimation *stopRing = ringOf("m_stopButton");
        const std::size_t stops = m_console->requestCount("Stop");
        const std::size_t pauses = m_console->requestCount("Pause");

        // The first click sends nothing; it only puts the ring into its warning. The player goes
        // on playing until a second click comes in time.
        child<QPushButton>("m_stopButton")->click();
        holdRing(stopRing);
        QCOMPARE(int(stopRing->getButtonStatus()), int(CCustomButtonAnimation::ButtonWarning));
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        // Pause waits while Stop does.
        child<QPushButton>("m_pauseButton")->click();
        QVERIFY(!ringOf("m_pauseButton")->isAnimating());
        // Half of the confirmation's ten ticks pass, so the second click falls within it and the
        // stop is sent. The count of pauses shows that the click on Pause in between was dropped,
        // not kept for later.
        ringTicks(stopRing, 5);
        child<QPushButton>("m_stopButton")->click();
        QCOMPARE(stateText(), QStringLiteral("Preparing to stop..."));
        QVERIFY(m_console->waitForRequest("Stop", stops + 1));
        QCOMPARE(m_console->requestCount("Pause"), pauses);

        // After the ring's second a click only arms a new confirmation.
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Stopped"));
        m_polling->force(5, 0);
        m_polling->pollOnce();
        // The confirming click did not end the ring's run: the other five ticks do. The next click
        // then starts from an idle ring.
        ringTicks(stopRing, 5);
        QVERIFY(!stopRing->isAnimating());
        child<QPushButton>("m_stopButton")->click();
        holdRing(stopRing);
        QVERIFY(stopRing->isAnimating());
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        // All ten ticks pass with no second click, so the click that follows counts as a first one
        // again and the player keeps playing. The last ten ticks end that confirmation too, since
        // Pause is refused while Stop's ring runs.
        ringTicks(stopRing, 10);
        child<QPushButton>("m_stopButton")->click();
        holdRing(stopRing);
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        ringTicks(stopRing, 10);

        // Pause twice, then Play resumes.
        CCustomButtonAnimation *pauseRing = ringOf("m_pauseButton");
        QVERIFY(child<QPushButton>("m_pauseButton")->isEnabled());
        child<QPushButton>("m_pauseButton")->click();
        QVERIFY(pauseRing->isAnimating());
        holdRing(pauseRing);
        child<QPushButton>("m_pauseButton")->click();
        QCOMPARE(stateText(), QStringLiteral("Preparing to pause..."));
        QVERIFY(m_console->waitForRequest("Pause", pauses + 1));
        // Pause's ring is brought to its end before going on, so that no confirmation is open when
        // Play is pressed.
        ringTicks(pauseRing, 10);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Paused"));
        const std::size_t resumes = m_console->requestCount("Resume");
        child<QPushButton>("m_playButton")->click();
        QCOMPARE(stateText(), QStringLiteral("Preparing to resume..."));
        QVERIFY(m_console->waitForRequest("Resume", resumes + 1));
        // Over the whole test one stop has been sent: the clicks that armed a ring and were left
        // to lapse added none.
        QCOMPARE(m_console->requestCount("Stop"), stops + 1);
        m_polling->pollOnce();
    }

    void clearAndSelect()
    {
        load(FeatureId);
        m_polling->pollOnce();
        const std::size_t clears = m_console->requestCount("Clear");
        child<QPushButton>("m_clearButton")->click();
        QCOMPARE(stateText(), QStringLiteral("Preparing to clear..."));
        QVERIFY(m_console->waitForRequest("Clear", clears + 1));
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Cleared"));
        // The page does not change pages itself; it emits the index it wants and the console
        // follows. The test checks both halves, the argument and the page that arrives, and then
        // returns to the player page for the tests after it.
        QSignalSpy pages(page(), &CPlayerWidget::signalSetCurrentWidget);
        child<QPushButton>("m_selectButton")->click();
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), 5);
        QVERIFY(m_console->waitForPage(5));
        m_console->pages()->slotShowCurrentWidget(player_widget_index);
        QVERIFY(m_console->waitForPage(player_widget_index));
    }

    // A request the server refuses leaves the page ahead of it only until
    // the next status: the unchanged state takes the page back, so the
    // operator can act again.
    void aRefusedRequestIsUndoneByTheNextStatus_data()
    {
        // `ahead` is the state the page enters on its own when it sends the request, `back` the
        // one the server never left.
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("ahead");
        QTest::addColumn<QString>("back");
        QTest::newRow("select when cleared")
            << "Select" << 0 << "PlayerClipSelectedState" << "PlayerClearState";
        QTest::newRow("pause when playing") << "Pause" << 5 << "PlayerPauseState" << "PlayerPlayState";
    }
    void aRefusedRequestIsUndoneByTheNextStatus()
    {
        QFETCH(QString, request);
        QFETCH(int, state);
        QFETCH(QString, ahead);
        QFETCH(QString, back);
        load(FeatureId);
        m_polling->force(state, 0);
        m_polling->pollOnce();
        QCOMPARE(page()->slotGetPlayerState(), back);
        const std::string name = request.toStdString();
        // Given no count, the fault refuses every such request until the faults are cleared below.
        // It is set before the request is sent.
        QVERIFY(m_console->sim().faults().add(name, CSimFault::result(CSimResultCodes::value(SimResult::WrongState))));
        const std::size_t sent = m_console->requestCount(name);
        // Used twice, first while the server refuses and then after the refusal is lifted. The
        // second use shows that the page is not stuck after a refusal.
        const auto send = [&] {
            if (state == 0)
                page()->slotItemSelect(QString::fromLatin1(ShowId), ItemType::Show);
            else
                page()->currentState()->pause(page());
        };
        send();
        QCOMPARE(page()->slotGetPlayerState(), ahead);
        QVERIFY(m_console->waitForRequest(name, sent + 1));
        m_polling->pollOnce();
        QCOMPARE(page()->slotGetPlayerState(), back);
        QCOMPARE(enabledTransport(), state == 0 ? QStringLiteral("- - - -") : QStringLiteral("- pauseButton stopButton -"));

        m_console->sim().faults().clear();
        send();
        QVERIFY(m_console->waitForRequest(name, sent + 2));
        m_polling->pollOnce();
        // The accepted selection is still in progress because the simulator's clock is not moved
        // here, while the pause is complete by the next status.
        QCOMPARE(stateText(), state == 0 ? QStringLiteral("Selection in progress...") : QStringLiteral("Paused"));
    }

    // The mode buttons ask the server; the page follows its status.
    void modeButtons_data()
    {
        // The numbers are 0 manual, 1 scheduled, 2 repeat and 3 slave. A button asks for its own
        // mode, or for manual when its mode is already on: repeat in 0 asks for 2, and in 2 for 0.
        // Slave is not to be reached from repeat, hence the -1.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("asked"); // -1: nothing sent
        QTest::newRow("repeat in manual") << 0 << "m_btnRepeat" << 2;
        QTest::newRow("repeat in repeat") << 2 << "m_btnRepeat" << 0;
        QTest::newRow("scheduler in repeat") << 2 << "m_scheduleModeButton" << 1;
        QTest::newRow("scheduler in scheduled") << 1 << "m_scheduleModeButton" << 0;
        QTest::newRow("scheduler in manual") << 0 << "m_scheduleModeButton" << 1;
        QTest::newRow("slave in manual") << 0 << "m_btnSlaveMode" << 3;
        QTest::newRow("slave in slave") << 3 << "m_btnSlaveMode" << 0;
        QTest::newRow("slave in repeat") << 2 << "m_btnSlaveMode" << -1;
    }
    void modeButtons()
    {
        QFETCH(int, mode);
        QFETCH(QString, button);
        QFETCH(int, asked);
        load(FeatureId);
        m_polling->force(4, mode);
        m_polling->pollOnce();
        QCOMPARE(int(page()->getPlayerMode()), mode);
        // Indexed by the mode: the scheduler's button looks "on" in mode 1, "disabled" in mode 3
        // and "off" in the other two.
        const char *look[] = {"off", "on", "off", "disabled"};
        QCOMPARE(child<QPushButton>("m_scheduleModeButton")->property("scheduleMode").toString(),
                 QString::fromLatin1(look[mode]));
        QCOMPARE(child<QPushButton>("m_btnRepeat")->isChecked(), mode == 2);
        QCOMPARE(child<QPushButton>("m_btnSlaveMode")->isChecked(), mode == 3);
        const std::size_t before = m_console->requestCount("ChangeMode2");
        auto *pressed = page()->findChild<QPushButton *>(button);
        // Buttons a mode disables would take no click: the slot as the click.
        if (button == QLatin1String("m_btnRepeat"))
            page()->slotSetLoopOn();
        else if (button == QLatin1String("m_btnSlaveMode"))
            page()->slotSetSlaveActive();
        else
            page()->slotEnableDisableScheduler();
        // Where nothing is to be sent, the button must not stay checked either, or it would show a
        // mode the server is not in.
        if (asked < 0) {
            QVERIFY(m_console->waitForStatusAnswered());
            QCOMPARE(m_console->requestCount("ChangeMode2"), before);
            QVERIFY(!pressed->isChecked());
            return;
        }
        QVERIFY(m_console->waitForRequest("ChangeMode2", before + 1));
        int serverMode = -1;
        m_console->sim().state().access([&](CSimStateData &data) { serverMode = int(data.player.mode()); });
        QCOMPARE(serverMode, asked);
        // The scheduler's button stays disabled between the request and the status that answers
        // it, so a second press cannot ask for yet another change in the meantime.
        if (button == QLatin1String("m_scheduleModeButton"))
            QVERIFY(!pressed->isEnabled());
        m_polling->pollOnce();
        QCOMPARE(int(page()->getPlayerMode()), asked);
        QCOMPARE(child<QPushButton>("m_btnRepeat")->isChecked(), asked == 2);
        QCOMPARE(child<QPushButton>("m_btnSlaveMode")->isChecked(), asked == 3);
        m_polling->force(4, 0);
        m_polling->pollOnce();
    }

    void repeatInScheduledModeSendsNothing()
    {
        load(FeatureId);
        m_polling->force(4, 1);
        m_polling->pollOnce();
        const std::size_t before = m_console->requestCount("ChangeMode2");
        auto *repeat = child<QPushButton>("m_btnRepeat");
        // A real click would check the button before its slot runs. As the slot is called
        // directly, the test checks it by hand; the slot must take that back, since the mode does
        // not change.
        repeat->setChecked(true);
        page()->slotSetLoopOn();
        QVERIFY(!repeat->isChecked());
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("ChangeMode2"), before);
        m_polling->force(4, 0);
        m_polling->pollOnce();
    }

    void recoveryAfterACrash()
    {
        load(FeatureId);
        m_polling->force(5, 0);
        m_polling->pollOnce();
        const std::int64_t now = m_console->sim().clock().nowMs();
        // A crash while playing is what leads to the pending recovery. The page then asks for the
        // recovery information by itself, and offers the button that starts the recovery.
        m_console->sim().state().access([&](CSimStateData &data) { data.player.crash(now); });
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Recovery pending"));
        auto *recover = child<QPushButton>("m_btnPlayerRecovery");
        QVERIFY(recover->isVisibleTo(page()));
        QCOMPARE(recover->text(), QStringLiteral("Recover"));
        QCOMPARE(child<QLabel>("m_lblPlayerError")->text(),
                 QStringLiteral("The player crashed while a show was playing. Press the \"Recover\" button to "
                                "reload the show at the last known position."));
        QVERIFY(child<QFrame>("m_frameErrorBox")->styleSheet().contains(QLatin1String("rgba(238,230,133")));
        QCOMPARE(child<QStackedWidget>("m_errorStack")->currentIndex(), 0);
        QVERIFY(m_console->waitForRequest("GetPlayerRecoveryInformation"));
        grabPage(QStringLiteral("player-recovery"));
        const std::size_t recovers = m_console->requestCount("Recover");
        recover->click();
        QVERIFY(m_console->waitForRequest("Recover", recovers + 1));
        m_console->advanceClock(CSimPlayer::RecoveryDelayMs + 10);
        m_polling->pollOnce();
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Stopped"));

        // An error in the frame stays.
        child<QStackedWidget>("m_errorStack")->setCurrentIndex(0);
        child<QLabel>("m_lblPlayerError")->setText(QStringLiteral("an error"));
        page()->showRecoveryMessage(true);
        QCOMPARE(child<QLabel>("m_lblPlayerError")->text(), QStringLiteral("an error"));
        // With a notice already on page 0, asking for the recovery message leaves its text alone.
        // Withdrawing the message turns the stack to page 1, whatever text the box held.
        page()->showRecoveryMessage(false);
        QCOMPARE(child<QStackedWidget>("m_errorStack")->currentIndex(), 1);
    }

    void theNextScheduledShow()
    {
        auto *label = child<QLabel>("m_nextScheduleItemLabel");
        setMainStatus([](CSimMainStatus &status) { status.nextScheduleTitle.clear(); });
        QTRY_COMPARE(label->text(), QStringLiteral("No scheduled show"));
        // The schedule counts in seconds while the simulator's clock gives milliseconds. A start
        // one hour in the past leaves the time out of the label, one two hours ahead is shown as a
        // date and time.
        const qint64 now = m_console->sim().clock().nowMs() / 1000;
        setMainStatus([&](CSimMainStatus &status) {
            status.nextScheduleTitle = "<b>Matinee</b>";
            status.nextScheduleStartTime = now - 3600;
        });
        QTRY_COMPARE(label->text(), QStringLiteral("Next show: \n<b>Matinee</b>"));
        // The title is given with tags in it. As plain text they appear as typed, where a label
        // left to detect the format could take them for markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        setMainStatus([&](CSimMainStatus &status) { status.nextScheduleStartTime = now + 7200; });
        QTRY_COMPARE(label->text(), QStringLiteral("Next show: %1\n<b>Matinee</b>")
                                        .arg(CUtil::secondsToDateTimeFormat(now + 7200, Qt::UTC)));
        grabPage(QStringLiteral("player-next-show"));
        setMainStatus([](CSimMainStatus &status) { status.nextScheduleTitle.clear(); });
    }

    // A click on a clip's timeline opens the frames dialog there; a position
    // already shown or below the allowed start is not sent.
    void repositioning()
    {
        load(AdId);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Stopped"));
        QString shown;
        {
            // The dialog runs its own event loop inside the slot, so the call below does not
            // return until it is closed. The answerer must be waiting before that, and what has to
            // be read from the open dialog is read in its callback just before the press.
            auto answerer = m_console->answerNextMessageBox(QStringLiteral("Ok"));
            answerer->setBeforePress([&](QWidget *dialog) {
                shown = QStringLiteral("%1 %2").arg(dialog->objectName(),
                                                   dialog->findChild<QWidget *>(QStringLiteral("m_minuteSpinner"))
                                                       ->findChild<QLineEdit *>()->text() + QLatin1Char(':')
                                                       + dialog->findChild<QWidget *>(QStringLiteral("m_secondSpinner"))
                                                             ->findChild<QLineEdit *>()->text());
                m_console->grab(QStringLiteral("player-frames-dialog"), dialog);
            });
            const std::size_t before = m_console->requestCount("ChangePosition");
            // The arguments are a place on the timeline and its width: 200 of 400 is the middle,
            // and half of the 90 s advertisement is 45 s, shown as 00:45.
            page()->slotShowSetPositiondialog(200, 400);
            QVERIFY(answerer->pressed());
            QCOMPARE(answerer->title(), QStringLiteral("Set position"));
            QCOMPARE(shown, QStringLiteral("m_framesoffsetDialog 00:45"));
            QVERIFY(m_console->waitForRequest("ChangePosition", before + 1));
            QCOMPARE(stateText(), QStringLiteral("Positioning..."));
        }
        m_polling->pollOnce();
        // Ok with the position shown sends nothing.
        const std::size_t before = m_console->requestCount("ChangePosition");
        {
            auto answerer = m_console->answerNextMessageBox(QStringLiteral("Ok"));
            answerer->setBeforePress([this](QWidget *dialog) {
                m_console->grab(QStringLiteral("player-frames-dialog-at-timecode"), dialog);
            });
            page()->slotShowTimeCodePopup();
            QVERIFY(answerer->pressed());
        }
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("ChangePosition"), before);

        // Below the allowed start: the warning instead.
        m_console->sim().state().access([](CSimStateData &data) { data.player.setAllowedStartMs(60000); });
        m_polling->pollOnce();
        QSignalSpy notSet(child<QWidget>("m_framesoffsetDialog"), SIGNAL(signalValueNotSet()));
        {
            auto answerer = m_console->answerNextMessageBox(QStringLiteral("Ok"));
            // 100 of 400 is a quarter of 90 s, about 22 s, and so below the 60 s allowed. Ok then
            // reports that the value was not set, and no request leaves.
            page()->slotShowSetPositiondialog(100, 400);
            QVERIFY(answerer->pressed());
        }
        QCOMPARE(notSet.count(), 1);
        bool warned = false;
        // The warning may be a moment late, so the search through all windows is repeated until it
        // is found. It looks for a label that names 00:01:00, the limit of 60000 ms, and that
        // holds a soft hyphen (U+00AD).
        QTRY_VERIFY((warned = [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (QLabel *label : top->findChildren<QLabel *>())
                    if (label->text().contains(QChar(0x00AD))
                        && label->text().contains(QLatin1String("play can only start from position 00:01:00")))
                        return true;
            return false;
        }()));
        QCOMPARE(m_console->requestCount("ChangePosition"), before);
        m_console->sim().state().access([](CSimStateData &data) { data.player.setAllowedStartMs(0); });

        // A show: the timeline's click opens nothing.
        load(ShowId);
        // Stopped in manual mode like the advertisement above, so the one difference is the kind
        // of item: a show is not repositioned from the timeline.
        m_polling->pollOnce();
        page()->slotShowSetPositiondialog(200, 400);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void aRoleWithoutStopLosesStopAtOnce()
    {
        load(ShowId);
        m_polling->force(5, 0);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        QTRY_COMPARE(stateText(), QStringLiteral("Playing"));
        QVERIFY(child<QPushButton>("m_stopButton")->isEnabled());
        const char *const modeButtons[] = {"m_btnRepeat", "m_scheduleModeButton"};
        // Pictures of the two buttons while they are enabled, to be compared once the role has
        // changed. They must be taken here, before the page is disabled.
        QList<QImage> modeLooks;
        for (const char *name : modeButtons) {
            QVERIFY2(child<QPushButton>(name)->isEnabled(), name);
            modeLooks.append(child<QPushButton>(name)->grab().toImage());
        }
        QVERIFY(m_console->waitForStatusAnswered());
        // The role is changed on the server. The console hears of it with its next main status and
        // not through a new login, which is why an earlier answer is awaited first and a poll
        // follows.
        m_console->sim().state().access(
            [](CSimStateData &data) { data.changeUserRole("admin", ns1__UserRole__Monitoring); });
        QVERIFY(m_console->pollTick());
        QTRY_VERIFY(!child<QPushButton>("m_stopButton")->isEnabled());
        // Still following the player, Stop never comes back.
        m_polling->force(4, 0);
        // The player is sent through Stopped and back to Playing, the change that enables Stop and
        // Pause for an operator. The page's state code must ask for the right as well as the
        // state.
        m_polling->pollOnce();
        m_polling->force(5, 0);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Playing"));
        QVERIFY(!child<QPushButton>("m_stopButton")->isEnabled());
        QVERIFY(!child<QPushButton>("m_pauseButton")->isEnabled());
        // Nor may the role change the modes.
        for (const char *name : {"m_btnRepeat", "m_scheduleModeButton", "m_btnSlaveMode"})
            QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
        // And the mode buttons look it: their pictures, not only a paler
        // face, change (the operator pressed them in vain).
        for (int i = 0; i < modeLooks.size(); ++i) {
            // Four pixels are left off at the edge, and more than 3% of the face must differ for
            // the change to count as visible.
            const double changed = faceDifference(modeLooks.at(i), child<QPushButton>(modeButtons[i])->grab().toImage(), 4);
            QVERIFY2(changed > 0.03, qPrintable(QStringLiteral("%1 disabled: %2% of its face changed")
                                                     .arg(QLatin1String(modeButtons[i]))
                                                     .arg(changed * 100, 0, 'f', 1)));
        }
        // Nor move or recover the player: the page is disabled, and what
        // reaches it otherwise (the playlist's "Set start here", a recovery
        // asked for) sends nothing.
        QVERIFY(!page()->isEnabled());
        m_polling->force(4, 0);
        m_polling->pollOnce();
        QCOMPARE(stateText(), QStringLiteral("Stopped"));
        QVERIFY(!bar()->isDragEnabled());
        const std::size_t positions = m_console->requestCount("ChangePosition");
        const std::size_t recovers = m_console->requestCount("Recover");
        // These two do not pass through a button, so disabling the page does not stop them. Each
        // needs its own check of the rights, and the unchanged counts show that it is made.
        emit CPlayerPlayListWidget::instance()->signalSetStartHere(20000, true);
        page()->slotRecoverPlayer();
        QVERIFY(m_console->waitForStatusAnswered());
        m_polling->pollOnce();
        QCOMPARE(m_console->requestCount("ChangePosition"), positions);
        QCOMPARE(m_console->requestCount("Recover"), recovers);

        // Without the right to read the player the page asks nothing of it.
        CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Anonymous));
        page()->slotUpdateRights();
        QVERIFY(!page()->isEnabled());
        const std::size_t before = m_console->requestCount("GetPlayerStatus");
        // Three different roads lead to a player status: the page being shown, the timer's tick
        // and a request to update the show's information. None may send one.
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        m_polling->tick();
        page()->slotUpdateShowInfo();
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("GetPlayerStatus"), before);
    }

    void afterLogoutNoStatusLeaves()
    {
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QVERIFY(m_console->waitForRequest("Logout"));
        // Counted after the logout has reached the server, so requests made before it are not held
        // against the page.
        const std::size_t before = m_console->requestCount("GetPlayerStatus");
        QVERIFY(m_console->waitForLoginPage());
        // Lets calls and timers that are already due run, since a status sent by one of them would
        // come just after the login page appears.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(m_console->requestCount("GetPlayerStatus"), before);
    }

private:
    std::unique_ptr<ConsoleHarness> m_console;
    std::unique_ptr<PlayerStatusPolling> m_polling;
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// code is included right below. Without that line the test would not link.
PENDREL_GUI_TEST_MAIN(TestConsolePlayer)
#include "tst_consoleplayer.moc"
