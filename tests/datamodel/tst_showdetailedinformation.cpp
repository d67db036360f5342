/*
 * Checks the clip-and-cue model of a show: clips sit at consecutive rows, each clip files its own
 * cues by offset, and the show owns both. The tests build shows through small helpers, change them
 * by row or cue index and compare the result as text such as "1:c1" or "a@5000". They cover
 * shifting rows, time and duration sums, copying and moving, the round trip through variant maps,
 * and ownership when an object is stored twice. Cases that may end in a failed assertion run in a
 * forked child, so the test process lives on.
 */
#include "CClipItem.h"
#include "CCueItem.h"
#include "CShowDetailedInformation.h"
#include "PendrelTestMain.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>

namespace {

CClipItem clip(const QString &title, quint32 duration = 10000)
{
    CClipItem c;
    c.setTitle(title);
    c.setDurationInMilliSeconds(duration);
    return c;
}

CCueItem cue(const QString &title, quint32 offset, qint64 expectedDuration = 0)
{
    CCueItem c;
    // Id and title are the same text, so a test can check either. The expected duration defaults
    // to 0 and then adds nothing to the show's length.
    c.setId(title);
    c.setTitle(title);
    c.setOffsetInMilliSeconds(offset);
    c.setExpectedShowDurationInMilliseconds(expectedDuration);
    return c;
}

// A show of clips "c0".."c<n-1>" at rows 0..n-1.
CShowDetailedInformation showOf(int clipCount)
{
    CShowDetailedInformation show;
    // Rows are filled from 0 upwards without gaps, so afterwards the row added last is clipCount -
    // 1, a value later tests rely on.
    for (int i = 0; i < clipCount; ++i)
        show.addClipItem(unsigned(i), clip(QString("c%1").arg(i)));
    return show;
}

// "row:title" of every clip, in row order.
QStringList rows(const CShowDetailedInformation &show)
{
    QStringList result;
    for (auto it = show.getClips()->cbegin(); it != show.getClips()->cend(); ++it)
        result << QString("%1:%2").arg(it.key()).arg(it.value()->getTitle());
    return result;
}

// "title@offset" of every cue of the clip, in cue order.
QStringList cues(const CClipItem &clip)
{
    QStringList result;
    for (const CCueItem *c : *clip.getCues())
        result << QString("%1@%2").arg(c->getTitle()).arg(c->getOffsetInMilliSeconds());
    return result;
}

QStringList cuesAt(const CShowDetailedInformation &show, unsigned int row)
{
    const CClipItem *c = show.getClips()->value(row, nullptr);
    // A missing clip prints "no clip", so that it cannot pass for a clip without cues, which gives
    // an empty list.
    return c ? cues(*c) : QStringList{"no clip"};
}

// A show with two clips, the second holding three cues: the fixture of the
// copy tests.
CShowDetailedInformation showWithCues()
{
    CShowDetailedInformation show = showOf(2);
    show.setId("show-1");
    show.setContentTitleText("Evening");
    // The cues end up as b@1000, c@5000, a@5000: c is filed after a at the same offset and so goes
    // in front of it.
    show.addCueItem(1, cue("a", 5000));
    show.addCueItem(1, cue("b", 1000));
    show.addCueItem(1, cue("c", 5000));
    return show;
}

// Exit status of a forked child that runs body and then exits with 0; a
// fatal message (a failed assertion) makes the child exit with 86.
int exitStatusOfChild(const std::function<void()> &body)
{
    // The child gets a copy of the whole process, so nothing the body changes in memory reaches
    // the test; only the exit status does.
    const pid_t pid = fork();
    if (pid == 0) {
        // Qt aborts the process once a fatal message has been handled. Leaving from the handler
        // gives a status that can be told from a crash.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            if (type == QtFatalMsg)
                _exit(86);
        });
        body();
        // _exit skips the exit handlers and static destructors inherited from the test process,
        // and the child must never return into the test run.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal, for example after a double delete, gives -1, which matches
    // neither expected status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#ifdef QT_NO_DEBUG
// Without debug checks Q_ASSERT does nothing, so the refusal has to come from the code after it:
// the body runs to its end and the child exits with 0.
constexpr int RefusedExitStatus = 0;
#else
constexpr int RefusedExitStatus = 86;
#endif

} // namespace

// The row marker read through getRowAddedAtIndex is part of a show's state. It is checked beside
// the clips, because removals and even calls that find no clip can set it.
class TestShowDetailedInformation : public QObject
{
    Q_OBJECT
private slots:
    void storeClipAtRow_data()
    {
        QTest::addColumn<int>("clipCount");
        QTest::addColumn<unsigned int>("row");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("taken row shifts the rest up")
            << 3 << 1u << QStringList{"0:c0", "1:new", "2:c1", "3:c2"};
        QTest::newRow("first row") << 3 << 0u << QStringList{"0:new", "1:c0", "2:c1", "3:c2"};
        QTest::newRow("row after the last appends")
            << 3 << 3u << QStringList{"0:c0", "1:c1", "2:c2", "3:new"};
        QTest::newRow("empty show") << 0 << 0u << QStringList{"0:new"};
    }
    void storeClipAtRow()
    {
        QFETCH(int, clipCount);
        QFETCH(unsigned int, row);
        QFETCH(QStringList, expected);

        CShowDetailedInformation show = showOf(clipCount);
        show.addClipItem(row, clip("new"));
        QCOMPARE(rows(show), expected);
        QCOMPARE(show.getRowAddedAtIndex(), int(row));
    }

    void addClipWithoutCuesKeepsOnlyTheClipFields()
    {
        CClipItem source = clip("feature", 42000);
        source.setClipType(ClipType::InputClip);
        source.setSourcePort(5004);
        source.setAudioDelayInMilliseconds(-40);
        source.setPartNumber(3);
        source.setUrl("urn:x");
        source.setStatus("played");
        source.setError(17);
        source.setTimeLineValue(900);
        source.addCCueItem(new CCueItem(cue("a", 0)));

        CShowDetailedInformation show;
        show.addClipItemWithoutCues(0, source);
        CClipItem stored;
        QVERIFY(show.getClipItemByIndex(0, stored));
        QCOMPARE(stored.getTitle(), QString("feature"));
        QCOMPARE(stored.getDurationInMilliSeconds(), 42000u);
        QCOMPARE(stored.getClipType(), ClipType::InputClip);
        QCOMPARE(stored.getSourcePort(), 5004);
        QCOMPARE(stored.getAudioDelayInMilliseconds(), -40);
        QCOMPARE(stored.getPartNumber(), 3u);
        // Cues, url, status, error and time line value start out blank in the stored clip. A plain
        // copy of a clip does keep its cues, error and time line value, as clipCopiesAreDeep
        // shows.
        QCOMPARE(stored.getCueCount(), 0);
        QCOMPARE(stored.getUrl(), QString());
        QCOMPARE(stored.getStatus(), QString());
        QCOMPARE(stored.getError(), 0);
        QCOMPARE(stored.getTimeLineValue(), 0u);
    }

    void removeClip_data()
    {
        QTest::addColumn<int>("clipCount");
        QTest::addColumn<unsigned int>("row");
        QTest::addColumn<QStringList>("expected");

        // Rows above the removed one move down by one, so no gap is left: c2 goes from row 2 to
        // row 1.
        QTest::newRow("middle row") << 4 << 1u << QStringList{"0:c0", "1:c2", "2:c3"};
        QTest::newRow("last row") << 4 << 3u << QStringList{"0:c0", "1:c1", "2:c2"};
        QTest::newRow("only clip") << 1 << 0u << QStringList{};
        QTest::newRow("row without a clip") << 3 << 7u << QStringList{"0:c0", "1:c1", "2:c2"};
    }
    void removeClip()
    {
        QFETCH(int, clipCount);
        QFETCH(unsigned int, row);
        QFETCH(QStringList, expected);

        CShowDetailedInformation show = showOf(clipCount);
        show.removeClip(row);
        QCOMPARE(rows(show), expected);
        // Set whether or not a clip was there.
        QCOMPARE(show.getRowAddedAtIndex(), int(row));
    }

    // The editor keeps a blank clip at row 0 and counts the others.
    void clipCountLeavesOutTheEditorsBlankClip_data()
    {
        QTest::addColumn<int>("clipCount");
        QTest::addColumn<int>("expected");
        // The count is the number of clips minus one, and it is not clamped: an empty show gives
        // -1, which callers must not use as a size.
        QTest::newRow("no clip") << 0 << -1;
        QTest::newRow("blank clip only") << 1 << 0;
        QTest::newRow("blank clip and two clips") << 3 << 2;
    }
    void clipCountLeavesOutTheEditorsBlankClip()
    {
        QFETCH(int, clipCount);
        QFETCH(int, expected);
        QCOMPARE(showOf(clipCount).getClipCount(), expected);
    }

    void perRowOperationsOnAnEmptyRowFindNothing()
    {
        CShowDetailedInformation show = showOf(2);
        // Out parameters start with known values, so the checks can tell that a failed lookup
        // leaves them alone rather than clearing them.
        CClipItem out = clip("untouched");
        CCueItem outCue = cue("untouched", 1);

        QVERIFY(!show.getClipItemByIndex(2, out));
        QCOMPARE(out.getTitle(), QString("untouched"));
        QCOMPARE(show.getParentDurationInMilliSeconds(2), 0u);
        QVERIFY(!show.setClipItemKind(2, "feature"));
        QVERIFY(!show.renameSpecialClip(2, "x"));
        QCOMPARE(show.addCueItem(2, cue("a", 0)), -1);
        QCOMPARE(show.getCueCountForClip(2), 0);
        QVERIFY(!show.getCueItemByIndex(2, 0, outCue));
        QCOMPARE(outCue.getTitle(), QString("untouched"));
        QVERIFY(!show.setCueOffsetInMilliSeconds(2, 0, 5));
        QVERIFY(!show.setClipItemDuration(2, 5));
        // Building the show left the marker at 1. It is 2 now although row 2 holds no clip, so a
        // call that found nothing has still moved it.
        QCOMPARE(show.getRowAddedAtIndex(), 2);
        QCOMPARE(rows(show), (QStringList{"0:c0", "1:c1"}));
        QCOMPARE(cuesAt(show, 0), QStringList{});
        QCOMPARE(cuesAt(show, 1), QStringList{});
    }

    // Cues file by ascending offset; among equal offsets the one filed last
    // comes first. The returned index is the cue's position.
    void cuesFileByOffsetNewestFirst()
    {
        CShowDetailedInformation show = showOf(1);
        QCOMPARE(show.addCueItem(0, cue("first", 5000)), 0);
        QCOMPARE(show.addCueItem(0, cue("second", 1000)), 0);
        // The third cue shares 5000 with the first and goes in front of it but behind 1000, so its
        // index is 1.
        QCOMPARE(show.addCueItem(0, cue("third", 5000)), 1);
        QCOMPARE(cuesAt(show, 0), (QStringList{"second@1000", "third@5000", "first@5000"}));
    }

    void addCueItemCopiesAllButTheStatus()
    {
        CShowDetailedInformation show = showOf(1);
        CCueItem source = cue("lights", 2500, 30000);
        source.setIconTag("bulb");
        source.setStatus("done");
        show.addCueItem(0, source);

        CCueItem stored;
        QVERIFY(show.getCueItemByIndex(0, 0, stored));
        QCOMPARE(stored.getId(), QString("lights"));
        QCOMPARE(stored.getIconTag(), QString("bulb"));
        QCOMPARE(stored.getOffsetInMilliSeconds(), 2500u);
        QCOMPARE(stored.getExpectedShowDurationInMilliseconds(), qint64(30000));
        QCOMPARE(stored.getStatus(), QString());
    }

    void cueIndexOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<QStringList>("expected");

        // The clip holds b@1000, c@5000, a@5000.
        QTest::newRow("remove middle") << "remove" << 1 << 0u << QStringList{"b@1000", "a@5000"};
        QTest::newRow("remove past the end")
            << "remove" << 3 << 0u << QStringList{"b@1000", "c@5000", "a@5000"};
        QTest::newRow("remove negative")
            << "remove" << -1 << 0u << QStringList{"b@1000", "c@5000", "a@5000"};
        // Moving refiles the cue as if it were new: b leaves index 0 and lands before c and a,
        // which already had 5000.
        QTest::newRow("move onto a taken offset files it first there")
            << "move" << 0 << 5000u << QStringList{"b@5000", "c@5000", "a@5000"};
        QTest::newRow("move last to the front")
            << "move" << 2 << 0u << QStringList{"a@0", "b@1000", "c@5000"};
        // The call returns true even here, since the result tells whether the clip exists and not
        // whether the cue was found.
        QTest::newRow("move past the end")
            << "move" << 3 << 0u << QStringList{"b@1000", "c@5000", "a@5000"};
    }
    void cueIndexOperations()
    {
        QFETCH(QString, operation);
        QFETCH(int, index);
        QFETCH(quint32, offset);
        QFETCH(QStringList, expected);

        CShowDetailedInformation show = showWithCues();
        if (operation == "remove")
            show.removeCue(1, index);
        else
            QVERIFY(show.setCueOffsetInMilliSeconds(1, index, offset)); // true: the clip exists
        QCOMPARE(cuesAt(show, 1), expected);
        QCOMPARE(show.getCueCountForClip(1), int(expected.size()));
    }

    // Clips of 10 000 and 20 000 ms, a cue at offset 0 of the second.
    void positionToRowAndColumn_data()
    {
        QTest::addColumn<quint32>("position");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");

        QTest::newRow("start") << 0u << 0 << 0;
        // A boundary belongs to the clip that ends there: 10000 is still row 0, and 10001 is the
        // first position of row 1.
        QTest::newRow("end of the first clip") << 10000u << 0 << 0;
        // The column goes up once a cue has been reached. One millisecond into the second clip its
        // cue at offset 0 counts, giving column 1.
        QTest::newRow("just past it: the cue at 0 counts") << 10001u << 1 << 1;
        QTest::newRow("end of the last clip") << 30000u << 1 << 1;
        // The clips last 30000 in total, so this position lies beyond them. The row is then 2, one
        // past the last, and must be checked before it is used to look up a clip.
        QTest::newRow("past the last clip") << 30001u << 2 << 0;
    }
    void positionToRowAndColumn()
    {
        QFETCH(quint32, position);
        QFETCH(int, row);
        QFETCH(int, column);

        CShowDetailedInformation show;
        show.addClipItem(0, clip("c0", 10000));
        show.addClipItem(1, clip("c1", 20000));
        show.addCueItem(1, cue("cue", 0));

        int gotRow = -1;
        int gotColumn = -1;
        show.getRowColumnAtDuration(gotRow, gotColumn, position);
        QCOMPARE(gotRow, row);
        QCOMPARE(gotColumn, column);
    }

    // The time line ignores the cues' expected durations; the show duration
    // adds them.
    void durationsWithAndWithoutCues_data()
    {
        QTest::addColumn<QList<quint32>>("clipDurations");
        QTest::addColumn<QList<qint64>>("cueDurationsOfFirstClip");
        QTest::addColumn<QList<quint32>>("timeLine");
        QTest::addColumn<quint32>("showDuration");

        QTest::newRow("no cues") << QList<quint32>{10000, 20000} << QList<qint64>{}
                                 << QList<quint32>{0, 10000} << 30000u;
        QTest::newRow("one cue of 30 s") << QList<quint32>{60000} << QList<qint64>{30000}
                                         << QList<quint32>{0} << 90000u;
        // The show lasts 60000 + 30000 + 1500 + 5000 = 96500 ms, while the second clip still
        // starts at 60000 on the time line.
        QTest::newRow("two cues before a second clip")
            << QList<quint32>{60000, 5000} << QList<qint64>{30000, 1500} << QList<quint32>{0, 60000}
            << 96500u;
        QTest::newRow("empty show") << QList<quint32>{} << QList<qint64>{} << QList<quint32>{} << 0u;
    }
    void durationsWithAndWithoutCues()
    {
        QFETCH(QList<quint32>, clipDurations);
        QFETCH(QList<qint64>, cueDurationsOfFirstClip);
        QFETCH(QList<quint32>, timeLine);
        QFETCH(quint32, showDuration);

        CShowDetailedInformation show;
        for (quint32 duration : clipDurations)
            show.addClipItem(unsigned(show.getClips()->size()), clip("c", duration));
        for (qint64 duration : cueDurationsOfFirstClip)
            show.addCueItem(0, cue("cue", 0, duration));

        // -2 differs from the -1 of a show with no row added, so the comparison shows that the
        // call wrote its output.
        int rowAdded = -2;
        show.getClipTimeLineList(rowAdded);
        QCOMPARE(rowAdded, show.getRowAddedAtIndex());
        QList<quint32> starts;
        for (const CClipItem *c : *show.getClips())
            starts << c->getTimeLineValue();
        QCOMPARE(starts, timeLine);
        QCOMPARE(show.calculateShowDuration(), showDuration);
    }

    void placeholderCount()
    {
        CShowDetailedInformation show = showOf(3);
        CClipItem placeholder = clip("p");
        placeholder.setClipType(ClipType::PlaceholderClip);
        // This insert makes four clips, so row 4 is the next free row. The same object can be
        // added twice because addClipItem stores a copy.
        show.addClipItem(1, placeholder);
        show.addClipItem(4, placeholder);
        QCOMPARE(show.getPlaceholderCount(), 2);
    }

    // Changing a copy never reaches the original, and the reverse.
    void copiesAreDeep_data()
    {
        QTest::addColumn<bool>("assign");
        QTest::newRow("copy construction") << false;
        QTest::newRow("assignment over a show with clips") << true;
    }
    void copiesAreDeep()
    {
        QFETCH(bool, assign);

        CShowDetailedInformation original = showWithCues();
        // The target already holds five clips, so the assignment also has to drop c2 to c4 and
        // leave just the two of the original.
        CShowDetailedInformation copy = showOf(5);
        if (assign)
            copy = original;
        else
            copy = CShowDetailedInformation(original);

        QCOMPARE(rows(copy), rows(original));
        QCOMPARE(cuesAt(copy, 1), cuesAt(original, 1));
        // Equal text is not enough: the clip and cue pointers must differ, since both shows delete
        // what they own.
        QVERIFY(copy.getClips()->value(1) != original.getClips()->value(1));
        QVERIFY(copy.getClips()->value(1)->getCues()->first()
                != original.getClips()->value(1)->getCues()->first());

        // b moves behind the others to 9000, so index 1 is then a, and that is the cue removed
        // next. None of this may reach the original.
        copy.setCueOffsetInMilliSeconds(1, 0, 9000);
        copy.removeCue(1, 1);
        copy.renameSpecialClip(0, "renamed");
        copy.removeClip(1);
        QCOMPARE(rows(original), (QStringList{"0:c0", "1:c1"}));
        QCOMPARE(cuesAt(original, 1), (QStringList{"b@1000", "c@5000", "a@5000"}));

        original.addCueItem(0, cue("x", 1));
        QCOMPARE(cuesAt(copy, 0), QStringList{});
    }

    // A copy starts with no row added and no document; the target of an
    // assignment keeps its own.
    void rowAddedAndDocumentStayWithTheirShow()
    {
        CShowDetailedInformation source = showOf(3);
        source.setShowXmlString("<source/>");
        QCOMPARE(source.getRowAddedAtIndex(), 2);

        const CShowDetailedInformation constructed(source);
        QCOMPARE(constructed.getRowAddedAtIndex(), -1);
        QCOMPARE(constructed.getShowXmlString(), QString());

        CShowDetailedInformation target;
        target.setShowXmlString("<target/>");
        // Removing from an empty row changes no clip but sets the marker to 7, which can then be
        // told from the source's 2 after the assignment.
        target.removeClip(7);
        target = source;
        QCOMPARE(rows(target), rows(source));
        QCOMPARE(target.getRowAddedAtIndex(), 7);
        QCOMPARE(target.getShowXmlString(), QString("<target/>"));

        // Moving hands over the clips, but the marker and the document start afresh in the new
        // show, as they do in a copy.
        CShowDetailedInformation moved(std::move(target));
        QCOMPARE(rows(moved), rows(source));
        QCOMPARE(moved.getRowAddedAtIndex(), -1);
        QCOMPARE(moved.getShowXmlString(), QString());

        CShowDetailedInformation moveTarget;
        moveTarget.setShowXmlString("<kept/>");
        moveTarget = std::move(moved);
        QCOMPARE(rows(moveTarget), rows(source));
        QCOMPARE(moveTarget.getShowXmlString(), QString("<kept/>"));
        QCOMPARE(rows(moved), QStringList{}); // NOLINT(bugprone-use-after-move): moved-from is empty
    }

    // Qt containers copy their elements through const references.
    void travelsInQtContainers()
    {
        const CShowDetailedInformation show = showWithCues();
        QList<CShowDetailedInformation> shows{show};
        shows.append(show);
        // Growing to eight adds blank shows and may relocate the elements; removing the first
        // shifts the rest, so the second copy comes to the front.
        shows.resize(8);
        shows.removeFirst();
        QCOMPARE(rows(shows.first()), rows(show));
        QCOMPARE(cuesAt(shows.first(), 1), cuesAt(show, 1));

        QList<CClipItem> clips{*show.getClips()->value(1)};
        clips.prepend(CClipItem());
        QCOMPARE(cues(clips.last()), cuesAt(show, 1));
    }

    void selfAssignmentKeepsEverything()
    {
        CShowDetailedInformation show = showWithCues();
        CShowDetailedInformation &alias = show;
        // Source and target are one object. An assignment that deleted its old clips before
        // copying would destroy what it is about to copy.
        show = alias;
        QCOMPARE(rows(show), (QStringList{"0:c0", "1:c1"}));
        QCOMPARE(cuesAt(show, 1), (QStringList{"b@1000", "c@5000", "a@5000"}));

        // A move normally leaves its source empty, but here the source is also the target, so the
        // show has to keep its clips.
        show = std::move(alias);
        QCOMPARE(rows(show), (QStringList{"0:c0", "1:c1"}));

        CClipItem clipWithCues;
        clipWithCues.addCCueItem(new CCueItem(cue("a", 1)));
        CClipItem &clipAlias = clipWithCues;
        clipWithCues = clipAlias;
        QCOMPARE(cues(clipWithCues), QStringList{"a@1"});
    }

    void clipCopiesAreDeep()
    {
        CClipItem original = clip("c", 100);
        original.setError(5);
        original.setTimeLineValue(77);
        original.addCCueItem(new CCueItem(cue("a", 10)));
        original.addCCueItem(new CCueItem(cue("b", 10)));

        CClipItem copy = original;
        QCOMPARE(copy.getError(), 5);
        QCOMPARE(copy.getTimeLineValue(), 77u);
        QCOMPARE(cues(copy), (QStringList{"b@10", "a@10"}));
        copy.setCueOffsetInMilliSeconds(0, 0);
        copy.removeCueItem(1);
        QCOMPARE(cues(original), (QStringList{"b@10", "a@10"}));

        CClipItem target;
        target.addCCueItem(new CCueItem(cue("old", 1)));
        target = original;
        QCOMPARE(cues(target), (QStringList{"b@10", "a@10"}));
    }

    // Storing an object the show already owns would delete it twice: it is
    // refused (an assertion in debug builds), and the show stays as it was.
    void storingTheSameObjectTwiceIsRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("clip") << "clip";
        QTest::newRow("cue in the same clip") << "cue";
        // The cue is stored in clip 0 and offered to clip 1, so the check has to look through the
        // whole show and not just the receiving clip.
        QTest::newRow("cue in another clip") << "cue elsewhere";
        QTest::newRow("cue straight into the clip") << "clip cue";
    }
    void storingTheSameObjectTwiceIsRefused()
    {
        QFETCH(QString, what);
        const int status = exitStatusOfChild([what] {
            CShowDetailedInformation show = showOf(2);
            auto *c = new CClipItem(clip("owned"));
            auto *q = new CCueItem(cue("owned", 0));
            show.storeClipItem(2, c);
            show.storeCueItem(0, q);
            bool unchanged = true;
            if (what == "clip") {
                show.storeClipItem(0, c);
                unchanged = rows(show) == QStringList{"0:c0", "1:c1", "2:owned"};
            } else if (what == "cue") {
                unchanged = show.storeCueItem(0, q) == -1 && show.getCueCountForClip(0) == 1;
            } else if (what == "cue elsewhere") {
                unchanged = show.storeCueItem(1, q) == -1 && show.getCueCountForClip(1) == 0;
            } else {
                CClipItem *first = show.getClips()->value(0);
                // The clip's own method refuses too, so the check does not depend on going through
                // the show.
                unchanged = first->addCCueItem(q) == -1 && first->getCueCount() == 1;
            }
            // Status 1 means that the call came back but changed something. If nothing changed,
            // the show is destroyed as the body ends, which also exercises the deletes.
            if (!unchanged)
                _exit(1);
        });
        QCOMPARE(status, RefusedExitStatus);
    }

    void storeCueWithoutAClipDeletesIt()
    {
        // Ownership passes with the call; AddressSanitizer reports a leak if
        // the cue is dropped without being deleted.
        CShowDetailedInformation show;
        QCOMPARE(show.storeCueItem(0, new CCueItem(cue("orphan", 0))), -1);
        QCOMPARE(show.storeCueItem(0, nullptr), -1);
        show.storeClipItem(0, nullptr);
        QCOMPARE(show.getClips()->size(), 0);
    }

    void variantMapRoundTrip()
    {
        CShowDetailedInformation show;
        show.setId("urn:uuid:1");
        show.setContentTitleText("Evening");
        show.setAnnotationText("note");
        show.setIssuer("me");
        show.setIssueDate("2024-03-01T10:00:00+01:00");
        show.setCreator("operator");
        CClipItem input = clip("live", 3600000);
        input.setClipType(ClipType::InputClip);
        input.setValidity(ItemValidity::NotEncrypted);
        input.setKind("input");
        input.setInputType("LIVE_IP_STREAMING");
        input.setSourceIpAddress("239.0.0.1");
        input.setSourcePort(5004);
        input.setNetworkInterface("LAN 1");
        input.setVideoPID("256");
        input.setAudioPID("257");
        input.setTextPID("258");
        input.setAudioDelayInMilliseconds(-20);
        input.setDynamicInsertionLevel(2);
        input.setEntryPointFrameIndex(24);
        input.setDurationInFrames(86400);
        input.setPartNumber(2);
        input.setStatus("ok");
        input.setUrl("urn:x");
        show.addClipItem(0, clip("c0"));
        show.addClipItem(1, input);
        CCueItem withStatus = cue("b", 5000);
        withStatus.setIconTag("bulb");
        show.addCueItem(1, cue("a", 5000));
        show.addCueItem(1, withStatus);
        show.addCueItem(1, cue("c", 100));
        // Row 9 holds no clip; the call only sets the marker, to a value that adding these clips
        // would not have given, so its trip through the map can be checked.
        show.removeClip(9);

        const QMap<QString, QVariant> map = show.toJsonVariantMap();
        CShowDetailedInformation read;
        read.fromJsonVariantMap(map);
        // Comparing maps cannot reveal a field that is neither written nor read. The two checks
        // below look at the marker and the cue order directly.
        QCOMPARE(read.toJsonVariantMap(), map);
        QCOMPARE(read.getRowAddedAtIndex(), 9);
        // b and a share offset 5000 and are listed in that order. Filing them one by one as new
        // cues would swap them, because the newest goes first, so reading has to preserve the
        // order.
        QCOMPARE(cuesAt(read, 1), (QStringList{"c@100", "b@5000", "a@5000"}));
    }

    // The expected show duration of a cue is written but not read back.
    void cueMapDoesNotReadTheExpectedDuration()
    {
        CCueItem written = cue("a", 1, 30000);
        // The reading cue starts with 500, so the result shows that its own value stays and is not
        // reset to 0.
        CCueItem read = cue("b", 2, 500);
        read.fromJsonVariantMap(written.toJsonVariantMap());
        QCOMPARE(read.getTitle(), QString("a"));
        QCOMPARE(read.getOffsetInMilliSeconds(), 1u);
        QCOMPARE(read.getExpectedShowDurationInMilliseconds(), qint64(500));
    }

    void clipTypeString_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        // The types are given as numbers, so the rows also fix the values behind the enumerators;
        // renumbering the enumerators would break these rows.
        QTest::newRow("none") << 0 << "";
        QTest::newRow("black") << 1 << "Black";
        QTest::newRow("cpl") << 2 << "CPL";
        QTest::newRow("placeholder") << 3 << "Placeholder";
        QTest::newRow("input") << 4 << "Input";
        // 5 has no text of its own and is treated like 0: empty text and a debug message.
        QTest::newRow("out of range") << 5 << "";
    }
    void clipTypeString()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        CClipItem c;
        c.setClipType(static_cast<ClipType>(type));
        // ignoreMessage also demands the message: the test fails if the call does not log it. It
        // must be set before the call and only for types without a text.
        if (text.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, "Invalid case in getClipTypeString()");
        QCOMPARE(c.getClipTypeString(), text);
    }
};

PENDREL_TEST_MAIN(TestShowDetailedInformation)
#include "tst_showdetailedinformation.moc"
