// The show editor's playlist view over the shared playlist model: the row
// menus by clip type, the questions and dialogs behind them, moving rows at
// the edges, deleting the checked rows, a new input completed or dropped,
// and the frame rate of the cue offset dialog.
#include "CApplication.h"
#include "CClipItem.h"
#include "CCredentialManager.h"
#include "CCueItem.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomPlaylistView.h"
#include "CCustomSpinBox.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CPlayListWidget.h"
#include "CTimelineValCopyPasteManager.h"
#include "ContentRoadFixture.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "TestLog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QScopeGuard>
#include <QtTest>

using namespace PendrelTest;

namespace {
// The title doubles as the id, so two special clips in one playlist need different titles to be
// told apart by id.
CSpecialClipInfo special(const QString &title, ClipType type, const QString &kind, quint32 durationMs)
{
    CSpecialClipInfo clip;
    clip.setId(title);
    clip.setTitle(title);
    clip.setClipType(type);
    clip.setContentKind(kind);
    clip.setDurationInMilliseconds(durationMs);
    return clip;
}

// No id is set here. A duration of 0 marks the input as incomplete: adding it to the playlist then
// opens the edit dialog, which newInputWithoutDurationCancelled relies on.
CInputClip input(const QString &title, quint64 durationMs)
{
    CInputClip clip;
    clip.setTitle(title);
    clip.setContentKind(QStringLiteral("input"));
    clip.setInputType(QStringLiteral("ALT_INPUT"));
    clip.setDurationInMilliseconds(durationMs);
    return clip;
}

// Duration and frame count are passed separately and not checked against each other, so a caller
// can pick a pair whose quotient is not a whole frame rate.
CCplInfo cpl(const QString &title, quint32 durationMs, quint32 frames)
{
    CCplInfo info;
    info.setId(QStringLiteral("urn:uuid:") + title);
    info.setTitle(title);
    info.setContentKind(QStringLiteral("feature"));
    info.setDurationInMilliseconds(durationMs);
    info.setDurationInFrame(frames);
    return info;
}

CCueInfo cue(const QString &title)
{
    CCueInfo info;
    info.setTitle(title);
    info.setExpectedShowDurationInMilliseconds(1000);
    return info;
}
} // namespace

// Each test works on the one playlist model the factory hands out, so rows and view state can
// outlive a test. init() therefore clears the playlist, and a test that changes the language, the
// copied time or the automation display puts it back itself.
class TestRoadPlaylistView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init();
    void cleanup();

    void menuByClipType();
    void removalAfterYesOnly_data();
    void removalAfterYesOnly();
    void durationKindAndRename();
    void moveAtTheEdges();
    void deleteCheckedRows();
    void newInputWithoutDurationCancelled();
    void frameRate_data();
    void frameRate();
    void cueOffsetDialogFramesAndPaste();
    void openedShowExpandsItsClipsWithCues_data();
    void openedShowExpandsItsClipsWithCues();

private:
    // Sentinel, black "B", CPL "C" (10 916 ms, 262 frames), placeholder
    // "P" (trailer), input "I"; a cue "Q" under "B" and one "R" under "I".
    void fillPlaylist();
    // A child of -1 selects the clip's own row; 0 or more selects that cue under the clip.
    void select(int row, int child = -1);
    QStringList titles() const;
    QModelIndex clipIndex(int row) const
    {
        return m_model->index(row, CPlayListEditorModel::MainColumn);
    }

    // Declared before the view, so it is destroyed after it even when cleanup() did not run to its
    // end.
    ContentRoadFixture m_road;
    std::unique_ptr<CPlayListWidget> m_view;
    // Not owned: the factory hands it out, and init() fetches it anew for each test.
    CPlayListEditorModel *m_model = nullptr;
};

// The road is opened before the view is built, and the playlist is cleared last, through the view,
// because the shared model may still hold rows of the test before.
void TestRoadPlaylistView::init()
{
    QVERIFY(m_road.open());
    CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
    m_view = std::make_unique<CPlayListWidget>();
    m_view->resize(600, 500);
    m_view->show();
    m_model = CModelFactory::instance()->getPlayListEditorModel();
    m_view->slotClearPlaylist();
}

// The reverse of init(): the view goes first, while the road behind it is still open, then the
// user level is reset.
void TestRoadPlaylistView::cleanup()
{
    m_view.reset();
    m_road.close();
    CCredentialManager::getInstance()->reset();
}

// Makes a row current, which is how the tests tell the view's slots which clip or cue to act on,
// since most of those slots take no row.
void TestRoadPlaylistView::select(int row, int child)
{
    QModelIndex index = clipIndex(row);
    // Cues are children of the clip's index in CheckColumn, not of its MainColumn index. A cue
    // looked up under the MainColumn index would not be found where this model keeps it.
    if (child >= 0)
        index = m_model->index(child, CPlayListEditorModel::MainColumn,
            m_model->index(row, CPlayListEditorModel::CheckColumn));
    m_view->view()->setCurrentIndex(index);
}

// Flattens the playlist to one string per clip, the cue titles appended after slashes, so that a
// single comparison covers the order of clips and which cues belong to which: a clip "B" with a
// cue "Q" reads "B/Q".
QStringList TestRoadPlaylistView::titles() const
{
    QStringList rows;
    // Row 0 is the sentinel, so the clips start at row 1 and the list's entry n stands for model
    // row n + 1.
    for (int row = 1; row < m_model->rowCount(); ++row) {
        CClipItem clip;
        m_model->getClipItemByIndex(row, clip);
        QString text = clip.getTitle();
        for (int child = 0; child < m_model->getCueCountForClip(row); ++child) {
            CCueItem item;
            m_model->getCueItemByIndex(row, child, item);
            text += QLatin1Char('/') + item.getTitle();
        }
        rows.append(text);
    }
    return rows;
}

// Builds the playlist through the view's own slots. An added clip lands below the current row, so
// each one is selected before the next is added; without that the order checked at the end would
// not be guaranteed.
void TestRoadPlaylistView::fillPlaylist()
{
    // Nothing is current at first, so no selection left from before decides where "B" goes.
    m_view->view()->setCurrentIndex(QModelIndex());
    m_view->slotAddSpecialClipInPlaylist(special(QStringLiteral("B"), ClipType::BlackClip, QString(), 10000));
    select(1);
    m_view->slotAddCplInPlaylist(cpl(QStringLiteral("C"), 10916, 262));
    select(2);
    m_view->slotAddSpecialClipInPlaylist(
        special(QStringLiteral("P"), ClipType::PlaceholderClip, QStringLiteral("trailer"), 20000));
    select(3);
    m_view->slotAddInputClipInPlaylist(input(QStringLiteral("I"), 30000));
    // A cue goes under the current clip and its slot asks in a modal dialog. The answerer must
    // exist before the slot is called, because the call returns only when the dialog has closed.
    for (int row : {1, 4}) {
        select(row);
        ModalAnswerer answer(QStringLiteral("okButton"));
        m_view->slotAddCueInPlaylist(cue(row == 1 ? QStringLiteral("Q") : QStringLiteral("R")));
        QVERIFY(answer.pressed());
    }
    QCOMPARE(titles(), (QStringList {"B/Q", "C", "P", "I/R"}));
}

void TestRoadPlaylistView::menuByClipType()
{
    fillPlaylist();
    const QStringList menus {"m_blackClipMenu", "m_cplClipMenu", "m_placeHolderMenu", "m_inputClipMenu"};
    // Returns the names of the visible menus and hides every menu as it goes, so the next call
    // sees only what was opened since.
    auto opened = [this] {
        QStringList names;
        for (CCustomContextMenu *menu : m_view->findChildren<CCustomContextMenu *>()) {
            if (menu->isVisible())
                names.append(menu->objectName());
            menu->hide();
        }
        return names;
    };
    // The menu names stand in the order of the clips: row 1 is the black clip and takes entry 0,
    // row 4 is the input and takes entry 3.
    for (int row = 1; row <= 4; ++row) {
        m_view->slotShowContextMenu(QPoint(200, 200), clipIndex(row));
        QCOMPARE(opened(), QStringList {menus.at(row - 1)});
    }
    // The sentinel is no clip, so a right click on it opens no menu at all.
    m_view->slotShowContextMenu(QPoint(200, 200), clipIndex(0));
    QCOMPARE(opened(), QStringList());
    select(1, 0);
    m_view->slotShowContextMenu(QPoint(200, 200), m_view->view()->currentIndex());
    QCOMPARE(opened(), QStringList {"m_cueMenu"});

    // Reads the entries from the menu object itself, so the menu need not be open.
    auto entries = [this](const char *menu) {
        QStringList names;
        for (CCustomContextMenuAction *action :
            m_view->findChild<CCustomContextMenu *>(QLatin1String(menu))->actions())
            names.append(action->getActionText());
        return names;
    };
    QCOMPARE(entries("m_placeHolderMenu"), (QStringList {"Change duration", "Change kind", "Rename", "Remove"}));
    QCOMPARE(entries("m_inputClipMenu"), (QStringList {"Properties", "Remove", "Edit"}));
    QCOMPARE(entries("m_cueMenu"), (QStringList {"Change offset", "Remove"}));
    // The check above has hidden the cue menu again, so it is reopened for the saved pictures.
    m_view->slotShowContextMenu(QPoint(200, 200), m_view->view()->currentIndex());
    saveGrab(m_view.get(), QStringLiteral("playlist-cue-menu"));
    saveGrab(m_view->findChild<CCustomContextMenu *>(QStringLiteral("m_cueMenu")),
        QStringLiteral("playlist-cue-menu-entries"));
    // Called only for its side effect of hiding the menu.
    opened();
}

// A child of -1 means the clip itself is removed. The title is that of the question, and the last
// column holds the playlist expected afterwards, in the notation of titles().
void TestRoadPlaylistView::removalAfterYesOnly_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("after");
    const QStringList all {"B/Q", "C", "P", "I/R"};
    QTest::newRow("clip yes") << 2 << -1 << "Yes" << "Remove clip" << QStringList {"B/Q", "P", "I/R"};
    QTest::newRow("clip no") << 2 << -1 << "No" << "Remove clip" << all;
    // Closing the question by its cross counts as a refusal, just like "No".
    QTest::newRow("clip cross") << 3 << -1 << "m_crossButton" << "Remove clip" << all;
    QTest::newRow("input yes") << 4 << -1 << "Yes" << "Remove input clip" << QStringList {"B/Q", "C", "P"};
    QTest::newRow("cue yes") << 1 << 0 << "Yes" << "Remove cue" << QStringList {"B", "C", "P", "I/R"};
    QTest::newRow("cue no") << 1 << 0 << "No" << "Remove cue" << all;
    QTest::newRow("German clip ja") << 2 << -1 << "Ja" << "Clip entfernen" << QStringList {"B/Q", "P", "I/R"};
    QTest::newRow("German nein") << 2 << -1 << "Nein" << "Clip entfernen" << all;
}

void TestRoadPlaylistView::removalAfterYesOnly()
{
    QFETCH(int, row);
    QFETCH(int, child);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QStringList, after);
    // The row's name picks the language: those starting with "German" run with the German texts.
    // It is loaded before the view asks its question, whose title and buttons are compared in that
    // language.
    const bool german = QByteArray(QTest::currentDataTag()).startsWith("German");
    if (german)
        CApplication::loadLanguageSettings(QStringLiteral("de"));
    // A failed check returns from the test at once; the guard still brings English back, which the
    // texts expected by the other tests depend on.
    auto english = qScopeGuard([german] {
        if (german)
            CApplication::loadLanguageSettings(QStringLiteral("en"));
    });
    fillPlaylist();
    select(row, child);
    // The spy starts after the playlist is filled and the row selected, so only signals from the
    // removal itself are counted.
    QSignalSpy modified(m_view.get(), &CPlayListWidget::signalDataModified);
    ModalAnswerer answer(button);
    // Cues, inputs and other clips each have a removal slot of their own; row 4 is the input in
    // the filled playlist.
    if (child >= 0)
        m_view->slotRemoveCue();
    else if (row == 4)
        m_view->slotRemoveInputClipItem();
    else
        m_view->slotRemoveCplItem();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), title);
    QCOMPARE(answer.buttons(), (german ? QStringList {"Ja", "Nein"} : QStringList {"Yes", "No"}));
    QCOMPARE(titles(), after);
    // A confirmed removal must end by reporting the show as modified. A refused one must not
    // signal at all, not even with false.
    if (button == QLatin1String("Yes") || button == QLatin1String("Ja"))
        QVERIFY(!modified.isEmpty() && modified.last().first().toBool());
    else
        QVERIFY(modified.isEmpty());
}

void TestRoadPlaylistView::durationKindAndRename()
{
    fillPlaylist();
    // A shorter black clip: its cue is moved inside it.
    select(1);
    {
        CCueItem item;
        m_model->getCueItemByIndex(1, 0, item);
        // 9 000 ms lies inside the clip's present 10 000 ms but beyond the 5 000 ms it is about to
        // be cut to, so the cue has to move.
        m_model->setCueOffsetInMilliSeconds(1, 0, 9000);
    }
    ModalAnswerer duration(QStringLiteral("okButton"));
    // The callback runs while the dialog is open, just before the button is pressed. Only the
    // seconds are changed: 10 becomes 5, so the clip ends at 5 000 ms.
    duration.setBeforePress([](QWidget *dialog) {
        dialog->findChild<CCustomSpinBox *>(QStringLiteral("m_secondSpinner"))->setValue(5);
    });
    m_view->slotChangeBlackClipDuration();
    QVERIFY(duration.pressed());
    QCOMPARE(duration.title(), QStringLiteral("Black duration"));
    CClipItem clip;
    QVERIFY(m_model->getClipItemByIndex(1, clip));
    QCOMPARE(clip.getDurationInMilliSeconds(), 5000u);
    CCueItem moved;
    QVERIFY(m_model->getCueItemByIndex(1, 0, moved));
    // Only the bound is checked: the cue may land anywhere up to the new end of the clip.
    QVERIFY(moved.getOffsetInMilliSeconds() <= 5000u);

    select(3);
    ModalAnswerer kind(QStringLiteral("okButton"));
    kind.setBeforePress([](QWidget *dialog) {
        auto *box = dialog->findChild<QComboBox *>(QStringLiteral("m_kindComboBox"));
        // The box shows a display name while the clip stores a lower-case kind: "trailer" opens as
        // "Trailer", and choosing "PSA" stores "psa".
        QCOMPARE(box->currentText(), QStringLiteral("Trailer"));
        box->setCurrentText(QStringLiteral("PSA"));
    });
    QSignalSpy modified(m_view.get(), &CPlayListWidget::signalDataModified);
    m_view->slotChangePlaceHolderKind();
    QVERIFY(kind.pressed());
    QVERIFY(m_model->getClipItemByIndex(3, clip));
    QCOMPARE(clip.getKind(), QStringLiteral("psa"));
    QVERIFY(!modified.isEmpty());

    ModalAnswerer rename(QStringLiteral("Ok"));
    rename.setBeforePress([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>()->setText(QStringLiteral("Slot"));
    });
    // Row 3 is still the current row after the change of kind, so the new title goes to the
    // placeholder.
    m_view->slotRenameSpecialClip();
    QVERIFY(rename.answered());
    QVERIFY(m_model->getClipItemByIndex(3, clip));
    QCOMPARE(clip.getTitle(), QStringLiteral("Slot"));
}

void TestRoadPlaylistView::moveAtTheEdges()
{
    fillPlaylist();
    // The first clip cannot pass the sentinel above it, and the last has nothing below to change
    // places with; both calls leave the order as it was.
    select(1);
    m_view->moveItemUp();
    QCOMPARE(titles(), (QStringList {"B/Q", "C", "P", "I/R"}));
    select(4);
    m_view->moveItemDown();
    QCOMPARE(titles(), (QStringList {"B/Q", "C", "P", "I/R"}));
    // The same edges for cues: the first clip's only cue has no clip above to go to, and the last
    // clip's only cue has none below.
    select(1, 0);
    m_view->moveItemUp();
    QCOMPARE(titles(), (QStringList {"B/Q", "C", "P", "I/R"}));
    select(4, 0);
    m_view->moveItemDown();
    QCOMPARE(titles(), (QStringList {"B/Q", "C", "P", "I/R"}));

    QSignalSpy clicked(m_view.get(), &CPlayListWidget::signalRowClicked);
    select(2);
    m_view->moveItemUp();
    QCOMPARE(titles(), (QStringList {"C", "B/Q", "P", "I/R"}));
    QCOMPARE(m_view->view()->currentIndex().row(), 1);
    // The moved clip is announced at its new row 1; the 5 equals the number of rows, the sentinel
    // and four clips.
    QCOMPARE(clicked.last(), (QVariantList {1, 5}));
    // The selection follows the moved clip, so two calls in a row carry "C" on from row 1 to row 2
    // and then to row 3, past "B" and "P".
    m_view->moveItemDown();
    m_view->moveItemDown();
    QCOMPARE(titles(), (QStringList {"B/Q", "P", "C", "I/R"}));
}

void TestRoadPlaylistView::deleteCheckedRows()
{
    fillPlaylist();
    QSignalSpy modified(m_view.get(), &CPlayListWidget::signalDataModified);
    // With nothing checked, deleting keeps all four clips but still emits the modified signal
    // once, with true.
    QVERIFY(!m_view->checkIfItemsAreSelected());
    m_view->deleteSelectedItems();
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.last().first().toBool(), true);
    QCOMPARE(titles().size(), 4);

    // A checked clip whose cue is checked too, a checked cue of another clip.
    auto check = [this](int row, int child) {
        QModelIndex index = m_model->index(row, CPlayListEditorModel::CheckColumn);
        if (child >= 0)
            index = m_model->index(child, CPlayListEditorModel::CheckColumn, index);
        m_model->setData(index, Qt::Checked, Qt::CheckStateRole);
    };
    // The rows are checked out of order and at both levels: cue "Q" alone, clip "I" together with
    // its cue "R", and clip "C". What remains is "B" without its cue and "P", so removing one row
    // must not shift the deletion of another.
    check(1, 0);
    check(4, -1);
    check(4, 0);
    check(2, -1);
    QVERIFY(m_view->checkIfItemsAreSelected());
    m_view->deleteSelectedItems();
    QCOMPARE(titles(), (QStringList {"B", "P"}));

    // Selecting all leaves the sentinel unchecked, so the deletion that follows takes the two
    // remaining clips and not the sentinel.
    m_view->slotSelectAll(true);
    QCOMPARE(m_model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    m_view->deleteSelectedItems();
    QVERIFY(m_view->isPlayListEmpty());
}

void TestRoadPlaylistView::newInputWithoutDurationCancelled()
{
    fillPlaylist();
    // The state before the cancelled input is set by emitting the model's signal, once as
    // unmodified and once as modified. The spy is made after that, so the emission itself is not
    // counted.
    for (bool modifiedBefore : {false, true}) {
        emit m_model->signalDataModified(modifiedBefore);
        QSignalSpy modified(m_view.get(), &CPlayListWidget::signalDataModified);
        ModalAnswerer answer(QStringLiteral("cancelButton"));
        select(2);
        // An input of no duration opens the edit dialog; cancelling it must leave no trace of the
        // new row.
        m_view->slotAddInputClipInPlaylist(input(QStringLiteral("New"), 0));
        QVERIFY(answer.pressed());
        QCOMPARE(answer.title(), QStringLiteral("Edit alternative content"));
        QCOMPARE(titles(), (QStringList {"B/Q", "C", "P", "I/R"}));
        QVERIFY(!modified.isEmpty());
        // Signals may come while the row is added and taken back. Only the last one counts, and it
        // must restore the earlier state: a show already modified stays so, and an unmodified one
        // is not marked.
        QCOMPARE(modified.last().first().toBool(), modifiedBefore);
    }

    // Editing the existing input: the dialog opens filled, its result is kept.
    select(4);
    ModalAnswerer edit(QStringLiteral("okButton"));
    QString shownTitle;
    // The title is noted before it is overwritten, to show that the dialog opened with the clip's
    // own data. The spaces around "Lobby" are there to be trimmed: the row is expected to read
    // "Lobby".
    edit.setBeforePress([&](QWidget *dialog) {
        auto *description = dialog->findChild<QLineEdit *>(QStringLiteral("m_descriptionTextBox"));
        shownTitle = description->text();
        description->setText(QStringLiteral(" Lobby "));
    });
    QSignalSpy edited(m_view.get(), &CPlayListWidget::signalDataModified);
    QVERIFY(m_view->slotEditInputClipItem());
    QCOMPARE(shownTitle, QStringLiteral("I"));
    // The model stores an edited input without its cues.
    QCOMPARE(titles(), (QStringList {"B/Q", "C", "P", "Lobby"}));
    QVERIFY(!edited.isEmpty() && edited.last().first().toBool());

    // Completed in the dialog: the row stays with its duration.
    ModalAnswerer answer(QStringLiteral("okButton"));
    // Two minutes are entered and nothing else, which gives the 120 000 ms checked at the end.
    answer.setBeforePress([](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("m_minuteSpinner"))->setValue(2);
    });
    // With "C" at row 2 current, the new input goes in below it and is read back at row 3.
    select(2);
    m_view->slotAddInputClipInPlaylist(input(QStringLiteral("New"), 0));
    QVERIFY(answer.pressed());
    QCOMPARE(titles(), (QStringList {"B/Q", "C", "New", "P", "Lobby"}));
    CClipItem clip;
    QVERIFY(m_model->getClipItemByIndex(3, clip));
    QCOMPARE(clip.getDurationInMilliSeconds(), 120000u);
}

// The expected rates agree with dividing the frames by whole seconds and dropping the fraction: 10
// 916 ms counts as 10 s, and 262 / 10 gives 26; 90 500 ms counts as 90 s, and 2 172 / 90 gives 24.
// With less than one full second, or with no frames, the rate is 24.
void TestRoadPlaylistView::frameRate_data()
{
    QTest::addColumn<qulonglong>("ms");
    QTest::addColumn<qulonglong>("frames");
    QTest::addColumn<double>("rate");
    QTest::newRow("10 916 ms of 262") << 10916ULL << 262ULL << 26.0;
    QTest::newRow("90 500 ms of 2 172") << 90500ULL << 2172ULL << 24.0;
    QTest::newRow("500 ms") << 500ULL << 12ULL << 24.0;
    QTest::newRow("no frames") << 20000ULL << 0ULL << 24.0;
}

void TestRoadPlaylistView::frameRate()
{
    QFETCH(qulonglong, ms);
    QFETCH(qulonglong, frames);
    QFETCH(double, rate);
    QCOMPARE(CPlayListWidget::calculateClipFrameRate(ms, frames), rate);
}

void TestRoadPlaylistView::cueOffsetDialogFramesAndPaste()
{
    fillPlaylist();
    // Frames 0 to 25 on a black clip, an input, and 0 to 23 on a placeholder
    // of no frames; a copied time enables Paste.
    CTimelineValCopyPasteManager::setValue(0, 0, 1, 0);
    // Each pair is a playlist row and the highest frame its offset dialog should accept.
    const QList<QPair<int, int>> cases {{1, 25}, {4, 25}, {3, 23}};
    for (const auto &[row, top] : cases) {
        // The filled playlist gives the placeholder in row 3 no cue, so one is added there first;
        // rows 1 and 4 already have theirs.
        if (m_model->getCueCountForClip(row) == 0) {
            select(row);
            ModalAnswerer insert(QStringLiteral("okButton"));
            m_view->slotAddCueInPlaylist(cue(QStringLiteral("S")));
            QVERIFY(insert.pressed());
        }
        select(row, 0);
        // Starts at a value no spin box here should report, so the comparison fails if the
        // callback never ran.
        int frameTop = -1;
        bool paste = false;
        ModalAnswerer answer(QStringLiteral("cancelButton"));
        answer.setBeforePress([&](QWidget *dialog) {
            CCustomSpinBox *frames = dialog->findChild<CCustomSpinBox *>(QStringLiteral("m_frameSpinner"));
            // A value far above the range is cut to the spin box's maximum, so reading it back
            // gives the highest frame allowed.
            frames->setValue(100000);
            frameTop = frames->value();
            paste = dialog->findChild<QPushButton *>(QStringLiteral("m_pasteBtn"))->isEnabled();
        });
        // The dialog is cancelled, so the frame entered for the probe does not reach the cue.
        m_view->slotChangeCueOffset();
        QVERIFY(answer.pressed());
        QCOMPARE(answer.title(), QStringLiteral("Change cue offset"));
        QCOMPARE(frameTop, top);
        QVERIFY(paste);
    }
    // The copied time is static and outlives this test, so it is set back to zero.
    CTimelineValCopyPasteManager::setValue(0, 0, 0, 0);
}

void TestRoadPlaylistView::openedShowExpandsItsClipsWithCues_data()
{
    QTest::addColumn<bool>("automationShown");
    QTest::newRow("automation shown") << true;
    QTest::newRow("automation hidden") << false;
}

// An opened show's clips with cues show them while automation is shown,
// none while it is hidden.
void TestRoadPlaylistView::openedShowExpandsItsClipsWithCues()
{
    QFETCH(bool, automationShown);
    // The model is shared: it shows automation again for the next test.
    const auto showAgain = qScopeGuard([this] { m_view->slotShowAutomation(); });
    // Hidden before the show is opened, because the expansion is checked as it stands right after
    // opening.
    if (!automationShown)
        m_view->slotHideAutomation();
    CShowDetailedInformation show;
    for (int key = 0; key < 4; ++key) {
        CClipItem clip;
        clip.setTitle(QStringLiteral("K%1").arg(key));
        clip.setId(clip.getTitle());
        clip.setClipType(ClipType::BlackClip);
        clip.setDurationInMilliSeconds(10000);
        // Keys 0 and 2 get a cue, 1 and 3 none, so clips that should expand alternate with clips
        // that should not. Key 0 becomes row 1, and key 3 row 4.
        if (key % 2 == 0) {
            auto *added = new CCueItem;
            added->setTitle(QStringLiteral("Q%1").arg(key));
            added->setId(added->getTitle());
            added->setOffsetInMilliSeconds(1000);
            clip.addCCueItem(added);
        }
        show.addClipItem(quint32(key), clip);
    }
    // The show is opened on the model, not through the view, so the view has to expand its rows in
    // response to the model.
    m_model->openUnsavedShow(show);
    // The same list is expected in both runs: hiding the automation leaves the cues in the model
    // and changes only what the view shows.
    QCOMPARE(titles(), (QStringList {"K0/Q0", "K1", "K2/Q2", "K3"}));
    QList<bool> expanded;
    // Expansion is asked of the CheckColumn index, the one the cues are children of.
    for (int row = 1; row <= 4; ++row)
        expanded << m_view->view()->isExpanded(m_model->index(row, CPlayListEditorModel::CheckColumn));
    QCOMPARE(expanded, (QList<bool> {automationShown, false, automationShown, false}));
}

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included here as well; without it the class would not link.
PENDREL_GUI_TEST_MAIN(TestRoadPlaylistView)
#include "tst_roadplaylistview.moc"
