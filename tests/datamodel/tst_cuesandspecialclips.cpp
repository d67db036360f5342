/*
 * Checks cue and special clip records and the lists that hold them: look-up, removal, and the maps
 * they write for JSON. Each test builds its own records and list, so nothing carries over from one
 * test to the next. Qt Test runs a slot with the suffix _data first, then calls the slot of the
 * same name once for each row added there. The lists accept entries with equal keys, and the tests
 * pin that look-up and removal act on the earliest one.
 */
#include "CCueInfo.h"
#include "CCueInformation.h"
#include "CSpecialClipInfo.h"
#include "CSpecialClipInformation.h"
#include "PendrelTestMain.h"

#include <limits>

namespace {

// The group title serves as a marker that tells cues with equal titles apart.
CCueInfo cueInfo(const QString &title, const QString &group)
{
    CCueInfo cue;
    cue.setTitle(title);
    cue.setGroupTitle(group);
    return cue;
}

// Reads the markers in list order, so one comparison shows both which cues are left and how they
// are ordered.
QStringList groups(CCueInformation &list)
{
    QStringList result;
    for (const CCueInfo &cue : *list.getCueList())
        result << cue.getGroupTitle();
    return result;
}

} // namespace

class TestCuesAndSpecialClips : public QObject
{
    Q_OBJECT
private slots:
    // A cue definition is identified by its title, compared exactly.
    void cueLookUpByTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("group");
        QTest::newRow("first of two with that title") << "Lights" << true << "first";
        // On a miss the expected group is "kept", the value the output cue had before the call.
        QTest::newRow("other case") << "lights" << false << "kept";
        QTest::newRow("no such title") << "Curtain" << false << "kept";
    }
    void cueLookUpByTitle()
    {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls.
        QFETCH(QString, title);
        QFETCH(bool, found);
        QFETCH(QString, group);

        CCueInformation list;
        list.addCueInfo(cueInfo("Lights", "first"));
        list.addCueInfo(cueInfo("Lights", "second"));
        // Filled beforehand so that a failed look-up that cleared or overwrote the output would
        // show up.
        CCueInfo out = cueInfo("out", "kept");
        QCOMPARE(list.getCueById(title, out), found);
        QCOMPARE(out.getGroupTitle(), group);
    }

    void removeCueRemovesOnlyTheFirstWithThatTitle()
    {
        CCueInformation list;
        list.addCueInfo(cueInfo("Lights", "first"));
        list.addCueInfo(cueInfo("Sound", "other"));
        list.addCueInfo(cueInfo("Lights", "second"));
        // The group "any" belongs to no listed cue, so the match rests on the title alone. From
        // first, other, second the call leaves other, second.
        list.removeCueInfo(cueInfo("Lights", "any"));
        QCOMPARE(groups(list), (QStringList{"other", "second"}));
        // Differs in case from the remaining "Lights", so nothing may be removed.
        list.removeCueInfo(cueInfo("lights", "any"));
        QCOMPARE(groups(list), (QStringList{"other", "second"}));
    }

    void defaultCueWritesNineKeys()
    {
        CCueInfo cue;
        QCOMPARE(cue.getOffsetInMilliseconds(), 0u);
        // The whole map is compared, so an added key fails the test just as a missing key or a
        // changed default does.
        const QMap<QString, QVariant> expected{
            {"title", QString()},
            {"iconTag", QString()},
            {"groupTitle", QString()},
            {"isAvailableToShowPlaylist", false},
            {"isAvailableToUser", false},
            {"expectedShowDurationInMilliseconds", qint64(0)},
            {"showTitle", QString()},
            {"rewindOffsetInMilliseconds", qint64(0)},
            {"error", 0u},
        };
        QCOMPARE(cue.toJsonVariantMap(), expected);
    }

    void cueListWritesItsCuesInOrder()
    {
        CCueInformation list;
        // An empty list still writes its key, with an empty array as the value.
        QCOMPARE(list.toJsonVariantMap(), (QMap<QString, QVariant>{{"cuelist", QList<QVariant>{}}}));
        // Added as b before a, so a list that sorted by title would fail.
        list.addCueInfo(cueInfo("b", "g"));
        list.addCueInfo(cueInfo("a", "g"));
        const QList<QVariant> written = list.toJsonVariantMap().value("cuelist").toList();
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(0).toMap().value("title").toString(), QString("b"));
        QCOMPARE(written.at(1).toMap().value("title").toString(), QString("a"));
    }

    void specialClipTypeString_data()
    {
        QTest::addColumn<ClipType>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << ClipType::NoClipType << "None";
        QTest::newRow("black") << ClipType::BlackClip << "Black";
        // CplClip and InputClip give the same text as NoClipType, so the type cannot be recovered
        // from the text.
        QTest::newRow("cpl") << ClipType::CplClip << "None";
        QTest::newRow("placeholder") << ClipType::PlaceholderClip << "Placeholder";
        QTest::newRow("input") << ClipType::InputClip << "None";
    }
    void specialClipTypeString()
    {
        QFETCH(ClipType, type);
        QFETCH(QString, text);
        CSpecialClipInfo clip;
        clip.setClipType(type);
        QCOMPARE(clip.getClipTypeString(), text);
    }

    void specialClipWritesItsDurationUnsigned()
    {
        CSpecialClipInfo clip;
        clip.setId("Black 10s");
        clip.setTitle("Black 10s");
        // 4294967295 does not fit a signed 32-bit integer; passed through one it would typically
        // come out as -1.
        clip.setDurationInMilliseconds(std::numeric_limits<quint32>::max());
        const QVariant duration = clip.toJsonVariantMap().value("durationInMilliseconds");
        QCOMPARE(duration.toLongLong(), qint64(std::numeric_limits<quint32>::max()));
        // The clip type is not written, so a reader of the map cannot learn it from there.
        QVERIFY(!clip.toJsonVariantMap().contains("clipType"));
    }

    void specialClipLookUpAndRemovalById()
    {
        CSpecialClipInformation list;
        CSpecialClipInfo black;
        black.setId("Black");
        black.setContentKind("first");
        list.addSpecialClip(black);
        // The same object is changed and added again. The look-up below still finds "first", so
        // the list must hold its own copies.
        black.setContentKind("second");
        list.addSpecialClip(black);

        CSpecialClipInfo out;
        QVERIFY(list.getSpecialClipById("Black", out));
        QCOMPARE(out.getContentKind(), QString("first"));
        QVERIFY(!list.getSpecialClipById("black", out));

        // The object passed now carries the content kind "second", yet the first entry goes: the
        // id decides, not the other fields.
        list.removeSpecialClip(black);
        QCOMPARE(list.getSpecialClipList()->size(), 1);
        QCOMPARE(list.getSpecialClipList()->first().getContentKind(), QString("second"));
        QCOMPARE(list.toJsonVariantMap().value("specialCliplist").toList().size(), 1);
    }
};

PENDREL_TEST_MAIN(TestCuesAndSpecialClips)
#include "tst_cuesandspecialclips.moc"
