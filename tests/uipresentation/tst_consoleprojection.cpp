// The projection page of the whole console against the simulator: its entry
// requests, the lock and its image, the lamp, dowser and test pattern buttons
// following the main status, the framing pattern by resolution, the sleep
// question, the macro presets and the automation cue buttons (and their list
// not read); the preset pages' distribution and marking on their own.
#include "CApplication.h"
#include "CAutomationButton.h"
#include "CAutomationGroup.h"
#include "CAutomationWidget.h"
#include "CCentralWidget.h"
#include "CControlTab.h"
#include "CCueInformation.h"
#include "CListReadFailureBar.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPresetPage.h"
#include "CPresetWidget.h"
#include "CProjectionWidget.h"
#include "CSimCannedBody.h"
#include "CSimResultCodes.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CTestPatternWidget.h"
#include "CZoltWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"
#include "ReadFailures.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <QSignalSpy>
#include <QPushButton>
#include <QScrollArea>
#include <QSplashScreen>
#include <QTabWidget>
#include <QTimer>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Kept in sending order: the tests join the list with commas and look for it as one unbroken run,
// so a request missing, swapped or squeezed in between fails the check.
const QStringList EntryRequests = {"GetCueList", "GetProjectorMacros", "GetProjectorStatus",
                                   "GetProjectorLensInformation", "GetProjectorLightOutputMode"};

// Numbering starts at 1 so that a name carries the number of its button: names(8) ends in "M8",
// which cells() shows as "8:M8". A count of 0 gives an empty list.
QStringList names(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("M%1").arg(i));
    return list;
}

// "number:name" of every macro cell of the page, in creation order.
QStringList cells(const CPresetPage *page)
{
    QStringList shown;
    // Each cell is found by its object name and must hold both a "btnMacro" button and a
    // "lblMacro" label, as both are read without a null check.
    for (const QWidget *cell : page->findChildren<QWidget *>(QStringLiteral("macroWidget"))) {
        shown.append(cell->findChild<QPushButton *>(QStringLiteral("btnMacro"))->text() + QLatin1Char(':')
                     + cell->findChild<QLabel *>(QStringLiteral("lblMacro"))->text());
    }
    return shown;
}

// Gives the text of each checked button, page after page. That text is the button's number and not
// the macro's name, so a marked "Scope" shows up as "2".
QStringList checked(const QList<CPresetPage *> &pages)
{
    QStringList marked;
    for (const CPresetPage *page : pages)
        for (const QPushButton *button : page->buttons())
            if (button->isChecked())
                marked.append(button->text());
    return marked;
}

// Builds one cue for a list handed straight to the automation tab. Only title, group and
// availability differ between cues; the icon tag is the same for all of them.
CCueInfo cue(const QString &title, const QString &group, bool available = true)
{
    CCueInfo info;
    info.setTitle(title);
    info.setGroupTitle(group);
    info.setIconTag(QStringLiteral("light100"));
    info.setIsAvailableToUser(available);
    return info;
}

// Keeps the order of the tab's groups, so comparing the result checks the sorting as well as the
// titles.
QStringList groupTitles(const CAutomationWidget *tab)
{
    QStringList titles;
    for (const CAutomationGroup *group : tab->groups())
        titles.append(group->title());
    return titles;
}

// An empty result means that the group is there but holds no button, which the cue test tells
// apart from a group that is missing.
QStringList buttonsOf(const CAutomationGroup *group)
{
    QStringList titles;
    for (const CAutomationButton *button : group->findChildren<CAutomationButton *>())
        titles.append(button->text());
    return titles;
}

} // namespace

// Tests that need the console start one of their own in the simulator harness and reach the page
// through openProjection(); the two preset tests build their widgets directly and need no console.
// Timers are mostly not waited for: a test emits their timeout signal itself, and statusRound()
// moves the console on by one polled status.
class TestConsoleProjection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also when a check has
    // failed and returned early, so no console or simulator state reaches the next one.
    void cleanup() { m_console.reset(); }

    void presetsSpreadOverThePages_data();
    void presetsSpreadOverThePages();
    void presetMarksAndRebuilds();

    void entryRequestsInOrderAndNotOnReturnFromProperties();
    void lockedPressShowsTheLockImageOnly();
    void theLockImageShowsOnEveryLockedControl_data();
    void theLockImageShowsOnEveryLockedControl();
    void lampFollowsTheMainStatus();
    void framingPatternByResolution_data();
    void framingPatternByResolution();
    void sleepQuestionInGermanAndRefusalTold();
    void unlockNeedsTheRight_data();
    void unlockNeedsTheRight();
    void macroPressedIsMarkedAndConfirmed();
    void cueButtonsGroupedAndTriggered();
    void aCueListNotReadIsToldOverItsButtons_data();
    void aCueListNotReadIsToldOverItsButtons();
    void demoPageInThreeLanguages_data();
    void demoPageInThreeLanguages();

private:
    bool start(const QString &seed = QString());
    CProjectionWidget *openProjection(const QString &user, const QString &password);
    // The start position is a requests().size() taken earlier, so the result holds just what was
    // sent after that moment.
    QStringList requestsSince(int from) const;
    // One main status polled and handled.
    bool statusRound();

    // Null between tests. Pages and buttons fetched from the console are plain pointers and must
    // not be used once it is reset.
    std::unique_ptr<ConsoleHarness> m_console;
};

// The new harness is built before the assignment drops an old one. As cleanup() has emptied the
// pointer by then, two consoles do not stand side by side.
bool TestConsoleProjection::start(const QString &seed)
{
    m_console = std::make_unique<ConsoleHarness>(seed);
    return m_console->started();
}

// Also serves as a barrier: after a round the tests expect earlier answers to be handled, and a
// request that should not have been sent would have shown up in the log.
bool TestConsoleProjection::statusRound()
{
    return m_console->pollTick() && m_console->waitForStatusAnswered();
}

QStringList TestConsoleProjection::requestsSince(int from) const
{
    return m_console->requests().mid(from);
}

// Logs in, opens the page with its button and returns only when the entry requests are out and
// answered. Any step that fails gives null, so callers check the pointer before use.
CProjectionWidget *TestConsoleProjection::openProjection(const QString &user, const QString &password)
{
    // The steps run from left to right and stop at the first that fails: login, the status that
    // follows it, then one more status round before the page is touched.
    if (!m_console->login(user, password) || !m_console->waitForStatusAnswered() || !statusRound())
        return nullptr;
    // The page is looked up before it is shown. The last of the entry requests is the one waited
    // for, since the others go out ahead of it.
    auto *page = qobject_cast<CProjectionWidget *>(m_console->pages()->page(projection_widget_index));
    if (!page || !m_console->click(QStringLiteral("m_controlButton"))
        || !m_console->waitForPage(projection_widget_index)
        || !m_console->waitForRequest("GetProjectorLightOutputMode"))
        return nullptr;
    // The answers (cue and macro lists, projector status) have arrived.
    if (!statusRound())
        return nullptr;
    return page;
}

// Only the pages at index 0, 1 and 4 have their cells listed; the two between are covered by their
// row counts. A row count of 0 stands for a page with an empty grid.
void TestConsoleProjection::presetsSpreadOverThePages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<QList<int>>("gridRows");

    // Page 1 holds six presets and the later pages eight each. Eight presets thus split into 6 and
    // 2: three rows of two on page 1, and on page 2 one row of two that is still filled up to four
    // rows.
    QTest::newRow("8: six on page 1, two on page 2")
        << 8 << QStringList {"1:M1", "2:M2", "3:M3", "4:M4", "5:M5", "6:M6"} << QStringList {"7:M7", "8:M8"}
        << QStringList() << QList<int> {3, 4, 0, 0, 0};
    // Three presets need two rows of two; the expected 4 shows that page 1 is filled up as well
    // when it is not full.
    QTest::newRow("3: two rows on page 1, filler to four")
        << 3 << QStringList {"1:M1", "2:M2", "3:M3"} << QStringList() << QStringList() << QList<int> {4, 0, 0, 0, 0};
    // Five pages have room for 6 + 4 x 8 = 38 presets, so M38 is the last cell of the last page
    // and M39 is dropped without disturbing the others.
    QTest::newRow("39: the 39th on no page")
        << 39 << QStringList {"1:M1", "2:M2", "3:M3", "4:M4", "5:M5", "6:M6"}
        << QStringList {"7:M7", "8:M8", "9:M9", "10:M10", "11:M11", "12:M12", "13:M13", "14:M14"}
        << QStringList {"31:M31", "32:M32", "33:M33", "34:M34", "35:M35", "36:M36", "37:M37", "38:M38"}
        << QList<int> {3, 4, 4, 4, 4};
}

void TestConsoleProjection::presetsSpreadOverThePages()
{
    QFETCH(int, count);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, last);
    QFETCH(QList<int>, gridRows);

    CPresetWidget presets(CProjectionWidget::PresetPageCount);
    const QList<CPresetPage *> pages = presets.createPresetPages();
    // Takes ownership of the pages, so they are deleted even when a check returns early. Being
    // declared after the preset widget, the pages go first and the widget after them.
    std::vector<std::unique_ptr<CPresetPage>> owned(pages.begin(), pages.end());
    // Fills every page first, so that cells left over from this longer list would show up in the
    // comparisons after the shorter one.
    presets.updatePresetPages(4, 2, names(40)); // rebuilt below with fewer
    presets.updatePresetPages(4, 2, names(count));
    QCOMPARE(cells(pages.at(0)), first);
    QCOMPARE(cells(pages.at(1)), second);
    QCOMPARE(cells(pages.at(4)), last);
    for (int page = 0; page < pages.size(); ++page) {
        auto *grid = qobject_cast<QGridLayout *>(pages.at(page)->layout());
        QVERIFY(grid);
        // QGridLayout reports at least one row even when nothing is in it, so an empty grid is
        // recognised by its item count and taken as 0 rows.
        QCOMPARE(grid->count() ? grid->rowCount() : 0, gridRows.at(page));
        // Locked pages make their buttons disabled.
        for (const QPushButton *button : pages.at(page)->buttons())
            QVERIFY(!button->isEnabled());
    }
    // One call has to reach the buttons of all the pages, including those built by the second
    // update while the pages were locked.
    presets.unlock();
    for (const CPresetPage *page : pages)
        for (const QPushButton *button : page->buttons())
            QVERIFY(button->isEnabled());
}

void TestConsoleProjection::presetMarksAndRebuilds()
{
    CPresetPage page;
    // Two buttons of one name: the key order of the numbers ("10" before
    // "9") decides.
    page.setupUi({{"A", "B"}, {"C", "B"}}, 7, 4, 2);
    // Four buttons numbered from 7 run up to 10. Sorted as text, "10" comes before "7", "8" and
    // "9", so the "B" with number 10 is found first and is the only one marked.
    QVERIFY(page.markActivatedMacro(QStringLiteral("B")));
    QCOMPARE(checked({&page}), QStringList {"10"});
    page.uncheckMacros();
    QVERIFY(checked({&page}).isEmpty());
    // A name that is on no button is reported by the return value; nothing needs to be marked for
    // it.
    QVERIFY(!page.markActivatedMacro(QStringLiteral("Z")));

    // Sets up the same page a second time with a single macro. Both the page's own button list and
    // its child widgets are counted, so the old buttons must be gone at once: no event loop runs
    // here that could carry out a deferred deletion.
    page.setupUi({{"A"}}, 1, 4, 2);
    QCOMPARE(page.buttons().size(), 1);
    QCOMPARE(page.findChildren<QPushButton *>().size(), 1);
    // The earlier set had two buttons named "B"; finding none now shows that the lookup by name
    // was rebuilt together with the buttons.
    QVERIFY(!page.markActivatedMacro(QStringLiteral("B")));
}

// Entering the page sends its requests in a fixed order, but coming back from the properties page
// does so only if another page was open before that one. The number of "GetProjectorStatus"
// requests serves as the count of entries.
void TestConsoleProjection::entryRequestsInOrderAndNotOnReturnFromProperties()
{
    QVERIFY(start());
    const int before = m_console->requests().size();
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    QStringList sent = requestsSince(before);
    sent.removeAll(QStringLiteral("GetMainStatus"));
    // Login and other pages send requests of their own before this page opens, so the run is
    // searched for anywhere in the log and not just at its start.
    QVERIFY2(sent.join(',').contains(EntryRequests.join(',')), qPrintable(sent.join(',')));

    CCentralWidget *pages = m_console->pages();
    auto countEntries = [&] { return m_console->requestCount("GetProjectorStatus"); };
    std::size_t entries = countEntries();
    // 6 -> 10 -> 6: the page is as it was.
    pages->slotShowCurrentWidget(property_widget_index);
    QVERIFY(m_console->waitForPage(property_widget_index));
    pages->slotShowCurrentWidget(projection_widget_index);
    QVERIFY(m_console->waitForPage(projection_widget_index));
    // Gives an unwanted request time to reach the log; comparing the counts right after the page
    // change could pass too early.
    QVERIFY(statusRound());
    QCOMPARE(countEntries(), entries);
    // 7 -> 10 -> 6: the page asks again.
    const std::size_t shows = m_console->requestCount("GetShowList");
    pages->slotShowCurrentWidget(content_widget_index);
    QVERIFY(m_console->waitForPage(content_widget_index));
    // The content page's own lists (compositions, keys, shows) go first.
    QVERIFY(m_console->waitForRequest("GetShowList", shows + 1));
    pages->slotShowCurrentWidget(property_widget_index);
    QVERIFY(m_console->waitForPage(property_widget_index));
    // Taken only after the content page's lists have gone out, so that what follows begins with
    // the entry requests and startsWith can be asked of it.
    const int again = m_console->requests().size();
    pages->slotShowCurrentWidget(projection_widget_index);
    QVERIFY(m_console->waitForPage(projection_widget_index));
    QVERIFY(m_console->waitForRequest("GetProjectorStatus", entries + 1));
    // The first one belongs to openProjection(), the second to this entry. Waiting for it, the
    // last of the run, makes sure the whole run is in the log before it is compared.
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", 2));
    sent = requestsSince(again);
    // The polls of the status bar and of the player page go on beside the
    // entry: on a loaded machine one may come between two pages.
    sent.removeAll(QStringLiteral("GetMainStatus"));
    sent.removeAll(QStringLiteral("GetPlayerStatus"));
    QVERIFY2(sent.join(',').startsWith(EntryRequests.join(',')), qPrintable(sent.join(',')));

    // The Light tab asks for the light output mode each time; others not.
    const std::size_t light = m_console->requestCount("GetProjectorLightOutputMode");
    // Index 5 is the Light tab, and going to it must send one request beyond those of the page
    // entry.
    page->mainTabs()->setCurrentIndex(5);
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", light + 1));
    // Leaves the Light tab and returns. Index 3 must add nothing, so the total stands at light +
    // 2, and the status round below gives a surplus request time to show.
    page->mainTabs()->setCurrentIndex(3);
    page->mainTabs()->setCurrentIndex(5);
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", light + 2));
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount("GetProjectorLightOutputMode"), light + 2);
    QCOMPARE(page->mainTabs()->tabText(1), QStringLiteral("ZOLT"));
}

// A locked page swallows the press and shows its image instead; once unlocked, the same press on
// the same button sends the request and leaves the image hidden.
void TestConsoleProjection::lockedPressShowsTheLockImageOnly()
{
    QVERIFY(start());
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    QVERIFY(!page->isUnlocked());
    auto *lamp = page->findChild<QPushButton *>(QStringLiteral("m_btnLamp"));
    QVERIFY(!lamp->isEnabled());
    // A disabled QPushButton does not emit clicked, so the image cannot come from the button's own
    // click handling.
    QTest::mouseClick(lamp, Qt::LeftButton);
    QVERIFY(page->lockSplash()->isVisible());
    QCOMPARE(page->lockSplash()->size(), QSize(250, 250));
    const QRect window = m_console->window()->geometry();
    // The image is 250 x 250, so its top left corner lies 125 left of and above the window's
    // middle. For a window of 800 x 600 at 0,0 that is 275,175. Both sides go through
    // QRect::center(), which rounds them alike.
    QCOMPARE(page->lockSplash()->geometry().center(), QRect(window.x() + window.width() / 2 - 125,
                                                             window.y() + window.height() / 2 - 125, 250, 250)
                                                           .center());
    QVERIFY(page->lockSplashTimer()->isActive() && page->lockSplashTimer()->isSingleShot());
    QCOMPARE(page->lockSplashTimer()->interval(), 500);
    // Emits the timer's signal directly, so the test sees the image go without waiting out the 500
    // ms.
    QVERIFY(QMetaObject::invokeMethod(page->lockSplashTimer(), "timeout"));
    QVERIFY(!page->lockSplash()->isVisible());
    // Lets a request sent by the locked press reach the log, so that the count of 0 below means
    // something.
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount("TurnLamp"), std::size_t(0));

    // Unlocked, a press acts and shows no image.
    QVERIFY(m_console->click(QStringLiteral("m_btnLock")));
    QVERIFY(page->isUnlocked());
    QVERIFY(lamp->isEnabled());
    QTest::mouseClick(lamp, Qt::LeftButton);
    QVERIFY(!page->lockSplash()->isVisible());
    QVERIFY(m_console->waitForRequest("TurnLamp"));
}

void TestConsoleProjection::theLockImageShowsOnEveryLockedControl_data()
{
    // The main tab the control is on, and the control.
    QTest::addColumn<int>("tab");
    // The word selects a branch in the test. A word without a branch leaves the target null and
    // fails there, so a new row needs a branch of its own.
    QTest::addColumn<QString>("control");
    QTest::newRow("lamp") << 0 << "lamp";
    QTest::newRow("preset") << 0 << "preset";
    QTest::newRow("cue button") << 2 << "cue";
    QTest::newRow("pattern button") << 3 << "pattern";
    QTest::newRow("reboot") << 1 << "reboot";
    QTest::newRow("pattern list") << 3 << "pattern list";
}

// A press on a locked control, as the operator makes it: the lock image is
// on the screen, centred on the window, until its half second is over. The
// manager may use every control once the page is unlocked, so only the lock
// keeps them from acting.
void TestConsoleProjection::theLockImageShowsOnEveryLockedControl()
{
    QFETCH(int, tab);
    QFETCH(QString, control);
    QVERIFY(start());
    CProjectionWidget *page = openProjection(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    // Cue groups and presets come from the simulator's answers. The first of each is taken below
    // with at(0), which needs a list that is not empty.
    QTRY_VERIFY(!page->automationWidget()->groups().isEmpty());
    QTRY_VERIFY(!page->presetPages().at(0)->buttons().isEmpty());
    // The tabs' controls get their own filters only a while after the tabs
    // were built: the press comes before them.
    for (CControlTab *controlTab : {static_cast<CControlTab *>(page->testPatternWidget()),
                                    static_cast<CControlTab *>(page->zoltWidget())})
        controlTab->eventFilterTimer()->stop();
    page->mainTabs()->setCurrentIndex(tab);
    // Chosen only now, after the lists have arrived, so the pointer is to a widget that is already
    // on its tab.
    QWidget *target = nullptr;
    if (control == QLatin1String("lamp"))
        target = page->findChild<QPushButton *>(QStringLiteral("m_btnLamp"));
    else if (control == QLatin1String("preset"))
        target = page->presetPages().at(0)->buttons().at(0);
    else if (control == QLatin1String("cue"))
        target = page->automationWidget()->groups().at(0)->findChild<CAutomationButton *>();
    else if (control == QLatin1String("pattern"))
        target = page->testPatternWidget()->quickButton(2);
    else if (control == QLatin1String("reboot"))
        target = page->zoltWidget()->rebootButton();
    else if (control == QLatin1String("pattern list"))
        target = page->testPatternWidget()->findChild<QWidget *>(QStringLiteral("m_testPatternView"));
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible());
    // The tab's layout has placed the control where the press goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Asks the window which widget lies at the point to be pressed. It may be a child of the
    // target, such as the viewport of a list view, but nothing else may cover it. If there is no
    // widget at all, the message says "nothing".
    QWidget *atPress = target->window()->childAt(target->mapTo(target->window(), target->rect().center()));
    QVERIFY2(atPress == target || target->isAncestorOf(atPress),
             qPrintable(atPress ? atPress->objectName() + QLatin1Char(' ') + atPress->metaObject()->className()
                                : QStringLiteral("nothing")));
    QVERIFY(!target->isEnabled());
    QVERIFY(!page->lockSplash()->isVisible());
    // Remembers how long the log is, so that requests from login and page entry are left out of
    // the check at the end.
    const std::size_t requestsBefore = m_console->sim().requestLog().entries().size();

    // Only the press is sent here and the release follows after the image has gone, because the
    // image has to come with the press and not with the finished click.
    QTest::mousePress(target, Qt::LeftButton);
    QSplashScreen *splash = page->lockSplash();
    QVERIFY(splash->isVisible());
    // Within the half second: the image's own timer is held while the
    // screen is read, then let run out.
    QVERIFY(page->lockSplashTimer()->isActive());
    // A stopped timer cannot hide the image while the pixels are being read. Its signal is emitted
    // by hand further down.
    page->lockSplashTimer()->stop();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    // Paints at once instead of at the next paint event, so the grab does not catch an empty
    // window.
    splash->repaint();
    const QRect window = m_console->window()->geometry();
    QCOMPARE(splash->geometry(),
             QRect(window.x() + window.width() / 2 - 125, window.y() + window.height() / 2 - 125, 250, 250));
    // Reads what the screen really shows in the image's window. Both pictures are brought to the
    // same pixel format so that they can be compared value by value, and the size check ahead of
    // the loop keeps every coordinate valid in both.
    const QImage onScreen =
        splash->screen()->grabWindow(splash->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage image = splash->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(onScreen.size(), image.size());
    // Only fully opaque pixels are compared, since a translucent one would be mixed with whatever
    // lies behind it on the screen.
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255)
                continue;
            ++opaque;
            // The mask drops the alpha byte and leaves red, green and blue, so a grab that reports
            // another alpha value still counts as the same colour.
            same += (image.pixel(x, y) & 0xffffff) == (onScreen.pixel(x, y) & 0xffffff);
        }
    }
    // More than a tenth of the image must be opaque, 6250 of its 62500 pixels. Without this floor
    // an empty image would pass the next check with 0 of 0.
    QVERIFY2(opaque > image.width() * image.height() / 10, qPrintable(QString::number(opaque)));
    QVERIFY2(same == opaque, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(opaque)));
    m_console->grab(QStringLiteral("lock-image-") + control, splash);
    QVERIFY(QMetaObject::invokeMethod(page->lockSplashTimer(), "timeout"));
    QVERIFY(!splash->isVisible());
    // Completes the click that began on the locked control, so the release is shown to have no
    // effect either.
    QTest::mouseRelease(target, Qt::LeftButton);
    QVERIFY(statusRound());
    // Nothing was sent but questions (the statuses the console polls).
    const std::vector<CSimRequestEntry> sent = m_console->sim().requestLog().entries();
    // rfind with position 0 matches only at the very start: "GetMainStatus" passes, while
    // "TurnLamp" would fail and be named in the message.
    for (std::size_t i = requestsBefore; i < sent.size(); ++i)
        QVERIFY2(sent[i].operation.rfind("Get", 0) == 0, sent[i].operation.c_str());
}

// Covers the three ways a lamp press can end: applied and confirmed by a main status, refused by
// the simulator, and accepted without any change. In each the button stays disabled until its
// outcome is known, and it shows the state last reported rather than the one asked for.
void TestConsoleProjection::lampFollowsTheMainStatus()
{
    QVERIFY(start());
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    QVERIFY(m_console->click(QStringLiteral("m_btnLock")));
    auto *lamp = page->findChild<QPushButton *>(QStringLiteral("m_btnLamp"));
    QCOMPARE(lamp->property("lampOn").toBool(), true); // the simulator's lamp is on

    // The lamp goes off; the button waits for the main status to show it.
    QVERIFY(m_console->click(QStringLiteral("m_btnLamp")));
    QVERIFY(!lamp->isEnabled());
    QVERIFY(m_console->waitForRequest("TurnLamp"));
    // Starts as true so that the wait below can end only on a value read from the simulator.
    bool simLampOn = true;
    // The comma expression first reads the lamp under the state's access call and then yields the
    // negated value. The extra parentheses keep the comma from splitting the macro's argument.
    QTRY_VERIFY((m_console->sim().state().access([&](CSimStateData &data) { simLampOn = data.projector.isLampOn(); }),
                 !simLampOn));
    // The simulator has already switched, but the button learns of it only through this status.
    QVERIFY(statusRound());
    QVERIFY(lamp->isEnabled());
    QCOMPARE(lamp->property("lampOn").toBool(), false);

    // A refusal brings the button back at once, as it was.
    QVERIFY(m_console->sim().faults().add("TurnLamp", CSimFault::result(CSimResultCodes::value(SimResult::WrongState))));
    QVERIFY(m_console->click(QStringLiteral("m_btnLamp")));
    QVERIFY(!lamp->isEnabled());
    // No status round is started before this: the refusal itself has to free the button.
    QTRY_VERIFY(lamp->isEnabled());
    QCOMPARE(lamp->property("lampOn").toBool(), false);

    // Accepted but never applied: back at the 20th main status. The statuses
    // are counted as they arrive: on a slow machine the polling timer may
    // also fire by itself between two rounds.
    QVERIFY(m_console->sim().faults().add("TurnLamp", CSimFault::result(0)));
    QVERIFY(m_console->click(QStringLiteral("m_btnLamp")));
    // Set up after the press, so statuses that arrived earlier do not count towards the limit.
    QSignalSpy statuses(m_console->window(), &CMainWindow::signalMainStatus);
    // The third request of this test, after the one that was applied and the one that was refused.
    QVERIFY(m_console->waitForRequest("TurnLamp", 3));
    // With a limit of 20 this runs until 19 statuses have been counted, and after each round the
    // button must still be disabled. The first half of the check allows for a round in which the
    // timer slipped in an extra status and the limit was already reached.
    while (statuses.count() < CProjectionWidget::RefreshUpdates - 1) {
        QVERIFY(statusRound());
        QVERIFY2(statuses.count() >= CProjectionWidget::RefreshUpdates || !lamp->isEnabled(),
                 qPrintable(QString::number(statuses.count())));
    }
    // Brings in the last status, unless an extra one has already done so; then the loop does not
    // run.
    while (statuses.count() < CProjectionWidget::RefreshUpdates)
        QVERIFY(statusRound());
    QVERIFY(lamp->isEnabled());
    QCOMPARE(lamp->property("lampOn").toBool(), false);
}

void TestConsoleProjection::framingPatternByResolution_data()
{
    QTest::addColumn<bool>("is4K");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("4096 x 2160") << true << "Framing_uncorrected_VX4K";
    QTest::newRow("2048 x 1080") << false << "Framing_uncorrected_VX2K";
}

// The button is the same in both rows; what differs is the pattern name found in the request it
// sends.
void TestConsoleProjection::framingPatternByResolution()
{
    QFETCH(bool, is4K);
    QFETCH(QString, pattern);
    QVERIFY(start());
    // Set before login, so that every status the console receives in this test tells the same
    // resolution.
    m_console->sim().state().access([&](CSimStateData &data) { data.projector.setResolution4K(is4K); });
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    QVERIFY(m_console->click(QStringLiteral("m_btnLock")));
    QVERIFY(m_console->click(QStringLiteral("m_btnTestPattern")));
    QVERIFY(m_console->waitForRequest("ActivateProjectorTestPattern"));
    // The wait above has made sure that there is at least one entry, which back() needs. The last
    // one belongs to the press just made.
    const auto sent = m_console->sim().requestLog().entriesFor("ActivateProjectorTestPattern");
    QVERIFY(QString::fromStdString(sent.back().body).contains(pattern));
    QVERIFY(statusRound());
    auto *button = page->findChild<QPushButton *>(QStringLiteral("m_btnTestPattern"));
    QTRY_VERIFY(button->isEnabled());
    QCOMPARE(button->property("testPatternOn").toBool(), true);
}

void TestConsoleProjection::sleepQuestionInGermanAndRefusalTold()
{
    // Loaded before the console starts, so that its widgets are built with the German texts.
    CApplication::loadLanguageSettings(QStringLiteral("de"));
    QVERIFY(start());
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    QVERIFY(m_console->click(QStringLiteral("m_btnLock")));
    QTRY_VERIFY(page->findChild<QPushButton *>(QStringLiteral("m_btnSleep"))->isVisible());
    // Added before the first question although only the second answer uses it: "No" sends nothing,
    // so the refusal is still waiting when "Yes" is pressed.
    QVERIFY(m_console->sim().faults().add("SetProjectorInSleepMode",
                                          CSimFault::result(CSimResultCodes::value(SimResult::WrongState))));

    // "No" sends nothing.
    {
        // Must stand ready before the click, because the message box is modal and the click does
        // not return until it has been answered. The inner block ends this answerer before the
        // next one is made.
        std::unique_ptr<ModalAnswerer> answer =
            m_console->answerNextMessageBox(CProjectionWidget::tr("No"));
        QVERIFY(m_console->click(QStringLiteral("m_btnSleep")));
        QVERIFY(answer->pressed());
        QCOMPARE(answer->title(), CProjectionWidget::tr("Projector"));
    }
    std::unique_ptr<ModalAnswerer> answer = m_console->answerNextMessageBox(CProjectionWidget::tr("Yes"));
    QVERIFY(m_console->click(QStringLiteral("m_btnSleep")));
    QVERIFY(answer->pressed());
    // Guards the checks by tr() above: without a loaded translation they would compare English
    // with English and pass all the same.
    QCOMPARE(CProjectionWidget::tr("Yes"), QStringLiteral("Ja"));
    QVERIFY(m_console->waitForRequest("SetProjectorInSleepMode"));
    CNotificationWidget *told = CNotificationManager::instance()->persistentNotification();
    m_console->window()->activateWindow();
    QTRY_VERIFY(told && told->isVisible());
    // One request after two questions proves that the "No" sent none.
    QCOMPARE(m_console->requestCount("SetProjectorInSleepMode"), std::size_t(1));
    // The language belongs to the application and outlives this console, so it is set back for the
    // tests that follow.
    CApplication::loadLanguageSettings(QStringLiteral("en"));
}

void TestConsoleProjection::unlockNeedsTheRight_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("mayUnlock");
    QTest::newRow("guest") << "guest" << ConsoleHarness::GuestPassword << false;
    QTest::newRow("projectionist") << "projectionist" << ConsoleHarness::ProjectionistPassword << true;
}

// Logs in without opening the page, as the rights show on the page's widgets as soon as the
// statuses after login are handled.
void TestConsoleProjection::unlockNeedsTheRight()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, mayUnlock);
    QVERIFY(start());
    QVERIFY(m_console->login(user, password));
    QVERIFY(m_console->waitForStatusAnswered() && statusRound());
    auto *page = qobject_cast<CProjectionWidget *>(m_console->pages()->page(projection_widget_index));
    QVERIFY(page);
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("m_btnLock"))->isEnabled(), mayUnlock);
    // Calls the slot directly, going round the lock button that is disabled for the guest: the
    // slot has to check the right by itself.
    page->slotUnlock();
    QCOMPARE(page->isUnlocked(), mayUnlock);
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("m_btnLamp"))->isEnabled(), mayUnlock);
    // The cue buttons need the "automation" right of their own.
    page->automationWidget()->unlock();
    QCOMPARE(page->automationWidget()->isEnabled(), mayUnlock);
}

void TestConsoleProjection::macroPressedIsMarkedAndConfirmed()
{
    QVERIFY(start());
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    // The seed's three macros all fit on page 1, so index 1 in its button list is "Scope" with the
    // number 2.
    QCOMPARE(cells(page->presetPages().at(0)), (QStringList {"1:Flat", "2:Scope", "3:3D"}));
    QVERIFY(m_console->click(QStringLiteral("m_btnLock")));
    QPushButton *scope = page->presetPages().at(0)->buttons().at(1);
    QTest::mouseClick(scope, Qt::LeftButton);
    // Checked before waiting for the request: the mark comes with the press and must then survive
    // the status round below.
    QCOMPARE(checked(page->presetPages()), QStringList {"2"});
    QVERIFY(m_console->waitForRequest("ActivateProjectorMacro"));
    QVERIFY(QString::fromStdString(m_console->sim().requestLog().entriesFor("ActivateProjectorMacro").back().body)
                .contains(QStringLiteral("Scope")));
    QVERIFY(statusRound());
    QCOMPARE(checked(page->presetPages()), QStringList {"2"});
    m_console->window()->resize(800, 600);
    m_console->grab(QStringLiteral("projection-presets-unlocked"));

    // A failed list keeps the pages.
    QVERIFY(m_console->sim().faults().add("GetProjectorMacros",
                                          CSimFault::result(CSimResultCodes::value(SimResult::WrongState))));
    // Makes the page ask for its lists again without leaving it. The wait below is for the second
    // request, the first being from the page's entry.
    page->slotManageAutomationWidgetShowHideActions(3, 7, projection_widget_index);
    QVERIFY(m_console->waitForRequest("GetProjectorMacros", 2));
    QVERIFY(statusRound());
    QCOMPARE(cells(page->presetPages().at(0)), (QStringList {"1:Flat", "2:Scope", "3:3D"}));

    // An active macro on no page clears every mark; an empty one keeps it.
    page->slotMarkActivatedMacro(QString());
    QCOMPARE(checked(page->presetPages()), QStringList {"2"});
    // No button carries this name, so the mark on "Scope" would be out of date and has to go.
    page->slotMarkActivatedMacro(QStringLiteral("Lamp test"));
    QVERIFY(checked(page->presetPages()).isEmpty());
}

// Goes from the cues of the seed to a list passed in by hand, to check sorting, hidden and doubled
// cues, and then to presses on two buttons, where the first is refused and must not hold up the
// second.
void TestConsoleProjection::cueButtonsGroupedAndTriggered()
{
    QVERIFY(start());
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    CAutomationWidget *tab = page->automationWidget();
    // The seed's three cues: "LIGHTS" before "Lights" before "Stage".
    QCOMPARE(groupTitles(tab), (QStringList {"LIGHTS", "Lights", "Stage"}));
    for (const CAutomationGroup *group : tab->groups())
        QVERIFY(!group->isEnabled()); // received while locked

    CCueInformation list;
    // Out of order on purpose: lower case before upper case, one cue not available to the user,
    // and one title given in two groups.
    for (const CCueInfo &info : {cue("b1", "b"), cue("A1", "A"), cue("a1", "a"), cue("hidden", "h", false),
                                 cue("twice", "G1"), cue("twice", "G2")})
        list.addCueInfo(info);
    // The first argument is the result code: 0 has the list taken over, any other value as in the
    // call with 5 below leaves the buttons as they were.
    tab->slotCueListUpdate(0, list);
    // Sorting goes by character code, so capitals precede small letters and "A" and "a" stay two
    // groups. "h" is missing because its only cue is not available.
    QCOMPARE(groupTitles(tab), (QStringList {"A", "G1", "G2", "a", "b"}));
    // Index 1 is "G1" and index 2 is "G2". A title gets just one button, placed in the group that
    // named it last, so "G1" remains as an empty group.
    QVERIFY(buttonsOf(tab->groups().at(1)).isEmpty());
    QCOMPARE(buttonsOf(tab->groups().at(2)), QStringList {"twice"});
    // A failed list keeps the buttons.
    tab->slotCueListUpdate(5, CCueInformation());
    QCOMPARE(groupTitles(tab), (QStringList {"A", "G1", "G2", "a", "b"}));

    QVERIFY(m_console->click(QStringLiteral("m_btnLock")));
    page->mainTabs()->setCurrentWidget(tab);
    m_console->window()->resize(800, 600);
    m_console->grab(QStringLiteral("projection-automation"));
    // Index 0 is group "A" and index 4 is group "b", so the two buttons are different cues in
    // different groups.
    auto *first = tab->groups().at(0)->findChild<CAutomationButton *>();
    auto *other = tab->groups().at(4)->findChild<CAutomationButton *>();
    QVERIFY(m_console->sim().faults().add("TriggerCue", CSimFault::result(CSimResultCodes::value(SimResult::UnknownId))));
    QTest::mouseClick(first, Qt::LeftButton);
    // A pressed cue button blocks itself for 1000 ms, whatever the answer, while the other buttons
    // stay usable.
    QVERIFY(!first->isEnabled());
    QVERIFY(first->reenableTimer()->isActive() && first->reenableTimer()->isSingleShot());
    QCOMPARE(first->reenableTimer()->interval(), 1000);
    QVERIFY(other->isEnabled());
    QVERIFY(m_console->waitForRequest("TriggerCue"));
    CNotificationWidget *told = CNotificationManager::instance()->persistentNotification();
    m_console->window()->activateWindow();
    QTRY_VERIFY(told && told->isVisible());
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("TriggerCue", 2));
    // Ends the block without the wait. The button must come back unchecked as well as enabled,
    // ready for another press.
    QVERIFY(QMetaObject::invokeMethod(first->reenableTimer(), "timeout"));
    QVERIFY(first->isEnabled() && !first->isChecked());
    QCOMPARE(m_console->requestCount("TriggerCue"), std::size_t(2));
}

void TestConsoleProjection::aCueListNotReadIsToldOverItsButtons_data()
{
    QTest::addColumn<ReadFailure>("failure");
    // Each kind of read failure becomes a row of its own, so a kind added to the shared list is
    // tested here without a change.
    for (const auto &[name, failure] : ReadFailures::all())
        QTest::newRow(name) << failure;
}

// The automation tab's cue list read, then its read fails as the page is
// entered again: the buttons of the last read stand, under a bar that says
// the list could not be read and why; Retry reads it, the same list as
// before, and the bar goes.
void TestConsoleProjection::aCueListNotReadIsToldOverItsButtons()
{
    QFETCH(ReadFailure, failure);
    QVERIFY(start());
    CProjectionWidget *page = openProjection(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword);
    QVERIFY(page);
    CAutomationWidget *tab = page->automationWidget();
    page->mainTabs()->setCurrentWidget(tab);
    // The groups of the good read, against which the tab is compared during the failure and again
    // after Retry.
    const QStringList groups = groupTitles(tab);
    QVERIFY(!groups.isEmpty());
    // Returns the failure text only while it can be seen; a missing or hidden label gives an empty
    // string. One call thus answers both whether the bar is up and what it says.
    const auto told = [tab] {
        const auto *text = tab->findChild<QLabel *>(QStringLiteral("m_listReadFailureText"));
        return text && text->isVisible() ? text->text() : QString();
    };
    QVERIFY(told().isEmpty());

    // An answer with result 0 whose list holds a cue without any content. Its code says success,
    // so it can only be turned down when the list itself is read.
    const CSimFault refusedByIntake = CSimFault::rawBody(CSimCannedBody::response("GetCueList",
        CSimCannedBody::resultElement("GetCueList", 0)
            + CSimCannedBody::element("list", CSimCannedBody::element("CueInformation", ""))));
    // Made before the failing read and ended before Retry, so that it covers only the read that is
    // meant to fail.
    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add("GetCueList", ReadFailures::fault(failure, refusedByIntake), 0));
    page->slotManageAutomationWidgetShowHideActions(3, 7, projection_widget_index);
    QTRY_VERIFY_WITH_TIMEOUT(!told().isEmpty(), 2 * ConsoleHarness::WaitMs);
    QVERIFY2(told().contains(QStringLiteral("could not be read")), qPrintable(told()));
    QVERIFY2(told().contains(ReadFailures::toldReason(failure)), qPrintable(told()));
    QCOMPARE(groupTitles(tab), groups);
    {
        // A tab made after the failed answer shows the cues read before
        // it, and tells the failure from the start.
        CAutomationWidget later;
        // The new tab has sent no request of its own, so both its cues and the failure must come
        // from what the console already holds.
        QCOMPARE(groupTitles(&later), groups);
        const auto *bar = later.findChild<CListReadFailureBar *>();
        // isHidden() is asked because this tab is never shown: isVisible() would be false for any
        // child of a hidden parent, whether the bar is up or not.
        QVERIFY(bar && !bar->isHidden());
        QVERIFY2(bar->text().contains(ReadFailures::toldReason(failure)), qPrintable(bar->text()));
    }

    // The fault has to be gone before Retry is pressed, or the second read would fail like the
    // first.
    m_console->sim().faults().clear();
    shortWait.end();
    auto *retry = tab->findChild<QPushButton *>(QStringLiteral("m_listReadFailureRetry"));
    QVERIFY(retry && retry->isVisible() && retry->isEnabled());
    // Counted just before the click, so that the wait can be met only by the read that Retry
    // starts.
    const std::size_t reads = m_console->requestCount("GetCueList");
    retry->click();
    QVERIFY(m_console->waitForRequest("GetCueList", reads + 1));
    QTRY_VERIFY_WITH_TIMEOUT(told().isEmpty(), ConsoleHarness::WaitMs);
    QCOMPARE(groupTitles(tab), groups);
}

void TestConsoleProjection::demoPageInThreeLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "jp";
}

// The demo as its administrator sees it: the seeded presets and cue groups;
// unlocked, the lamp and a macro work; every control inside an 800 x 600
// window.
void TestConsoleProjection::demoPageInThreeLanguages()
{
    QFETCH(QString, language);
    // Replaces the console with one in the row's language that runs on the demo's data instead of
    // the default seed.
    QVERIFY(ConsoleHarness::restartIn(m_console, language, QString(), QString(), ConsoleHarness::demoSeed()));
    CProjectionWidget *page = openProjection(QStringLiteral("admin"), QStringLiteral("demo-admin"));
    QVERIFY(page);
    // Page 1 is full with six presets, so the demo's seventh and eighth begin page 2 and keep
    // counting from 7.
    QCOMPARE(page->presetPages().at(0)->buttons().size(), 6);
    QCOMPARE(cells(page->presetPages().at(1)), (QStringList {"7:Trailer", "8:Lamp test"}));
    QVERIFY(page->automationWidget()->groups().size() >= 3);
    // This group must stay out of sight even for the administrator.
    QVERIFY(!groupTitles(page->automationWidget()).contains(QStringLiteral("Safety")));

    QVERIFY(m_console->click(QStringLiteral("m_btnLock")));
    QVERIFY(m_console->click(QStringLiteral("m_btnLamp")));
    QVERIFY(m_console->waitForRequest("TurnLamp"));
    QTest::mouseClick(page->presetPages().at(0)->buttons().at(1), Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("ActivateProjectorMacro"));
    QVERIFY(statusRound());
    // The status round must not take the mark away: index 1 on page 1 is the button with number 2.
    QCOMPARE(checked(page->presetPages()), QStringList {"2"});
    QTRY_VERIFY(page->findChild<QPushButton *>(QStringLiteral("m_btnLamp"))->isEnabled());

    // The preset tab and the automation tab, the two whose buttons are built from lists.
    for (int tab : {0, 2}) {
        page->mainTabs()->setCurrentIndex(tab);
        QVERIFY(QTest::qWaitFor([&] { return page->mainTabs()->currentWidget()->isVisible(); }, 5000));
        QWidget *current = page->mainTabs()->currentWidget();
        const QList<QWidget *> controls = current->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            // Cue buttons below the fold scroll into view.
            const bool scrolled = current->findChild<QScrollArea *>()
                && current->findChild<QScrollArea *>()->widget()->isAncestorOf(control);
            if (control->isVisible() && qobject_cast<QPushButton *>(control) && !scrolled) {
                // A widget's position is relative to its parent, so its corner is mapped to the
                // window before the rectangles are compared. The whole button has to fit, not just
                // its corner.
                const QRect onWindow(control->mapTo(m_console->window(), QPoint(0, 0)), control->size());
                QVERIFY2(m_console->window()->rect().contains(onWindow), qPrintable(control->objectName()));
            }
        }
        // The corner widget belongs to the tab bar and not to a tab's page, so the search through
        // the page's children does not reach it.
        QWidget *corner = page->mainTabs()->cornerWidget();
        QVERIFY(m_console->window()->rect().contains(QRect(corner->mapTo(m_console->window(), QPoint(0, 0)),
                                                           corner->size())));
        m_console->grab(QStringLiteral("projection-demo-%1-%2").arg(tab == 0 ? "presets" : "automation", language));
    }
    CApplication::loadLanguageSettings(QStringLiteral("en"));
}

// Supplies the program's main function for this class. The moc file included after it is needed
// because a class with Q_OBJECT is declared in a source file and not in a header.
PENDREL_GUI_TEST_MAIN(TestConsoleProjection)
#include "tst_consoleprojection.moc"
