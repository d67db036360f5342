// Every duration, size and date sort of the content and show editor lists
// orders by the number, not by its text. Four items per list carry values
// whose numeric, text and title orders all differ.
#include "CAlternativeClipWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CCredentialManager.h"
#include "CCustomView.h"
#include "CKdmWidget.h"
#include "CSimStateData.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "TestLog.h"

#include <QComboBox>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>

using namespace PendrelTest;

namespace {

// The titles, and for each the rank of its value (0 the smallest). Sorted
// by number: Bravo, Delta, Alpha, Charlie; by the values' text another order.
const char *const kTitles[] = {"Alpha", "Bravo", "Charlie", "Delta"};
// Used as an index into the ascending value arrays: Alpha has rank 2, so its duration is 6300000
// and its date 1000000000. Changing a rank means changing kByNumber to match.
const int kRank[] = {2, 0, 3, 1};
const QStringList kByNumber {"Bravo", "Delta", "Alpha", "Charlie"};

// Ascending values whose decimal texts sort otherwise.
const std::uint64_t kDurationsMs[] = {90000, 600000, 6300000, 10800000};
// As text, 1000000000 and 1700000000 come before 200000000, which would give Alpha, Charlie,
// Bravo, Delta.
const std::int64_t kDates[] = {200000000, 999999999, 1000000000, 1700000000};
const std::uint64_t kSizes[] = {2000000000, 9000000000, 10000000000, 100000000000};

std::string idOf(const char *kind, int i)
{
    return std::string(kind) + "-" + std::to_string(i);
}

// Fills all four lists from the same ranks, so one expected title order serves every column. The
// show and the key of item i refer to the composition of item i through its id.
void putContent(CSimStateData &data)
{
    for (int i = 0; i < 4; ++i) {
        const int rank = kRank[i];
        CSimComposition cpl = ContentRoadFixture::composition(idOf("cpl", i), kTitles[i], "Feature",
                                                              kDurationsMs[rank]);
        cpl.ingestDate = kDates[rank];
        cpl.totalSizeInBytes = kSizes[rank];
        data.content.putComposition(cpl);
        CSimShow show = ContentRoadFixture::show(idOf("show", i), kTitles[i], {idOf("cpl", i)});
        // The show is built from composition ids alone, so its clip is given its duration here,
        // equal to that of the composition.
        show.summary.clips.front().durationInMilliseconds = kDurationsMs[rank];
        show.ingestDate = kDates[rank];
        data.content.putShow(show);
        CSimKey key = ContentRoadFixture::key(idOf("kdm", i), kTitles[i], idOf("cpl", i), 0, 4102444800);
        key.ingestDate = kDates[rank];
        data.content.putKey(key);
    }
    // A copy, because the loop below removes entries from the collection it was read from.
    // Clearing the list leaves just the four known titles to compare.
    const std::vector<CSimInputClip> builtIn = data.inputClips.clips();
    for (const CSimInputClip &clip : builtIn)
        data.inputClips.remove(clip.title);
    for (int i = 0; i < 4; ++i) {
        CSimInputClip clip;
        clip.title = kTitles[i];
        clip.durationMs = kDurationsMs[kRank[i]];
        clip.contentKind = i % 2 ? "advertisement" : "Event";
        clip.inputType = "HDMI";
        data.inputClips.add(clip);
    }
}

// What the test needs to drive one list without knowing its widget class. The title column is kept
// per list because it differs: 5 for compositions, 4 for the others.
struct SortedList
{
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> refresh;
    int titleColumn;
};

// The cast in refresh holds only for a widget that came from make of the same entry.
template <typename Widget> SortedList listOf(int titleColumn)
{
    return {[] { return new Widget; }, [](QWidget *widget) { static_cast<Widget *>(widget)->refreshModel(); },
        titleColumn};
}

// The name must be one of the four keys, since there is no fallback for another. The map is
// static, so the returned reference stays valid after the call.
const SortedList &listNamed(const QString &name)
{
    static const QMap<QString, SortedList> lists {
        {QStringLiteral("shows"), listOf<CContentBrowserShowWidget>(4)},
        {QStringLiteral("compositions"), listOf<CContentBrowserCplWidget>(5)},
        {QStringLiteral("keys"), listOf<CKdmWidget>(4)},
        {QStringLiteral("alternative content"), listOf<CAlternativeClipWidget>(4)},
    };
    return *lists.find(name);
}

} // namespace

class TestRoadNumericSorts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    // Qt Test runs this before each data row, so every row starts by opening the road and putting
    // the content in before its widget exists.
    void init()
    {
        QVERIFY(m_road.openAsAdministrator());
        m_road.sim().state().access(putContent);
    }
    void cleanup()
    {
        m_road.closeAsAdministrator();
    }

    void sortsByTheNumber_data();
    void sortsByTheNumber();

private:
    ContentRoadFixture m_road;
};

// The first column must be a key of listNamed, the second the exact, case-sensitive text of an
// entry in the sort combo.
void TestRoadNumericSorts::sortsByTheNumber_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::newRow("shows by ingest date") << "shows" << "Ingest Date";
    QTest::newRow("shows by duration") << "shows" << "Duration";
    QTest::newRow("compositions by ingest date") << "compositions" << "Ingest Date";
    QTest::newRow("compositions by duration") << "compositions" << "Duration";
    QTest::newRow("compositions by size") << "compositions" << "Size";
    QTest::newRow("keys by ingest date") << "keys" << "Ingest Date";
    QTest::newRow("alternative content by duration") << "alternative content" << "Duration";
}

void TestRoadNumericSorts::sortsByTheNumber()
{
    QFETCH(QString, list);
    QFETCH(QString, entry);
    const SortedList &sorted = listNamed(list);
    std::unique_ptr<QWidget> widget(sorted.make());
    widget->resize(400, 560);
    widget->show();
    // The spy is set up before the refresh and counts only signals that arrive during wait, so the
    // refresh has to finish through the event loop. The signal is named as a string because the
    // pointer is a plain QWidget.
    QSignalSpy refreshed(widget.get(), SIGNAL(signalViewRefreshed()));
    sorted.refresh(widget.get());
    QVERIFY(refreshed.wait(10000));

    auto *combo = widget->findChild<QComboBox *>(QStringLiteral("m_sortCombo"));
    QVERIFY(combo);
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    // Clearing the selection first makes the next call a real change, even if the entry was
    // already current; otherwise the combo would emit no change signal.
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(index);

    const auto *view = widget->findChild<CCustomView *>();
    QVERIFY(view);
    // There is no wait after the choice, so the model's rows must already be in their new order
    // when setCurrentIndex returns.
    const QAbstractItemModel *model = view->model();
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, sorted.titleColumn).data().toString();
    // The direction is the order button's; the order is the numbers'.
    QStringList reversed = kByNumber;
    std::reverse(reversed.begin(), reversed.end());
    // Charlie, Alpha, Delta, Bravo passes as well. Durations sorted as text give Charlie, Delta,
    // Alpha, Bravo, which matches neither direction and fails.
    QVERIFY2(titles == kByNumber || titles == reversed, qPrintable(titles.join(QLatin1Char(' '))));

    // A new answer keeps the chosen sort.
    sorted.refresh(widget.get());
    // Needs a further signal; the one from the first refresh does not count.
    QVERIFY(refreshed.wait(10000));
    QStringList again;
    for (int row = 0; row < model->rowCount(); ++row)
        again << model->index(row, sorted.titleColumn).data().toString();
    // Compared with the first reading rather than kByNumber, so the direction has to survive the
    // refresh too.
    QCOMPARE(again, titles);
}

PENDREL_GUI_TEST_MAIN(TestRoadNumericSorts)
#include "tst_roadnumericsorts.moc"
