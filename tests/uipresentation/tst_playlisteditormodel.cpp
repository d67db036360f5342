// The playlist editor model without server: insert targets, cue placement
// and clamping, placeholder replacement, moves, edits and drag payloads.
// Every test runs under QAbstractItemModelTester and checks that the rows
// and the edited show agree row for row.

#include "CClipItem.h"
#include "CCueItem.h"
#include "CCustomMimeData.h"
#include "CInputClip.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CShowInfo.h"
#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CSpecialClipInfo.h"
#include "CUtil.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The id is made from the title but differs from it, so a check can tell which of the two a cell
// shows. By default the clip is a 60 s composition of kind Feature.
CClipItem clip(const QString &title, ClipType type = ClipType::CplClip, quint32 duration = 60000,
    const QString &kind = QStringLiteral("Feature"))
{
    CClipItem item;
    item.setTitle(title);
    item.setId(title + QStringLiteral("-id"));
    item.setClipType(type);
    item.setDurationInMilliSeconds(duration);
    item.setKind(kind);
    return item;
}

// Id and title are the same text. The expected duration is the time the cue adds to the show, not
// a place within the clip.
CCueItem cue(const QString &title, quint32 offset, qint64 expected = 0)
{
    CCueItem item;
    item.setId(title);
    item.setTitle(title);
    item.setOffsetInMilliSeconds(offset);
    item.setExpectedShowDurationInMilliseconds(expected);
    return item;
}

} // namespace

// Tests the model through its public calls, by row and by drop payload, and compares what its
// indexes show with the stored show. Row 0 is the sentinel, so clip n stands in row n, while lists
// of expected titles count from 0. Cues are child rows of their clip, counted from 0 under its
// column 0 index.
class TestPlayListEditorModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CPlayListEditorModel> m_model;
    // Watches m_model through a plain pointer and is destroyed before it, in cleanup() as well as
    // by the order of these members.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // The answer given to the cue offset question. It is read when the question is asked, so a
    // test can change it after init().
    bool m_answerOffset = true;

    // Clips C1..Cn of 60 s, appended one after another.
    void fill(int count)
    {
        for (int i = 1; i <= count; ++i) {
            CClipItem item = clip(QStringLiteral("C%1").arg(i));
            m_model->addPlayListItem(item, QModelIndex());
        }
        m_model->refreshTimeLine();
    }

    // Serves clip rows, and cue rows when the clip's index is given as parent.
    QString titleAt(int row, const QModelIndex &parent = QModelIndex()) const
    {
        return m_model->index(row, CPlayListEditorModel::MainColumn, parent).data(TitleRole).toString();
    }

    // Titles of the clip rows, checked against the edited show.
    QStringList order() const
    {
        QStringList titles;
        // Starts at 1 to pass over the sentinel, which getClipCount() leaves out as well.
        for (int row = 1; row < m_model->rowCount(); ++row) {
            CClipItem stored;
            // A mismatch comes back as a one-line list. The caller's QCOMPARE then fails and
            // prints the reason, with no check needed in this helper.
            if (!m_model->getClipItemByIndex(row, stored) || stored.getTitle() != titleAt(row))
                return {QStringLiteral("row %1 disagrees with the show").arg(row)};
            titles << titleAt(row);
        }
        if (m_model->getClipCount() != titles.size())
            return {QStringLiteral("clip count disagrees")};
        return titles;
    }

    // Cue titles with offsets of a clip row, checked against the show.
    QStringList cues(int row) const
    {
        QStringList result;
        // The parent index uses column 0, because the cue rows hang below that column.
        const QModelIndex parent = m_model->index(row, 0);
        for (int i = 0; i < m_model->rowCount(parent); ++i) {
            CCueItem stored;
            if (!m_model->getCueItemByIndex(row, i, stored) || stored.getTitle() != titleAt(i, parent))
                return {QStringLiteral("cue %1 disagrees with the show").arg(i)};
            result << QStringLiteral("%1@%2").arg(stored.getTitle()).arg(stored.getOffsetInMilliSeconds());
        }
        return result;
    }

    void addCue(int row, const CCueItem &item, const QModelIndex &parent = QModelIndex())
    {
        // The model takes the cue by non-const reference, so it gets a copy and the caller's item
        // stays as it was.
        CCueItem copy = item;
        int position = -1;
        int clipRow = -1;
        // A failed QVERIFY marks the test as failed but leaves only this helper; the calling test
        // goes on.
        QVERIFY(m_model->addPlayListItem(copy, m_model->index(row, 1, parent), position, clipRow, false));
    }

private slots:
    void init()
    {
        m_model = std::make_unique<CPlayListEditorModel>();
        // Attached while the model is still new, so that every later insertion, removal and move
        // is checked as it is signalled.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_answerOffset = true;
        // Stands in for the dialog. The answer is written through the isOk reference, so the slot
        // has to run before the emit returns, which the direct connection ensures.
        connect(m_model.get(), &CPlayListEditorModel::signalOpenCueOffsetDialog, this,
            [this](CCueItem &, bool &isOk, ulong, ulong, int) { isOk = m_answerOffset; }, Qt::DirectConnection);
    }

    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        // Drops the factory's shared instance so that nothing kept in it reaches the next test.
        CModelFactory::destroyInstance();
    }

    void newModelHoldsTheSentinelOnly()
    {
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_model->columnCount(), 4);
        QCOMPARE(m_model->getClipCount(), 0);
        // Cues need a clip to belong to, so their type is not accepted as a drop until the first
        // clip is there.
        QVERIFY(!m_model->mimeTypes().contains(QStringLiteral("CCueInfo")));
        const QModelIndex sentinel = m_model->index(0, 1);
        // The sentinel takes drops but cannot be dragged, unlike the clip row checked at the end.
        QCOMPARE(m_model->flags(sentinel), Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled);
        QCOMPARE(m_model->flags(m_model->index(0, 0)),
            Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled);
        QCOMPARE(sentinel.data(CategoryRowRole).toInt(), 1);
        // The invalid index stands for the empty area of the view, which must accept drops too.
        QVERIFY(m_model->flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));
        fill(1);
        QVERIFY(m_model->mimeTypes().contains(QStringLiteral("CCueInfo")));
        QVERIFY(m_model->flags(m_model->index(1, 1)).testFlag(Qt::ItemIsDragEnabled));
    }

    void clipCells()
    {
        CClipItem input = clip(QStringLiteral("Camera"), ClipType::InputClip, 5000, QStringLiteral("Live"));
        input.setId(QString());
        input.setError(17);
        CClipItem cpl = clip(QStringLiteral("Movie"));
        cpl.setDynamicInsertionLevel(2);
        m_model->addPlayListItem(input, QModelIndex());
        m_model->addPlayListItem(cpl, QModelIndex());
        m_model->refreshTimeLine();
        // Column 2 shows the title of an input clip but the id of a composition.
        QCOMPARE(m_model->index(1, 2).data().toString(), QStringLiteral("Camera"));
        QCOMPARE(m_model->index(1, 3).data().toInt(), 4);
        QCOMPARE(m_model->index(1, 1).data(ClipErrorRole).toInt(), 17);
        QCOMPARE(m_model->index(2, 2).data().toString(), QStringLiteral("Movie-id"));
        QCOMPARE(m_model->index(2, 1).data(ClipErrorRole).toInt(), 0);
        QCOMPARE(m_model->index(2, 1).data(DynamicInsertionRole).toBool(), true);
        QCOMPARE(m_model->index(2, 1).data(ContentKindRole).toString(), QStringLiteral("Feature"));
        // A row's time line text is its start, which here is the 5 s of the clip before it.
        QCOMPARE(m_model->index(2, 1).data(TimelineTextRole).toString(), CUtil::millSecondsToTimeFormat(5000));
        QCOMPARE(m_model->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // With the sentinel and three clips in rows 0 to 3, appending gives row 4. A valid target puts
    // the new clip in the row just below it, and a cue row counts as its clip.
    void insertTargets_data()
    {
        QTest::addColumn<int>("targetRow");
        QTest::addColumn<int>("cueRow");
        QTest::addColumn<int>("expectedRow");
        QTest::newRow("invalid target: after the last row") << -1 << -1 << 4;
        QTest::newRow("sentinel: row 1") << 0 << -1 << 1;
        QTest::newRow("clip 2: row 3") << 2 << -1 << 3;
        QTest::newRow("cue row of clip 2: row 3") << 2 << 0 << 3;
    }

    void insertTargets()
    {
        QFETCH(int, targetRow);
        QFETCH(int, cueRow);
        QFETCH(int, expectedRow);
        fill(3);
        addCue(2, cue(QStringLiteral("Q"), 1000));
        QModelIndex target;
        if (targetRow >= 0)
            target = m_model->index(targetRow, 1);
        if (cueRow >= 0)
            target = m_model->index(cueRow, 1, m_model->index(targetRow, 0));
        CClipItem item = clip(QStringLiteral("New"), ClipType::BlackClip);
        QCOMPARE(m_model->addPlayListItem(item, target), expectedRow);
        QCOMPARE(titleAt(expectedRow), QStringLiteral("New"));
        QCOMPARE(order().size(), 4);
    }

    void cueRefusedOnSentinelAndEmptyPlaylist()
    {
        CCueItem item = cue(QStringLiteral("Q"), 0);
        int position = -1;
        int row = -1;
        QVERIFY(!m_model->addPlayListItem(item, QModelIndex(), position, row, false));
        fill(1);
        QVERIFY(!m_model->addPlayListItem(item, m_model->index(0, 1), position, row, false));
        // Neither refusal may touch the two output values.
        QCOMPARE(position, -1);
        QCOMPARE(row, -1);
        // With no target given, the cue goes to the clip that is there, and its row is reported.
        QVERIFY(m_model->addPlayListItem(item, QModelIndex(), position, row, false));
        QCOMPARE(row, 1);
    }

    // An offset equal to the duration is still allowed. Anything later is pulled back to it, so
    // 90000 in a 60 s clip becomes 60000.
    void cueClamp_data()
    {
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("past the end") << 90000u << 60000u;
        QTest::newRow("at the end") << 60000u << 60000u;
        QTest::newRow("inside") << 1000u << 1000u;
    }

    void cueClamp()
    {
        QFETCH(quint32, offset);
        QFETCH(quint32, expected);
        fill(1);
        addCue(1, cue(QStringLiteral("Q"), offset));
        QCOMPARE(cues(1), QStringList{QStringLiteral("Q@%1").arg(expected)});
    }

    void cuesKeepOffsetOrderAndTheShowDuration()
    {
        fill(2);
        QSignalSpy duration(m_model.get(), &CPlayListEditorModel::signalShowDuration);
        // The later cue is added first, so the order checked below has to come from the offsets.
        addCue(1, cue(QStringLiteral("B"), 2000, 500));
        addCue(1, cue(QStringLiteral("A"), 1000, 250));
        m_model->refreshTimeLine();
        QCOMPARE(cues(1), (QStringList{QStringLiteral("A@1000"), QStringLiteral("B@2000")}));
        // Two clips of 60000 and the cues' expected 500 and 250 make 120750.
        QCOMPARE(duration.last().at(0).toLongLong(), qint64(120750));
    }

    // A composition dropped on a placeholder of its own kind takes its place. With another kind it
    // is inserted below, and the placeholder stays.
    void placeholderReplacement_data()
    {
        QTest::addColumn<QString>("placeholderKind");
        QTest::addColumn<QStringList>("expectedOrder");
        QTest::newRow("same kind ignoring case") << QStringLiteral("feature")
                                                 << QStringList{QStringLiteral("CPL")};
        QTest::newRow("other kind") << QStringLiteral("Trailer")
                                    << QStringList{QStringLiteral("Hold"), QStringLiteral("CPL")};
    }

    void placeholderReplacement()
    {
        QFETCH(QString, placeholderKind);
        QFETCH(QStringList, expectedOrder);
        // The placeholder is twice as long as the composition, so a cue it holds may lie past the
        // end of what replaces it.
        CClipItem placeholder = clip(QStringLiteral("Hold"), ClipType::PlaceholderClip, 120000, placeholderKind);
        m_model->addPlayListItem(placeholder, QModelIndex());
        addCue(1, cue(QStringLiteral("Lights"), 10000));
        addCue(1, cue(QStringLiteral("Curtain"), 100000));
        CClipItem cpl = clip(QStringLiteral("CPL"), ClipType::CplClip, 60000, QStringLiteral("Feature"));
        const int row = m_model->addPlayListItem(cpl, m_model->index(1, 1));
        m_model->refreshTimeLine();
        QCOMPARE(order(), expectedOrder);
        // With one title left the composition is in row 1. With the placeholder kept it is in row
        // 2.
        QCOMPARE(row, expectedOrder.indexOf(QStringLiteral("CPL")) + 1);
        if (expectedOrder.size() == 1) {
            // The cues pass to the composition. The one at 100000 is pulled back to its 60000 end,
            // and the one at 10000 keeps its place.
            QCOMPARE(cues(1), (QStringList{QStringLiteral("Lights@10000"), QStringLiteral("Curtain@60000")}));
            QCOMPARE(m_model->getPlaceholderCount(), 0);
        } else {
            QCOMPARE(cues(2), QStringList());
            QCOMPARE(cues(1).size(), 2);
        }
    }

    // A moved clip lands directly below its target, whichever way it moves. A drop on itself or on
    // its own cue changes nothing, and a drop on the sentinel makes it the first clip.
    void clipMoves_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("onOwnCue");
        QTest::addColumn<QStringList>("expected");
        const auto titles = [](std::initializer_list<int> rows) {
            QStringList list;
            for (int row : rows)
                list << QStringLiteral("C%1").arg(row);
            return list;
        };
        QTest::newRow("3 onto 5") << 3 << 5 << false << titles({1, 2, 4, 5, 3});
        QTest::newRow("5 onto 2") << 5 << 2 << false << titles({1, 2, 5, 3, 4});
        QTest::newRow("onto itself") << 3 << 3 << false << titles({1, 2, 3, 4, 5});
        QTest::newRow("onto its own cue") << 3 << 3 << true << titles({1, 2, 3, 4, 5});
        QTest::newRow("onto the sentinel") << 4 << 0 << false << titles({4, 1, 2, 3, 5});
    }

    void clipMoves()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(bool, onOwnCue);
        QFETCH(QStringList, expected);
        fill(5);
        addCue(3, cue(QStringLiteral("Q"), 500));
        // mimeData() hands its object over to the caller, so the test owns and deletes it.
        std::unique_ptr<QMimeData> payload(m_model->mimeData({m_model->index(source, 1)}));
        auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
        QVERIFY(custom && custom->hasFormat(QStringLiteral("CClipItem")));
        QCOMPARE(custom->getClipModelIndex().row(), source);
        QVERIFY(!custom->getCueModelIndex().isValid());
        const QModelIndex targetIndex = onOwnCue ? m_model->index(0, 1, m_model->index(target, 0))
                                                 : m_model->index(target, 1);
        // Row and column -1 mean a drop on the target itself and not between rows. No removal of
        // the source row follows here, so the drop has to complete the move alone.
        m_model->dropMimeData(custom, Qt::MoveAction, -1, -1, targetIndex);
        QCOMPARE(order(), expected);
        // C3 must keep its cue both when it moves and when other clips move past it.
        QCOMPARE(cues(expected.indexOf(QStringLiteral("C3")) + 1), QStringList{QStringLiteral("Q@500")});
    }

    void movedTickedRowStaysTicked()
    {
        fill(3);
        m_model->setData(m_model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        std::unique_ptr<QMimeData> payload(m_model->mimeData({m_model->index(1, 1)}));
        auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
        // The tick travels in the payload, so that the row made at the target can take it over.
        QVERIFY(custom->isChecked());
        m_model->dropMimeData(custom, Qt::MoveAction, -1, -1, m_model->index(3, 1));
        QCOMPARE(order(), (QStringList{QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C1")}));
        QCOMPARE(m_model->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    // Dropping a cue on its clip asks for a new offset. Accepted, A goes from 1000 to 5000 and so
    // behind B at 2000. Declined, it stays where it was.
    void cueMoves_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("later within its clip") << true
                                               << QStringList{QStringLiteral("B@2000"), QStringLiteral("A@5000")};
        QTest::newRow("offset question declined")
            << false << QStringList{QStringLiteral("A@1000"), QStringLiteral("B@2000")};
    }

    void cueMoves()
    {
        QFETCH(bool, answer);
        QFETCH(QStringList, expected);
        fill(1);
        addCue(1, cue(QStringLiteral("A"), 1000));
        addCue(1, cue(QStringLiteral("B"), 2000));
        const QModelIndex clipIndex = m_model->index(1, 0);
        std::unique_ptr<QMimeData> payload(m_model->mimeData({m_model->index(0, 1, clipIndex)}));
        auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
        QVERIFY(custom && custom->hasFormat(QStringLiteral("CCueItem")));
        QCOMPARE(custom->getClipModelIndex(), clipIndex);
        QCOMPARE(custom->getCueModelIndex(), m_model->index(0, 1, clipIndex));
        QCOMPARE(custom->formats(), QStringList{QStringLiteral("CCueItem")});
        QCOMPARE(custom->getCueItem()->getTitle(), QStringLiteral("A"));
        m_answerOffset = answer;
        // A second listener beside the one from init(). It fills in the offset and leaves isOk
        // alone, so in the declined row 5000 is entered and still must not be used.
        connect(m_model.get(), &CPlayListEditorModel::signalOpenCueOffsetDialog, this,
            [](CCueItem &info, bool &, ulong, ulong, int) { info.setOffsetInMilliSeconds(5000); },
            Qt::DirectConnection);
        m_model->dropMimeData(custom, Qt::MoveAction, -1, -1, m_model->index(1, 1));
        QCOMPARE(cues(1), expected);
    }

    void shorteningAClipClampsItsCues()
    {
        fill(2);
        addCue(1, cue(QStringLiteral("A"), 10000));
        addCue(1, cue(QStringLiteral("B"), 40000));
        addCue(1, cue(QStringLiteral("C"), 50000));
        // The new end of 30 s lies before B and C. Both are pulled back to it and keep their order
        // although their offsets are now equal, while A is not touched.
        m_model->setClipItemDuration(1, 30000);
        m_model->refreshTimeLine();
        QCOMPARE(order(), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
        QCOMPARE(cues(1), (QStringList{QStringLiteral("A@10000"), QStringLiteral("B@30000"),
                              QStringLiteral("C@30000")}));
        // The following clip now starts at 30 s instead of 60 s.
        QCOMPARE(m_model->index(2, 1).data(TimelineTextRole).toString(), CUtil::millSecondsToTimeFormat(30000));
    }

    void cueOffsetEditKeepsOrder()
    {
        fill(1);
        addCue(1, cue(QStringLiteral("A"), 1000));
        addCue(1, cue(QStringLiteral("B"), 2000));
        // Two rules meet here: 90000 is first limited to the clip's 60000, and the cue then has to
        // move behind B.
        m_model->setCueOffsetInMilliSeconds(1, 0, 90000);
        QCOMPARE(cues(1), (QStringList{QStringLiteral("B@2000"), QStringLiteral("A@60000")}));
    }

    void removingTheLastClipLeavesTheSentinel()
    {
        fill(1);
        addCue(1, cue(QStringLiteral("A"), 1000, 300));
        QSignalSpy duration(m_model.get(), &CPlayListEditorModel::signalShowDuration);
        m_model->removeClip(m_model->index(1, 1));
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_model->getClipCount(), 0);
        // The cue's expected 300 ms must go with its clip, or the total would not return to 0.
        QCOMPARE(duration.last().at(0).toLongLong(), qint64(0));
        // Removing the sentinel is ignored.
        m_model->removeClip(m_model->index(0, 1));
        QCOMPARE(m_model->rowCount(), 1);
    }

    void editingAnInputClipKeepsItsRowAndDropsItsCues()
    {
        fill(1);
        CClipItem input = clip(QStringLiteral("Camera"), ClipType::InputClip, 5000);
        m_model->addPlayListItem(input, QModelIndex());
        // A clip on either side of the input clip shows whether the edit keeps its row.
        CClipItem last = clip(QStringLiteral("C9"));
        m_model->addPlayListItem(last, QModelIndex());
        addCue(2, cue(QStringLiteral("A"), 1000));
        CClipItem edited = clip(QStringLiteral("Camera 2"), ClipType::InputClip, 8000);
        // The edited clip has another title, id and duration, and carries no cues. The cue of the
        // old one is not taken over.
        m_model->changeInputClip(edited, m_model->index(2, 1));
        QCOMPARE(order(), (QStringList{QStringLiteral("C1"), QStringLiteral("Camera 2"), QStringLiteral("C9")}));
        QCOMPARE(cues(2), QStringList());
        QCOMPARE(m_model->index(2, 2).data().toString(), QStringLiteral("Camera 2"));
    }

    void editsOfKindAndTitle()
    {
        fill(1);
        m_model->setClipItemKind(1, QStringLiteral("Trailer"));
        m_model->renameSpecialClip(1, QStringLiteral("Renamed"));
        // There is no row 7, so this call must change nothing.
        m_model->setClipItemKind(7, QStringLiteral("None"));
        CClipItem stored;
        QVERIFY(m_model->getClipItemByIndex(1, stored));
        QCOMPARE(stored.getKind(), QStringLiteral("Trailer"));
        QCOMPARE(m_model->index(1, 1).data(ContentKindRole).toString(), QStringLiteral("Trailer"));
        QCOMPARE(order(), QStringList{QStringLiteral("Renamed")});
    }

    // Adding a cue asks the view to expand the clip, but not while automation is hidden. The
    // hidden cue still counts in CueCountRole.
    void automationDisplay()
    {
        fill(1);
        QSignalSpy expand(m_model.get(), &CPlayListEditorModel::signalExpandClip);
        addCue(1, cue(QStringLiteral("A"), 1000));
        QCOMPARE(expand.count(), 1);
        m_model->slotHideAutomation();
        QCOMPARE(m_model->index(1, 1).data(AutomationHiddenRole).toBool(), true);
        addCue(1, cue(QStringLiteral("B"), 1000));
        QCOMPARE(expand.count(), 1);
        QCOMPARE(m_model->index(1, 1).data(CueCountRole).toInt(), 2);
        m_model->slotShowAutomation();
        QCOMPARE(m_model->index(1, 1).data(AutomationHiddenRole).toBool(), false);
    }

    void payloadsOfUnfoundRecordsInsertNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("show without id") << QStringLiteral("CShowInfo");
        QTest::newRow("composition without id") << QStringLiteral("CCplInfo");
        QTest::newRow("input clip without title") << QStringLiteral("CInputClip");
        QTest::newRow("special clip without id") << QStringLiteral("CSpecialClipInfo");
        QTest::newRow("cue without title") << QStringLiteral("CCueInfo");
    }

    void payloadsOfUnfoundRecordsInsertNothing()
    {
        QFETCH(QString, kind);
        fill(1);
        QSignalSpy showDrop(m_model.get(), &CPlayListEditorModel::signalShowDrop);
        // The records below are left as constructed, without the id or title that the drop needs.
        CCustomMimeData payload;
        if (kind == QLatin1String("CShowInfo"))
            payload.setShowInfo(new CShowInfo);
        else if (kind == QLatin1String("CCplInfo"))
            payload.setCplInfo(new CCplInfo);
        else if (kind == QLatin1String("CSpecialClipInfo"))
            payload.setSpecialClipInfo(new CSpecialClipInfo);
        else if (kind == QLatin1String("CCueInfo"))
            payload.setCueInfo(new CCueInfo);
        else
            payload.setInputClipInfo(new CInputClip);
        payload.setMimeType(kind);
        // The drop reports success even though it adds nothing. The two rows left are the sentinel
        // and C1.
        QVERIFY(m_model->dropMimeData(&payload, Qt::CopyAction, -1, -1, m_model->index(1, 1)));
        QCOMPARE(m_model->rowCount(), 2);
        QCOMPARE(m_model->rowCount(m_model->index(1, 0)), 0);
        QCOMPARE(showDrop.count(), 0);
    }

    // A dropped show's clips come later, through slotShowDetailedInformation(). Between the drop
    // and that answer the playlist may change, as it does here when the target row is removed.
    void showInsertWhoseTargetRowIsGoneAppends()
    {
        fill(3);
        CCustomMimeData payload;
        auto *info = new CShowInfo;
        info->setId(QStringLiteral("show"));
        payload.setShowInfo(info);
        payload.setMimeType(QStringLiteral("CShowInfo"));
        m_model->dropMimeData(&payload, Qt::CopyAction, -1, -1, m_model->index(2, 1));
        m_model->removeClip(m_model->index(2, 1));
        CShowDetailedInformation fetched;
        fetched.addClipItem(0, clip(QStringLiteral("X"), ClipType::BlackClip));
        m_model->slotShowDetailedInformation(0, fetched);
        // X goes to the end and is not lost along with its target.
        QCOMPARE(order(), (QStringList{QStringLiteral("C1"), QStringLiteral("C3"), QStringLiteral("X")}));
    }

    // A long show opened from the server's answer or as a kept show, then
    // edited in its middle: every row holds its clip and its cues in the
    // show's order, with its start on the time line, and the listeners
    // hear of the opening once, not once per row (each of them goes over
    // the whole playlist).
    void largeShowOpenedAndEdited_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("from the server") << false;
        QTest::newRow("kept show") << true;
    }

    void largeShowOpenedAndEdited()
    {
        QFETCH(bool, kept);
        constexpr int Clips = 1200;
        // Clip i: black, placeholder or input clip of (i % 7 + 1) s, with
        // i % 3 cues given last first.
        const auto make = [](int i) {
            // Type and number of cues both follow i % 3. Clip 5, for example, is an input clip of
            // 6 s whose cues are given at 500 and then at 0.
            static const ClipType types[] = {ClipType::BlackClip, ClipType::PlaceholderClip, ClipType::InputClip};
            CClipItem item = clip(QStringLiteral("L%1").arg(i), types[i % 3], quint32(i % 7 + 1) * 1000);
            // The offsets stay below the shortest duration of 1 s, so no cue is moved by the limit
            // at the clip's end.
            for (int c = i % 3 - 1; c >= 0; --c) {
                auto *added = new CCueItem(cue(QStringLiteral("L%1q%2").arg(i).arg(c), quint32(c) * 500));
                item.addCCueItem(added);
            }
            return item;
        };
        CShowDetailedInformation show;
        show.setId(QStringLiteral("long"));
        QStringList expected;
        QList<quint32> durations;
        for (int i = 0; i < Clips; ++i) {
            show.addClipItem(quint32(i), make(i));
            expected << QStringLiteral("L%1").arg(i);
            durations << quint32(i % 7 + 1) * 1000;
        }
        // Answers the model's request to clear the playlist, which leaves a new one holding only
        // the sentinel for the show to be filled into.
        connect(m_model.get(), &CPlayListEditorModel::signalClearPlaylist, m_model.get(), [this] {
            m_model->purgePlayList();
            m_model->createNewPlayList();
        });
        QSignalSpy counts(m_model.get(), &CPlayListEditorModel::signalClipCountModified);
        QSignalSpy modified(m_model.get(), &CPlayListEditorModel::signalDataModified);
        QSignalSpy expandClip(m_model.get(), &CPlayListEditorModel::signalExpandClip);
        QSignalSpy expandAll(m_model.get(), &CPlayListEditorModel::signalExpandViewItems);
        // The tester checks the whole model at each signal the model sends:
        // over the thousands a large show's rows send as it opens and at each
        // edit (every row's time line), a check of every row for every row,
        // minutes on a slow machine. Here it checks the whole model once
        // after each step instead (check()).
        m_tester.reset();
        if (kept)
            m_model->openUnsavedShow(show);
        else
            m_model->slotShowDetailedInformation(0, show);
        QCOMPARE(counts.count(), 1);
        QVERIFY2(modified.count() <= 3, qPrintable(QString::number(modified.count())));
        // A show from the server ends up unmodified, while a kept show still counts as modified.
        QCOMPARE(modified.last().at(0).toBool(), kept);
        QCOMPARE(expandClip.count(), 0);
        // The view is asked to expand once for the whole show instead of clip by clip.
        QCOMPARE(expandAll.count(), 1);

        // Every row against the expected order, its cues and its start.
        const auto check = [&] {
            // The constructor of the tester runs its checks at once, so a local object is enough
            // for a single pass over the model.
            const QAbstractItemModelTester whole(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(order(), expected);
            // Sum of the durations before the row, in step with the edits made to the expected
            // lists.
            quint32 start = 0;
            for (int row = 1; row <= expected.size(); ++row) {
                const QModelIndex main = m_model->index(row, 1);
                QCOMPARE(main.data(TimelineTextRole).toString(), CUtil::millSecondsToTimeFormat(start));
                // The title gives back the number the clip was made with, whatever row it now
                // stands in: L5 gives 5, and so two cues.
                const int i = expected.at(row - 1).mid(1).toInt();
                QStringList shown;
                for (int c = 0; c < i % 3; ++c)
                    shown << QStringLiteral("L%1q%2@%3").arg(i).arg(c).arg(c * 500);
                if (i < Clips) // the added clip has no cues
                    QCOMPARE(cues(row), shown);
                QCOMPARE(main.data(CueCountRole).toInt(), m_model->rowCount(m_model->index(row, 0)));
                start += durations.at(row - 1);
            }
        };
        check();
        // A failed check returns from the lambda only, so the test has to stop itself before the
        // next step.
        if (QTest::currentTestFailed())
            return;

        const int middle = Clips / 2;
        CClipItem added = clip(QStringLiteral("L%1").arg(Clips), ClipType::BlackClip, 9000);
        QCOMPARE(m_model->addPlayListItem(added, m_model->index(middle, 1)), middle + 1);
        m_model->refreshTimeLine();
        // Inserting at row 600 gives row 601. The list has no sentinel, so that is index 600.
        expected.insert(middle, QStringLiteral("L%1").arg(Clips));
        durations.insert(middle, 9000);
        check();
        if (QTest::currentTestFailed())
            return;

        // The clip at row 11 (with its cue) dropped onto row Clips - 10, as
        // a move does.
        std::unique_ptr<QMimeData> payload(m_model->mimeData({m_model->index(11, 1)}));
        m_model->dropMimeData(payload.get(), Qt::MoveAction, -1, -1, m_model->index(Clips - 10, 1));
        // Row 11 is index 10, the clip L10. Taking it out shifts the target from row 1190 to 1189,
        // and the clip lands below it in row 1190, which is index 1189.
        expected.move(10, Clips - 11);
        durations.move(10, Clips - 11);
        check();
        if (QTest::currentTestFailed())
            return;

        m_model->removeClip(m_model->index(middle, 0));
        // Row 600 is index 599.
        expected.removeAt(middle - 1);
        durations.removeAt(middle - 1);
        check();
    }

    // A cue added to a clip leaves the ticks of the clip's other cues.
    void addedCueKeepsTheTicksOfTheOthers()
    {
        fill(1);
        addCue(1, cue(QStringLiteral("A"), 1000));
        addCue(1, cue(QStringLiteral("C"), 3000));
        const QModelIndex clipIndex = m_model->index(1, 0);
        // Ticks C, which is the second cue at this point.
        m_model->setData(m_model->index(1, 0, clipIndex), Qt::Checked, Qt::CheckStateRole);
        // B sorts in between and pushes C from child row 1 to 2. The tick has to move with C and
        // must not stay at row 1, where B now is.
        addCue(1, cue(QStringLiteral("B"), 2000));
        QCOMPARE(cues(1), (QStringList{QStringLiteral("A@1000"), QStringLiteral("B@2000"), QStringLiteral("C@3000")}));
        QList<int> ticks;
        for (int row = 0; row < 3; ++row)
            ticks << m_model->index(row, 0, clipIndex).data(Qt::CheckStateRole).toInt();
        QCOMPARE(ticks, (QList<int>{Qt::Unchecked, Qt::Unchecked, Qt::Checked}));
    }

    void newPlayListStartsOver()
    {
        fill(2);
        QSignalSpy duration(m_model.get(), &CPlayListEditorModel::signalShowDuration);
        m_model->purgePlayList();
        // Purging takes the sentinel away as well; only createNewPlayList() puts it back.
        QCOMPARE(m_model->rowCount(), 0);
        m_model->createNewPlayList();
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_model->getClipCount(), 0);
        QCOMPARE(duration.last().at(0).toLongLong(), qint64(0));
        CClipItem stored;
        // The sentinel has an entry of its own in the stored show, so row 0 can be read like a
        // clip row.
        QVERIFY(m_model->getClipItemByIndex(0, stored));
    }
};

PENDREL_GUI_TEST_MAIN(TestPlayListEditorModel)
#include "tst_playlisteditormodel.moc"
