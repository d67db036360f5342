// The projector tabs of the projection page, the whole console against the
// simulator: test patterns (quick buttons, the list, Select, Clear and the
// refusals of the page's requests), the lens, the light output mode and the
// restart of the media server, with their rights and the page's lock.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomView.h"
#include "CLensControlWidget.h"
#include "CLightOutputWidget.h"
#include "CMainStatus.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPopupOptionFrame.h"
#include "CProjectionWidget.h"
#include "CRemoteAccessFactory.h"
#include "CSimCannedBody.h"
#include "CSimResultCodes.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSmsMediatorManager.h"
#include "CTestPatternWidget.h"
#include "CZoltWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "IProjectorMediatorInterface.h"
#include "ISmsCommunicationInterface.h"
#include "PageIndexes.h"
#include "ReadFailures.h"
#include "TextContrast.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

Q_DECLARE_METATYPE(CSimFault)

using namespace PendrelTest;
using namespace smsConstants;

namespace {

const unsigned int UnknownId = CSimResultCodes::value(SimResult::UnknownId);
const unsigned int WrongState = CSimResultCodes::value(SimResult::WrongState);

enum Tab { ZoltTab = 1, PatternTab = 3, LensTab = 4, LightTab = 5 };

// The text of the request element `name` of a logged request body.
QString field(const std::string &body, const QString &name)
{
    const QRegularExpression element(QStringLiteral("<(?:\\w+:)?%1(?:\\s*/>|>([^<]*)<)").arg(name));
    const QRegularExpressionMatch match = element.match(QString::fromStdString(body));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<none>");
}

// The light output modes sent since `from`, as "clo/dimming/target".
QStringList lightModesSent(CSimulator &sim, std::size_t from)
{
    QStringList sent;
    const auto entries = sim.requestLog().entriesFor("SetProjectorLightOutputMode");
    for (std::size_t i = from; i < entries.size(); ++i)
        sent.append(QStringLiteral("%1/%2/%3")
                        .arg(field(entries[i].body, QStringLiteral("IsCLOEnabled")),
                             field(entries[i].body, QStringLiteral("LampDimming")),
                             field(entries[i].body, QStringLiteral("TargetFootlambert"))));
    return sent;
}

QStringList shownRows(const CCustomView *view)
{
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows.append(view->model()->index(row, 0).data().toString());
    return rows;
}

// Counts the notifications without a button that pop up over the main
// window; each is hidden at once so that the next counts too.
class NotificationCount : public QObject
{
public:
    explicit NotificationCount(CMainWindow *window)
    {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        CNotificationManager::instance()->slotHide();
        m_popup = CNotificationManager::instance()->persistentNotification();
        if (m_popup)
            m_popup->installEventFilter(this);
    }
    ~NotificationCount() override
    {
        if (m_popup)
            m_popup->removeEventFilter(this);
    }
    int shown() const { return m_shown; }
    QString lastTitle() const { return m_lastTitle; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++m_shown;
            m_lastTitle = m_popup->title();
            QMetaObject::invokeMethod(
                this, [] { CNotificationManager::instance()->slotHide(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<CNotificationWidget> m_popup;
    int m_shown = 0;
    QString m_lastTitle;
};

} // namespace

class TestConsoleProjectorTabs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        m_console.reset();
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    void patternsListedSelectedClearedAndRefusalsToldOnce();
    void patternListNotReadSelectsNothing_data();
    void patternListNotReadSelectsNothing();
    void tabsFollowTheLockAndTheRights_data();
    void tabsFollowTheLockAndTheRights();
    void rightsCheckedAgainAfterARoleChange_data();
    void rightsCheckedAgainAfterARoleChange();
    void lockedOrRefusedControlsLookDisabled();
    void lensOperationsAndInformation();
    void lensInformationNotReadIsToldAsSuch_data();
    void lensInformationNotReadIsToldAsSuch();
    void lensRetryWhileTheEntryReadIsOutSendsNone();
    void lightOutputSends_data();
    void lightOutputSends();
    void lightOutputReadingsSendNothing();
    void lightOutputNotReadTakesNoChange_data();
    void lightOutputNotReadTakesNoChange();
    void rebootQuestionAndAvailability();
    void rebootEndsTheLogin();
    void demoTabsInThreeLanguages_data();
    void demoTabsInThreeLanguages();

private:
    bool start(const QString &seed = QString());
    // Logs in, enters page 6 (its answers arrived) and unlocks it.
    CProjectionWidget *openUnlocked(const QString &user, const QString &password);
    bool statusRound();
    bool showTab(CProjectionWidget *page, int tab);

    std::unique_ptr<ConsoleHarness> m_console;
};

bool TestConsoleProjectorTabs::start(const QString &seed)
{
    return ConsoleHarness::restartIn(m_console, QString(), QString(), QString(), seed);
}

bool TestConsoleProjectorTabs::statusRound()
{
    return m_console->pollTick() && m_console->waitForStatusAnswered();
}

CProjectionWidget *TestConsoleProjectorTabs::openUnlocked(const QString &user, const QString &password)
{
    if (!m_console->login(user, password) || !m_console->waitForStatusAnswered() || !statusRound())
        return nullptr;
    auto *page = qobject_cast<CProjectionWidget *>(m_console->pages()->page(projection_widget_index));
    if (!page || !m_console->click(QStringLiteral("m_controlButton"))
        || !m_console->waitForPage(projection_widget_index)
        || !m_console->waitForRequest("GetProjectorLightOutputMode") || !statusRound())
        return nullptr;
    page->slotUnlock();
    return page;
}

bool TestConsoleProjectorTabs::showTab(CProjectionWidget *page, int tab)
{
    page->mainTabs()->setCurrentIndex(tab);
    const bool shown = QTest::qWaitFor([&] { return page->mainTabs()->currentWidget()->isVisible(); }, 5000);
    // The lock buttons and the tab bar take their new places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return shown;
}

// The list sorted without regard to case and replaced by every answer; the
// quick button sends the bare framing name; Select sends the listed name and
// Clear an empty one; a refusal of the tab's and one of the page's pattern
// button each give one notification.
void TestConsoleProjectorTabs::patternsListedSelectedClearedAndRefusalsToldOnce()
{
    QVERIFY(start());
    m_console->sim().state().access([](CSimStateData &data) { data.projector.testPatterns = {"b", "C", "a"}; });
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CTestPatternWidget *tab = page->testPatternWidget();
    QTRY_COMPARE(shownRows(tab->patternView()), (QStringList {"a", "b", "C"}));
    QCOMPARE(tab->patternModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Patterns"));
    QVERIFY(showTab(page, PatternTab));
    // Names and tool tips stay as the projector knows them.
    QCOMPARE(tab->quickButton(4)->toolTip(), QStringLiteral("RGB-12bit-Alignment Pattern"));
    QVERIFY(tab->quickButton(1)->text().isEmpty());

    // Another answer (whoever asked) replaces the list.
    CApplication::m_smsMediator->getProjectorMediator()->getProjectorTestPatterns();
    QVERIFY(m_console->waitForRequest("GetProjectorTestPatterns", 2));
    QVERIFY(statusRound());
    QCOMPARE(shownRows(tab->patternView()), (QStringList {"a", "b", "C"}));

    // Select without a chosen row sends nothing (an empty name would clear
    // the active pattern).
    tab->slotSelectButtonPressed();
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount("ActivateProjectorTestPattern"), std::size_t(0));

    // The projector knows no "Framing_uncorrected": one notification.
    {
        NotificationCount told(m_console->window());
        QTest::mouseClick(tab->quickButton(3), Qt::LeftButton);
        QVERIFY(m_console->waitForRequest("ActivateProjectorTestPattern"));
        QCOMPARE(field(m_console->sim().requestLog().entriesFor("ActivateProjectorTestPattern").back().body,
                       QStringLiteral("testPatternName")),
                 QStringLiteral("Framing_uncorrected"));
        QTRY_COMPARE(told.shown(), 1);
        QVERIFY(statusRound());
        QCOMPARE(told.shown(), 1);
    }

    // Select on the second row sends its name; the main status shows it.
    CCustomView *view = tab->patternView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    auto *select = view->optionFrame()->findChild<QPushButton *>(QStringLiteral("m_selectTestPatternButton"));
    QVERIFY(select && select->isVisible());
    QTest::mouseClick(select, Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("ActivateProjectorTestPattern", 2));
    QCOMPARE(field(m_console->sim().requestLog().entriesFor("ActivateProjectorTestPattern").back().body,
                   QStringLiteral("testPatternName")),
             QStringLiteral("b"));
    QVERIFY(statusRound());
    QCOMPARE(tab->findChild<QLineEdit *>(QStringLiteral("m_testPatternLineEdit"))->text(), QStringLiteral("b"));
    m_console->grab(QStringLiteral("projector-tab-pattern"));

    QVERIFY(m_console->click(QStringLiteral("m_clearTestPatternButton")));
    QVERIFY(m_console->waitForRequest("ActivateProjectorTestPattern", 3));
    QCOMPARE(field(m_console->sim().requestLog().entriesFor("ActivateProjectorTestPattern").back().body,
                   QStringLiteral("testPatternName")),
             QString());
    QVERIFY(statusRound());
    QVERIFY(tab->findChild<QLineEdit *>(QStringLiteral("m_testPatternLineEdit"))->text().isEmpty());

    // The page's own pattern button, refused: told once, by the tab.
    QVERIFY(m_console->sim().faults().add("ActivateProjectorTestPattern", CSimFault::result(WrongState)));
    NotificationCount told(m_console->window());
    QVERIFY(showTab(page, 0));
    QVERIFY(m_console->click(QStringLiteral("m_btnTestPattern")));
    QVERIFY(m_console->waitForRequest("ActivateProjectorTestPattern", 4));
    QTRY_COMPARE(told.shown(), 1);
    QVERIFY(statusRound());
    QCOMPARE(told.shown(), 1);
    QTRY_VERIFY(page->findChild<QPushButton *>(QStringLiteral("m_btnTestPattern"))->isEnabled());
}

void TestConsoleProjectorTabs::patternListNotReadSelectsNothing_data()
{
    QTest::addColumn<ReadFailure>("failure");
    QTest::addColumn<bool>("readBefore");
    for (const auto &[name, failure] : ReadFailures::all()) {
        QTest::addRow("%s, never read", name) << failure << false;
        QTest::addRow("%s, read before", name) << failure << true;
    }
}

// A pattern list that could not be read is told above the tab with its
// reason; the rows of the last read (none before a read) stay greyed and
// send no activation, whether Select is pressed or the view asks for it.
// Retry sends one read, whose rows select again.
void TestConsoleProjectorTabs::patternListNotReadSelectsNothing()
{
    QFETCH(ReadFailure, failure);
    QFETCH(bool, readBefore);
    QVERIFY(start());
    const std::string read = "GetProjectorTestPatterns";
    const CSimFault fault = ReadFailures::fault(failure, CSimFault::rawBody(CSimCannedBody::malformedXml(read)));
    m_console->sim().state().access([](CSimStateData &data) { data.projector.testPatterns = {"b", "C", "a"}; });
    if (!readBefore)
        QVERIFY(m_console->sim().faults().add(read, fault, 0));
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    ReadFailures::ShortTimeOut shortWait(failure);
    CTestPatternWidget *tab = page->testPatternWidget();
    QVERIFY(showTab(page, PatternTab));
    CCustomView *view = tab->patternView();
    const QStringList firstRows = readBefore ? QStringList {"a", "b", "C"} : QStringList();
    if (readBefore) {
        QTRY_COMPARE(shownRows(view), firstRows);
        // A row chosen; the projector's list changes and its next read fails.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(1, 0)).center());
        QVERIFY(view->optionFrame()->isVisible());
        QVERIFY(m_console->sim().faults().add(read, fault, 0));
        m_console->sim().state().access([](CSimStateData &data) { data.projector.testPatterns = {"d"}; });
        int answers = 0;
        // Queued after the tab's own handling of the answer.
        const QMetaObject::Connection counting = connect(
            tab, &CTestPatternWidget::signalGetProjectorTestPatterns, tab, [&answers] { ++answers; });
        CApplication::m_smsMediator->getProjectorMediator()->getProjectorTestPatterns();
        QVERIFY(m_console->waitForRequest(read, 2));
        // A read that gets no answer ends at the console's time-out.
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 2 * ConsoleHarness::WaitMs);
        disconnect(counting);
        QCOMPARE(shownRows(view), firstRows);
        QTest::mouseClick(view->optionFrame()->findChild<QPushButton *>(QStringLiteral("m_selectTestPatternButton")),
                          Qt::LeftButton);
        view->slotSelectPattern();
        QVERIFY(statusRound());
        QCOMPARE(m_console->requestCount("ActivateProjectorTestPattern"), std::size_t(0));
    }
    auto *bar = tab->findChild<QWidget *>(QStringLiteral("m_listReadFailureBar"));
    QVERIFY(bar);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 2 * ConsoleHarness::WaitMs);
    const QString told = bar->findChild<QLabel *>(QStringLiteral("m_listReadFailureText"))->text();
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)), qPrintable(told));
    QCOMPARE(shownRows(view), firstRows);
    QVERIFY(!view->isEnabled());
    // The quick buttons name the projector's own patterns, not the list's.
    QVERIFY(tab->quickButton(1)->isEnabled());
    if (failure == ReadFailure::Refused && readBefore)
        m_console->grab(QStringLiteral("projector-tab-pattern-not-read"));

    // Retry, once the fault is gone: one read, whose rows select.
    m_console->sim().faults().clear();
    shortWait.end();
    m_console->sim().state().access([](CSimStateData &data) { data.projector.testPatterns = {"e", "d"}; });
    auto *retry = bar->findChild<QPushButton *>(QStringLiteral("m_listReadFailureRetry"));
    QVERIFY(retry && retry->isVisible() && retry->isEnabled());
    const std::size_t reads = m_console->requestCount(read);
    QTest::mouseClick(retry, Qt::LeftButton);
    QVERIFY(m_console->waitForRequest(read, reads + 1));
    QTRY_VERIFY(bar->isHidden());
    QCOMPARE(shownRows(view), (QStringList {"d", "e"}));
    QVERIFY(view->isEnabled());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    QTest::mouseClick(view->optionFrame()->findChild<QPushButton *>(QStringLiteral("m_selectTestPatternButton")),
                      Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("ActivateProjectorTestPattern"));
    QCOMPARE(field(m_console->sim().requestLog().entriesFor("ActivateProjectorTestPattern").back().body,
                   QStringLiteral("testPatternName")),
             QStringLiteral("e"));
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount(read), reads + 1);
    QCOMPARE(m_console->requestCount("ActivateProjectorTestPattern"), std::size_t(1));
}

void TestConsoleProjectorTabs::tabsFollowTheLockAndTheRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("allowed");
    // The projectionist may unlock the page, not use these tabs.
    QTest::newRow("projectionist") << "projectionist" << ConsoleHarness::ProjectionistPassword << false;
    QTest::newRow("manager") << "manager" << ConsoleHarness::ManagerPassword << true;
}

void TestConsoleProjectorTabs::tabsFollowTheLockAndTheRights()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, allowed);
    QVERIFY(start());
    CProjectionWidget *page = openUnlocked(user, password);
    QVERIFY(page);
    QVERIFY(page->isUnlocked());
    const QList<CControlTab *> tabs {page->zoltWidget(), page->testPatternWidget(), page->lensWidget(),
                                     page->lightOutputWidget()};
    const QList<QWidget *> controls {
        page->zoltWidget()->rebootButton(), page->testPatternWidget()->quickButton(1),
        page->lensWidget()->findChild<QPushButton *>(QStringLiteral("m_lensButtonLeft")),
        page->lightOutputWidget()->cloButton()};
    for (int i = 0; i < tabs.size(); ++i) {
        QCOMPARE(tabs.at(i)->isEnabled(), allowed);
        QVERIFY2(controls.at(i)->isEnabled() == allowed, qPrintable(tabs.at(i)->metaObject()->className()));
    }
    // Locked again, nothing may be used; a press shows the lock image and
    // sends nothing.
    page->slotLock();
    for (QWidget *control : controls)
        QVERIFY(!control->isEnabled());
    for (CControlTab *tab : tabs)
        QVERIFY(QMetaObject::invokeMethod(tab->eventFilterTimer(), "timeout"));
    QVERIFY(showTab(page, LensTab));
    QTest::mouseClick(controls.at(2), Qt::LeftButton);
    QVERIFY(page->lockSplash()->isVisible());
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount("ControlProjectorLens"), std::size_t(0));
}

void TestConsoleProjectorTabs::rightsCheckedAgainAfterARoleChange_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("newRole");
    QTest::addColumn<bool>("allowedAfter");
    QTest::newRow("manager loses the tabs") << "manager" << ConsoleHarness::ManagerPassword
                                            << int(ns1__UserRole__Projection) << false;
    QTest::newRow("projectionist gains them") << "projectionist" << ConsoleHarness::ProjectionistPassword
                                              << int(ns1__UserRole__ShowManager) << true;
}

void TestConsoleProjectorTabs::rightsCheckedAgainAfterARoleChange()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, newRole);
    QFETCH(bool, allowedAfter);
    QVERIFY(start());
    CProjectionWidget *page = openUnlocked(user, password);
    QVERIFY(page && page->isUnlocked());
    m_console->sim().state().access(
        [&](CSimStateData &data) { data.changeUserRole(user.toStdString(), ns1__UserRole(newRole)); });
    QSignalSpy rightsChanged(m_console->pages(), &CCentralWidget::signalUserRightsChanged);
    // The window's own timer may have asked already (polling then stops).
    m_console->pollTick();
    QTRY_COMPARE(rightsChanged.count(), 1);
    QVERIFY(page->isUnlocked());
    QCOMPARE(page->testPatternWidget()->isEnabled(), allowedAfter);
    QCOMPARE(page->testPatternWidget()->quickButton(2)->isEnabled(), allowedAfter);
    QCOMPARE(page->lensWidget()->isEnabled(), allowedAfter);
    QCOMPARE(page->lightOutputWidget()->normalButton()->isEnabled(), allowedAfter);
    QCOMPARE(page->zoltWidget()->rebootButton()->isEnabled(), allowedAfter);
}

// On a locked page, or without the right, the lens arrows, the quick
// pattern buttons and the lock button look disabled: the pictures in them
// change, not only their frames (an operator pressed them in vain).
void TestConsoleProjectorTabs::lockedOrRefusedControlsLookDisabled()
{
    QVERIFY(start());
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    struct Control
    {
        QPushButton *button;
        int tab;
        QImage enabled;
    };
    QList<Control> controls;
    for (QPushButton *button : page->lensWidget()->findChildren<QPushButton *>()) {
        // The arrows; not the Retry of a read that failed.
        if (button->objectName().startsWith(QStringLiteral("m_lensButton")))
            controls.append({button, LensTab, {}});
    }
    QCOMPARE(controls.size(), 8);
    for (int id = 1; id <= CTestPatternWidget::QuickPatternCount; ++id)
        controls.append({page->testPatternWidget()->quickButton(id), PatternTab, {}});
    // The picture inside the button, away from its frame.
    auto inside = [](QPushButton *button) { return button->grab(button->rect().adjusted(6, 6, -6, -6)).toImage(); };
    auto differing = [](const QImage &first, const QImage &second) {
        return QStringLiteral("%1%").arg(visibleDifference(first, second) * 100, 0, 'f', 1);
    };
    for (Control &control : controls) {
        QVERIFY(showTab(page, control.tab));
        QVERIFY(control.button->isEnabled());
        control.enabled = inside(control.button);
    }
    page->slotLock();
    for (const Control &control : controls) {
        QVERIFY(showTab(page, control.tab));
        QVERIFY(!control.button->isEnabled());
        const QImage locked = inside(control.button);
        QVERIFY2(visibleDifference(control.enabled, locked) > 0.03,
                 qPrintable(control.button->objectName() + QStringLiteral(" locked: ")
                            + differing(control.enabled, locked) + QStringLiteral(" changed")));
    }

    // The lock of a role that may not unlock the page.
    auto *lock = page->findChild<QPushButton *>(QStringLiteral("m_btnLock"));
    QVERIFY(lock->isVisible() && lock->isEnabled());
    const QImage mayUnlock = lock->grab(lock->rect().adjusted(4, 4, -4, -4)).toImage();
    QVERIFY(m_console->changeUserRole(QStringLiteral("manager"), ns1__UserRole__Monitoring));
    QVERIFY(!lock->isEnabled());
    const QImage mayNot = lock->grab(lock->rect().adjusted(4, 4, -4, -4)).toImage();
    QVERIFY2(visibleDifference(mayUnlock, mayNot) > 0.03,
             qPrintable(QStringLiteral("lock without the right: ") + differing(mayUnlock, mayNot) + " changed"));
}

// Focus and zoom send their own operations although they look like shift up
// and down; quick presses are sent one by one, in order; a failed lens
// information request keeps the fields, told as those of the last read.
void TestConsoleProjectorTabs::lensOperationsAndInformation()
{
    QVERIFY(start());
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CLensControlWidget *tab = page->lensWidget();
    QCOMPARE(tab->lensName(), QStringLiteral("LENS-1.45-2.05"));
    QCOMPARE(tab->lensDescription(), QStringLiteral("Zoom lens 1.45-2.05:1"));
    QVERIFY(showTab(page, LensTab));
    m_console->grab(QStringLiteral("projector-tab-lens"));

    // Shift up, focus near, zoom out: the first, second and third "up" or
    // "down" buttons.
    const QList<QPushButton *> ups = tab->findChildren<QPushButton *>(QStringLiteral("m_lensButtonUp"));
    const QList<QPushButton *> downs = tab->findChildren<QPushButton *>(QStringLiteral("m_lensButtonDown"));
    QCOMPARE(ups.size(), 3);
    QCOMPARE(downs.size(), 3);
    auto *left = tab->findChild<QPushButton *>(QStringLiteral("m_lensButtonLeft"));
    auto *right = tab->findChild<QPushButton *>(QStringLiteral("m_lensButtonRight"));
    const QList<QPushButton *> presses {ups.at(0), left,      right,   downs.at(0), ups.at(1), downs.at(1),
                                        ups.at(2), downs.at(2), left, left, left};
    for (QPushButton *button : presses)
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("ControlProjectorLens", std::size_t(presses.size())));
    QStringList sent;
    for (const auto &entry : m_console->sim().requestLog().entriesFor("ControlProjectorLens"))
        sent.append(field(entry.body, QStringLiteral("operation")));
    QCOMPARE(sent, (QStringList {"ShiftUp", "ShiftLeft", "ShiftRight", "ShiftDown", "FocusNear", "FocusFar",
                                 "ZoomIn", "ZoomOut", "ShiftLeft", "ShiftLeft", "ShiftLeft"}));
    const int count = m_console->sim().state().access(
        [](const CSimStateData &data) { return data.projector.lensOperationCount(); });
    QCOMPARE(count, presses.size());

    // Refused information: the fields as they were, told as the last read's.
    auto *bar = tab->findChild<QWidget *>(QStringLiteral("m_lensReadFailureBar"));
    QVERIFY(bar && bar->isHidden());
    QVERIFY(m_console->sim().faults().add("GetProjectorLensInformation", CSimFault::result(WrongState)));
    m_console->sim().state().access([](CSimStateData &data) { data.projector.lensIdentifier = "OTHER"; });
    CApplication::m_smsMediator->getProjectorMediator()->getProjectorLensInformation();
    QVERIFY(m_console->waitForRequest("GetProjectorLensInformation", 2));
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(tab->lensName(), QStringLiteral("LENS-1.45-2.05"));
    QCOMPARE(tab->lensDescription(), QStringLiteral("Zoom lens 1.45-2.05:1"));
    const QString told = bar->findChild<QLabel *>(QStringLiteral("m_lensReadFailureText"))->text();
    QVERIFY2(told.contains(QStringLiteral("those of the last read")), qPrintable(told));
}

void TestConsoleProjectorTabs::lensInformationNotReadIsToldAsSuch_data()
{
    QTest::addColumn<ReadFailure>("failure");
    QTest::addColumn<bool>("readBefore");
    for (const auto &[name, failure] : ReadFailures::all()) {
        QTest::addRow("%s, never read", name) << failure << false;
        QTest::addRow("%s, read before", name) << failure << true;
    }
}

// A lens information that could not be read is told above the fields with
// its reason; the fields hold the last read's name and description (none
// before a read), not those of the lens mounted now. Retry sends one read,
// whose answer fills the fields and takes the bar away.
void TestConsoleProjectorTabs::lensInformationNotReadIsToldAsSuch()
{
    QFETCH(ReadFailure, failure);
    QFETCH(bool, readBefore);
    QVERIFY(start());
    const std::string read = "GetProjectorLensInformation";
    // The answer without the lens's identifier and description.
    const CSimFault fault = ReadFailures::fault(
        failure, CSimFault::rawBody(CSimCannedBody::response(read, CSimCannedBody::resultElement(read, 0))));
    if (!readBefore)
        QVERIFY(m_console->sim().faults().add(read, fault, 0));
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    ReadFailures::ShortTimeOut shortWait(failure);
    CLensControlWidget *tab = page->lensWidget();
    QVERIFY(showTab(page, LensTab));
    auto *bar = tab->findChild<QWidget *>(QStringLiteral("m_lensReadFailureBar"));
    QVERIFY(bar);
    const QString firstName = readBefore ? QStringLiteral("LENS-1.45-2.05") : QString();
    const QString firstDescription = readBefore ? QStringLiteral("Zoom lens 1.45-2.05:1") : QString();
    if (readBefore) {
        QTRY_COMPARE(tab->lensName(), firstName);
        QVERIFY(bar->isHidden());
        // Another lens is mounted; entering the page again reads it, and fails.
        QVERIFY(m_console->sim().faults().add(read, fault, 0));
        m_console->sim().state().access([](CSimStateData &data) {
            data.projector.lensIdentifier = "LENS-2.8-5.5";
            data.projector.lensDescription = "Long throw";
        });
        page->slotManageAutomationWidgetShowHideActions(3, 7, projection_widget_index);
        QVERIFY(m_console->waitForRequest(read, 2));
    }
    // A read that gets no answer ends at the console's time-out.
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 2 * ConsoleHarness::WaitMs);
    const QString told = bar->findChild<QLabel *>(QStringLiteral("m_lensReadFailureText"))->text();
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)), qPrintable(told));
    QCOMPARE(tab->lensName(), firstName);
    QCOMPARE(tab->lensDescription(), firstDescription);
    if (failure == ReadFailure::Refused && readBefore)
        m_console->grab(QStringLiteral("projector-tab-lens-not-read"));

    // Retry, once the fault is gone: one read, the mounted lens.
    m_console->sim().faults().clear();
    shortWait.end();
    m_console->sim().state().access([](CSimStateData &data) {
        data.projector.lensIdentifier = "LENS-2.8-5.5";
        data.projector.lensDescription = "Long throw";
    });
    auto *retry = bar->findChild<QPushButton *>(QStringLiteral("m_lensReadFailureRetry"));
    QVERIFY(retry && retry->isVisible() && retry->isEnabled());
    const std::size_t reads = m_console->requestCount(read);
    QTest::mouseClick(retry, Qt::LeftButton);
    QVERIFY(m_console->waitForRequest(read, reads + 1));
    QTRY_VERIFY(bar->isHidden());
    QCOMPARE(tab->lensName(), QStringLiteral("LENS-2.8-5.5"));
    QCOMPARE(tab->lensDescription(), QStringLiteral("Long throw"));
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount(read), reads + 1);
}

// The lens information refused once is told with Retry; the page entered
// again reads it, and Retry clicked (and clicked twice) while that read is
// out sends nothing more: the one answer takes the bar away.
void TestConsoleProjectorTabs::lensRetryWhileTheEntryReadIsOutSendsNone()
{
    QVERIFY(start());
    const std::string read = "GetProjectorLensInformation";
    QVERIFY(m_console->sim().faults().add(read, CSimFault::result(65000), 1));
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CLensControlWidget *tab = page->lensWidget();
    QVERIFY(showTab(page, LensTab));
    auto *bar = tab->findChild<QWidget *>(QStringLiteral("m_lensReadFailureBar"));
    QVERIFY(bar);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 2 * ConsoleHarness::WaitMs);
    auto *retry = bar->findChild<QPushButton *>(QStringLiteral("m_lensReadFailureRetry"));
    QVERIFY(retry && retry->isEnabled());
    const std::size_t reads = m_console->requestCount(read);
    QVERIFY(m_console->sim().faults().add(read, CSimFault::holdAnswer(), 1));
    page->slotManageAutomationWidgetShowHideActions(3, 7, projection_widget_index);
    QVERIFY(m_console->waitForHeld(read));
    QTest::mouseClick(retry, Qt::LeftButton);
    QTest::mouseDClick(retry, Qt::LeftButton);
    QCOMPARE(m_console->sim().faults().release(read), std::size_t(1));
    QTRY_VERIFY(bar->isHidden());
    QCOMPARE(tab->lensName(), QStringLiteral("LENS-1.45-2.05"));
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount(read), reads + 1);
}

void TestConsoleProjectorTabs::lightOutputSends_data()
{
    // Start: the reading (CLO as given, dimming 10, target 14.00, not in
    // percent).
    QTest::addColumn<bool>("clo");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent"); // clo/dimming/target
    QTest::newRow("target 14.50 and return") << true << "target" << "14.50" << QStringList {"true/10/1450"};
    QTest::newRow("target 0.29 is 29, not 28") << true << "target" << "0.29" << QStringList {"true/10/29"};
    QTest::newRow("dimming stepped 10 to 12") << false << "step" << "" << QStringList {"false/11/1400", "false/12/1400"};
    // Return reports the value once more (the spin box's own way) and ends
    // the editing: each sends.
    QTest::newRow("dimming typed, then return")
        << false << "dimming" << "7" << QStringList {"false/7/1400", "false/7/1400", "false/7/1400"};
    QTest::newRow("CLO pressed twice") << false << "clo" << "" << QStringList {"true/10/1400", "true/10/1400"};
    QTest::newRow("Normal pressed") << true << "normal" << "" << QStringList {"false/10/1400"};
}

void TestConsoleProjectorTabs::lightOutputSends()
{
    QFETCH(bool, clo);
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    QVERIFY(start());
    m_console->sim().state().access([&](CSimStateData &data) {
        data.projector.isCLOEnabled = clo;
        data.projector.lampDimming = 10;
        data.projector.targetFootlambert = 1400;
    });
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CLightOutputWidget *tab = page->lightOutputWidget();
    QVERIFY(showTab(page, LightTab));
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", 2));
    QVERIFY(statusRound());
    QCOMPARE(tab->dimmingField()->value(), 10);
    const std::size_t before = m_console->requestCount("SetProjectorLightOutputMode");
    QCOMPARE(before, std::size_t(0));

    if (action == QLatin1String("target")) {
        QVERIFY(tab->cloButton()->isChecked() && tab->footlambertBox()->isVisible());
        tab->footlambertField()->selectAll();
        QTest::keyClicks(tab->footlambertField(), typed);
        // Typing alone sends nothing.
        QVERIFY(statusRound());
        QCOMPARE(m_console->requestCount("SetProjectorLightOutputMode"), std::size_t(0));
        QTest::keyClick(tab->footlambertField(), Qt::Key_Return);
    } else if (action == QLatin1String("step")) {
        QTest::keyClick(tab->dimmingField(), Qt::Key_Up);
        QTest::keyClick(tab->dimmingField(), Qt::Key_Up);
    } else if (action == QLatin1String("dimming")) {
        tab->dimmingField()->selectAll();
        QTest::keyClicks(tab->dimmingField(), typed);
        QTest::keyClick(tab->dimmingField(), Qt::Key_Return);
    } else if (action == QLatin1String("clo")) {
        QTest::mouseClick(tab->cloButton(), Qt::LeftButton);
        QTest::mouseClick(tab->cloButton(), Qt::LeftButton);
        QVERIFY(tab->cloButton()->isChecked() && !tab->normalButton()->isChecked());
        QVERIFY(tab->footlambertBox()->isVisibleTo(tab) && !tab->dimmingBox()->isVisibleTo(tab));
    } else {
        QTest::mouseClick(tab->normalButton(), Qt::LeftButton);
        QVERIFY(tab->normalButton()->isChecked() && !tab->cloButton()->isChecked());
    }
    QVERIFY(m_console->waitForRequest("SetProjectorLightOutputMode", std::size_t(sent.size())));
    QVERIFY(statusRound());
    QCOMPARE(lightModesSent(m_console->sim(), 0), sent);
    // The last mode reached the projector as sent.
    const QString last = m_console->sim().state().access([](const CSimStateData &data) {
        return QStringLiteral("%1/%2/%3")
            .arg(data.projector.isCLOEnabled ? "true" : "false")
            .arg(data.projector.lampDimming)
            .arg(data.projector.targetFootlambert);
    });
    QCOMPARE(last, sent.last());
    if (action == QLatin1String("clo")) {
        m_console->grab(QStringLiteral("projector-tab-light-clo"));
    }
}

// A reading is shown (and limits the dimming in percent) without sending;
// a refused change is told.
void TestConsoleProjectorTabs::lightOutputReadingsSendNothing()
{
    QVERIFY(start());
    m_console->sim().state().access([](CSimStateData &data) {
        data.projector.isCLOEnabled = true;
        data.projector.lampDimming = 200;
        data.projector.targetFootlambert = 900;
    });
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CLightOutputWidget *tab = page->lightOutputWidget();
    QCOMPARE(tab->dimmingField()->value(), 200);
    QVERIFY(tab->cloButton()->isChecked());

    m_console->sim().state().access([](CSimStateData &data) {
        data.projector.isCLOEnabled = false;
        data.projector.isLampDimmingInPercent = true;
        data.projector.lampDimming = 80;
        data.projector.targetFootlambert = 1234;
    });
    QVERIFY(showTab(page, LightTab));
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", 2));
    QVERIFY(statusRound());
    QCOMPARE(tab->footlambertField()->value(), 12.34);
    QCOMPARE(tab->footlambertField()->text(), QStringLiteral("12.34"));
    QCOMPARE(tab->dimmingField()->value(), 80);
    QCOMPARE(tab->dimmingField()->maximum(), 100);
    QVERIFY(tab->normalButton()->isChecked() && !tab->cloButton()->isChecked());
    QVERIFY(tab->dimmingBox()->isVisible() && !tab->footlambertBox()->isVisible());
    m_console->grab(QStringLiteral("projector-tab-light"));

    // Back to 0..255: a reading of 200 is shown as 200, not as the last
    // limit of 100.
    m_console->sim().state().access([](CSimStateData &data) {
        data.projector.isLampDimmingInPercent = false;
        data.projector.lampDimming = 200;
    });
    QVERIFY(showTab(page, LensTab));
    QVERIFY(showTab(page, LightTab));
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", 3));
    QVERIFY(statusRound());
    QCOMPARE(tab->dimmingField()->maximum(), 255);
    QCOMPARE(tab->dimmingField()->value(), 200);
    QCOMPARE(m_console->requestCount("SetProjectorLightOutputMode"), std::size_t(0));

    // A refused change is told; the field keeps what the operator set.
    NotificationCount told(m_console->window());
    QVERIFY(m_console->sim().faults().add("SetProjectorLightOutputMode", CSimFault::result(WrongState)));
    QTest::keyClick(tab->dimmingField(), Qt::Key_Down);
    QVERIFY(m_console->waitForRequest("SetProjectorLightOutputMode"));
    QTRY_COMPARE(told.shown(), 1);
    QCOMPARE(tab->dimmingField()->value(), 199);
}

void TestConsoleProjectorTabs::lightOutputNotReadTakesNoChange_data()
{
    QTest::addColumn<CSimFault>("fault");
    const std::string op = "GetProjectorLightOutputMode";
    QTest::newRow("refused") << CSimFault::result(WrongState);
    QTest::newRow("connection dropped") << CSimFault::closeBeforeAnswer();
    QTest::newRow("timed out") << CSimFault::noAnswer();
    QTest::newRow("not well-formed") << CSimFault::rawBody(CSimCannedBody::malformedXml(op));
    QTest::newRow("mode missing") << CSimFault::rawBody(CSimCannedBody::nilRecord(op, "lightOutputMode"));
}

// A mode that could not be read is not shown as the projector's and takes
// no change: a change sends the whole mode, and one not read would write
// the fields' values over the projector's. Read again, it takes changes as
// before.
void TestConsoleProjectorTabs::lightOutputNotReadTakesNoChange()
{
    QFETCH(CSimFault, fault);
    QVERIFY(start());
    m_console->sim().state().access([](CSimStateData &data) {
        data.projector.isCLOEnabled = false;
        data.projector.lampDimming = 40;
        data.projector.targetFootlambert = 1400;
    });
    CProjectionWidget *page = openUnlocked(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CLightOutputWidget *tab = page->lightOutputWidget();
    QVERIFY(tab->isModeRead());
    // A time-out within the test's patience.
    CApplication::m_accessManager->getSmsComHandle()->setTimeOut(2, 2);
    m_console->sim().state().access([](CSimStateData &data) { data.projector.lampDimming = 90; });
    QVERIFY(m_console->sim().faults().add("GetProjectorLightOutputMode", fault));
    QVERIFY(showTab(page, LightTab));
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", 2));
    QTRY_VERIFY_WITH_TIMEOUT(!tab->isModeRead(), 15000);
    QVERIFY(tab->readFailureLabel()->isVisible());
    QVERIFY(tab->retryButton()->isVisible() && tab->retryButton()->isEnabled());
    // The earlier reading is not shown as the projector's, nor changed.
    QVERIFY(!tab->normalButton()->isVisible() && !tab->dimmingField()->isVisible());
    QVERIFY(!tab->normalButton()->isEnabled() && !tab->cloButton()->isEnabled());
    QVERIFY(!tab->dimmingField()->isEnabled() && !tab->footlambertField()->isEnabled());
    tab->sendLightOutputModeCommand(true);
    tab->sendLightOutputModeCommand(false);
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount("SetProjectorLightOutputMode"), std::size_t(0));
    m_console->grab(QStringLiteral("projector-tab-light-not-read"));

    // Read again once the fault is gone: the projector's mode, and changes.
    m_console->sim().faults().clear();
    QTest::mouseClick(tab->retryButton(), Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode", 3));
    QTRY_VERIFY(tab->isModeRead());
    QVERIFY(!tab->readFailureLabel()->isVisible() && tab->dimmingField()->isVisible());
    QCOMPARE(tab->dimmingField()->value(), 90);
    QVERIFY(tab->cloButton()->isEnabled());
    QTest::mouseClick(tab->cloButton(), Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("SetProjectorLightOutputMode"));
    QVERIFY(statusRound());
    QCOMPARE(lightModesSent(m_console->sim(), 0), QStringList {QStringLiteral("true/90/1400")});
}

// The question names what plays and ingests; Cancel and closing send
// nothing; the file-system state governs the button while the page is
// unlocked; a refusal is told.
void TestConsoleProjectorTabs::rebootQuestionAndAvailability()
{
    QVERIFY(start());
    m_console->sim().state().access([](CSimStateData &data) {
        data.mainStatus.fileSystemState = ns1__FileSystemState__DatabaseUpdateRunning;
    });
    QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
    QVERIFY(m_console->waitForStatusAnswered() && statusRound());
    auto *page = qobject_cast<CProjectionWidget *>(m_console->pages()->page(projection_widget_index));
    QVERIFY(page);
    CZoltWidget *tab = page->zoltWidget();
    // Unlocking while the database is updated leaves the button disabled.
    page->slotUnlock();
    QVERIFY(!tab->rebootButton()->isEnabled());
    m_console->sim().state().access(
        [](CSimStateData &data) { data.mainStatus.fileSystemState = ns1__FileSystemState__Ready; });
    QVERIFY(statusRound());
    QVERIFY(tab->rebootButton()->isEnabled());
    m_console->sim().state().access([](CSimStateData &data) {
        data.mainStatus.fileSystemState = ns1__FileSystemState__FileSystemCheckRunning;
    });
    QVERIFY(statusRound());
    QVERIFY(!tab->rebootButton()->isEnabled());
    m_console->sim().state().access(
        [](CSimStateData &data) { data.mainStatus.fileSystemState = ns1__FileSystemState__Ready; });
    QVERIFY(statusRound());
    QVERIFY(tab->rebootButton()->isEnabled());
    QVERIFY(m_console->click(QStringLiteral("m_controlButton")));
    QVERIFY(m_console->waitForPage(projection_widget_index));
    QVERIFY(showTab(page, ZoltTab));
    m_console->grab(QStringLiteral("projector-tab-zolt"));

    const QString warning = QStringLiteral("This action will restart the media server and kill all active processes");
    {
        std::unique_ptr<ModalAnswerer> answer = m_console->answerNextMessageBox(QStringLiteral("Cancel"));
        QVERIFY(m_console->click(QStringLiteral("m_rebootButton")));
        QVERIFY(answer->pressed());
        QCOMPARE(answer->title(), QStringLiteral("Reboot media server"));
        QCOMPARE(answer->buttons(), (QStringList {"Ok", "Cancel"}));
        QVERIFY2(answer->texts().contains(warning), qPrintable(answer->texts().join('|')));
    }
    // Playing and ingesting: a line for each, the titles as they are.
    CMainStatus status;
    status.setFileSystemState(FileSystemState::Ready);
    status.setCurrentIngestJobTitle(QStringLiteral("Trailer A"));
    status.setPlayerContentTitle(QStringLiteral("Feature B"));
    tab->mainStatusUpdateNotification(&status);
    {
        std::unique_ptr<ModalAnswerer> answer = m_console->answerNextMessageBox(QStringLiteral("m_crossButton"));
        QVERIFY(m_console->click(QStringLiteral("m_rebootButton")));
        QVERIFY(answer->answered());
        QVERIFY2(answer->texts().contains(warning + "\nPlayback : Feature B\nIngesting : Trailer A"),
                 qPrintable(answer->texts().join('|')));
    }
    QVERIFY(statusRound());
    QCOMPARE(m_console->requestCount("Reboot"), std::size_t(0));

    // Refused: one notification, the session goes on.
    NotificationCount told(m_console->window());
    QVERIFY(m_console->sim().faults().add("Reboot", CSimFault::result(WrongState)));
    std::unique_ptr<ModalAnswerer> answer = m_console->answerNextMessageBox(QStringLiteral("Ok"));
    QVERIFY(m_console->click(QStringLiteral("m_rebootButton")));
    QVERIFY(answer->pressed());
    QVERIFY(m_console->waitForRequest("Reboot"));
    m_console->window()->activateWindow(); // back from the question
    QTRY_COMPARE(told.shown(), 1);
    QVERIFY(statusRound());
    QCOMPARE(told.shown(), 1);
    QCOMPARE(m_console->window()->pollingInterval() > 0, true);
}

// An accepted restart ends the operator's login: the console shows the lost
// connection, and once the server listens again "Re-connect" brings the
// login page back; nobody logs the operator in but the operator.
void TestConsoleProjectorTabs::rebootEndsTheLogin()
{
    QVERIFY(start());
    CProjectionWidget *page = openUnlocked(QStringLiteral("admin"), ConsoleHarness::AdminPassword);
    QVERIFY(page);
    QVERIFY(showTab(page, ZoltTab));
    CSimulator &sim = m_console->sim();
    // The restarting server takes no login until it is back (a poll of the
    // window's own timer may come before the simulator stops).
    QVERIFY(sim.faults().add("Login", CSimFault::result(WrongState), 0));
    std::unique_ptr<ModalAnswerer> answer = m_console->answerNextMessageBox(QStringLiteral("Ok"));
    QVERIFY(m_console->click(QStringLiteral("m_rebootButton")));
    QVERIFY(answer->pressed());
    QVERIFY(m_console->waitForRequest("Reboot"));
    const auto reboot = sim.requestLog().entriesFor("Reboot").back();
    QCOMPARE(field(reboot.body, QStringLiteral("options")), QString());
    QCOMPARE(reboot.resultCode, 0u);
    const std::uint64_t rebootSeq = reboot.sequence;

    m_console->pollTick();
    QTRY_COMPARE(m_console->window()->pollingInterval(), 0);
    QTRY_VERIFY(CNotificationManager::instance()->currentNotification());
    CNotificationWidget *lost = CNotificationManager::instance()->currentNotification();
    QCOMPARE(lost->title(), QStringLiteral("Connection failure"));
    auto *reconnect = lost->findChild<QAbstractButton *>(QStringLiteral("m_notificationButton"));
    QVERIFY(reconnect);
    QCOMPARE(reconnect->text(), QStringLiteral("Re-connect"));

    sim.stop();
    sim.faults().clear();
    QVERIFY(sim.resume());
    QPointer<QWidget> oldLoginPage = m_console->pages()->page(login_widget_index);
    reconnect->click();
    QTRY_VERIFY(oldLoginPage.isNull());
    QVERIFY(m_console->waitForLoginPage(30000));
    QCOMPARE(m_console->currentPage(), login_widget_index);
    // Until the operator presses Login, only the monitoring user logs in.
    for (const auto &entry : sim.requestLog().entriesFor("Login"))
        if (entry.sequence > rebootSeq)
            QVERIFY2(entry.body.find("admin") == std::string::npos, entry.body.c_str());
    QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
    // The worker for the large lists logs the monitoring user in on a
    // connection of its own, in its own time, maybe after the operator: what
    // counts is the operator's connection, where the operator's login is
    // accepted and every later request runs in the operator's session.
    QVERIFY(m_console->waitForStatusAnswered());
    const auto logins = sim.requestLog().entriesFor("Login");
    const auto admin = std::find_if(logins.rbegin(), logins.rend(), [](const CSimRequestEntry &entry) {
        return field(entry.body, QStringLiteral("userName")) == QStringLiteral("admin");
    });
    QVERIFY(admin != logins.rend());
    QVERIFY(admin->sequence > rebootSeq);
    QCOMPARE(admin->resultCode, 0u);
    for (const auto &entry : sim.requestLog().entries())
        if (entry.sequence > admin->sequence && entry.connectionId == admin->connectionId)
            QVERIFY2(entry.operation != "Login" && entry.user == "admin", entry.summary().c_str());
}

void TestConsoleProjectorTabs::demoTabsInThreeLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "jp";
}

// The demo as its administrator sees it: the four tabs whole inside an
// 800 x 600 window, the quick patterns known to the demo's projector.
void TestConsoleProjectorTabs::demoTabsInThreeLanguages()
{
    QFETCH(QString, language);
    QVERIFY(ConsoleHarness::restartIn(m_console, language, QString(), QString(), ConsoleHarness::demoSeed()));
    CProjectionWidget *page = openUnlocked(QStringLiteral("admin"), QStringLiteral("demo-admin"));
    QVERIFY(page);
    QTRY_VERIFY(page->testPatternWidget()->patternModel()->rowCount() > 10);
    for (int tab : {int(ZoltTab), int(PatternTab), int(LensTab), int(LightTab)}) {
        QVERIFY(showTab(page, tab));
        QWidget *current = page->mainTabs()->currentWidget();
        for (QWidget *control : current->findChildren<QWidget *>()) {
            if (!control->isVisible() || control->parentWidget() == nullptr)
                continue;
            if (!qobject_cast<QPushButton *>(control) && !qobject_cast<QLabel *>(control)
                && !qobject_cast<QAbstractSpinBox *>(control) && !qobject_cast<QLineEdit *>(control))
                continue;
            const QRect onWindow(control->mapTo(m_console->window(), QPoint(0, 0)), control->size());
            QVERIFY2(m_console->window()->rect().contains(onWindow),
                     qPrintable(QStringLiteral("%1 %2").arg(control->objectName()).arg(tab)));
        }
        m_console->grab(QStringLiteral("projector-demo-%1-%2").arg(tab).arg(language));
    }
    NotificationCount told(m_console->window());
    QVERIFY(showTab(page, PatternTab));
    QTest::mouseClick(page->testPatternWidget()->quickButton(7), Qt::LeftButton);
    QVERIFY(m_console->waitForRequest("ActivateProjectorTestPattern"));
    QVERIFY(statusRound());
    QCOMPARE(page->testPatternWidget()->findChild<QLineEdit *>(QStringLiteral("m_testPatternLineEdit"))->text(),
             QStringLiteral("RGB-12bit-Full Screen Blue"));
    QCOMPARE(told.shown(), 0);
}

PENDREL_GUI_TEST_MAIN(TestConsoleProjectorTabs)
#include "tst_consoleprojectortabs.moc"
