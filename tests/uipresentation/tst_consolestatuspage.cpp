// The status page in the whole console against the simulator: the storage
// and RAID poll, the storage rows from the server's state, the status
// messages on any page with the bottom bar's icons, the health report
// export onto a temporary storage root, and pictures of the page.
#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCentralWidget.h"
#include "CCustomFileDialog.h"
#include "CCustomView.h"
#include "CErrorStatusModel.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CMonitoringWidget.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSimCannedBody.h"
#include "CSimErrorDocuments.h"
#include "CSimFault.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "FileDialogAnswerer.h"
#include "DialogTexts.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"
#include "ReadFailures.h"
#include "TextContrast.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimerEvent>

#include <algorithm>
#include <functional>
#include <unistd.h>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Long enough that the page's own timer never fires during a test: the test
// fires the ticks.
const auto QuietPeriod = static_cast<MonitoringWidget::Periodicity>(3600 * 1000);

// A message text with tags, a quoted attribute and letters beyond ASCII. The language pictures
// show it as one row of the list, and the export test needs it to reach the file exactly as the
// server's document writes it.
const char *const MarkupDescription = "<b>x</b><img src=\"/x.png\"> Lüfter ausgefallen ファン";

// A file that is missing or cannot be opened gives an empty array, so a comparison with the
// expected bytes fails as an ordinary mismatch.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Renders at one size and in one pixel format, so that QImage's == compares the pictures
// themselves. Two icons loaded separately from the same resource are equal here, while their cache
// keys differ.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(30, 30).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each test gets a console and a simulator of its own, logged in as admin. A test changes the
// simulator's state, makes the console ask again with refresh() for the main status or tick() for
// the storage and RAID reads, waits until the answers are in, and then looks at the widgets.
// Waiting for a request count alone is not enough: it tells that the server was asked, not that
// the page has handled the answer.
class TestConsoleStatusPage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
    }
    void cleanup()
    {
        m_console.reset();
        // The export tests point this variable at a temporary folder that is deleted when they
        // return. The environment belongs to the whole process, so without this the next test
        // would start with a root that is gone.
        qunsetenv("PENDREL_STORAGE_ROOT");
    }

    // Counts the pairs of storage and RAID requests: one when the page is entered, one for a tick,
    // none while another page is shown, and none for the first ticks that meet an unanswered pair.
    void pollsStorageAndRaidWhileShown()
    {
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        QCOMPARE(m_console->currentPage(), monitoring_widget_index);
        CMonitoringWidget *page = monitoringPage();
        QCOMPARE(page->refreshInterval(), 3000);
        // The normal interval has just been checked and is now replaced, so that only tick()
        // causes reads and the counts below are exact. Showing the page again brings back 3000 ms,
        // which is why this is repeated after the return to the page.
        page->resetTimer(QuietPeriod);
        QVERIFY(waitForPairs(1));
        // A tick that meets an unanswered pair sends nothing, as the slow server below shows. Each
        // tick that should send therefore waits for this first.
        QTRY_VERIFY(!page->storagePairOutstanding());

        QVERIFY(tick());
        QVERIFY(waitForPairs(2));
        QTRY_VERIFY(!page->storagePairOutstanding());
        QVERIFY(tick());
        QVERIFY(waitForPairs(3));
        QTRY_VERIFY(!page->storagePairOutstanding());

        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        // Leaving the page stops its timer. With the id 0, tick() has nothing to fire and returns
        // false, which the next line relies on.
        QCOMPARE(page->refreshTimerId(), 0);
        QVERIFY(!tick());
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        QCOMPARE(page->refreshInterval(), 3000);
        page->resetTimer(QuietPeriod);
        QVERIFY(waitForPairs(4));
        QTRY_VERIFY(!page->storagePairOutstanding());

        // A slow server: while the storage answer is held, three ticks ask
        // nothing and the fourth asks again; the one worker holds that pair
        // (and the RAID request before it) behind the held answer.
        QVERIFY(m_console->sim().faults().add("GetStorageStatus", CSimFault::hold()));
        QVERIFY(tick());
        QVERIFY(m_console->waitForHeld("GetStorageStatus"));
        // These ticks are swallowed because the held pair is still outstanding; the tick after the
        // loop is the one that sends again.
        for (int i = 0; i < CMonitoringWidget::SkippedTicksBeforeResend; ++i)
            QVERIFY(tick());
        QVERIFY(page->storagePairOutstanding());
        QVERIFY(tick());
        // The release has to come before the wait for the sixth pair: that pair is queued behind
        // the held answer, so its requests cannot be counted until the worker is free.
        m_console->sim().faults().release("GetStorageStatus");
        QVERIFY(waitForPairs(6));
        QTRY_VERIFY(!page->storagePairOutstanding());
        // Two entries of the page, two plain ticks, the held pair and the one sent again make 2 +
        // 2 + 1 + 1 = 6. A higher count would mean that one of the skipped ticks had asked after
        // all.
        QCOMPARE(m_console->requestCount("GetStorageStatus"), std::size_t(6));
        QCOMPARE(m_console->requestCount("GetRAIDStatus"), std::size_t(6));
    }

    // Walks the server through a series of storage and RAID states and reads the page's labels
    // after one tick for each. The simulator's clock moves only where the test advances it for the
    // rebuild, so the progress values can be compared exactly.
    void storageRowsFollowTheServer()
    {
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        CMonitoringWidget *page = monitoringPage();
        page->resetTimer(QuietPeriod);
        QVERIFY(waitForPairs(1));
        QTRY_VERIFY(!page->storagePairOutstanding());
        QCOMPARE(value("m_storageStatusValue"), QStringLiteral("Healthy"));
        QCOMPARE(value("m_storageErrorValue"), QStringLiteral("No error"));
        QCOMPARE(value("m_totalSizeValue"), QStringLiteral("8000 GB"));
        QCOMPARE(value("m_usedSizeValue"), QStringLiteral("1000 GB"));
        auto *bar = page->findChild<QProgressBar *>(QStringLiteral("m_pBarRebuildProgression"));
        // isHidden() reports the bar's own hide flag, so the answer is the same whichever tab is
        // in front. isVisible() would also be false for a bar that is merely on a tab at the back.
        QVERIFY(bar->isHidden());

        // One step: the change made to the server, the status text expected after the next read,
        // and whether the rebuild bar is then shown. Steps build on each other, since a change
        // leaves standing whatever it does not set; that is why later rows put back the errors of
        // earlier ones. The order of the rows matters.
        struct Row
        {
            std::function<void(CSimStateData &, std::int64_t)> change;
            const char *status;
            bool rebuilding;
        };
        const Row rows[] = {
            {[](CSimStateData &d, std::int64_t now) {
                 // The rebuild starts at the simulator's present time and lasts 100000 ms, the
                 // span against which the clock is advanced in the loop below.
                 d.system.storage.startRebuild(now, 100000);
                 d.system.raid.error = 10586;
                 d.system.storage.usedSizeInBytes = 1000000001;
                 d.system.storage.totalSizeInBytes = 999999999;
             },
             "Rebuilding", true},
            {[](CSimStateData &, std::int64_t) {}, "Rebuilding", true},
            {[](CSimStateData &d, std::int64_t) {
                 // With the RAID error gone, the error of a single disk adds the mismatch suffix
                 // to the rebuild text.
                 d.system.raid.error = 0;
                 d.system.raid.disks[1].error = 10575;
             },
             "Rebuilding - HDD mismatch", true},
            {[](CSimStateData &d, std::int64_t) {
                 // The same RAID error as in the first row: it left the text at plain "Rebuilding"
                 // while the rebuild ran, and gives "Degraded" now that the rebuild is over.
                 d.system.raid.error = 10586;
                 d.system.raid.disks[1].error = 0;
             },
             "Degraded", false},
            {[](CSimStateData &d, std::int64_t) {
                 // The suffix does not depend on a rebuild or on one certain disk: here disk 2
                 // adds it to "Healthy", where disk 1 added it to "Rebuilding".
                 d.system.raid.error = 0;
                 d.system.raid.disks[2].error = 10575;
             },
             "Healthy - HDD mismatch", false},
            {[](CSimStateData &d, std::int64_t) {
                 // Clearing the disk's error takes the suffix away, and the word now comes from
                 // the storage's steady state.
                 d.system.raid.error = 7;
                 d.system.raid.disks[2].error = 0;
                 d.system.storage.steadyState = ns1__StorageState__Warning;
             },
             "Warning", false},
        };
        // Starts at 1 because opening the page has already read one pair; the count waited for is
        // the total, so it grows by one with each row.
        int pairs = 1;
        int step = 0;
        for (const Row &row : rows) {
            // The second row lets half the rebuild pass; the fourth ends it.
            if (step == 1)
                m_console->advanceClock(50000);
            // 50000 ms have passed already, so the clock now stands 110000 ms after the start,
            // beyond the 100000 ms of the rebuild. The rebuild ends by time and not by a change of
            // the state.
            if (step == 3)
                m_console->advanceClock(60000);
            m_console->sim().state().access([&](CSimStateData &data) { row.change(data, m_console->sim().clock().nowMs()); });
            QVERIFY(tick());
            QVERIFY(waitForPairs(++pairs));
            QTRY_VERIFY(!page->storagePairOutstanding());
            QCOMPARE(value("m_storageStatusValue"), QLatin1String(row.status));
            QCOMPARE(!bar->isHidden(), row.rebuilding);
            if (step == 0) {
                QCOMPARE(value("m_usedSizeValue"), QStringLiteral("1.01 GB"));
                QCOMPARE(value("m_totalSizeValue"), QStringLiteral("1 GB"));
                QCOMPARE(bar->value(), 0);
                m_console->grab(QStringLiteral("storage-rebuilding"));
            }
            // 50000 of 100000 ms is one half, and the bar stands at 5000, so its full scale is
            // 10000.
            if (step == 1)
                QCOMPARE(bar->value(), 5000);
            // The bar is hidden by now, but its value must also be back at 0, so that it does not
            // keep the progress of the rebuild that ended.
            if (step == 3)
                QCOMPARE(bar->value(), 0);
            ++step;
        }
        // A new rebuild shows the row again with its own progression.
        m_console->sim().state().access([&](CSimStateData &data) {
            // Started 5000 ms ago with a length of 20000 ms, the rebuild is a quarter done, which
            // is 2500 on the bar.
            data.system.storage.startRebuild(m_console->sim().clock().nowMs() - 5000, 20000);
            data.system.storage.usedSizeInBytes = 2000000000000ull;
        });
        QVERIFY(tick());
        QVERIFY(waitForPairs(++pairs));
        QTRY_VERIFY(!page->storagePairOutstanding());
        // The steady state is still the Warning of the last row; a running rebuild takes
        // precedence over it in the text.
        QCOMPARE(value("m_storageStatusValue"), QStringLiteral("Rebuilding"));
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->value(), 2500);
        QCOMPARE(value("m_usedSizeValue"), QStringLiteral("2000 GB"));
        QCOMPARE(value("m_storageErrorValue"), QStringLiteral("No error"));
    }

    // The console learns from the main status when the messages last changed and fetches them only
    // if that time has moved. The test counts the GetErrorMessages requests to show that this
    // works on whatever page is shown, and that an unchanged time costs no fetch.
    void messagesFollowTheirChangeTimeOnAnyPage()
    {
        CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
        CBottomWidget *bar = m_console->window()->getBottomWidget();
        auto *hardware = bar->findChild<QPushButton *>(QStringLiteral("m_btnProjectorStatus"));
        auto *operatorButton = bar->findChild<QPushButton *>(QStringLiteral("m_btnOperationStatus"));
        QCOMPARE(iconImage(hardware->icon()), iconImage(QIcon(QStringLiteral(":/images/projectorOk"))));
        QCOMPARE(m_console->currentPage(), player_widget_index);
        const std::size_t before = m_console->requestCount("GetErrorMessages");

        QVERIFY(changeMessages([](CSimStatusMessages &messages) {
            messages.addCustom("Lamp hours", "MAINTENANCE", "Hardware");
            messages.addCustom("Fan stopped", "ERROR", "Hardware");
            messages.addCustom("Key expires", "WARNING", "Operational");
            messages.addCustom("Odd category", "WARNING", "7");
        }));
        QCOMPARE(m_console->requestCount("GetErrorMessages"), before + 1);
        // The message whose category is neither "Hardware" nor "Operational" is listed as well and
        // not dropped.
        QCOMPARE(model->rowCount(), 4);
        // An icon stands for the worst message of its category: "Hardware" holds a MAINTENANCE and
        // an ERROR and shows the error picture, while the "Operational" WARNING gives the
        // operator's icon its warning picture.
        QCOMPARE(model->getHardwareCurrentStatusIcon(), QStringLiteral(":/images/projectorError"));
        QCOMPARE(model->getOperatorCurrentStatusIcon(), QStringLiteral(":/images/operatorWarning"));
        QCOMPARE(iconImage(hardware->icon()), iconImage(QIcon(QStringLiteral(":/images/projectorError"))));
        QCOMPARE(iconImage(operatorButton->icon()), iconImage(QIcon(QStringLiteral(":/images/operatorWarning"))));

        // The same time, on this page and on page 9: no new fetch.
        QVERIFY(refresh());
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        QVERIFY(refresh());
        // Neither the two status polls nor opening the status page has added a fetch, so the count
        // is still that of the one change.
        QCOMPARE(m_console->requestCount("GetErrorMessages"), before + 1);
        auto *view = monitoringPage()->findChild<CCustomView *>(QStringLiteral("m_ErrorStatusView"));
        QCOMPARE(view->getCurrentRowCount(), 4);
        QCOMPARE(view->model()->index(0, 3).data().toInt(), 1); // operational first

        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        // An emptied list is a change like any other: its time moves, it is fetched once, and both
        // icons go back to their pictures without a message.
        QVERIFY(changeMessages([](CSimStatusMessages &messages) { messages.clear(); }));
        QCOMPARE(m_console->requestCount("GetErrorMessages"), before + 2);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(iconImage(hardware->icon()), iconImage(QIcon(QStringLiteral(":/images/projectorOk"))));
        QCOMPARE(iconImage(operatorButton->icon()), iconImage(QIcon(QStringLiteral(":/images/operator"))));
        // With no messages there is nothing to export. exportReport() returns false on a disabled
        // button, which is why the export tests add a message first.
        QVERIFY(!monitoringPage()->findChild<QPushButton *>(QStringLiteral("exportLogButton"))->isEnabled());
    }

    // The bar's icons over main statuses: one that changes nothing leaves
    // every icon as it is, and a lamp turned on and off again brings back
    // the very icon it showed (a new icon made from the file on every status
    // was rendered again and kept one more copy in the pixmap cache).
    void theBarKeepsItsIconsOverUnchangedStatuses()
    {
        CBottomWidget *bar = m_console->window()->getBottomWidget();
        // The order matters: keys() follows it, so index 1 is the lamp both in this list and in
        // the remembered keys.
        QList<QPushButton *> buttons;
        for (const char *name : {"m_btnPlayerStateBtm", "m_btnLampBtm", "m_btnDowserBtm", "m_btnTestPatternBtm",
                 "m_btnProjectorStatus", "m_btnOperationStatus"})
            buttons.append(bar->findChild<QPushButton *>(QLatin1String(name)));
        // A cache key tells one icon object's contents from another's, even when both show the
        // same picture. Equal keys therefore prove that the icon was kept, which a comparison of
        // pixels could not.
        auto keys = [&] {
            QList<qint64> all;
            for (QPushButton *button : buttons)
                all.append(button->icon().cacheKey());
            return all;
        };
        // Brings in one full status before the keys are remembered, so that a button which gets
        // its icon from the status already has it.
        QVERIFY(refresh());
        const QList<qint64> before = keys();
        // A button without an icon would have the key of the empty icon at every look and pass as
        // unchanged.
        for (qint64 key : before)
            QVERIFY(key != QIcon().cacheKey());
        QVERIFY(refresh());
        QVERIFY(refresh());
        QCOMPARE(keys(), before);

        QPushButton *lamp = buttons.at(1);
        const QImage lampOn = iconImage(lamp->icon());
        // Sets the lamp in the projector and in the main status together, so that the simulator's
        // two records of it agree.
        auto turnLamp = [this](bool on) {
            m_console->sim().state().access([on](CSimStateData &data) {
                data.projector.turnLamp(on);
                data.mainStatus.isProjectorLampOn = on;
            });
        };
        turnLamp(false);
        QVERIFY(refresh());
        // The key has to change here, or the return to the old key below would prove nothing.
        QVERIFY(lamp->icon().cacheKey() != before.at(1));
        QCOMPARE(iconImage(lamp->icon()), iconImage(QIcon(QStringLiteral(":/images/projectorLampOff"))));
        turnLamp(true);
        QVERIFY(refresh());
        QCOMPARE(keys(), before);
        QCOMPARE(iconImage(lamp->icon()), lampOn);
    }

    // The bar's pictures are seen whole where the window shows them: the
    // icons of the 15-pixel buttons in the status and control frames drawn
    // at 15 pixels (a 30-pixel picture showed only its middle); in the
    // 45-pixel buttons the player's icon and the storage picture keep clear
    // of the button's edges (the storage badge ran into the bottom of the
    // screen).
    void theBarShowsEachPictureWhole_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("side"); // of the whole icon; 0: the picture the style sheet gives
        QTest::addColumn<int>("border");
        // The name serves as row name and as value; QTestData stores a char pointer as a QString,
        // which fits the type of the column.
        for (const char *name : {"m_btnProjectorStatus", "m_btnOperationStatus", "m_btnLampBtm", "m_btnDowserBtm",
                 "m_btnTestPatternBtm"})
            QTest::newRow(name) << name << 15 << 0;
        QTest::newRow("m_btnPlayerStateBtm") << "m_btnPlayerStateBtm" << 30 << 1;
        QTest::newRow("m_hddStatusBtn") << "m_hddStatusBtn" << 0 << 1;
    }

    // Draws what the button ought to look like and compares it with a grab of the window. The grab
    // is taken from the window and not from the button, so that anything cut off or painted over
    // on the screen counts as a difference.
    void theBarShowsEachPictureWhole()
    {
        QFETCH(QString, button);
        QFETCH(int, side);
        QFETCH(int, border);
        QVERIFY(refresh());
        CBottomWidget *bar = m_console->window()->getBottomWidget();
        auto *shown = bar->findChild<QPushButton *>(button);
        QVERIFY(shown && shown->isVisible());
        QWidget *window = shown->window();
        // The status just read may have asked for a new layout. Delivering that request now makes
        // the position measured next the final one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect place(shown->mapTo(window, QPoint()), shown->size());
        QVERIFY2(window->rect().contains(place),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 runs off the window of %6 x %7")
                                .arg(button)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(window->width())
                                .arg(window->height())));

        // The bar's background with the whole picture in the middle of the
        // button, inside its border.
        const QRect inner = shown->rect().adjusted(border, border, -border, -border);
        // With a side given, the button's own icon is drawn at that size. With 0, the picture is
        // chosen by the button's "error" property and drawn as large as the area inside the border
        // allows.
        QPixmap picture;
        if (side > 0) {
            picture = shown->icon().pixmap(side, side);
        } else {
            const QString image = shown->property("error").toBool() ? QStringLiteral(":/images/hddStatusError")
                                                                    : QStringLiteral(":/images/hddStatusOk");
            // The picture is square, so the shorter side decides: a button of 45 by 45 with a
            // border of 1 leaves 43.
            const int fits = std::min(inner.width(), inner.height());
            picture = QIcon(image).pixmap(fits, fits);
        }
        QVERIFY(!picture.isNull());
        // Placed in the middle as the style rounds it, a pixel either way.
        const QImage seen = window->grab(place).toImage().copy(inner);
        // The largest share there can be, so that the first position tried already replaces it.
        double differing = 1;
        // The halved distances above are whole numbers and may round differently from the style's.
        // Nine positions are tried and the best one counts; a picture that is cut or scaled
        // matches at none of them.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                QImage expected(shown->size(), QImage::Format_ARGB32_Premultiplied);
                // The colour of the bar behind the button. It has to agree with the bar as it is
                // painted, because the surface around the picture is compared too.
                expected.fill(QColor(32, 32, 32));
                {
                    // The block ends the painter before the image is copied for the comparison.
                    QPainter painter(&expected);
                    painter.drawPixmap(inner.x() + (inner.width() - picture.width()) / 2 + dx,
                                       inner.y() + (inner.height() - picture.height()) / 2 + dy, picture);
                }
                differing = std::min(differing, visibleDifference(seen, expected.copy(inner)));
            }
        }
        QVERIFY2(differing < 0.02, qPrintable(QStringLiteral("%1: %2% differs from its whole picture")
                                                  .arg(button)
                                                  .arg(differing * 100, 0, 'f', 1)));
        // Only for buttons with a border: the small icons are as large as their 15-pixel buttons,
        // so they have no margin to keep clear.
        if (border > 0) {
            // Two pixels inside the border show the bar and nothing else.
            QImage frame(seen.size(), QImage::Format_ARGB32_Premultiplied);
            // Builds an image of plain bar colour and copies all but the outer two pixels from the
            // grab. The two can then differ only in that ring, and no difference at all is allowed
            // there.
            frame.fill(QColor(32, 32, 32));
            {
                QPainter painter(&frame);
                painter.drawImage(QRect(2, 2, seen.width() - 4, seen.height() - 4), seen,
                                  QRect(2, 2, seen.width() - 4, seen.height() - 4));
            }
            QVERIFY2(visibleDifference(seen, frame) == 0,
                     qPrintable(button + QStringLiteral(": its picture runs into the button's edge")));
        }
    }

    void theDemoShowsItsSeededMessages()
    {
        // Replaces the console made by init() with one whose simulator starts from the demo's
        // data, so everything looked up in the window must be looked up after this.
        QVERIFY(ConsoleHarness::restartIn(m_console, QString(), QStringLiteral("admin"), QStringLiteral("demo-admin"),
                                          ConsoleHarness::demoSeed()));
        // The messages come with the main statuses after the login's: the
        // test ticks the polling until they are listed.
        QVERIFY(QTest::qWaitFor([this] {
            if (CModelFactory::instance()->getErrorStatusModel()->rowCount() == 6)
                return true;
            // Polls again only when the last status has been answered. qWaitFor() runs the event
            // loop between its calls of this function, which is what lets the answers arrive.
            if (m_console->window()->statusAnswered())
                m_console->pollTick();
            return false;
        }, 10000));
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        QVERIFY(waitForPairs(1));
        QTRY_VERIFY(!monitoringPage()->storagePairOutstanding());
        QCOMPARE(value("m_storageStatusValue"), QStringLiteral("Healthy"));
        QCOMPARE(value("m_totalSizeValue"), QStringLiteral("8000 GB"));
        m_console->grab(QStringLiteral("demo-status-page"));
    }

    void pageInThreeLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "jp";
    }
    // Takes pictures of the three tabs and of the filtered list with long texts, for a look at how
    // each language fits. The checks in it only make sure that the data is there before a picture
    // is taken.
    void pageInThreeLanguages()
    {
        QFETCH(QString, language);
        QVERIFY(ConsoleHarness::restartIn(m_console, language, QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(changeMessages([](CSimStatusMessages &messages) {
            messages.addCustom("Projector lamp has run 1900 hours: plan its replacement", "MAINTENANCE", "Hardware");
            messages.addCustom("Projector fan 2 runs slower than expected", "WARNING", "Hardware");
            messages.addCustom("Immersive sound renderer lost its synchronisation", "ERROR", "Hardware");
            messages.addCustom("Air filter cleaned", "OK", "Hardware");
            messages.addCustom("The key of The Lighthouse Keeper expires in 2 days", "WARNING", "Operational");
            messages.addCustom("Show refers to a missing composition", "ERROR", "Operational");
            messages.addCustom("Schedule checked", "MAINTENANCE", "Operational");
            messages.addCustom(MarkupDescription, "ERROR", "Operational");
        }));
        const std::int64_t now = m_console->sim().clock().nowMs();
        m_console->sim().state().access([now](CSimStateData &data) {
            // 400000 of 1000000 ms have passed, so the pictures show a rebuild that is 40 percent
            // done.
            data.system.storage.startRebuild(now - 400000, 1000000);
            data.system.raid.disks[0].error = 10575;
            data.mainStatus.isImmersiveSoundConfigured = true;
            data.mainStatus.isImmersiveSoundRendererConnected = true;
        });
        // changeMessages() has refreshed once already, but before the immersive sound was set;
        // this status brings it to the console. The storage changes need no tick, because the page
        // has not been opened yet and its first read finds them.
        QVERIFY(refresh());
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        CMonitoringWidget *page = monitoringPage();
        QVERIFY(waitForPairs(1));
        QTRY_VERIFY(!page->storagePairOutstanding());
        auto *tabs = page->findChild<QTabWidget *>();
        m_console->grab(QStringLiteral("projector-") + language);
        tabs->setCurrentIndex(1);
        m_console->grab(QStringLiteral("storage-") + language);
        tabs->setCurrentIndex(2);
        m_console->grab(QStringLiteral("sound-") + language);
        tabs->setCurrentIndex(0);
        auto *mainFilter = page->findChild<QComboBox *>(QStringLiteral("m_mainFilterComboBox"));
        mainFilter->setCurrentIndex(3);
        m_console->grab(QStringLiteral("projector-category-filter-") + language);
        mainFilter->setCurrentIndex(1);
        // None of the messages contains this text, so the picture shows the list with nothing
        // found.
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("m_descriptionFilter")), QStringLiteral("zzz"));
        m_console->grab(QStringLiteral("projector-nothing-found-") + language);
        // The language is set for the whole application and outlives this console, while other
        // tests compare English texts.
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    void exportWritesTheServersDocumentBelowTheRoot()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("usb")));
        // Makes the temporary folder the storage root the console exports to. cleanup() removes
        // the setting again.
        qputenv("PENDREL_STORAGE_ROOT", root.path().toUtf8());
        QVERIFY(changeMessages([](CSimStatusMessages &messages) {
            messages.addCustom(MarkupDescription, "ERROR", "Operational");
            messages.addCustom("Zoë & <Ångström>", "WARNING", "Hardware");
        }));
        // The expected file is built from the messages as the server now holds them, so it has to
        // come after the change. Comparing bytes shows that the export neither escapes the text a
        // second time nor changes its encoding.
        const QByteArray document = QByteArray::fromStdString(m_console->sim().state().access(
            [](CSimStateData &data) { return CSimErrorDocuments::errorMessages(data.system.statusMessages); }));
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        const QString folder = root.path() + QStringLiteral("/usb");

        // No name is typed in this export, so the file gets the name the dialog proposes; the
        // callback reads it from the dialog's edit field.
        QString proposed;
        QVERIFY(exportReport(folder, QString(), "Save", [&](QWidget *dialog) {
            proposed = FileDialogAnswerer::fileNameEdit(dialog)->text();
        }));
        // The proposed name holds the server's serial, the day and a time of six digits without
        // colons.
        QVERIFY2(QRegularExpression(QStringLiteral("^healthReport_SIM-TEST-1_\\d{4}-\\d\\d-\\d\\dT\\d{6}\\.xml$"))
                     .match(proposed).hasMatch(),
                 qPrintable(proposed));
        QCOMPARE(fileBytes(folder + QLatin1Char('/') + proposed), document);

        // The suffix rule, on the typed names.
        const struct
        {
            const char *typed;
            const char *written;
        } names[] = {{"plain", "plain.xml"}, {"upper.XML", "upper.XML.xml"}, {"x.xml.bak", "x.xml.bak"}};
        // The suffix is added unless the name already contains ".xml" in lower case: "plain" gets
        // it, "upper.XML" gets it as a second one, and "x.xml.bak" stays as typed because it has
        // it in the middle.
        for (const auto &name : names) {
            QVERIFY(exportReport(folder, QLatin1String(name.typed), "Save"));
            QCOMPARE(fileBytes(folder + QLatin1Char('/') + QLatin1String(name.written)), document);
        }
        // One file under the proposed name and three under typed names; nothing else was left
        // beside them.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);
    }

    void exportAsksBeforeReplacingAndStaysInTheRoot()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("usb")));
        qputenv("PENDREL_STORAGE_ROOT", root.path().toUtf8());
        QVERIFY(changeMessages([](CSimStatusMessages &messages) { messages.addCustom("Fan", "ERROR", "Hardware"); }));
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        const QString folder = root.path() + QStringLiteral("/usb");
        const QString existing = folder + QStringLiteral("/a.xml");
        QFile old(existing);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report");
        old.close();

        // Only a "Yes" may replace the file: a "No" and a reply that matches no button must both
        // leave the old bytes.
        for (const char *reply : {"No", "no such button"}) {
            QStringList question;
            // The typed "a" becomes "a.xml" through the suffix rule and so meets the existing
            // file. The question must name the file with its suffix.
            QVERIFY(exportReport(folder, QStringLiteral("a"), "Save", {}, reply, &question));
            QVERIFY2(question.join(QLatin1Char(' ')).contains(QLatin1String("a.xml")), qPrintable(question.join('|')));
            QCOMPARE(fileBytes(existing), QByteArray("old report"));
        }
        QVERIFY(exportReport(folder, QStringLiteral("a"), "Save", {}, "Yes"));
        QVERIFY(fileBytes(existing).startsWith("<?xml"));
        // Together with the check of the beginning, a single root element shows that the old
        // contents were replaced and not added to.
        QCOMPARE(fileBytes(existing).count("<ErrorMessages"), 1);

        // A link out of the root is refused and writes nothing.
        const QString target = outside.path() + QStringLiteral("/target.xml");
        QFile outsideFile(target);
        QVERIFY(outsideFile.open(QIODevice::WriteOnly));
        outsideFile.write("outside");
        outsideFile.close();
        // The link lies inside the root and its target outside, so the name alone looks
        // acceptable; where it leads has to decide.
        QVERIFY(QFile::link(target, folder + QStringLiteral("/link.xml")));
        QVERIFY(exportReport(folder, QStringLiteral("link"), "Save"));
        QCOMPARE(fileBytes(target), QByteArray("outside"));
        // The link must also still be a link: putting a regular file in its place would leave the
        // target alone, yet would be a write all the same.
        QVERIFY(QFileInfo(folder + QStringLiteral("/link.xml")).isSymLink());
        QVERIFY(failureShown());
    }

    // Two ways for the write to fail, at the name and at the folder. Both must be told to the
    // operator and leave no file behind, not even a partial one.
    void aFileThatCannotBeWrittenIsReported()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("usb")));
        const QString folder = root.path() + QStringLiteral("/usb");
        qputenv("PENDREL_STORAGE_ROOT", root.path().toUtf8());
        QVERIFY(changeMessages([](CSimStatusMessages &messages) { messages.addCustom("Fan", "ERROR", "Hardware"); }));
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));

        // A name longer than the file system allows.
        QVERIFY(exportReport(folder, QString(300, QLatin1Char('n')), "Save"));
        QVERIFY(failureShown());
        // Hidden files are listed too, so that a temporary file with a leading dot would be
        // noticed.
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // Takes away the first notification, so that the check after the second export cannot be
        // met by the old one.
        CNotificationManager::instance()->slotHide();

        if (::geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        // Reading and entering the folder stay allowed, so it can still be chosen in the dialog;
        // only creating a file in it fails.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(exportReport(folder, QStringLiteral("r"), "Save"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(failureShown());
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A failed read of the storage or the RAID status leaves the rows of
    // the last read, under a bar that says so; Retry reads both again.
    void aStorageStatusNotReadSaysSo_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<ReadFailure>("failure");
        // Pairs each of the two reads with each kind of failure, since either one failing alone
        // must raise the bar.
        for (const char *read : {"GetStorageStatus", "GetRAIDStatus"}) {
            for (const auto &[name, failure] : ReadFailures::all())
                QTest::addRow("%s, %s", read, name) << QString::fromLatin1(read) << failure;
        }
    }
    void aStorageStatusNotReadSaysSo()
    {
        QFETCH(QString, read);
        QFETCH(ReadFailure, failure);
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        CMonitoringWidget *page = monitoringPage();
        page->resetTimer(QuietPeriod);
        QVERIFY(waitForPairs(1));
        QTRY_VERIFY(!page->storagePairOutstanding());
        auto *bar = page->findChild<QWidget *>(QStringLiteral("m_storageStatusReadFailureBar"));
        QVERIFY(bar && bar->isHidden());

        // The server's storage changes; its read fails.
        m_console->sim().state().access([](CSimStateData &data) {
            // Every value set here differs from what the first read showed, so a label tells by
            // its text whether it comes from the old read or the new one.
            data.system.storage.steadyState = ns1__StorageState__Warning;
            data.system.storage.usedSizeInBytes = 2000000000000ull;
            data.system.raid.error = 7;
        });
        const std::string operation = read.toStdString();
        // An answer with result 0 that lacks the status itself: the server reports success, and it
        // is the console that has to refuse it.
        const CSimFault refusedByIntake = CSimFault::rawBody(
            CSimCannedBody::response(operation, CSimCannedBody::resultElement(operation, 0)));
        // In force before the tick that sends the failing read, and ended before Retry, so that
        // the repeated read has the normal time to answer.
        ReadFailures::ShortTimeOut shortWait(failure);
        QVERIFY(m_console->sim().faults().add(operation, ReadFailures::fault(failure, refusedByIntake), 0));
        QVERIFY(tick());
        QVERIFY(waitForPairs(2));
        // A read that gets no answer ends at the console's time-out.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isHidden(), 2 * ConsoleHarness::WaitMs);
        const auto *text = bar->findChild<QLabel *>(QStringLiteral("m_storageStatusReadFailureText"));
        QVERIFY(text);
        QVERIFY2(text->text().contains(QStringLiteral("could not be read")), qPrintable(text->text()));
        QVERIFY2(text->text().contains(ReadFailures::toldReason(failure)), qPrintable(text->text()));
        // The rows of the failed read stand as the last read left them.
        if (read == QLatin1String("GetRAIDStatus")) {
            // The status text needs both reads. Although the storage read has brought the Warning,
            // the text stays as it was while the RAID read fails.
            QCOMPARE(value("m_storageStatusValue"), QStringLiteral("Healthy"));
            // The used size comes from the storage read alone, which succeeds in this case. It is
            // waited for because the wait above only saw the bar appear.
            QTRY_COMPARE(value("m_usedSizeValue"), QStringLiteral("2000 GB"));
        } else {
            QCOMPARE(value("m_usedSizeValue"), QStringLiteral("1000 GB"));
        }

        // Retry reads both again at once: the bar goes, the rows follow.
        m_console->sim().faults().clear();
        shortWait.end();
        // Lets the failed pair end first, so that the count taken below cannot be raised by a
        // request still under way.
        QTRY_VERIFY_WITH_TIMEOUT(!page->storagePairOutstanding(), 2 * ConsoleHarness::WaitMs);
        auto *retry = bar->findChild<QPushButton *>(QStringLiteral("m_storageStatusReadFailureRetry"));
        QVERIFY(retry);
        const std::size_t pairs = m_console->requestCount("GetStorageStatus");
        retry->click();
        QVERIFY(waitForPairs(pairs + 1));
        QTRY_VERIFY(bar->isHidden());
        QTRY_COMPARE(value("m_storageStatusValue"), QStringLiteral("Warning"));
        QCOMPARE(value("m_usedSizeValue"), QStringLiteral("2000 GB"));
        // Exactly one more pair: the rows were brought up to date by Retry and not by a further
        // poll.
        QCOMPARE(m_console->requestCount("GetStorageStatus"), pairs + 1);
    }

    // The storage status refused from the first read on: the rows stand
    // empty under the bar, with no state the server did not tell (the
    // RAID read alone, answered, made one of its own).
    void aStorageNeverReadShowsNoState()
    {
        // Set before the page is opened, so that not even the first read succeeds and there are no
        // earlier values to show.
        QVERIFY(m_console->sim().faults().add("GetStorageStatus", CSimFault::result(65000), 0));
        QVERIFY(m_console->click(QStringLiteral("m_logsButton")));
        CMonitoringWidget *page = monitoringPage();
        page->resetTimer(QuietPeriod);
        QVERIFY(waitForPairs(1));
        QTRY_VERIFY(!page->storagePairOutstanding());
        auto *bar = page->findChild<QWidget *>(QStringLiteral("m_storageStatusReadFailureBar"));
        QVERIFY(bar && !bar->isHidden());
        // Only a label that exists and is empty passes, because value() answers with a placeholder
        // text for a missing one.
        for (const char *row : {"m_storageStatusValue", "m_usedSizeValue", "m_totalSizeValue", "m_storageErrorValue"})
            QVERIFY2(value(row).isEmpty(), row);
        QVERIFY(page->findChild<QProgressBar *>(QStringLiteral("m_pBarRebuildProgression"))->isHidden());

        m_console->sim().faults().clear();
        QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("m_storageStatusReadFailureRetry")),
            Qt::LeftButton);
        QVERIFY(waitForPairs(2));
        QTRY_VERIFY(bar->isHidden());
        QTRY_COMPARE(value("m_storageStatusValue"), QStringLiteral("Healthy"));
        QCOMPARE(value("m_usedSizeValue"), QStringLiteral("1000 GB"));
    }

private:
    // Looked up at each use and not stored, because restartIn() gives the test a new console with
    // new pages. The result is null if the page at this index is of another class.
    CMonitoringWidget *monitoringPage() const
    {
        return qobject_cast<CMonitoringWidget *>(m_console->pages()->page(monitoring_widget_index));
    }

    // A missing label gives a text that no test expects, so a wrong object name fails the
    // comparison instead of crashing.
    QString value(const char *objectName) const
    {
        auto *label = monitoringPage()->findChild<QLabel *>(QLatin1String(objectName));
        return label ? label->text() : QStringLiteral("<no label>");
    }

    // Fires the page's refresh timer by hand: the event carries the page's current timer id and is
    // delivered before this returns. False means that the timer is not running, as when another
    // page is shown.
    bool tick() const
    {
        CMonitoringWidget *page = monitoringPage();
        if (!page || page->refreshTimerId() == 0)
            return false;
        QTimerEvent event(page->refreshTimerId());
        QCoreApplication::sendEvent(page, &event);
        return true;
    }

    // The count is the total since the console was started, not since the last call. True means
    // that both requests have reached the server; their answers may still be on the way.
    bool waitForPairs(std::size_t count)
    {
        return m_console->waitForRequest("GetStorageStatus", count) && m_console->waitForRequest("GetRAIDStatus", count);
    }

    // Waits first for a status already under way, since its answer may be older than the change a
    // test has just made. Only the request sent after that is counted, and its answer is awaited
    // as well.
    bool refresh()
    {
        if (!m_console->waitForStatusAnswered())
            return false;
        const std::size_t before = m_console->requestCount("GetMainStatus");
        return m_console->pollTick() && m_console->waitForRequest("GetMainStatus", before + 1)
            && m_console->waitForStatusAnswered();
    }

    // Changes the server's messages, moving their time, and waits until the
    // console has them.
    bool changeMessages(const std::function<void(CSimStatusMessages &)> &change)
    {
        m_console->sim().state().access([&](CSimStateData &data) {
            data.changeStatusMessages(m_console->sim().clock().nowSeconds(), change);
        });
        // Listens before the refresh, because the messages may arrive while refresh() is still
        // waiting.
        QSignalSpy received(CModelFactory::instance()->getErrorStatusModel(),
                            &CErrorStatusModel::signalStatusMessagesReceived);
        // QSignalSpy::wait() only notices a signal that comes after it is called, so one received
        // during the refresh is looked for first.
        return refresh() && (received.count() > 0 || received.wait(10000));
    }

    // Presses "Export health report", answers the file dialog (in `folder`,
    // with the typed name unless empty) with `button`, and, when `reply` is
    // given, the question that follows; true once the export has ended.
    bool exportReport(const QString &folder, const QString &typed, const char *button,
                      const std::function<void(QWidget *)> &look = {}, const char *reply = nullptr,
                      QStringList *question = nullptr)
    {
        auto *exportButton = monitoringPage()->findChild<QPushButton *>(QStringLiteral("exportLogButton"));
        if (!exportButton || !exportButton->isEnabled())
            return false;
        // Set up before the press, so that it is there when the dialog opens.
        FileDialogAnswerer dialog(folder, typed, button, look, reply);
        exportButton->click();
        if (!dialog.answered(QStringLiteral("Export logs"), question))
            return false;
        // The button stays disabled while the export runs, so its return marks the end. That holds
        // for a failed export too: true does not mean that a file was written, and the callers
        // check that themselves.
        return QTest::qWaitFor([&] { return exportButton->isEnabled(); }, 10000);
    }

    bool failureShown() const
    {
        // A notification waits for the main window to be active again.
        m_console->window()->activateWindow();
        CNotificationWidget *notification = CNotificationManager::instance()->persistentNotification();
        if (!notification || !QTest::qWaitFor([&] { return notification->isVisible(); }, 5000))
            return false;
        const QStringList texts = dialogTexts(notification);
        // Both texts must match a whole text of the notification, not a part of one.
        return texts.contains(QStringLiteral("health report"))
            && texts.contains(QStringLiteral("file could not be written - report not saved"));
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
PENDREL_GUI_TEST_MAIN(TestConsoleStatusPage)
#include "tst_consolestatuspage.moc"
