// The lists whose rows open the editor that scrolls a title too long for
// them, in the whole console: an operator walks every page twice, tapping
// on each list a row whose title does not fit and then the list again, and
// logs out. Every editor is committed and closed through the view that
// opened it, and a list that loses the focus is no editor of its own: Qt
// writes no warning about an editor that does not belong to a view into the
// operator's log.
#include "CCentralWidget.h"
#include "CMainWindow.h"
#include "CCustomView.h"
#include "CDelegateEditorWidget.h"
#include "CSimContentStore.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTabWidget>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Far wider than any list of an 800 x 600 window.
const std::string LongTitle = "A title far too long for its list, so that the row editor opens over the row "
                              "and scrolls it from its first letter to its last one";

// The cell of the view's rows (groups walked) that opens the row editor for
// one of the long titles; invalid when the view shows none.
QModelIndex longTitleCell(const QAbstractItemModel *model, const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            if (cell.data(MarqueeEditorRole).isValid()
                && cell.data(TitleRole).toString().startsWith(QString::fromStdString(LongTitle)))
                return cell;
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first)) {
            const QModelIndex found = longTitleCell(model, first);
            if (found.isValid())
                return found;
        }
    }
    return {};
}

bool editorShown(const CCustomView *view)
{
    for (const CDelegateEditorWidget *editor : view->viewport()->findChildren<CDelegateEditorWidget *>()) {
        if (editor->isVisible())
            return true;
    }
    return false;
}

} // namespace

class TestConsoleRowTitles : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        m_console->sim().state().access([](CSimStateData &data) {
            for (int i = 0; i < 3; ++i) {
                const std::string n = std::to_string(i);
                CSimComposition cpl;
                cpl.id = "cpl-long-" + n;
                cpl.title = LongTitle + " " + n;
                cpl.contentKind = i == 0 ? "feature" : "trailer";
                cpl.durationInMilliseconds = 60000;
                cpl.encrypted = true;
                data.content.putComposition(cpl);
                CSimKey key;
                key.id = "key-long-" + n;
                key.title = LongTitle + " " + n;
                key.cplId = cpl.id;
                key.notValidAfter = 4102444800;
                data.content.putKey(key);
                CSimShow show;
                show.summary.id = "show-long-" + n;
                show.summary.title = LongTitle + " " + n;
                show.summary.clips.push_back({"Black", "", "Black", "", 60000});
                show.playlist = "<ShowPlaylist/>";
                data.content.putShow(show);
            }
        });
    }
    void cleanup() { m_console.reset(); }

    void walkingTheListsWithLongTitlesSelectedWarnsOfNoEditor()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(QTest::qWaitForWindowActive(m_console->window()));
        const QList<QPair<QString, int>> pages = {
            {QStringLiteral("m_contentBrowserButton"), content_widget_index},
            {QStringLiteral("m_showEditorButton"), show_editor_widget_index},
            {QStringLiteral("m_schedulerButton"), scheduler_widget_index},
            {QStringLiteral("m_ingestButton"), ingest_widget_index},
            {QStringLiteral("m_playerButton"), player_widget_index},
        };
        QSet<CCustomView *> opened;
        for (int round = 0; round < 2; ++round) {
            for (const auto &[button, index] : pages) {
                QVERIFY2(m_console->click(button), qPrintable(button));
                QVERIFY(m_console->waitForPage(index));
                QWidget *page = m_console->pages()->page(index);
                const QList<QTabWidget *> tabWidgets = page->findChildren<QTabWidget *>();
                // Each tab of the page in turn, the page itself when it has none.
                QList<QPair<QTabWidget *, int>> tabs = {{nullptr, -1}};
                for (QTabWidget *tabWidget : tabWidgets)
                    for (int tab = 0; tab < tabWidget->count(); ++tab)
                        if (tabWidget->isVisible())
                            tabs.append({tabWidget, tab});
                for (const auto &[tabWidget, tab] : tabs) {
                    if (tabWidget)
                        tabWidget->setCurrentIndex(tab);
                    for (CCustomView *view : page->findChildren<CCustomView *>()) {
                        if (!view->isVisible() || !view->model())
                            continue;
                        // The list is read on entry: its rows come a little later.
                        if (!QTest::qWaitFor([view] { return longTitleCell(view->model()).isValid(); }, 3000))
                            continue;
                        const QModelIndex cell = longTitleCell(view->model());
                        // A tap: the list takes the focus, the row becomes
                        // current and its editor opens (and takes the focus).
                        view->setFocus();
                        view->scrollTo(cell);
                        view->setCurrentIndex(cell);
                        view->changeOptionButtonFrame(cell);
                        QVERIFY(editorShown(view));
                        opened.insert(view);
                        QCoreApplication::processEvents();
                        // The next tap lands on the list again: the editor
                        // is committed and closed, the list keeps the focus
                        // until the operator goes on.
                        view->setFocus();
                        QVERIFY(view->hasFocus());
                    }
                }
            }
        }
        // The content page's three lists and the show lists of the show
        // editor and the scheduler at least.
        QVERIFY2(opened.size() >= 5, qPrintable(QString::number(opened.size())));
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QVERIFY(m_console->waitForLoginPage());
    }

private:
    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleRowTitles)
#include "tst_consolerowtitles.moc"
