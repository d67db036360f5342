// Pictures of the console as the demo shows it: the whole console against the
// simulator with the demo's seed, one picture per page and of its popups
// (a combo box's open list, the top bar's menu). scripts/screenshots.sh
// runs it with PENDREL_SCREENSHOT_DIR set to the README's image folder; under
// ctest the pictures go to the test's artifacts, so that a page that can no
// longer be reached fails here and not first in the README.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CContentBrowserWidget.h"
#include "CCustomComboBox.h"
#include "CIngestWidget.h"
#include "CMainWindow.h"
#include "CNewIngestWidget.h"
#include "CPlayerProgressBar.h"
#include "CProgressIndicator.h"
#include "ConsoleHarness.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"

#include <QDir>
#include <QImage>
#include <QAbstractItemView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QPushButton>
#include <QWidget>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// One picture: its file name (without .png), how the console gets there
// from a freshly started console on the demo seed and, for a picture of a
// popup, how the popup opens (it returns the popup's window, null when it
// did not open).
struct Screenshot
{
    const char *name;
    bool (*arrange)(ConsoleHarness &console);
    QWidget *(*openPopup)(ConsoleHarness &console) = nullptr;
};

// Opens the combo box's list; its window, or null.
QWidget *openComboList(QComboBox *combo)
{
    if (!combo)
        return nullptr;
    combo->showPopup();
    QWidget *list = combo->view();
    return QTest::qWaitFor([list] { return list->isVisible(); }, 10000) ? list->window() : nullptr;
}

bool loginPage(ConsoleHarness &console)
{
    return console.waitForLoginPage() && console.waitForRequest("GetErrorMessageMap");
}

// The player page once it shows the demo's selected show: its title and
// its clip bands.
bool playerPage(ConsoleHarness &console)
{
    if (!console.login(QStringLiteral("projectionist"), QStringLiteral("demo-projection"))
        || !console.waitForRequest("GetSelectedShow"))
        return false;
    QWidget *player = console.pages()->page(player_widget_index);
    const auto *title = player->findChild<QLabel *>(QStringLiteral("m_currentClipNameLabel"));
    const auto *bands = player->findChild<CPlayerProgressBar *>(QStringLiteral("m_progressBar"));
    return title && bands && QTest::qWaitFor([title, bands] {
        return !title->text().isEmpty() && !bands->segments().isEmpty();
    }, 10000);
}

// The content browser's composition list, every group of the seed.
bool contentPage(ConsoleHarness &console)
{
    if (!console.login(QStringLiteral("admin"), QStringLiteral("demo-admin")))
        return false;
    auto *page = static_cast<CContentBrowserWidget *>(console.pages()->page(content_widget_index));
    if (!console.click(QStringLiteral("m_contentBrowserButton")) || !console.waitForPage(content_widget_index))
        return false;
    if (!QTest::qWaitFor([page] { return !page->progressIndicator()->isVisible(); }, 10000))
        return false;
    QSignalSpy refreshed(page->list(CContentBrowserWidget::CplTab), SIGNAL(signalViewRefreshed()));
    page->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
    return refreshed.wait(10000) && console.waitForStatusAnswered();
}

// The ingest page's Storage tab with the demo's two storages listed.
bool ingestPage(ConsoleHarness &console)
{
    if (!console.login(QStringLiteral("admin"), QStringLiteral("demo-admin")))
        return false;
    auto *page = static_cast<CIngestWidget *>(console.pages()->page(ingest_widget_index));
    if (!page || !console.click(QStringLiteral("m_ingestButton")) || !console.waitForPage(ingest_widget_index))
        return false;
    const CCustomComboBox *sources = page->storageTab()->sourceCombo();
    if (!QTest::qWaitFor([sources] { return sources->count() == 4; }, 10000))
        return false;
    page->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
    return console.waitForStatusAnswered();
}

// The clip selection page over the player page, its lists answered.
bool clipSelectionPage(ConsoleHarness &console)
{
    if (!playerPage(console) || !console.click(QStringLiteral("m_selectButton"))
        || !console.waitForPage(player_ClipSelection_widget_index))
        return false;
    const auto *indicator = console.pages()->page(player_ClipSelection_widget_index)->findChild<QWidget *>(
        QStringLiteral("m_progressIndicator"));
    return indicator && QTest::qWaitFor([indicator] { return !indicator->isVisible(); }, 10000);
}

// The playlist of the demo's selected show, its first clip being played.
bool playlistPage(ConsoleHarness &console)
{
    auto *player = playerPage(console)
                       ? console.pages()->page(player_widget_index)->findChild<QPushButton *>(
                           QStringLiteral("m_playListButton"))
                       : nullptr;
    if (!player || !QTest::qWaitFor([player] { return player->isEnabled() && player->isVisible(); }, 10000))
        return false;
    player->click();
    if (!console.waitForPage(player_playList_widget_index))
        return false;
    // The pane loads the show when it is entered: once the player page has
    // handed it on, enter again.
    const auto *view = console.pages()->page(player_playList_widget_index)->findChild<QAbstractItemView *>(
        QStringLiteral("m_playListView"));
    return view && QTest::qWaitFor([&console, view] {
               if (view->model()->rowCount() > 1)
                   return true;
               console.pages()->slotShowCurrentWidget(player_widget_index);
               console.pages()->slotShowCurrentWidget(player_playList_widget_index);
               return false;
           }, 10000);
}

// The top bar's menu, opened by its button.
QWidget *topBarMenu(ConsoleHarness &console)
{
    auto *menu = console.window()->findChild<QMenu *>(QStringLiteral("m_menuButtonContextMenu"));
    if (!menu || !console.click(QStringLiteral("m_optionsButton")))
        return nullptr;
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000) ? menu : nullptr;
}

QWidget *loginUserList(ConsoleHarness &console)
{
    return openComboList(console.pages()->page(login_widget_index)->findChild<QComboBox *>(
        QStringLiteral("m_userNameComboBox")));
}

QWidget *contentSortList(ConsoleHarness &console)
{
    auto *page = console.pages()->page(content_widget_index);
    auto *tab = static_cast<CContentBrowserWidget *>(page)->tabs()->currentWidget();
    return openComboList(tab->findChild<QComboBox *>(QStringLiteral("m_sortCombo")));
}

QWidget *ingestSourceList(ConsoleHarness &console)
{
    auto *page = static_cast<CIngestWidget *>(console.pages()->page(ingest_widget_index));
    return openComboList(page->storageTab()->sourceCombo());
}

// A page is added here with a name and the steps that bring it up.
const Screenshot Screenshots[] = {
    {"login", &loginPage},
    {"player", &playerPage},
    {"content", &contentPage},
    {"ingest", &ingestPage},
    {"player-clip-selection", &clipSelectionPage},
    {"player-playlist", &playlistPage},
    {"login-user-list", &loginPage, &loginUserList},
    {"top-bar-menu", &playerPage, &topBarMenu},
    {"content-sort-list", &contentPage, &contentSortList},
    {"ingest-source-list", &ingestPage, &ingestSourceList},
};

// The window as the operator sees it, with the open popup (a window of its
// own) drawn where it lies over it.
QPixmap picture(QWidget *window, QWidget *popup)
{
    QPixmap shot = window->grab();
    if (popup) {
        QPainter painter(&shot);
        painter.drawPixmap(popup->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), popup->grab());
    }
    return shot;
}

// Saves the picture where the README's pictures live when asked to, else in
// the test's artifacts. Returns the path written, empty on failure.
QString save(QWidget *window, QWidget *popup, const QString &name)
{
    QString directory = qEnvironmentVariable("PENDREL_SCREENSHOT_DIR");
    if (directory.isEmpty())
        directory = artifactDirectory();
    QDir().mkpath(directory);
    const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
    return picture(window, popup).save(path) ? path : QString();
}

} // namespace

class TestConsoleScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CApplication::loadLanguageSettings(QStringLiteral("en")); }

    void page_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(std::size(Screenshots)); ++index)
            QTest::newRow(Screenshots[index].name) << index;
    }

    void page()
    {
        QFETCH(int, index);
        const Screenshot &screenshot = Screenshots[index];
        ConsoleHarness console(ConsoleHarness::demoSeed());
        QVERIFY2(console.started(), qPrintable(console.error()));
        QVERIFY2(screenshot.arrange(console), "the page was not reached");
        QWidget *popup = nullptr;
        if (screenshot.openPopup) {
            popup = screenshot.openPopup(console);
            QVERIFY2(popup, "the popup did not open");
        }

        const QString path = save(console.window(), popup, QString::fromLatin1(screenshot.name));
        QVERIFY2(!path.isEmpty(), "the picture was not written");
        const QImage picture(path);
        QCOMPARE(picture.size(), QSize(800, 600));
    }
};

PENDREL_GUI_TEST_MAIN(TestConsoleScreenshots)
#include "tst_consolescreenshots.moc"
