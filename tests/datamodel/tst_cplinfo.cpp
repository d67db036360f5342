/*
 * Checks CCplInfo, the record of one composition, and CCplInformation, the list that holds such
 * records and passes its local time on to them. Most tests fill a record through its setters and
 * compare what is derived from them: resolution, frame rate, texts, validity and the variant map.
 * The key windows come from shared helpers that count in seconds from BaseTime, the moment used as
 * the current time. The projector offset is static state of CDateTime that outlives a record, so
 * cleanup sets it back to 0 after each test.
 */
#include "CCplInfo.h"
#include "CCplInformation.h"
#include "CDateTime.h"
#include "KeyWindows.h"
#include "PendrelTestMain.h"

#include <limits>

using namespace PendrelTest;

namespace {

// A composition as a table column.
struct Cpl
{
    CCplInfo record;
};

// Leaves the encryption flag at its default, which the validity rows treat as not encrypted.
Cpl plain(IntegrityState integrity = IntegrityState::IntegrityStateValid)
{
    Cpl cpl;
    cpl.record.setIntegrityState(integrity);
    return cpl;
}

Cpl encrypted(const QList<TimeWindow> &windows, IntegrityState integrity = IntegrityState::IntegrityStateValid)
{
    Cpl cpl = plain(integrity);
    cpl.record.setEncrypted(true);
    cpl.record.addTimeWindowList(windows);
    return cpl;
}

// Takes the composition by value, so a shared base such as the valid one in validity_data stays
// unchanged when rows derive variants from it.
Cpl withCKdm(Cpl cpl, quint32 maximum, quint32 remaining, quint32 freePlayFrame)
{
    cpl.record.setCKdmMaximumPlaybackCount(maximum);
    cpl.record.setCKdmRemainingPlaybackCount(remaining);
    cpl.record.setCKdmFreePlayStartingFrameIndex(freePlayFrame);
    return cpl;
}

// Renderer windows go into the same list as those of the picture key; the kind stored in each
// window tells them apart later.
Cpl withImmersive(Cpl cpl, IntegrityState integrity, bool trackEncrypted,
                  const QList<TimeWindow> &rendererWindows = {})
{
    cpl.record.setHasImmersiveSoundTrack(true);
    cpl.record.setImmersiveSoundIntegrity(integrity);
    cpl.record.setIsImmersiveSoundTrackEncrypted(trackEncrypted);
    cpl.record.addTimeWindowList(rendererWindows);
    return cpl;
}

// As the free play frame this value means that no free play applies: with no playbacks left the
// key is then used up, whereas a frame of 1000 keeps it valid.
constexpr quint32 NoFreePlay = 2147483647;
const IntegrityState Fine = IntegrityState::IntegrityStateValid;
const IntegrityState Corrupted = IntegrityState::IntegrityStateCorrupted;
const IntegrityState Incomplete = IntegrityState::IntegrityStateIncomplete;

CCplInfo withId(const QString &id, const QString &title)
{
    CCplInfo cpl;
    cpl.setId(id);
    cpl.setTitle(title);
    return cpl;
}

QStringList titles(CCplInformation &list)
{
    QStringList result;
    for (const CCplInfo &cpl : *list.getCplList())
        result << cpl.getTitle();
    return result;
}

} // namespace

// Makes the struct known to Qt's meta-type system, which a QTest column needs. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Cpl)

class TestCplInfo : public QObject
{
    Q_OBJECT
private slots:
    // Runs even after a failed test, so an offset set there cannot shift the current time of the
    // tests that follow.
    void cleanup() { CDateTime::setProjectorTimeZoneOffsetInSeconds(0); }

    void resolution_data()
    {
        QTest::addColumn<quint32>("width");
        QTest::addColumn<quint32>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<bool>("twoK");
        QTest::addColumn<bool>("fourK");

        // The width alone decides. The text names the exact widths 1920, 2048 and 4096 and spells
        // out others, while the flags work by range: 1921 is spelled out and still counts as 2K.
        // 3996 belongs to no class, and width 0 gives an empty text even with a height.
        QTest::newRow("1920") << 1920u << 1080u << "HD" << true << false << false;
        QTest::newRow("1921") << 1921u << 1080u << "1921X1080" << false << true << false;
        QTest::newRow("1998") << 1998u << 1080u << "1998X1080" << false << true << false;
        QTest::newRow("2048") << 2048u << 858u << "2K" << false << true << false;
        QTest::newRow("3996") << 3996u << 2160u << "3996X2160" << false << false << false;
        QTest::newRow("4096") << 4096u << 1716u << "4K" << false << false << true;
        QTest::newRow("0") << 0u << 1080u << "" << false << false << false;
    }
    void resolution()
    {
        QFETCH(quint32, width);
        QFETCH(quint32, height);
        CCplInfo cpl;
        cpl.setMainPictureActiveWidth(width);
        cpl.setMainPictureActiveHeight(height);
        QTEST(cpl.getResolution(), "text");
        QTEST(cpl.isHD(), "hd");
        QTEST(cpl.is2K(), "twoK");
        QTEST(cpl.is4K(), "fourK");
    }

    void frameRate_data()
    {
        QTest::addColumn<quint32>("numerator");
        QTest::addColumn<quint32>("denominator");
        QTest::addColumn<bool>("hfr");
        QTest::addColumn<double>("rate");

        // High frame rate begins at 48 frames per second, with 47 just below. The quotient is what
        // counts: 60000/1001 is about 59.94 and qualifies, while 24000/1001 is about 23.98 and
        // does not.
        QTest::newRow("48/1") << 48u << 1u << true << 48.0;
        QTest::newRow("47/1") << 47u << 1u << false << 47.0;
        QTest::newRow("60000/1001") << 60000u << 1001u << true << 60000.0 / 1001.0;
        QTest::newRow("24000/1001") << 24000u << 1001u << false << 24000.0 / 1001.0;
        QTest::newRow("30/1") << 30u << 1u << false << 30.0;
        QTest::newRow("denominator 0 reads as 1") << 48u << 0u << true << 48.0;
        QTest::newRow("0/0") << 0u << 0u << false << 0.0;
    }
    void frameRate()
    {
        QFETCH(quint32, numerator);
        QFETCH(quint32, denominator);
        CCplInfo cpl;
        cpl.setMainPictureEditRateNumerator(numerator);
        cpl.setMainPictureEditRateDenominator(denominator);
        QTEST(cpl.isHFR(), "hfr");
        QTEST(cpl.getFrameRate(), "rate");
        // The setter never leaves a denominator of 0 behind, so dividing by it stays defined for
        // every row.
        QVERIFY(cpl.getMainPictureEditRateDenominator() != 0);
    }

    void defaultEditRateHasDenominatorOne()
    {
        CCplInfo cpl;
        QCOMPARE(cpl.getMainPictureEditRateDenominator(), 1u);
        QCOMPARE(cpl.getFrameRate(), 0.0);
        cpl.setMainPictureEditRateDenominator(0);
        QCOMPARE(cpl.getMainPictureEditRateDenominator(), 1u);
    }

    void encoding_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dimension");
        // Only value 4 is stereoscopic and gives 3D. A number outside the enum gives "Unknown",
        // spelled differently from the "UNKNOWN" of value 1.
        QTest::newRow("none") << 0 << "NONE" << "2D";
        QTest::newRow("unknown") << 1 << "UNKNOWN" << "2D";
        QTest::newRow("mpeg2") << 2 << "MPEG2" << "2D";
        QTest::newRow("jpeg2000") << 3 << "JPEG2000" << "2D";
        QTest::newRow("stereoscopic") << 4 << "JPEG2000_STEREOSCOPIC" << "3D";
        QTest::newRow("out of range") << 7 << "Unknown" << "2D";
    }
    void encoding()
    {
        QFETCH(int, encoding);
        QFETCH(QString, dimension);
        CCplInfo cpl;
        cpl.setPictureEncodingType(PictureEncodingType(encoding));
        QTEST(cpl.getPictureEncodingTypeInString(), "text");
        QCOMPARE(cpl.getCplDimension(), dimension);
        QCOMPARE(cpl.is3D(), dimension == "3D");
    }

    void duration_data()
    {
        QTest::addColumn<quint32>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0u << "0:0:0";
        // 5403000 ms are 5403 seconds: one hour, 30 minutes and 3 seconds. The parts are written
        // without leading zeros.
        QTest::newRow("1:30:3") << 5403000u << "1:30:3";
        QTest::newRow("two hours") << 7200000u << "2:0:0";
        // Fractions of a second are cut off and not rounded, so one millisecond short of an hour
        // stays at 0:59:59.
        QTest::newRow("an hour less 1 ms") << 3599999u << "0:59:59";
        QTest::newRow("past a day") << 90061000u << "25:1:1";
        // Hours do not wrap at 24. 4294967 whole seconds are 1193 hours, 2 minutes and 47 seconds.
        QTest::newRow("largest") << std::numeric_limits<quint32>::max() << "1193:2:47";
    }
    void duration()
    {
        QFETCH(quint32, milliseconds);
        CCplInfo cpl;
        cpl.setDurationInMilliseconds(milliseconds);
        QTEST(cpl.getDurationInTimeFormat(), "text");
    }

    // Integrity, then the picture key, then its CKDM counters, then the
    // immersive sound track; the current time is BaseTime.
    void validity_data()
    {
        QTest::addColumn<Cpl>("cpl");
        QTest::addColumn<bool>("immersiveConfigured");
        // The expected verdicts are the plain numbers of ItemValidity, the form in which the
        // variant map hands them out too. Renumbering the enum breaks these rows.
        QTest::addColumn<int>("validity");

        const Cpl valid = encrypted({validWindow()});
        const Cpl nearExpiry = encrypted({nearExpiryWindow()});
        const Cpl usedUp = withCKdm(valid, 5, 0, NoFreePlay);

        QTest::newRow("incomplete beats not encrypted") << plain(Incomplete) << true << 3;
        QTest::newRow("incomplete beats valid key") << encrypted({validWindow()}, Incomplete) << true << 3;
        QTest::newRow("corrupted beats valid key") << encrypted({validWindow()}, Corrupted) << true << 8;
        // The lambda is called on the spot to add a window to an unencrypted record. The expired
        // key does not matter there, since windows are consulted only for encrypted compositions.
        QTest::newRow("not encrypted, windows ignored") << [] {
            Cpl cpl = plain();
            cpl.record.addTimeWindow(pastWindow());
            return cpl;
        }() << true << 5;
        QTest::newRow("integrity not checked") << plain(IntegrityState::IntegrityStateNotChecked) << true << 5;
        QTest::newRow("valid key") << valid << true << 1;
        QTest::newRow("near expiry") << nearExpiry << true << 2;
        QTest::newRow("future key") << encrypted({futureWindow()}) << true << 7;
        QTest::newRow("past key") << encrypted({pastWindow()}) << true << 0;
        QTest::newRow("no window") << encrypted({}) << true << 4;
        // A window for the renderer does not open the picture, so the result is the same as with
        // no window at all.
        QTest::newRow("renderer windows only") << encrypted({rendererWindow(-OneDay, 7 * OneDay)}) << true << 4;

        // Five playbacks allowed and none left make the key invalid, even though its window is
        // still open.
        QTest::newRow("CKDM used up") << usedUp << true << 0;
        QTest::newRow("CKDM used up, near expiry") << withCKdm(nearExpiry, 5, 0, NoFreePlay) << true << 0;
        QTest::newRow("CKDM free play from frame 1000") << withCKdm(valid, 5, 0, 1000) << true << 1;
        QTest::newRow("CKDM one left") << withCKdm(valid, 5, 1, NoFreePlay) << true << 1;
        // A maximum of 0 means there is no limit, so a remaining count of 0 is not taken as used
        // up.
        QTest::newRow("no CKDM limit") << withCKdm(valid, 0, 0, NoFreePlay) << true << 1;
        // The counters matter only once the window is open. A future key keeps its own verdict, 7.
        QTest::newRow("CKDM used up, future key stays") << withCKdm(encrypted({futureWindow()}), 5, 0, NoFreePlay)
                                                        << true << 7;
        QTest::newRow("CKDM ignored without encryption") << withCKdm(plain(), 5, 0, NoFreePlay) << true << 5;
        QTest::newRow("CKDM used up, immersive not consulted")
            << withImmersive(usedUp, Fine, false) << true << 0;

        // The immersive track is consulted only when the picture is valid or not encrypted. A key
        // near expiry keeps its verdict, 2, whatever the state of the track.
        QTest::newRow("near expiry, broken immersive track")
            << withImmersive(nearExpiry, Corrupted, true) << true << 2;
        // Without immersive sound configured the same corrupted track has no influence; the next
        // row differs only in that setting and gives 14.
        QTest::newRow("valid, immersive not configured") << withImmersive(valid, Corrupted, false) << false << 1;
        QTest::newRow("valid, immersive corrupted") << withImmersive(valid, Corrupted, false) << true << 14;
        QTest::newRow("valid, immersive incomplete") << withImmersive(valid, Incomplete, true) << true << 11;
        QTest::newRow("valid, renderer key valid")
            << withImmersive(valid, Fine, true, {rendererWindow(-OneDay, 7 * OneDay)}) << true << 1;
        // The renderer's window closes 100 seconds after the current time, which gives the
        // renderer its own near-expiry verdict.
        QTest::newRow("valid, renderer key near expiry")
            << withImmersive(valid, Fine, true, {rendererWindow(-OneDay, 100)}) << true << 13;
        QTest::newRow("valid, renderer key missing") << withImmersive(valid, Fine, true) << true << 12;
        QTest::newRow("not encrypted, immersive not encrypted") << withImmersive(plain(), Fine, false) << true << 16;
        QTest::newRow("not encrypted, immersive not configured") << withImmersive(plain(), Fine, false) << false << 5;
    }
    void validity()
    {
        QFETCH(Cpl, cpl);
        QFETCH(bool, immersiveConfigured);
        QTEST(int(cpl.record.isClipValid(BaseTime, immersiveConfigured)), "validity");
    }

    // The record's own verdict and its map use the local time handed down by the list.
    void localTimeFeedsVariantMap()
    {
        Cpl cpl = encrypted({validWindow()});
        CCplInformation list;
        list.addCpl(&cpl.record);
        // Before the list has been given a local time, the record judges from a time ahead of the
        // window, so the key counts as a future one, 7. After setLocalTime the same record gives
        // 1.
        QCOMPARE(list.getCplList()->first().toJsonVariantMap().value("validity").toInt(), 7);
        list.setLocalTime(quint32(BaseTime));
        QCOMPARE(list.getCplList()->first().isValid(), ItemValidity::Valid);
        QCOMPARE(list.getCplList()->first().toJsonVariantMap().value("validity").toInt(), 1);
    }

    void projectorOffsetShiftsCurrentTime()
    {
        // At BaseTime the key has one day and 1800 seconds left and is valid. An offset of 3600
        // seconds moves the current time on, leaving 1800 seconds less than a day, which counts as
        // near expiry.
        const Cpl cpl = encrypted({keyWindow(-OneDay, OneDay + 1800)});
        QCOMPARE(cpl.record.isClipValid(BaseTime, true), ItemValidity::Valid);
        CDateTime::setProjectorTimeZoneOffsetInSeconds(3600);
        QCOMPARE(cpl.record.isClipValid(BaseTime, true), ItemValidity::NearExpiration);
        // Adding this offset to BaseTime exceeds 64 bits. The sum has to stop at the maximum, far
        // past the window; a wrapped, negative time would lie before it and look like a future
        // key.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(std::numeric_limits<qint64>::max());
        QCOMPARE(cpl.record.isClipValid(BaseTime, true), ItemValidity::Invalid);
    }

    // The setters take 64-bit seconds but the getters return 32-bit ones. Values beyond either end
    // stop at the limit, so a date too far ahead does not turn into one long past.
    void datesSaturateInsteadOfWrapping()
    {
        CCplInfo cpl;
        cpl.setIssueDate(qint64(std::numeric_limits<qint32>::max()) + 3600);
        cpl.setIngestDate(qint64(std::numeric_limits<qint32>::min()) - 3600);
        QCOMPARE(cpl.getIssueDate(), std::numeric_limits<qint32>::max());
        QCOMPARE(cpl.getIngestDate(), std::numeric_limits<qint32>::min());
        cpl.setIssueDate(BaseTime);
        QCOMPARE(cpl.getIssueDate(), qint32(BaseTime));
    }

    void endOfCurrentWindow_data()
    {
        QTest::addColumn<qint64>("t");
        QTest::addColumn<qint64>("end");
        // The windows 100 to 200 and 150 to 300 overlap and act as one, from 100 to 300 with both
        // ends included. At 250 the end is therefore 300, and 0 means that no window is open. The
        // renderer's window from 400 to 500 does not count.
        QTest::newRow("inside merged") << qint64(250) << qint64(300);
        QTest::newRow("at merged start") << qint64(100) << qint64(300);
        QTest::newRow("at merged end") << qint64(300) << qint64(300);
        QTest::newRow("after") << qint64(301) << qint64(0);
        QTest::newRow("inside renderer window only") << qint64(450) << qint64(0);
    }
    void endOfCurrentWindow()
    {
        QFETCH(qint64, t);
        CCplInfo cpl;
        // keyWindow adds BaseTime to its arguments, so subtracting it here gives windows at the
        // small absolute times used in the rows.
        cpl.addTimeWindow(keyWindow(100 - BaseTime, 200 - BaseTime));
        cpl.addTimeWindow(keyWindow(150 - BaseTime, 300 - BaseTime));
        cpl.addTimeWindow(rendererWindow(400 - BaseTime, 500 - BaseTime));
        // The projector offset plays no part here.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(100000);
        QTEST(cpl.getNotValidAfterTimeWindowValueForCurrentTime(t), "end");
    }

    void timeWindowsOfOneKind()
    {
        CCplInfo cpl;
        // A renderer window stands between the two server windows, so the result shows that
        // selecting a kind keeps the order of insertion.
        cpl.addTimeWindowList({validWindow(), rendererWindow(1, 2), pastWindow()});
        const QVector<TimeWindow> server = cpl.getTimeWindowsFor(KDMCertType::MediaServer);
        QCOMPARE(server.size(), 2);
        QCOMPARE(server.at(1).notValidAfter, pastWindow().notValidAfter);
        QCOMPARE(cpl.getTimeWindowsFor(KDMCertType::ImmersiveSoundRenderer).size(), 1);
    }

    // Despite their names these setters add to what is already there, so a second call extends the
    // list and an empty one leaves it as it was.
    void closedLanguagesAreAppended()
    {
        CCplInfo cpl;
        cpl.setClosedSubtitleLanguages({"en"});
        cpl.setClosedSubtitleLanguages({"fr", "de"});
        cpl.setClosedCaptionLanguages({"it"});
        cpl.setClosedCaptionLanguages({});
        QCOMPARE(cpl.getClosedSubtitleLanguages(), QStringList({"en", "fr", "de"}));
        QCOMPARE(cpl.getClosedCaptionLanguages(), QStringList({"it"}));
        QCOMPARE(cpl.toJsonVariantMap().value("closedSubtitleLanguages").toStringList(),
                 QStringList({"en", "fr", "de"}));
    }

    void maturityRatingText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // The two parts of a rating are joined without a separator. An index outside the list,
        // negative ones included, gives an empty text.
        QTest::newRow("first") << 0 << "AB12";
        QTest::newRow("second") << 1 << "CDPG-13";
        QTest::newRow("past the end") << 2 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void maturityRatingText()
    {
        QFETCH(int, index);
        CCplInfo cpl;
        cpl.addMaturityRating({"AB", "12"});
        cpl.addMaturityRating({"CD", "PG-13"});
        QTEST(cpl.getMaturityRatingAsString(index), "text");
    }

    void variantMapKeys()
    {
        CCplInfo cpl;
        // QMap returns its keys sorted with capitals before small letters, so the expected list
        // has to keep that order: "cKdm" comes before "check", and "durationInMilliseconds" before
        // "durationInframes". A new key must be inserted at its sorted place.
        const QStringList keys = cpl.toJsonVariantMap().keys();
        const QStringList expected{
            "annotationText", "cKdmFreePlayStartingFrameIndex", "cKdmFreePlayStartingPositionInMilliseconds",
            "cKdmMaximumPlaybackCount", "cKdmRemainingPlaybackCount", "checkRemainingSizeInBytes",
            "closedCaptionLanguages", "closedSubtitleLanguages", "contentKind", "contentState",
            "contentVersionId", "contentVersionLabelText", "creator", "dimension", "durationInMilliseconds",
            "durationInframes", "error", "hasImmersiveSoundTrack", "id", "immersiveSoundInfo",
            "immersiveSoundIntegrity", "immersiveSoundValidity", "ingestDate", "ingestRemainingSizeInBytes",
            "integrity", "isEncrypted", "isImmersiveSoundTrackEncrypted", "issueDate", "issuer",
            "mainCaptionLanguage", "mainPictureActiveHeight", "mainPictureActiveWidth",
            "mainPictureEditRateDenominator", "mainPictureEditRateNumerator", "mainPictureEncoding",
            "mainSoundChannelCount", "mainSoundConfiguration", "mainSoundLanguage",
            "mainSoundSamplingFrequencyInHerz", "mainSubtitleLanguage", "maturityRatings", "nameSpace",
            "remoteStorage", "screenAspectRatio", "timeWindows", "title", "totalSizeInBytes", "validity"};
        QCOMPARE(keys, expected);
    }

    void variantMapValues()
    {
        CCplInfo cpl;
        cpl.setIssueDate(-5);
        cpl.setDurationInFrame(std::numeric_limits<quint32>::max());
        cpl.setPictureEncodingType(PictureEncodingType::PictureEncodingJpeg2000Stereoscopic);
        cpl.addMaturityRating({"AB", "12"});
        cpl.addMaturityRating({"CD", "PG"});
        TimeWindow renderer = rendererWindow(0, 10);
        renderer.cKdmMaximumPlaybackCount = 3;
        // Needs more than 32 bits, so a narrowing anywhere on the way into the map would lose the
        // value.
        renderer.cKdmFreePlayStartingPositionInMilliseconds = quint64(1) << 40;
        cpl.addTimeWindowList({validWindow(), renderer});

        const QMap<QString, QVariant> map = cpl.toJsonVariantMap();
        // The type is checked as well as the value, because the 32-bit date is widened to a signed
        // 64-bit number in the map. The frame count becomes an unsigned one.
        QCOMPARE(map.value("issueDate").metaType(), QMetaType::fromType<qint64>());
        QCOMPARE(map.value("issueDate").toLongLong(), -5);
        QCOMPARE(map.value("durationInframes").metaType(), QMetaType::fromType<quint64>());
        QCOMPARE(map.value("durationInframes").toULongLong(), quint64(std::numeric_limits<quint32>::max()));
        QCOMPARE(map.value("mainPictureEncoding").toInt(), 4);
        QCOMPARE(map.value("dimension").toString(), QString("3D"));
        // Ratings are flattened into one list of alternating parts, not into nested pairs.
        QCOMPARE(map.value("maturityRatings").toList(), QVariantList({"AB", "12", "CD", "PG"}));
        QCOMPARE(map.value("immersiveSoundValidity").toInt(), int(ItemValidity::ImmersiveNotEncrypted));

        const QVariantList windows = map.value("timeWindows").toList();
        // Windows are flattened too, with eight values for each. The second one begins at index 8
        // with its start and end, followed by the maximum playback count; 13 holds the free play
        // position, and 14 and 15 give the kind as text and number.
        QCOMPARE(windows.size(), 16);
        QCOMPARE(windows.at(8).toLongLong(), BaseTime);
        QCOMPARE(windows.at(9).toLongLong(), BaseTime + 10);
        QCOMPARE(windows.at(10).toUInt(), 3u);
        QCOMPARE(windows.at(13).toULongLong(), quint64(1) << 40);
        QCOMPARE(windows.at(14).toString(), QString("immersive_sound_renderer"));
        QCOMPARE(windows.at(15).toUInt(), 2u);
        QCOMPARE(windows.at(7).toUInt(), 1u);
    }

    // The opposite direction is deliberately narrow: other keys are ignored and keep their fields,
    // but a map without an id clears the id that was set.
    void fromVariantMapReadsOnlyTheId()
    {
        CCplInfo cpl;
        cpl.setId("old");
        cpl.setTitle("kept");
        cpl.fromJsonVariantMap({{"id", "new"}, {"title", "ignored"}});
        QCOMPARE(cpl.getId(), QString("new"));
        QCOMPARE(cpl.getTitle(), QString("kept"));
        cpl.fromJsonVariantMap({});
        QCOMPARE(cpl.getId(), QString());
    }

    void listLookups()
    {
        CCplInformation list;
        const CCplInfo first = withId("urn:a", "first");
        const CCplInfo second = withId("urn:a", "second");
        const CCplInfo other = withId("urn:b", "other");
        list.addCpl(&first);
        list.addCpl(&other);
        list.addCpl(&second);
        // A null pointer is ignored, while a second record with an id already present is kept; the
        // list does not enforce unique ids.
        list.addCpl(nullptr);
        QCOMPARE(titles(list), QStringList({"first", "other", "second"}));

        CCplInfo found = withId("none", "untouched");
        // Ids are compared with case, and a failed lookup leaves the caller's record untouched.
        // With duplicates the first one added is returned.
        QVERIFY(!list.getCplById("URN:A", found));
        QCOMPARE(found.getTitle(), QString("untouched"));
        QVERIFY(list.getCplById("urn:a", found));
        QCOMPARE(found.getTitle(), QString("first"));

        // Removes only the first record with this id; the later duplicate stays until the next
        // removal. Null pointers and unknown ids change nothing.
        list.removeCpl("urn:a");
        QCOMPARE(titles(list), QStringList({"other", "second"}));
        list.removeCpl(&second);
        list.removeCpl(static_cast<const CCplInfo *>(nullptr));
        list.removeCpl("urn:missing");
        QCOMPARE(titles(list), QStringList({"other"}));

        const QVariantList maps = list.toJsonVariantMap().value("cpllist").toList();
        QCOMPARE(maps.size(), 1);
        QCOMPARE(maps.first().toMap().value("id").toString(), QString("urn:b"));
        // An empty list still writes its key, with an empty array as the value.
        QCOMPARE(CCplInformation().toJsonVariantMap(), (QMap<QString, QVariant>{{"cpllist", QVariantList()}}));
    }
};

PENDREL_TEST_MAIN(TestCplInfo)
#include "tst_cplinfo.moc"
