// The show editor page of the whole console against the simulator: the
// special clip, cue and alternative content tabs it hosts, what they fetch
// and when, the rights they follow when the user's role changes, a failed
// alternative clip edit told to the operator, and pictures of the tabs with
// the demo's content in three languages.
#include "CAlternativeClipModel.h"
#include "CAlternativeClipWidget.h"
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCueModel.h"
#include "CCueWidget.h"
#include "CCustomContextMenuAction.h"
#include "CCustomView.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CShowEditorWidget.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSpecialClipWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// What a tab's view shows, top to bottom: "H:<group>" for a header, else the
// row's key (the title).
QStringList shown(const CCustomView &view)
{
    QStringList rows;
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        rows.append(model->index(row, 1).data(CategoryRowRole).isValid()
                ? QStringLiteral("H:") + model->index(row, 3).data().toString()
                : model->index(row, 2).data().toString());
    }
    return rows;
}

QStringList enabledEntries(QWidget *tab)
{
    QStringList enabled;
    for (auto *entry : tab->findChildren<CCustomContextMenuAction *>())
        if (entry->isEnabled())
            enabled.append(entry->objectName());
    return enabled;
}

} // namespace

class TestConsoleShowEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    }
    void cleanup() { m_console.reset(); }

    void theTabsFetchOnEntryNotOnReturnFromProperties();
    void roleChangeAppliesTheTabsRights_data();
    void roleChangeAppliesTheTabsRights();
    void aFailedEditIsToldAndKeepsTheClip_data();
    void aFailedEditIsToldAndKeepsTheClip();
    void demoContentInThreeLanguages_data();
    void demoContentInThreeLanguages();

private:
    // Logs in, opens the show editor and waits until its three lists have
    // answered.
    CShowEditorWidget *openShowEditor(const QString &user, const QString &password);
    std::size_t listRequests() const;

    std::unique_ptr<ConsoleHarness> m_console;
};

std::size_t TestConsoleShowEditor::listRequests() const
{
    return m_console->requestCount("GetSpecialClipList") + m_console->requestCount("GetCueList")
        + m_console->requestCount("GetInputClipList");
}

CShowEditorWidget *TestConsoleShowEditor::openShowEditor(const QString &user, const QString &password)
{
    // The main status after the one that made the pages gives the lists'
    // first change times (and fetches them); the page entry fetches again.
    if (!m_console->login(user, password) || !m_console->waitForStatusAnswered() || !m_console->pollTick()
        || !m_console->waitForStatusAnswered())
        return nullptr;
    auto *page = qobject_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
    if (!page)
        return nullptr;
    QSignalSpy cues(page->cueListWidget(), &CCueWidget::signalViewRefreshed);
    QSignalSpy specials(page->specialClipListWidget(), &CSpecialClipWidget::signalViewRefreshed);
    QSignalSpy alternatives(page->alternativeListWidget(), &CAlternativeClipWidget::signalViewRefreshed);
    if (!m_console->click(QStringLiteral("m_showEditorButton"))
        || !m_console->waitForPage(show_editor_widget_index))
        return nullptr;
    const bool answered = QTest::qWaitFor(
        [&] { return !cues.isEmpty() && !specials.isEmpty() && !alternatives.isEmpty(); }, 10000);
    return answered ? page : nullptr;
}

void TestConsoleShowEditor::theTabsFetchOnEntryNotOnReturnFromProperties()
{
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    QTabWidget *browser = page->browser();
    QCOMPARE(browser->count(), 5);
    QCOMPARE(browser->tabText(0), QStringLiteral("Shows"));
    QCOMPARE(browser->tabText(1), QStringLiteral("Clips"));
    QCOMPARE(browser->tabText(2), QStringLiteral("Special"));
    QCOMPARE(browser->tabText(3), QStringLiteral("Cues"));
    QCOMPARE(browser->tabText(4), QStringLiteral("Alternative"));

    // The seed's cues for show playlists: "Lights" and "LIGHTS" under one
    // header; the stage group's only cue is kept from shows, header and all.
    QCOMPARE(shown(*page->cueListWidget()->view()), (QStringList {"H:Lights", "Lights down", "Lights up"}));
    QVERIFY(page->cueListWidget()->view()->isDragAllowed());
    QCOMPARE(shown(*page->alternativeListWidget()->view()), (QStringList {"Camera feed", "Live concert"}));

    // Properties of a clip open the property page; coming back from it
    // fetches nothing, entering from another page fetches all three again.
    QSignalSpy refreshed(page->alternativeListWidget(), &CAlternativeClipWidget::signalViewRefreshed);
    browser->setCurrentWidget(page->alternativeListWidget()); // the tab's list is fetched
    QVERIFY(refreshed.wait(10000));
    CCustomView *view = page->alternativeListWidget()->view();
    view->setCurrentIndex(view->model()->index(0, 1));
    page->alternativeListWidget()
        ->findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionProperties"))
        ->click();
    QVERIFY(m_console->waitForPage(property_widget_index));
    const std::size_t before = listRequests();
    QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
    QVERIFY(m_console->waitForPage(show_editor_widget_index));
    QVERIFY(m_console->click(QStringLiteral("m_playerButton")));
    QVERIFY(m_console->waitForPage(player_widget_index));
    QCOMPARE(listRequests(), before);
    QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
    QTRY_COMPARE(listRequests(), before + 3);
}

void TestConsoleShowEditor::roleChangeAppliesTheTabsRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("newRole"); // the server's role
    QTest::addColumn<bool>("mayChangeAfter");
    QTest::addColumn<bool>("mayDragAfter");
    QTest::newRow("manager to monitoring")
        << "manager" << ConsoleHarness::ManagerPassword << int(ns1__UserRole__Monitoring) << false << false;
    QTest::newRow("projectionist to manager") << "projectionist" << ConsoleHarness::ProjectionistPassword
                                              << int(ns1__UserRole__ShowManager) << true << true;
}

void TestConsoleShowEditor::roleChangeAppliesTheTabsRights()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, newRole);
    QFETCH(bool, mayChangeAfter);
    QFETCH(bool, mayDragAfter);
    CShowEditorWidget *page = openShowEditor(user, password);
    QVERIFY(page);
    auto *add
        = page->alternativeListWidget()->findChild<QPushButton *>(QStringLiteral("m_addInputClipButton"));
    QCOMPARE(add->isEnabled(), !mayChangeAfter);

    m_console->sim().state().access(
        [&](CSimStateData &data) { data.changeUserRole(user.toStdString(), ns1__UserRole(newRole)); });
    QVERIFY(m_console->pollTick());
    QTRY_VERIFY(CNotificationManager::instance()->currentNotification());
    QCOMPARE(m_console->currentPage(), show_editor_widget_index);

    QCOMPARE(add->isEnabled(), mayChangeAfter);
    const QStringList alternative = mayChangeAfter
        ? QStringList {"contextMenuActionProperties", "contextMenuActionEdit", "contextMenuActionDelete",
            "contextMenuActionAddToPlaylist"}
        : QStringList {"contextMenuActionProperties"};
    QCOMPARE(enabledEntries(page->alternativeListWidget()), alternative);
    const QStringList addToPlaylist
        = mayChangeAfter ? QStringList {"contextMenuActionAddToPlaylist"} : QStringList();
    QCOMPARE(enabledEntries(page->cueListWidget()), addToPlaylist);
    QCOMPARE(enabledEntries(page->specialClipListWidget()), addToPlaylist);
    QCOMPARE(page->cueListWidget()->view()->isDragAllowed(), mayDragAfter);
    QCOMPARE(page->specialClipListWidget()->view()->isDragAllowed(), mayDragAfter);
}

void TestConsoleShowEditor::aFailedEditIsToldAndKeepsTheClip_data()
{
    QTest::addColumn<int>("addFailures");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("clipAfter");
    QTest::newRow("original back") << 1 << "edit not saved - original clip kept"
                                   << ":/images/iconWarning" << true;
    QTest::newRow("original lost") << 2 << "edit not saved - original clip not restored"
                                   << ":/images/iconError" << false;
}

void TestConsoleShowEditor::aFailedEditIsToldAndKeepsTheClip()
{
    QFETCH(int, addFailures);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, clipAfter);
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CAlternativeClipWidget *tab = page->alternativeListWidget();
    QSignalSpy listed(tab, &CAlternativeClipWidget::signalViewRefreshed);
    page->browser()->setCurrentWidget(tab);
    QVERIFY(listed.wait(10000));
    QVERIFY(m_console->sim().faults().add(
        "AddInputClip", CSimFault::result(CSimResultCodes::value(SimResult::InUse)), addFailures));

    tab->view()->setCurrentIndex(tab->view()->model()->index(0, 1)); // Camera feed
    std::unique_ptr<ModalAnswerer> answer = m_console->answerNextMessageBox(QStringLiteral("okButton"));
    answer->setBeforePress([](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("m_minuteSpinner"))->setValue(1);
        dialog->findChild<QSpinBox *>(QStringLiteral("m_secondSpinner"))->setValue(30);
    });
    tab->slotEditItem();
    QVERIFY(answer->pressed());
    QTRY_VERIFY(!CModelFactory::instance()->getAlternativeClipModel()->isEditPending());

    // The edit's failure alone is told, not the refused add before it.
    CNotificationWidget *told = CNotificationManager::instance()->persistentNotification();
    // Told once the operator is back in the window from the edit dialog.
    m_console->window()->activateWindow();
    QTRY_VERIFY(told && told->isVisible());
    QCOMPARE(told->title(), QStringLiteral("alternative content"));
    QCOMPARE(told->text(), text);
    QCOMPARE(told->iconPath(), icon);
    QTRY_COMPARE(shown(*tab->view()).contains(QStringLiteral("Camera feed")), clipAfter);
    QCOMPARE(m_console->requestCount("AddInputClip"), std::size_t(2));
    m_console->grab(QStringLiteral("alternative-edit-not-saved-%1").arg(addFailures));
}

void TestConsoleShowEditor::demoContentInThreeLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "jp";
}

void TestConsoleShowEditor::demoContentInThreeLanguages()
{
    QFETCH(QString, language);
    m_console.reset();
    CApplication::loadLanguageSettings(language);
    m_console = std::make_unique<ConsoleHarness>(ConsoleHarness::demoSeed());
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    m_console->window()->resize(800, 600);
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), QStringLiteral("demo-shows"));
    QVERIFY(page);
    // The demo's lights, written "Lights" and "LIGHTS", share a header; the
    // doors' header goes with its first cue, kept from shows.
    const QStringList cues = shown(*page->cueListWidget()->view());
    QCOMPARE(cues.count(QStringLiteral("H:Lights")), 1);
    QVERIFY(cues.contains(QStringLiteral("Podium lights on")));
    QVERIFY(!cues.contains(QStringLiteral("H:Doors")) && cues.contains(QStringLiteral("Doors close")));
    QVERIFY(!cues.contains(QStringLiteral("Emergency stop")));
    QCOMPARE(shown(*page->alternativeListWidget()->view()).size(), 4);
    QVERIFY(shown(*page->specialClipListWidget()->view()).contains(QStringLiteral("Black")));

    const QStringList names = {"shows", "clips", "special", "cues", "alternative"};
    for (int tab = 0; tab < page->browser()->count(); ++tab) {
        page->browser()->setCurrentIndex(tab);
        QVERIFY(QTest::qWaitFor([&] { return page->browser()->currentWidget()->isVisible(); }, 5000));
        // Every control of the tab and of its sort and filter bar lies
        // inside the window.
        QWidget *current = page->browser()->currentWidget();
        QList<QWidget *> controls = current->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (auto *bar = current->findChild<QWidget *>(QStringLiteral("m_clipCombosWidget")))
            controls += bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls) {
            if (control->isVisible()) {
                const QRect onWindow(control->mapTo(m_console->window(), QPoint(0, 0)), control->size());
                QVERIFY2(m_console->window()->rect().contains(onWindow), qPrintable(control->objectName()));
            }
        }
        m_console->grab(QStringLiteral("showeditor-%1-%2").arg(names.at(tab), language));
    }
    CApplication::loadLanguageSettings(QStringLiteral("en"));
}

PENDREL_GUI_TEST_MAIN(TestConsoleShowEditor)
#include "tst_consoleshoweditor.moc"
