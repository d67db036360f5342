// The show editor in the whole console with "Evening" (the feature, then
// the trailer) open: a clip moved with the up or down arrow keeps its row
// buttons over it, and the first press on its menu button opens its menu.
#include "CContextMenu.h"
#include "CCustomPlaylistView.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CShowEditorWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ShowEditorConsole.h"
#include "TestLog.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;

namespace {

// The row menu shown, if any.
CContextMenu *shownMenu()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *menu = qobject_cast<CContextMenu *>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

} // namespace

class TestConsolePlaylistMoveMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void cleanup() { m_console.reset(); }

    void menuOpensAtTheFirstPressAfterAMove_data();
    void menuOpensAtTheFirstPressAfterAMove();

private:
    std::unique_ptr<ConsoleHarness> m_console;
};

void TestConsolePlaylistMoveMenu::menuOpensAtTheFirstPressAfterAMove_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("movedTo");
    // Row 0 is the place to drop before the first clip.
    QTest::newRow("trailer up") << 2 << QStringLiteral("m_moveUpButton") << 1;
    QTest::newRow("feature down") << 1 << QStringLiteral("m_moveDownButton") << 2;
}

void TestConsolePlaylistMoveMenu::menuOpensAtTheFirstPressAfterAMove()
{
    QFETCH(int, row);
    QFETCH(QString, arrow);
    QFETCH(int, movedTo);
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    QVERIFY(seedEvening(*m_console));
    CShowEditorWidget *page
        = open(*m_console, QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword));
    QVERIFY(page);
    CPlayListEditorWidget *tab = page->getCPlayListEditorWidget();
    QVERIFY(selectListedShow(page, QStringLiteral("show-evening")));
    QSignalSpy loaded(tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    QVERIFY(editSelectedShow(page));
    QVERIFY(loaded.count() > 0 || loaded.wait(ConsoleHarness::WaitMs));

    CCustomPlaylistView *view = tab->getCPlayListWidget()->view();
    CPlayListEditorModel *model = tab->getCPlayListWidget()->getPlaylistModel();
    QCOMPARE(model->rowCount(), 3);
    const auto rowRect = [&](int r) { return view->visualRect(model->index(r, CPlayListEditorModel::MainColumn)); };
    QTRY_VERIFY_WITH_TIMEOUT(rowRect(row).isValid(), ConsoleHarness::WaitMs);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect(row).center());
    auto *menuButton = view->findChild<QPushButton *>(QStringLiteral("m_contextMenuButton"));
    QVERIFY(menuButton);
    QTRY_VERIFY(menuButton->isVisible());

    auto *move = tab->findChild<QPushButton *>(arrow);
    QVERIFY(move);
    QTRY_VERIFY(move->isEnabled());
    QTest::mouseClick(move, Qt::LeftButton);
    QCOMPARE(view->currentIndex().row(), movedTo);

    // The buttons stand over the moved clip's row, ready for a press.
    QCoreApplication::processEvents();
    QVERIFY(menuButton->isVisible());
    const QRect moved = rowRect(movedTo);
    // The buttons' frame is a child of the view, the rows are the viewport's.
    const QPoint buttonCentre = view->viewport()->mapFrom(view, menuButton->mapTo(view, menuButton->rect().center()));
    QVERIFY2(moved.top() <= buttonCentre.y() && buttonCentre.y() <= moved.bottom(),
        qPrintable(QStringLiteral("button at %1, row from %2 to %3")
                       .arg(buttonCentre.y())
                       .arg(moved.top())
                       .arg(moved.bottom())));

    QTest::mouseClick(menuButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(shownMenu(), 2000);
    shownMenu()->hide();
}

PENDREL_GUI_TEST_MAIN(TestConsolePlaylistMoveMenu)
#include "tst_consoleplaylistmovemenu.moc"
