// The drag payload: its kinds, and that it frees exactly what it carries.
#include "CClipItem.h"
#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CCueItem.h"
#include "CCustomMimeData.h"
#include "CInputClip.h"
#include "CShowInfo.h"
#include "CSpecialClipInfo.h"
#include "PendrelTestMain.h"

#include <QStandardItemModel>

namespace {
// A record that counts its own ends.
int endedRecords = 0;

// The payload deletes the record through a pointer to its base. The override compiles only while
// the base destructor is virtual, so such a delete still reaches this count.
class CountedCplInfo : public CCplInfo
{
public:
    ~CountedCplInfo() override { ++endedRecords; }
};

class CountedShowInfo : public CShowInfo
{
public:
    ~CountedShowInfo() override { ++endedRecords; }
};
} // namespace

class TestCustomMimeData : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so the counts a test compares start from 0.
    void init() { endedRecords = 0; }

    void aDayHeaderCarriesNothing()
    {
        CCustomMimeData payload;
        payload.setMimeType("CDayHeader");
        // The kind is the single format listed, and the bytes behind it are empty: it serves as a
        // label, while the records travel as pointers.
        QVERIFY(payload.hasFormat("CDayHeader"));
        QCOMPARE(payload.formats(), QStringList{"CDayHeader"});
        QVERIFY(payload.data("CDayHeader").isEmpty());
        QVERIFY(!payload.getShowInfo());
        QVERIFY(!payload.getCplInfo());
        QVERIFY(!payload.getCueInfo());
        QVERIFY(!payload.getSpecialClipInfo());
        QVERIFY(!payload.getInputClipInfo());
        QVERIFY(!payload.getCueItem());
        QVERIFY(!payload.getClipItem());
        QVERIFY(!payload.getClipModelIndex().isValid());
        QVERIFY(!payload.getCueModelIndex().isValid());
        QVERIFY(!payload.isChecked());
    }

    // Seven different records go into one payload before the first is read back, so a setter that
    // wrote over another's pointer would show. The test deletes none of them itself.
    void eachKindCarriesItsRecord()
    {
        CCustomMimeData payload;
        auto *show = new CShowInfo;
        auto *cpl = new CCplInfo;
        auto *cue = new CCueInfo;
        auto *special = new CSpecialClipInfo;
        auto *input = new CInputClip;
        auto *cueItem = new CCueItem;
        auto *clipItem = new CClipItem;
        payload.setShowInfo(show);
        payload.setCplInfo(cpl);
        payload.setCueInfo(cue);
        payload.setSpecialClipInfo(special);
        payload.setInputClipInfo(input);
        payload.setCueItem(cueItem);
        payload.setClipItem(clipItem);
        QCOMPARE(payload.getShowInfo(), show);
        QCOMPARE(payload.getCplInfo(), cpl);
        QCOMPARE(payload.getCueInfo(), cue);
        QCOMPARE(payload.getSpecialClipInfo(), special);
        QCOMPARE(payload.getInputClipInfo(), input);
        QCOMPARE(payload.getCueItem(), cueItem);
        QCOMPARE(payload.getClipItem(), clipItem);
    }

    // A dragged cue row: the clip index is its parent row.
    void playlistIndexesAndTick()
    {
        // Declared before the payload, so it is destroyed after it and the indexes handed over
        // refer to a living model throughout.
        QStandardItemModel model;
        auto *clip = new QStandardItem("clip");
        clip->appendRow(new QStandardItem("cue"));
        model.appendRow(clip);
        CCustomMimeData payload;
        payload.setMimeType("CCueItem");
        // Row 0 under the top-level row 0, so its parent equals model.index(0, 0), which the clip
        // index is compared with below.
        const QModelIndex cueIndex = model.index(0, 0, model.index(0, 0));
        payload.setClipModelIndex(cueIndex.parent());
        payload.setCueModelIndex(cueIndex);
        payload.setIsChecked(true);
        QCOMPARE(payload.getClipModelIndex(), model.index(0, 0));
        QCOMPARE(payload.getCueModelIndex(), cueIndex);
        QVERIFY(payload.isChecked());
        QVERIFY(payload.hasFormat("CCueItem"));
        QVERIFY(!payload.hasFormat("CClipItem"));
    }

    void recordsEndExactlyOnce()
    {
        {
            // The inner block ends the payload before the last comparison, so what its destructor
            // frees is counted too.
            CCustomMimeData payload;
            payload.setCplInfo(new CountedCplInfo);
            payload.setCplInfo(new CountedCplInfo); // frees the first
            QCOMPARE(endedRecords, 1);
            payload.setShowInfo(new CountedShowInfo);
            // Setting null frees the record held and leaves none: one composition and one show
            // have ended, 2 in all.
            payload.setShowInfo(nullptr);
            QCOMPARE(endedRecords, 2);
            payload.setShowInfo(new CountedShowInfo);
        }
        // The payload still held the second composition and the second show: 2 + 2 = 4. A leak
        // would leave the count lower.
        QCOMPARE(endedRecords, 4);
    }
};

PENDREL_TEST_MAIN(TestCustomMimeData)
#include "tst_custommimedata.moc"
