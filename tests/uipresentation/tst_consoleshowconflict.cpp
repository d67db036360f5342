// Two consoles edit the same show: console A (the whole console) opens
// "Evening" in the show editor, console B (a plain client of the simulator)
// saves its own change of it, then A saves. A is asked before its save
// replaces B's; each answer ends as it says, and nothing is asked while the
// server's copy is the one A read.
#include "CApplication.h"
#include "CCustomShowItemModel.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CShowDetailedInformation.h"
#include "CShowEditorWidget.h"
#include "CShowGenerator.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "ModalSequence.h"
#include "ShowEditorConsole.h"
#include "SimTestClient.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;

namespace {

const QString Evening = QStringLiteral("show-evening");

enum class OtherConsole { SavesNothing, SavesTheSameShow, AddsAClip };

} // namespace

Q_DECLARE_METATYPE(OtherConsole)

class TestConsoleShowConflict : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_console.reset(); }

    void nothingIsAskedWhileTheServersCopyIsTheOneRead_data();
    void nothingIsAskedWhileTheServersCopyIsTheOneRead();
    void aShowSavedByAnotherConsoleIsAskedFor_data();
    void aShowSavedByAnotherConsoleIsAskedFor();
    void questionInEachLanguage_data();
    void questionInEachLanguage();

private:
    // Console B logs in on its own connection and saves "Evening".
    bool otherConsoleSaves(const QStringList &extraClips);
    // The composition ids of a stored show, in order; empty when it is gone.
    QStringList storedClips(const QString &id);
    bool saveInPlace();
    int clipCount() const { return m_tab->getCPlayListWidget()->getPlaylistModel()->getClipCount(); }
    QString tabText() const { return m_tab->tabText(0); }

    std::unique_ptr<ConsoleHarness> m_console;
    CShowEditorWidget *m_page = nullptr;
    CPlayListEditorWidget *m_tab = nullptr;
};

void TestConsoleShowConflict::init()
{
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    QVERIFY(seedEvening(*m_console));
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    // "Edit" opens "Evening" from the server.
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    QVERIFY(selectListedShow(m_page, Evening));
    QVERIFY(editSelectedShow(m_page));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), ConsoleHarness::WaitMs);
    QCOMPARE(clipCount(), 2);
    QVERIFY(!m_tab->isModified());
}

bool TestConsoleShowConflict::otherConsoleSaves(const QStringList &extraClips)
{
    return otherConsoleSavesEvening(*m_console, extraClips);
}

QStringList TestConsoleShowConflict::storedClips(const QString &id)
{
    QStringList clips;
    m_console->sim().state().access([&](CSimStateData &data) {
        if (const CSimShow *show = data.content.shows().find(id.toStdString())) {
            for (const CSimShowClip &clip : show->summary.clips)
                clips.append(QString::fromStdString(clip.id));
        }
    });
    return clips;
}

bool TestConsoleShowConflict::saveInPlace()
{
    return chooseMenuEntry(*m_console, m_tab, QStringLiteral("contextMenuActionSave"));
}

void TestConsoleShowConflict::nothingIsAskedWhileTheServersCopyIsTheOneRead_data()
{
    QTest::addColumn<OtherConsole>("other");
    QTest::newRow("no other save") << OtherConsole::SavesNothing;
    // Saved again with another issuer and date: the content is the same.
    QTest::newRow("saved unchanged by another console") << OtherConsole::SavesTheSameShow;
}

// The save asks the server for its copy first and, finding the one read
// (also after its own earlier save), sends at once: no question.
void TestConsoleShowConflict::nothingIsAskedWhileTheServersCopyIsTheOneRead()
{
    QFETCH(OtherConsole, other);
    if (other == OtherConsole::SavesTheSameShow)
        QVERIFY(otherConsoleSaves({}));
    ModalSequence none({});
    const QStringList expected {QStringLiteral("cpl-feature"), QStringLiteral("cpl-trailer"),
        QStringLiteral("cpl-trailer"), QStringLiteral("cpl-feature")};
    for (int save = 0; save < 2; ++save) {
        QVERIFY(dragComposition(m_page, expected.at(2 + save)));
        const std::size_t reads = m_console->requestCount("GetShow");
        const std::size_t sent = m_console->requestCount("AddShow");
        QVERIFY(saveInPlace());
        QVERIFY(m_console->waitForRequest("GetShow", reads + 1));
        QVERIFY(m_console->waitForRequest("AddShow", sent + 1));
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isModified(), ConsoleHarness::WaitMs);
        QCOMPARE(storedClips(Evening), expected.mid(0, 3 + save));
    }
    QCOMPARE(none.answered() + none.unexpected(), 0);
    QCOMPARE(tabText(), shownTitle(QStringLiteral("Evening")));
}

void TestConsoleShowConflict::aShowSavedByAnotherConsoleIsAskedFor_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("overwrite") << QStringLiteral("Overwrite");
    QTest::newRow("take the server's copy") << QStringLiteral("Take server's copy");
    QTest::newRow("save as") << QStringLiteral("Save as");
    QTest::newRow("cancel") << QStringLiteral("Cancel");
}

// B adds the feature again and saves; A (which read "Evening" before) adds
// the trailer and saves: A is asked, and its answer decides.
void TestConsoleShowConflict::aShowSavedByAnotherConsoleIsAskedFor()
{
    QFETCH(QString, answer);
    const QStringList byOther {QStringLiteral("cpl-feature"), QStringLiteral("cpl-trailer"),
        QStringLiteral("cpl-feature")};
    const QStringList byThis {QStringLiteral("cpl-feature"), QStringLiteral("cpl-trailer"),
        QStringLiteral("cpl-trailer")};
    QVERIFY(otherConsoleSaves({QStringLiteral("cpl-feature")}));
    QVERIFY(dragComposition(m_page, QStringLiteral("cpl-trailer")));

    QList<ModalSequence::Step> steps {ModalSequence::press(answer)};
    if (answer == QStringLiteral("Save as"))
        steps.append(ModalSequence::enter(QStringLiteral("Evening 2"), QStringLiteral("Ok")));
    ModalSequence question(steps);
    const std::size_t sent = m_console->requestCount("AddShow");
    QVERIFY(saveInPlace());
    QTRY_VERIFY_WITH_TIMEOUT(question.done(), ConsoleHarness::WaitMs);
    QCOMPARE(question.titles().first(), QStringLiteral("Show changed on the server"));
    QCOMPARE(question.buttons().first(), (QStringList {QStringLiteral("Overwrite"),
        QStringLiteral("Take server's copy"), QStringLiteral("Save as"), QStringLiteral("Cancel")}));
    QVERIFY(question.texts().first().join(QLatin1Char(' ')).contains(QStringLiteral("\"Evening\"")));
    QCOMPARE(question.unexpected(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isCheckingServerCopy(), ConsoleHarness::WaitMs);

    if (answer == QStringLiteral("Overwrite")) {
        QVERIFY(m_console->waitForRequest("AddShow", sent + 1));
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isModified(), ConsoleHarness::WaitMs);
        QCOMPARE(storedClips(Evening), byThis);
        QCOMPARE(tabText(), shownTitle(QStringLiteral("Evening")));
    } else if (answer == QStringLiteral("Take server's copy")) {
        QTRY_COMPARE_WITH_TIMEOUT(clipCount(), 3, ConsoleHarness::WaitMs);
        QVERIFY(!m_tab->isModified());
        QCOMPARE(tabText(), shownTitle(QStringLiteral("Evening")));
        QCOMPARE(m_console->requestCount("AddShow"), sent);
        QCOMPARE(storedClips(Evening), byOther);
        CClipItem last;
        QVERIFY(m_tab->getCPlayListWidget()->getPlaylistModel()->getClipItemByIndex(3, last));
        QCOMPARE(last.getId(), QStringLiteral("cpl-feature"));
        // Saving the server's copy again asks nothing.
        ModalSequence none({});
        QVERIFY(dragComposition(m_page, QStringLiteral("cpl-trailer")));
        QVERIFY(saveInPlace());
        QVERIFY(m_console->waitForRequest("AddShow", sent + 1));
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isModified(), ConsoleHarness::WaitMs);
        QCOMPARE(none.answered() + none.unexpected(), 0);
        QCOMPARE(storedClips(Evening), byOther + QStringList {QStringLiteral("cpl-trailer")});
    } else if (answer == QStringLiteral("Save as")) {
        QVERIFY(m_console->waitForRequest("AddShow", sent + 1));
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isModified(), ConsoleHarness::WaitMs);
        QCOMPARE(storedClips(Evening), byOther);
        const QStringList copies = storedIds(*m_console, "Evening 2");
        QCOMPARE(copies.size(), 1);
        QCOMPARE(storedClips(copies.first()), byThis);
        QCOMPARE(tabText(), shownTitle(QStringLiteral("Evening 2")));
    } else {
        QCOMPARE(m_console->requestCount("AddShow"), sent);
        QVERIFY(m_tab->isModified());
        QCOMPARE(clipCount(), 3);
        QCOMPARE(tabText(), shownTitle(QStringLiteral("*Evening")));
        QCOMPARE(storedClips(Evening), byOther);
    }
    m_console->grab(QStringLiteral("conflict-") + QString(answer).replace(QLatin1Char(' '), QLatin1Char('-')));
}

void TestConsoleShowConflict::questionInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"en", "fr", "ru"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The question grabbed in English and in the languages whose texts are the
// longest (the pictures are in the test's artifacts): every button whole,
// the question within the window.
void TestConsoleShowConflict::questionInEachLanguage()
{
    QFETCH(QString, language);
    CApplication::loadLanguageSettings(language);
    const auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
    // A console of its own in the language.
    cleanup();
    init();
    QVERIFY(otherConsoleSaves({QStringLiteral("cpl-feature")}));
    QVERIFY(dragComposition(m_page, QStringLiteral("cpl-trailer")));
    QStringList cut;
    QSize boxSize;
    // The question looked at as an operator would, then closed by its cross.
    ModalAnswerer question(QStringLiteral("m_crossButton"));
    question.setBeforePress([&](QWidget *dialog) {
        m_console->grab(QStringLiteral("conflict-question-") + language, dialog);
        boxSize = dialog->size();
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->fontMetrics().horizontalAdvance(button->text()) > button->width())
                cut.append(button->text());
        }
    });
    QVERIFY(saveInPlace());
    QTRY_VERIFY_WITH_TIMEOUT(question.answered(), ConsoleHarness::WaitMs);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    QVERIFY2(QRect(QPoint(), m_console->window()->size()).contains(QRect(QPoint(), boxSize)),
        qPrintable(QStringLiteral("%1x%2").arg(boxSize.width()).arg(boxSize.height())));
    QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isCheckingServerCopy(), ConsoleHarness::WaitMs);
    QVERIFY(m_tab->isModified());
}

PENDREL_GUI_TEST_MAIN(TestConsoleShowConflict)
#include "tst_consoleshowconflict.moc"
