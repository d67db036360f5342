/*
 * Checks how an input clip and the two records of a live stream detection turn their fields into
 * variant maps, and how a clip and a detection source are read back. The tests fill a record
 * through its setters, then inspect the written map or load it into a fresh object and compare
 * both maps. The duration text and the clip list's lookup by title are tested directly. Objects
 * are local to a test, so the tests do not depend on their order.
 */
#include "CInputClip.h"
#include "CInputClipInformation.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "PendrelTestMain.h"

class TestInputClips : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with durationAsText() by the _data suffix and runs that slot once per
    // row.
    void durationAsText_data()
    {
        QTest::addColumn<quint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << "0:0:0";
        // 3723000 ms is 3600000 + 120000 + 3000, giving 1:2:3; the parts are not padded with
        // zeros.
        QTest::newRow("1 h 2 min 3 s") << quint64(3723000) << "1:2:3";
        // Part of a second is cut off, not rounded up to 0:1:0.
        QTest::newRow("a millisecond short of a minute") << quint64(59999) << "0:0:59";
        QTest::newRow("hours are not wrapped") << quint64(25 * 3600000) << "25:0:0";
        QTest::newRow("only the low 32 bits count") << (quint64(1) << 32) << "0:0:0";
    }
    void durationAsText()
    {
        QFETCH(quint64, milliseconds);
        QFETCH(QString, text);
        CInputClip clip;
        clip.setDurationInMilliseconds(milliseconds);
        QCOMPARE(clip.getDurationInTimeFormat(), text);
    }

    void defaultClipWritesZerosAndEmptyTexts()
    {
        CInputClip clip;
        const QMap<QString, QVariant> map = clip.toJsonVariantMap();
        QCOMPARE(map.size(), 13);
        QCOMPARE(map.value("duration"), QVariant(qulonglong(0)));
        QCOMPARE(map.value("sourcePort"), QVariant(0));
        QCOMPARE(map.value("audioDelayInMilliseconds"), QVariant(0));
        QCOMPARE(map.value("error"), QVariant(0u));
        int emptyTexts = 0;
        for (const QVariant &value : map) {
            // The type check keeps the four numeric entries out, so the 13 entries split into 4
            // numbers and 9 texts. A text that defaults to something other than empty breaks the
            // count.
            if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
                ++emptyTexts;
        }
        QCOMPARE(emptyTexts, 9);
    }

    void clipReadsBackWhatItWrites()
    {
        CInputClip clip;
        clip.setTitle("Live");
        // One bit above the 32-bit range plus 5, so that reading back leaves the remainder 5.
        clip.setDurationInMilliseconds((quint64(1) << 32) + 5);
        clip.setContentKind("input");
        clip.setProjectorMacro("Macro 1");
        clip.setInputType("LIVE_IP_STREAMING");
        clip.setSourceIpAddress("239.1.1.1");
        clip.setSourcePort(5004);
        clip.setNetworkInterface("LAN 2");
        clip.setVideoPID("256");
        clip.setAudioPID("257");
        clip.setTextPID("258");
        clip.setAudioDelayInMilliseconds(-40);
        clip.setError(12);

        CInputClip read;
        read.fromJsonVariantMap(clip.toJsonVariantMap());
        // The duration is read back as a 32-bit number.
        QCOMPARE(read.getDurationInMilliseconds(), 5ull);
        // Levels the one field that does not survive reading, so that the comparison of the whole
        // maps can cover all the others.
        read.setDurationInMilliseconds(clip.getDurationInMilliseconds());
        QCOMPARE(read.toJsonVariantMap(), clip.toJsonVariantMap());
    }

    void clipLookUpByTitle()
    {
        CInputClipInformation list;
        CInputClip clip;
        clip.setTitle("Live");
        clip.setProjectorMacro("first");
        list.addInputClip(clip);
        // The same variable is changed and added again, so this works only if the list took a copy
        // on the first add.
        clip.setProjectorMacro("second");
        list.addInputClip(clip);

        CInputClip out;
        QVERIFY(list.getInputClipByTitle("Live", out));
        QCOMPARE(out.getProjectorMacro(), QString("first"));
        out.setProjectorMacro("kept");
        // Titles match by exact case, and a failed lookup must leave the caller's clip as it was.
        QVERIFY(!list.getInputClipByTitle("live", out));
        QCOMPARE(out.getProjectorMacro(), QString("kept"));
        QCOMPARE(list.toJsonVariantMap().value("inputCliplist").toList().size(), 2);
    }

    void detectionSourceReadsBackWhatItWrites()
    {
        CLiveIpStreamingDetectionSource source;
        source.setNetworkInterface("LAN 1");
        source.setSourceIpAddress("239.1.1.1");
        source.setSourcePort(5004);
        const QMap<QString, QVariant> map = source.toJsonVariantMap();
        QCOMPARE(map.value("sourcePort"), QVariant(qint64(5004)));

        CLiveIpStreamingDetectionSource read;
        read.fromJsonVariantMap(map);
        QCOMPARE(read.toJsonVariantMap(), map);
    }

    void detectionStatusWritesItsPidLists_data()
    {
        QTest::addColumn<QStringList>("audio");
        QTest::newRow("none found") << QStringList{};
        QTest::newRow("in the server's order") << QStringList{"302", "301"};
    }
    void detectionStatusWritesItsPidLists()
    {
        QFETCH(QStringList, audio);
        CLiveIpStreamingDetectionStatus status;
        status.setAudioPIDList(audio);
        status.setSourceIPAddress("239.1.1.1");
        const QMap<QString, QVariant> map = status.toJsonVariantMap();

        // The map holds a list of variants, not a QStringList, so the expected value is built in
        // that form. With no PIDs it is an empty list, not a missing value.
        QList<QVariant> expectedAudio;
        for (const QString &pid : audio)
            expectedAudio << pid;
        QCOMPARE(map.value("audioPIDList"), QVariant(expectedAudio));
        QCOMPARE(map.value("videoPIDList"), QVariant(QList<QVariant>{}));
        QCOMPARE(map.value("textPIDList"), QVariant(QList<QVariant>{}));
        QCOMPARE(map.value("sourceIpAddress").toString(), QString("239.1.1.1"));
        QCOMPARE(map.size(), 8);
    }
};

PENDREL_TEST_MAIN(TestInputClips)
#include "tst_inputclips.moc"
