// The comparison that lets a list answer alike to the held list leave the
// rows as they are: a change of any one field the server sends makes two
// records differ, exactly where their JSON forms (every field but the
// external storage address) or that address differ.
#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "PendrelTestMain.h"
#include "TContentListRoad.h"

#include <functional>

namespace ContentListRecordsCases {

using CplChange = std::function<void(CCplInfo &)>;
using KdmChange = std::function<void(CKdmInfo &)>;

// Gives each window the same start and counts, so two windows built here differ in their end
// alone. The base composition holds window(2000) and the "one more window" row adds window(3000).
TimeWindow window(qint32 notValidAfter)
{
    TimeWindow timeWindow;
    timeWindow.notValidBefore = 1000;
    timeWindow.notValidAfter = notValidAfter;
    timeWindow.cKdmMaximumPlaybackCount = 4;
    timeWindow.cKdmRemainingPlaybackCount = 3;
    return timeWindow;
}

// A composition with every field set to something other than its default.
CCplInfo composition()
{
    // Builds a new record on each call and shares nothing between calls, so a row's change can't
    // leak into the next row. A field added to the record needs a value here and a row in
    // compositionsDifferInEveryField_data(), or its comparison goes untested.
    CCplInfo cpl;
    cpl.setExternalStorageUrl(QStringLiteral("usb://one"));
    cpl.setId(QStringLiteral("urn:uuid:1"));
    cpl.setClipState(ContentState::ContentStateIdle);
    cpl.setIntegrityState(IntegrityState::IntegrityStateValid);
    cpl.setRemoteStorage(QStringLiteral("remote"));
    cpl.setTitle(QStringLiteral("Feature_FTR_F_EN"));
    cpl.setContentKind(QStringLiteral("Feature"));
    cpl.setAnnotationText(QStringLiteral("annotation"));
    cpl.setIssuer(QStringLiteral("issuer"));
    // The numbers matter only as starting points: the rows move them to a neighbouring value, such
    // as 100 to 101 here. If a value here is edited to equal its row's value, that row stops being
    // a change and its test fails.
    cpl.setIssueDate(100);
    cpl.setCreator(QStringLiteral("creator"));
    cpl.setContentVersionId(QStringLiteral("version"));
    cpl.setContentVersionLabelText(QStringLiteral("label"));
    cpl.setNameSpace(QStringLiteral("namespace"));
    // The length agrees with the edit rate below: 2400 frames at 24/1 are 100 seconds, or 100000
    // milliseconds. The rows still move each of these fields alone.
    cpl.setDurationInFrame(2400);
    cpl.setDurationInMilliseconds(100000);
    cpl.setPictureEncodingType(PictureEncodingType::PictureEncodingMpeg2);
    cpl.setMainPictureEditRateNumerator(24);
    cpl.setMainPictureEditRateDenominator(1);
    cpl.setMainPictureActiveWidth(1998);
    cpl.setMainPictureActiveHeight(1080);
    cpl.setScreenAspectRatio(QStringLiteral("1.85"));
    cpl.setMainSoundChannelCount(6);
    cpl.setMainSoundSampleFrequencyInHerz(48000);
    cpl.setMainSoundLanguage(QStringLiteral("en"));
    cpl.setMainSoundConfiguration(QStringLiteral("51"));
    cpl.setMainSubtitleLanguage(QStringLiteral("de"));
    cpl.setMainCaptionLanguage(QStringLiteral("fr"));
    cpl.setClosedSubtitleLanguages({QStringLiteral("it")});
    cpl.setClosedCaptionLanguages({QStringLiteral("es")});
    // One rating is present from the start, so the "one more rating" row tests a list that grows,
    // not one that stops being empty.
    cpl.addMaturityRating({QStringLiteral("MPAA"), QStringLiteral("PG")});
    // The flags start as true, here and for the immersive track below, because their rows set them
    // to false.
    cpl.setEncrypted(true);
    cpl.addTimeWindow(window(2000));
    cpl.setTotalSizeInBytes(5000);
    cpl.setIngestRemainingSizeInBytes(10);
    cpl.setCheckRemainingSizeInByte(20);
    cpl.setIngestDate(300);
    cpl.setError(0);
    cpl.setCKdmMaximumPlaybackCount(4);
    cpl.setCKdmRemainingPlaybackCount(3);
    cpl.setCKdmFreePlayStartingFrameIndex(5);
    cpl.setCKdmFreePlayStartingPositionInMilliseconds(6);
    cpl.setHasImmersiveSoundTrack(true);
    cpl.setImmersiveSoundIntegrity(IntegrityState::IntegrityStateValid);
    cpl.setIsImmersiveSoundTrackEncrypted(true);
    cpl.setImmersiveSoundInfo(QStringLiteral("info"));
    return cpl;
}

// The counterpart of composition() for keys, also built anew on each call. Its values are the base
// that the rows of keysDifferInEveryField_data() depart from, so the two have to be kept in step.
CKdmInfo key()
{
    CKdmInfo kdm;
    kdm.setTitle(QStringLiteral("key"));
    kdm.setAnnotationText(QStringLiteral("annotation"));
    kdm.setId(QStringLiteral("urn:uuid:k"));
    kdm.setNameSpace(QStringLiteral("namespace"));
    kdm.setCplId(QStringLiteral("urn:uuid:1"));
    kdm.setState(ContentState::ContentStateIdle);
    kdm.setIssueDate(100);
    kdm.setNotValidBefore(1000);
    kdm.setNotValidAfter(2000);
    kdm.setExternalStorageUrl(QStringLiteral("usb://one"));
    kdm.setIngestDate(300);
    kdm.setTotalSizeInBytes(5000);
    kdm.setIngestRemainingSizeInBytes(10);
    kdm.setError(0);
    kdm.setCKdmMaximumPlaybackCount(4);
    kdm.setCKdmRemainingPlaybackCount(3);
    kdm.setCKdmFreePlayStartingFrameIndex(5);
    kdm.setCKdmFreePlayStartingPositionInMilliseconds(6);
    kdm.setMatchingCertificateKind(QStringLiteral("zolt_id"));
    return kdm;
}

// What the comparison must say: the JSON forms and the address.
template <typename Record> bool alikeByJsonForm(Record a, Record b)
{
    // The address is compared by itself because the JSON map leaves it out. Without this half the
    // two "external storage" rows would look alike here and fail. Both records arrive by value, so
    // nothing called on them can alter the caller's copies.
    return a.getExternalStorageUrl() == b.getExternalStorageUrl()
        && a.toJsonVariantMap() == b.toJsonVariantMap();
}

} // namespace ContentListRecordsCases

// Qt Test keeps a row's values by meta type, so both function types must be declared before
// addColumn and QFETCH can use them. The macro has to stand at global scope, which is why the
// names are qualified and the namespace is closed first.
Q_DECLARE_METATYPE(ContentListRecordsCases::CplChange)
Q_DECLARE_METATYPE(ContentListRecordsCases::KdmChange)

class TestContentListRecords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its rows by name: the slot ending in _data runs first, then the
    // test runs once for each row it added. Renaming one of a pair without the other leaves the
    // test without its rows.
    void compositionsDifferInEveryField_data();
    void compositionsDifferInEveryField();
    void keysDifferInEveryField_data();
    void keysDifferInEveryField();
    void alikeRecordsAreTheSame();
};

// Each row carries a function that changes one field of a filled composition. The test applies it
// to a copy, so a failure names the field that the comparison misses.
void TestContentListRecords::compositionsDifferInEveryField_data()
{
    // The column must exist before the first row is added, and its name and type must match the
    // QFETCH in the test.
    QTest::addColumn<ContentListRecordsCases::CplChange>("change");
    // Differs from every string that composition() sets. The lambdas capture it by value because
    // they run after this function has returned, when a reference to it would dangle.
    const QString other = QStringLiteral("other");
    QTest::addRow("external storage")
        << ContentListRecordsCases::CplChange([other](CCplInfo &c) { c.setExternalStorageUrl(other); });
    QTest::addRow("id") << ContentListRecordsCases::CplChange([other](CCplInfo &c) { c.setId(other); });
    // States and integrities take another enumerator than the base record's: idle becomes being
    // checked here, and valid becomes not checked in the next row.
    QTest::addRow("content state") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setClipState(ContentState::ContentStateBeingChecked); });
    QTest::addRow("integrity") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setIntegrityState(IntegrityState::IntegrityStateNotChecked); });
    QTest::addRow("remote storage") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setRemoteStorage(other); });
    QTest::addRow("title") << ContentListRecordsCases::CplChange([other](CCplInfo &c) { c.setTitle(other); });
    QTest::addRow("kind") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setContentKind(other); });
    QTest::addRow("annotation") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setAnnotationText(other); });
    QTest::addRow("issuer") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setIssuer(other); });
    QTest::addRow("issue date") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setIssueDate(101); });
    QTest::addRow("creator") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setCreator(other); });
    QTest::addRow("version id") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setContentVersionId(other); });
    QTest::addRow("version label") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setContentVersionLabelText(other); });
    QTest::addRow("namespace") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setNameSpace(other); });
    // Only the frame count moves, from 2400 to 2401, while the milliseconds stay at 100000. The
    // record no longer adds up, but the row then shows that the frames are compared for
    // themselves.
    QTest::addRow("frames") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setDurationInFrame(2401); });
    QTest::addRow("milliseconds") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setDurationInMilliseconds(100001); });
    QTest::addRow("encoding") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setPictureEncodingType(PictureEncodingType::PictureEncodingUnknown); });
    QTest::addRow("rate numerator") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setMainPictureEditRateNumerator(48); });
    // Turns 24/1 into 24/2 with the numerator untouched, so comparing numerators alone would not
    // be enough.
    QTest::addRow("rate denominator")
        << ContentListRecordsCases::CplChange([](CCplInfo &c) { c.setMainPictureEditRateDenominator(2); });
    QTest::addRow("width") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setMainPictureActiveWidth(2048); });
    QTest::addRow("height") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setMainPictureActiveHeight(858); });
    QTest::addRow("aspect ratio") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setScreenAspectRatio(other); });
    QTest::addRow("channels") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setMainSoundChannelCount(8); });
    QTest::addRow("sampling") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setMainSoundSampleFrequencyInHerz(96000); });
    QTest::addRow("sound language") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setMainSoundLanguage(other); });
    QTest::addRow("sound configuration")
        << ContentListRecordsCases::CplChange([other](CCplInfo &c) { c.setMainSoundConfiguration(other); });
    QTest::addRow("subtitle language")
        << ContentListRecordsCases::CplChange([other](CCplInfo &c) { c.setMainSubtitleLanguage(other); });
    QTest::addRow("caption language")
        << ContentListRecordsCases::CplChange([other](CCplInfo &c) { c.setMainCaptionLanguage(other); });
    // Swaps the single entry "it" for "other". The list keeps its length of one, so the comparison
    // has to look at the entries and not just count them.
    QTest::addRow("closed subtitles") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setClosedSubtitleLanguages({other}); });
    QTest::addRow("closed captions") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setClosedCaptionLanguages({other}); });
    // Adds to the rating already there and leaves that one as it was, so a comparison that stops
    // after the first entry would miss the change.
    QTest::addRow("one more rating") << ContentListRecordsCases::CplChange([other](CCplInfo &c) {
        c.addMaturityRating({other, other});
    });
    QTest::addRow("encrypted") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setEncrypted(false); });
    // The added window shares its start of 1000 and its counts with the first one; the first
    // window itself is unchanged.
    QTest::addRow("one more window") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.addTimeWindow(ContentListRecordsCases::window(3000)); });
    QTest::addRow("total size") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setTotalSizeInBytes(5001); });
    QTest::addRow("ingest remaining")
        << ContentListRecordsCases::CplChange([](CCplInfo &c) { c.setIngestRemainingSizeInBytes(11); });
    QTest::addRow("check remaining") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setCheckRemainingSizeInByte(21); });
    QTest::addRow("ingest date") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setIngestDate(301); });
    // Moves the code from 0 to 7, so a record that differs only in its error is not taken for the
    // held one.
    QTest::addRow("error") << ContentListRecordsCases::CplChange([](CCplInfo &c) { c.setError(7); });
    QTest::addRow("ckdm maximum") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setCKdmMaximumPlaybackCount(5); });
    // Goes down from 3 to 0 while the maximum stays at 4, so a count that has run out must
    // register as a change by itself.
    QTest::addRow("ckdm remaining") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setCKdmRemainingPlaybackCount(0); });
    QTest::addRow("ckdm frame") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setCKdmFreePlayStartingFrameIndex(9); });
    QTest::addRow("ckdm position") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setCKdmFreePlayStartingPositionInMilliseconds(9); });
    QTest::addRow("immersive track") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setHasImmersiveSoundTrack(false); });
    // Changes only the immersive sound's integrity; the composition's own integrity stays valid
    // and has its own row above.
    QTest::addRow("immersive integrity") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setImmersiveSoundIntegrity(IntegrityState::IntegrityStateUnknown); });
    QTest::addRow("immersive encrypted") << ContentListRecordsCases::CplChange(
        [](CCplInfo &c) { c.setIsImmersiveSoundTrackEncrypted(false); });
    QTest::addRow("immersive info") << ContentListRecordsCases::CplChange(
        [other](CCplInfo &c) { c.setImmersiveSoundInfo(other); });
}

// Runs once per row: builds the base record, changes one field in a copy and expects the two to be
// told apart.
void TestContentListRecords::compositionsDifferInEveryField()
{
    QFETCH(ContentListRecordsCases::CplChange, change);
    const CCplInfo held = ContentListRecordsCases::composition();
    // Starting from a copy ensures that whatever differs afterwards comes from the row's change.
    CCplInfo answered = held;
    change(answered);
    // Checks the row itself first. If the change had no effect, or set the value already held, the
    // test stops here instead of blaming sameRecord().
    QVERIFY(!ContentListRecordsCases::alikeByJsonForm(held, answered));
    QVERIFY(!sameRecord(held, answered));
    // Asked again with the arguments swapped, because the answer must not depend on which record
    // is the held one.
    QVERIFY(!sameRecord(answered, held));
}

// The same scheme for keys, with key() as the base. A field added to the key record needs a value
// there and a row here.
void TestContentListRecords::keysDifferInEveryField_data()
{
    QTest::addColumn<ContentListRecordsCases::KdmChange>("change");
    const QString other = QStringLiteral("other");
    QTest::addRow("title") << ContentListRecordsCases::KdmChange([other](CKdmInfo &k) { k.setTitle(other); });
    QTest::addRow("annotation") << ContentListRecordsCases::KdmChange(
        [other](CKdmInfo &k) { k.setAnnotationText(other); });
    QTest::addRow("id") << ContentListRecordsCases::KdmChange([other](CKdmInfo &k) { k.setId(other); });
    QTest::addRow("namespace") << ContentListRecordsCases::KdmChange(
        [other](CKdmInfo &k) { k.setNameSpace(other); });
    // Changes the id of the composition the key belongs to; the key's own id has the row before
    // last.
    QTest::addRow("composition") << ContentListRecordsCases::KdmChange(
        [other](CKdmInfo &k) { k.setCplId(other); });
    QTest::addRow("state") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setState(ContentState::ContentStateDeleted); });
    QTest::addRow("issue date") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setIssueDate(101); });
    // The start moves from 1000 to 1001 and, in the next row, the end from 2000 to 2001. One step
    // is enough to count as different, as there is no tolerance.
    QTest::addRow("not before") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setNotValidBefore(1001); });
    QTest::addRow("not after") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setNotValidAfter(2001); });
    // As with compositions, the JSON form does not show this change, so only the separate address
    // check in alikeByJsonForm() can confirm it.
    QTest::addRow("external storage")
        << ContentListRecordsCases::KdmChange([other](CKdmInfo &k) { k.setExternalStorageUrl(other); });
    QTest::addRow("ingest date") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setIngestDate(301); });
    QTest::addRow("total size") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setTotalSizeInBytes(5001); });
    QTest::addRow("ingest remaining")
        << ContentListRecordsCases::KdmChange([](CKdmInfo &k) { k.setIngestRemainingSizeInBytes(11); });
    QTest::addRow("error") << ContentListRecordsCases::KdmChange([](CKdmInfo &k) { k.setError(7); });
    QTest::addRow("ckdm maximum") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setCKdmMaximumPlaybackCount(5); });
    QTest::addRow("ckdm remaining") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setCKdmRemainingPlaybackCount(0); });
    QTest::addRow("ckdm frame") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setCKdmFreePlayStartingFrameIndex(9); });
    QTest::addRow("ckdm position") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setCKdmFreePlayStartingPositionInMilliseconds(9); });
    // Replaces the "zolt_id" set in key(); any other text would serve the comparison equally well.
    QTest::addRow("certificate kind") << ContentListRecordsCases::KdmChange(
        [](CKdmInfo &k) { k.setMatchingCertificateKind(QStringLiteral("immersive_sound_renderer")); });
}

// Follows the composition test step by step: the reference check on the changed copy comes first,
// then sameRecord() in both directions.
void TestContentListRecords::keysDifferInEveryField()
{
    QFETCH(ContentListRecordsCases::KdmChange, change);
    const CKdmInfo held = ContentListRecordsCases::key();
    CKdmInfo answered = held;
    change(answered);
    QVERIFY(!ContentListRecordsCases::alikeByJsonForm(held, answered));
    QVERIFY(!sameRecord(held, answered));
    QVERIFY(!sameRecord(answered, held));
}

// The counterweight to the tests above, which a sameRecord() that always answered false would
// pass. Here equal content must be recognised as equal.
void TestContentListRecords::alikeRecordsAreTheSame()
{
    // Copies, and records built apart with the same fields.
    QVERIFY(ContentListRecordsCases::alikeByJsonForm(
        ContentListRecordsCases::composition(), ContentListRecordsCases::composition()));
    // Both arguments are built separately, so the comparison can't succeed by finding the same
    // object twice; it has to find equal values in each field it looks at.
    QVERIFY(sameRecord(
        ContentListRecordsCases::composition(), ContentListRecordsCases::composition()));
    QVERIFY(ContentListRecordsCases::alikeByJsonForm(
        ContentListRecordsCases::key(), ContentListRecordsCases::key()));
    QVERIFY(sameRecord(ContentListRecordsCases::key(), ContentListRecordsCases::key()));
    // Two default-built records must also match, which requires fields that nobody has set to
    // start with the same values each time.
    const CCplInfo empty;
    QVERIFY(sameRecord(empty, CCplInfo()));
    // An empty record against a filled one must still differ, so unset fields may not be treated
    // as matching anything.
    QVERIFY(!sameRecord(empty, ContentListRecordsCases::composition()));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header; without it the class's meta-object code would be missing at link time.
PENDREL_TEST_MAIN(TestContentListRecords)
#include "tst_contentlistrecords.moc"
