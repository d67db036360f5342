// The show editor holds "Evening" and the operator asks for "Matinee"
// ("Edit"), whose read fails: the server refuses it with a code, the
// connection drops, no answer comes in time, or the answer is one the
// console's intake refuses (a show text over its bound). The editor says
// that "Matinee" could not be opened and offers Retry; whatever edit the
// operator then tries, and Save, neither show changes on the server.
#include "CApplication.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CCustomPlaylistView.h"
#include "CShowEditorWidget.h"
#include "CSimCannedBody.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "ReadFailures.h"
#include "ShowEditorConsole.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;

namespace {

const QString Evening = QStringLiteral("show-evening");
const QString Matinee = QStringLiteral("show-matinee");
const QStringList EveningClips {QStringLiteral("cpl-feature"), QStringLiteral("cpl-trailer")};
const QStringList MatineeClips {QStringLiteral("cpl-trailer")};

using Failure = ReadFailure;
// What the operator tries once the read has failed, before Save.
enum class Edit { AddClip, RemoveClip, MoveClip, SaveDiscardedEdit };

// The fault that makes the console's next GetShow fail so.
// Result 0 and a show text one byte over the bound of a document.
CSimFault showTextBeyondItsBound()
{
    const std::string text(std::size_t(8 * 1024 * 1024) + 1, 'x');
    return CSimFault::rawBody(CSimCannedBody::envelope(CSimCannedBody::response(
        "GetShow", CSimCannedBody::resultElement("GetShow", 0) + CSimCannedBody::element("data", text))));
}

CSimFault faultOf(Failure failure)
{
    return ReadFailures::fault(failure, showTextBeyondItsBound());
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestConsoleShowOpenFailure : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_console.reset(); }

    void noEditOrSaveReachesTheServer_data();
    void noEditOrSaveReachesTheServer();
    void failureInEachLanguage_data();
    void failureInEachLanguage();

private:
    // The console logged in, "Evening" open in the show editor.
    void openEvening();
    // "Edit" of "Matinee" while the fault hits its read; the read answered.
    void editMatineeFailing(const CSimFault &fault);
    QStringList storedClips(const QString &id);
    CPlayListEditorModel *model() const { return m_tab->getCPlayListWidget()->getPlaylistModel(); }
    int clipCount() const { return model()->getClipCount(); }
    QLabel *failureText() const { return m_tab->findChild<QLabel *>(QStringLiteral("m_showOpenFailureText")); }

    std::unique_ptr<ConsoleHarness> m_console;
    CShowEditorWidget *m_page = nullptr;
    CPlayListEditorWidget *m_tab = nullptr;
};

void TestConsoleShowOpenFailure::init()
{
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    openEvening();
}

void TestConsoleShowOpenFailure::openEvening()
{
    QVERIFY(seedEvening(*m_console));
    QVERIFY(seedShow(*m_console, Matinee, QStringLiteral("Matinee"), MatineeClips));
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword), 2);
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    QVERIFY(selectListedShow(m_page, Evening));
    QVERIFY(editSelectedShow(m_page));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), ConsoleHarness::WaitMs);
    QCOMPARE(clipCount(), 2);
}

void TestConsoleShowOpenFailure::editMatineeFailing(const CSimFault &fault)
{
    QVERIFY(m_console->sim().faults().add("GetShow", fault, 1));
    QSignalSpy answered(model(), &CPlayListEditorModel::signalShowAddedToPlayList);
    QVERIFY(selectListedShow(m_page, Matinee));
    QVERIFY(editSelectedShow(m_page));
    // A read that gets no answer ends at the console's time-out.
    QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 2 * ConsoleHarness::WaitMs);
    QVERIFY(answered.first().first().toInt() != 0);
}

QStringList TestConsoleShowOpenFailure::storedClips(const QString &id)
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

void TestConsoleShowOpenFailure::noEditOrSaveReachesTheServer_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<Edit>("edit");
    const auto &failures = ReadFailures::all();
    const QList<std::pair<const char *, Edit>> edits {{"add a clip", Edit::AddClip},
        {"remove a clip", Edit::RemoveClip}, {"move a clip", Edit::MoveClip},
        {"save an edit discarded before", Edit::SaveDiscardedEdit}};
    for (const auto &[failureName, failure] : failures) {
        for (const auto &[editName, edit] : edits)
            QTest::addRow("%s, %s", failureName, editName) << failure << edit;
    }
}

void TestConsoleShowOpenFailure::noEditOrSaveReachesTheServer()
{
    QFETCH(Failure, failure);
    QFETCH(Edit, edit);
    // Unsaved, then discarded at the question before "Matinee" is read.
    std::unique_ptr<ModalSequence> discard;
    if (edit == Edit::SaveDiscardedEdit) {
        QVERIFY(dragComposition(m_page, QStringLiteral("cpl-feature")));
        QVERIFY(m_tab->isModified());
        discard = std::make_unique<ModalSequence>(QList<ModalSequence::Step> {ModalSequence::press(
            QStringLiteral("Discard"))});
    }
    ReadFailures::ShortTimeOut shortWait(failure);
    editMatineeFailing(faultOf(failure));
    shortWait.end();
    if (discard) {
        QVERIFY(discard->done());
        QCOMPARE(discard->unexpected(), 0);
        discard.reset();
    }
    const std::size_t saves = m_console->requestCount("AddShow");

    // The operator tries the edit as the editor offers it; a question is
    // answered yes.
    {
        ModalSequence yes({ModalSequence::press(QStringLiteral("Yes"))});
        CPlayListWidget *view = m_tab->getCPlayListWidget();
        switch (edit) {
        case Edit::AddClip:
            dragComposition(m_page, QStringLiteral("cpl-trailer"));
            break;
        case Edit::RemoveClip:
            if (clipCount() > 0) {
                view->view()->setCurrentIndex(model()->index(1, CPlayListEditorModel::MainColumn));
                view->slotRemoveCplItem();
            }
            break;
        case Edit::MoveClip:
            if (clipCount() > 1) {
                view->view()->setCurrentIndex(model()->index(2, CPlayListEditorModel::MainColumn));
                view->slotRowClicked(2);
                m_console->click(QStringLiteral("m_moveUpButton"));
            }
            break;
        case Edit::SaveDiscardedEdit:
            break;
        }
    }
    ModalSequence none({});
    chooseMenuEntry(*m_console, m_tab, QStringLiteral("contextMenuActionSave"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isCheckingServerCopy(), ConsoleHarness::WaitMs);
    // The engine sends one request after the other: a save sent before the
    // status asked now has been answered once the status has.
    QVERIFY(m_console->pollTick());
    QVERIFY(m_console->waitForStatusAnswered());
    QCOMPARE(m_console->requestCount("AddShow"), saves);
    QCOMPARE(storedClips(Evening), EveningClips);
    QCOMPARE(storedClips(Matinee), MatineeClips);
    QCOMPARE(none.answered() + none.unexpected(), 0);

    // The operator is told which show could not be opened, under its title;
    // the show before is not left under it.
    QLabel *told = failureText();
    QVERIFY(told);
    QVERIFY(told->isVisible());
    QVERIFY2(told->text().contains(QStringLiteral("\"Matinee\" could not be opened")), qPrintable(told->text()));
    QCOMPARE(m_tab->tabText(0), shownTitle(QStringLiteral("Matinee")));
    QCOMPARE(clipCount(), 0);
    QVERIFY(!m_tab->isModified());

    // Retry reads it, once the server answers again.
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    QVERIFY(m_console->click(QStringLiteral("m_showOpenRetryButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), ConsoleHarness::WaitMs);
    QCOMPARE(clipCount(), 1);
    QVERIFY(!told->isVisible());
    QCOMPARE(m_tab->tabText(0), shownTitle(QStringLiteral("Matinee")));
    // And the editor takes edits again, into the show read.
    QVERIFY(dragComposition(m_page, QStringLiteral("cpl-feature")));
    QCOMPARE(clipCount(), 2);
}

void TestConsoleShowOpenFailure::failureInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"en", "fr", "ru"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The failure grabbed at the smallest screen in English and in the
// languages whose texts are the longest (the pictures are in the test's
// artifacts): the text and the Retry button whole.
void TestConsoleShowOpenFailure::failureInEachLanguage()
{
    QFETCH(QString, language);
    cleanup();
    const auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
    QVERIFY(ConsoleHarness::restartIn(m_console, language));
    openEvening();
    editMatineeFailing(CSimFault::result(65000));
    QLabel *told = failureText();
    QVERIFY(told && told->isVisible());
    auto *retry = m_tab->findChild<QPushButton *>(QStringLiteral("m_showOpenRetryButton"));
    QVERIFY(retry && retry->isVisible());
    QVERIFY2(retry->fontMetrics().horizontalAdvance(retry->text()) <= retry->width(), qPrintable(retry->text()));
    QVERIFY2(told->heightForWidth(told->width()) <= told->height(), qPrintable(told->text()));
    m_console->grab(QStringLiteral("show-open-failure-") + language);
}

PENDREL_GUI_TEST_MAIN(TestConsoleShowOpenFailure)
#include "tst_consoleshowopenfailure.moc"
