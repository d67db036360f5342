/*
 * Checks the verdict on a key's validity, its certificate kind, its variant map and the list that
 * holds keys. A verdict combines the server error, the key's window and its CKDM counters with a
 * time that is shifted by the projector's time zone offset. That offset is static state in
 * CDateTime, so it outlives a single test and is reset after each one. Keys in a list get their
 * time from the list, which has to be set before the map is written.
 */
#include "CDateTime.h"
#include "CKdmInfo.h"
#include "CKdmInformation.h"
#include "KeyWindows.h"
#include "PendrelTestMain.h"

#include <limits>

using namespace PendrelTest;

namespace {

// The largest signed 32-bit number. The rows use it as the free play frame of a key that has no
// free play, so that used-up playbacks do count.
constexpr quint32 NoFreePlay = 2147483647;

// Both bounds are given in seconds relative to BaseTime, so a negative start means the window is
// already open at BaseTime. key(-OneDay, 7 * OneDay) opened a day ago and has a week left.
CKdmInfo key(qint64 from, qint64 to)
{
    CKdmInfo kdm;
    kdm.setNotValidBefore(BaseTime + from);
    kdm.setNotValidAfter(BaseTime + to);
    return kdm;
}

QStringList titles(CKdmInformation &list)
{
    QStringList result;
    for (const CKdmInfo &kdm : *list.getKdmList())
        result << kdm.getTitle();
    return result;
}

} // namespace

class TestKdmInfo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row. Without it an offset set by
    // validity() or extremeTimesDoNotOverflow() would shift the verdicts of the tests that follow.
    void cleanup() { CDateTime::setProjectorTimeZoneOffsetInSeconds(0); }

    // The key's own window at BaseTime (shifted by the offset); a server error
    // decides before the window and the CKDM counters.
    void validity_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<quint32>("error");
        QTest::addColumn<quint32>("maximum");
        QTest::addColumn<quint32>("remaining");
        QTest::addColumn<quint32>("freePlayFrame");
        QTest::addColumn<int>("validity");

        // In the last column 1 is valid, 2 is valid with less than a day left, 7 is not started
        // yet, 0 is ended or used up and 6 is a server error. A maximum count of 0, as here, means
        // the counters play no part.
        QTest::newRow("week left") << qint64(0) << -OneDay << 7 * OneDay << 0u << 0u << 0u << 0u << 1;
        QTest::newRow("at start, short window") << qint64(0) << qint64(0) << qint64(100) << 0u << 0u << 0u << 0u << 2;
        // Both ends of the window belong to it: at the very end the key still counts as valid, and
        // one second later it is 0.
        QTest::newRow("at end") << qint64(0) << -OneDay << qint64(0) << 0u << 0u << 0u << 0u << 2;
        // The limit for the short-window verdict is exclusive. Exactly OneDay left still gives 1,
        // while OneDay - 1 gives 2.
        QTest::newRow("ends exactly a day on") << qint64(0) << -OneDay << OneDay << 0u << 0u << 0u << 0u << 1;
        QTest::newRow("ends a day less 1 s on") << qint64(0) << -OneDay << OneDay - 1 << 0u << 0u << 0u << 0u << 2;
        QTest::newRow("starts in 1 s") << qint64(0) << qint64(1) << OneDay << 0u << 0u << 0u << 0u << 7;
        QTest::newRow("ended 1 s ago") << qint64(0) << -OneDay << qint64(-1) << 0u << 0u << 0u << 0u << 0;
        QTest::newRow("error beats valid window") << qint64(0) << -OneDay << 7 * OneDay << 3u << 0u << 0u << 0u << 6;
        QTest::newRow("error beats used-up CKDM")
            << qint64(0) << -OneDay << 7 * OneDay << 1u << 2u << 0u << NoFreePlay << 6;
        QTest::newRow("error beats past window") << qint64(0) << -OneDay << qint64(-1) << 1u << 0u << 0u << 0u << 6;
        // The maximum is 2 and none remain, so the key is spent although its window has a week to
        // run.
        QTest::newRow("CKDM used up") << qint64(0) << -OneDay << 7 * OneDay << 0u << 2u << 0u << NoFreePlay << 0;
        QTest::newRow("CKDM used up, near expiry") << qint64(0) << -OneDay << qint64(10) << 0u << 2u << 0u
                                                   << NoFreePlay << 0;
        QTest::newRow("CKDM one left") << qint64(0) << -OneDay << 7 * OneDay << 0u << 2u << 1u << NoFreePlay << 1;
        // Same counters as the used-up key, but a free play frame of 1000 keeps it valid.
        QTest::newRow("CKDM free play from 1000") << qint64(0) << -OneDay << 7 * OneDay << 0u << 2u << 0u << 1000u
                                                  << 1;
        // The start of the window decides before the counters: a spent key that has not started is
        // still reported as 7, not 0.
        QTest::newRow("CKDM used up, future stays") << qint64(0) << qint64(10) << OneDay << 0u << 2u << 0u
                                                    << NoFreePlay << 7;
        // The offset is added to the time, not to the window. BaseTime + 3600 lies past the end at
        // BaseTime + 1800, so the key has ended, though it would be valid without the offset.
        QTest::newRow("east: already ended") << qint64(3600) << -OneDay << qint64(1800) << 0u << 0u << 0u << 0u << 0;
        // BaseTime - 3600 lies before the start at BaseTime - 1800, so the key has not started
        // yet.
        QTest::newRow("west: not yet started") << qint64(-3600) << qint64(-1800) << OneDay << 0u << 0u << 0u << 0u
                                               << 7;
    }
    void validity()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(quint32, error);
        QFETCH(quint32, maximum);
        QFETCH(quint32, remaining);
        QFETCH(quint32, freePlayFrame);

        CDateTime::setProjectorTimeZoneOffsetInSeconds(offset);
        CKdmInfo kdm = key(from, to);
        kdm.setError(error);
        kdm.setCKdmMaximumPlaybackCount(maximum);
        kdm.setCKdmRemainingPlaybackCount(remaining);
        kdm.setCKdmFreePlayStartingFrameIndex(freePlayFrame);
        // QTEST compares with the row's "validity" column. The cast to int is needed because the
        // column holds plain numbers.
        QTEST(int(kdm.isKdmValid(BaseTime)), "validity");
    }

    // A plain sum of time and offset would overflow a signed 64-bit number in both directions. The
    // window spans the whole range, so the verdict has to stay Valid at either end.
    void extremeTimesDoNotOverflow()
    {
        CKdmInfo kdm;
        kdm.setNotValidBefore(std::numeric_limits<qint64>::min());
        kdm.setNotValidAfter(std::numeric_limits<qint64>::max());
        CDateTime::setProjectorTimeZoneOffsetInSeconds(std::numeric_limits<qint64>::max());
        QCOMPARE(kdm.isKdmValid(std::numeric_limits<qint64>::max()), ItemValidity::Valid);
        CDateTime::setProjectorTimeZoneOffsetInSeconds(std::numeric_limits<qint64>::min());
        QCOMPARE(kdm.isKdmValid(std::numeric_limits<qint64>::min()), ItemValidity::Valid);
    }

    void certificateKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("certKind");
        // Only the exact lower-case text selects kind 2. Other text, the empty one included, falls
        // back to 1.
        QTest::newRow("renderer") << "immersive_sound_renderer" << 2;
        QTest::newRow("capital letter") << "Immersive_sound_renderer" << 1;
        QTest::newRow("upper case") << "IMMERSIVE_SOUND_RENDERER" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("media server") << "zolt_id" << 1;
    }
    void certificateKind()
    {
        QFETCH(QString, kind);
        CKdmInfo kdm;
        kdm.setMatchingCertificateKind(kind);
        QTEST(int(kdm.getKdmCertKind()), "certKind");
        // The text itself is kept as the server sent it.
        QCOMPARE(kdm.getMatchingCertificateKind(), kind);
        QTEST(kdm.toJsonVariantMap().value("keyCertKind").toInt(), "certKind");
    }

    void defaultKey()
    {
        CKdmInfo kdm;
        QCOMPARE(kdm.getKdmCertKind(), KDMCertType::MediaServer);
        QVERIFY(!kdm.isContentMissing());
        // Whether content is missing follows from the state, and a fresh key does not count as
        // missing.
        kdm.setState(ContentState::ContentStateDeleted);
        QVERIFY(kdm.isContentMissing());
    }

    void variantMap()
    {
        CKdmInfo kdm = key(-OneDay, 7 * OneDay);
        kdm.setIssueDate(-7);
        kdm.setNameSpace("ns");
        const QMap<QString, QVariant> map = kdm.toJsonVariantMap();
        // QMap returns its keys sorted by character code, so this list must be kept in that order:
        // "cKdm..." comes before "cplId" because capitals sort before small letters. A key added
        // to the map has to be added here too.
        const QStringList expected{"annotationText",
                                   "cKdmFreePlayStartingFrameIndex",
                                   "cKdmFreePlayStartingPositionInMilliseconds",
                                   "cKdmMaximumPlaybackCount",
                                   "cKdmRemainingPlaybackCount",
                                   "cplId",
                                   "error",
                                   "externalStorageUrl",
                                   "id",
                                   "ingestDate",
                                   "ingestRemainingSizeInBytes",
                                   "issueDate",
                                   "keyCertKind",
                                   "matchingCertificateKind",
                                   "namespace",
                                   "notValidAfter",
                                   "notValidBefore",
                                   "state",
                                   "title",
                                   "totalSizeInBytes",
                                   "validity"};
        QCOMPARE(map.keys(), expected);
        // A negative date has to come through with its sign, so it must not pass through an
        // unsigned type.
        QCOMPARE(map.value("issueDate").toLongLong(), -7);
        QCOMPARE(map.value("namespace").toString(), QString("ns"));
        QCOMPARE(map.value("notValidAfter").toLongLong(), BaseTime + 7 * OneDay);
        // Without a local time handed down, the verdict is taken at time 0.
        QCOMPARE(map.value("validity").toInt(), int(ItemValidity::ValidInFuture));
    }

    void listLocalTimeReachesEveryKey()
    {
        CKdmInformation list;
        const CKdmInfo first = key(-OneDay, 7 * OneDay);
        list.addKdm(&first);
        // Adding the same key twice gives two entries; the list does not filter duplicates.
        list.addKdm(&first);
        // Set after the keys are added and before the map is written. An entry that missed the
        // time would be judged at time 0 and come out as not started yet.
        list.setLocalTime(BaseTime);
        const QVariantList maps = list.toJsonVariantMap().value("kdmlist").toList();
        QCOMPARE(maps.size(), 2);
        for (const QVariant &map : maps)
            QCOMPARE(map.toMap().value("validity").toInt(), int(ItemValidity::Valid));
    }

    void listLookups()
    {
        CKdmInformation list;
        CKdmInfo a1;
        a1.setId("urn:a");
        a1.setTitle("first");
        // A copy, so both keys share the id "urn:a" and differ only in title.
        CKdmInfo a2 = a1;
        a2.setTitle("second");
        list.addKdm(&a1);
        list.addKdm(&a2);
        // A null pointer is ignored. An added blank key would show up in the titles checked below.
        list.addKdm(nullptr);

        CKdmInfo found;
        found.setTitle("untouched");
        QVERIFY(!list.getKdm("Urn:a", found));
        QCOMPARE(found.getTitle(), QString("untouched"));
        QVERIFY(list.getKdm("urn:a", found));
        QCOMPARE(found.getTitle(), QString("first"));
        // Removal goes by id and takes the first match, not the object passed in. Handing over a2
        // therefore drops "first" and leaves "second".
        list.removeKdm(&a2);
        QCOMPARE(titles(list), QStringList({"second"}));
        list.removeKdm("urn:a");
        QVERIFY(list.getKdmList()->isEmpty());
    }
};

PENDREL_TEST_MAIN(TestKdmInfo)
#include "tst_kdminfo.moc"
