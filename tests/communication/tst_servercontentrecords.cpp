/*
 * Reads the simulator's four content lists once in initTestCase() and checks single fields of
 * their records, each table row pairing a record id with a lambda that picks the field. Other
 * tests feed the adapter canned answers queued as faults: nil items, replaced texts, unfamiliar
 * values, a missing list. They build these from the simulator's own records, changed as text. One
 * server and one adapter serve all tests, so queued answers must be used up by the test that adds
 * them, and the test that changes the library restores it at its end.
 */
#include "CCplInfo.h"
#include "CCplInformation.h"
#include "CDateTime.h"
#include "CKdmInfo.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CShowInfo.h"
#include "CShowInformation.h"
#include "CSimCannedBody.h"
#include "CSimContentRecords.h"
#include "CSpecialClipInfo.h"
#include "CSpecialClipInformation.h"
#include "CSharedTexts.h"
#include "CWebServiceProxy.h"
#include "ContentTestServer.h"
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "TestLog.h"

#include <QDebug>
#include <QHash>

#include <functional>
#include <limits>

// The content lists through the adapter against the seeded simulator, field
// by field: compositions, keys, shows and special clips, their dates and key
// windows in the projector's time (+1 h), certificate kinds, ratings and
// languages present and absent, sizes beyond 32 bits, and nil list items.

namespace {

using CplField = std::function<QVariant(const CCplInfo &)>;
using KdmField = std::function<QVariant(const CKdmInfo &)>;
using ShowField = std::function<QVariant(const CShowInfo &)>;
// One text field of every record of the composition or the key list.
using FieldTexts = std::function<QStringList(CCplInformation &, CKdmInformation &)>;

// Minutes to seconds: the one hour of the seed is 60 * 60 = 3600.
constexpr qint64 Offset = ContentTestServer::OffsetMinutes * 60;

// The expected value of a date after the adapter moved it into the projector's time.
// "1970-01-01T00:00:00Z" is 0 in UTC and gives 3600 here.
qint64 shifted(const char *iso)
{
    return ContentTestServer::utc(iso) + Offset;
}

// One line per window: bounds, kind and the CKDM values.
QString windowsText(const QVector<TimeWindow> &windows)
{
    // One text for the whole vector lets a single QCOMPARE cover number, order and values, and a
    // mismatch prints readable windows. No windows give an empty string.
    QStringList lines;
    for (const TimeWindow &w : windows)
        lines << QStringLiteral("%1..%2 %3 %4/%5 f%6 %7ms")
                     .arg(w.notValidBefore)
                     .arg(w.notValidAfter)
                     .arg(w.matchingCertificateKind)
                     .arg(w.cKdmMaximumPlaybackCount)
                     .arg(w.cKdmRemainingPlaybackCount)
                     .arg(w.cKdmFreePlayStartingFrameIndex)
                     .arg(w.cKdmFreePlayStartingPositionInMilliseconds);
    return lines.join(QLatin1Char(';'));
}

// Must write the same format as windowsText(), since the two are compared as text. The default
// suits a window without CKDM values, where all four numbers are 0.
QString window(qint64 before, qint64 after, const char *kind, const char *ckdm = "0/0 f0 0ms")
{
    return QStringLiteral("%1..%2 %3 %4").arg(before).arg(after).arg(QLatin1String(kind), QLatin1String(ckdm));
}

// The four windows of "cpl-huge" (and of the show that plays it): the
// immersive sound kind kept, any other kind the media server's; the window
// from 1969 to 9999 is kept whole, as the key's own record keeps it.
QString hugeWindows()
{
    // The first entry reads "1704070800..1706749200 zolt_id 5/3 f240 10000ms": 1704067200 is the
    // start of 2024 in UTC and 3600 is added to both bounds. Only this window has CKDM values, the
    // same ones that keyFields_data expects of key-media.
    return QStringList{window(shifted("2024-01-01T00:00:00Z"), shifted("2024-02-01T00:00:00Z"), "zolt_id",
                              "5/3 f240 10000ms"),
                       window(shifted("2024-01-02T00:00:00Z"), shifted("2024-01-03T00:00:00Z"),
                              "immersive_sound_renderer"),
                       window(shifted("2024-01-04T00:00:00Z"), shifted("2024-01-05T00:00:00Z"), "zolt_id"),
                       window(shifted("1969-12-01T00:00:00Z"), shifted("9999-12-31T23:59:59Z"), "zolt_id")}
        .join(QLatin1Char(';'));
}

QString ratingsText(const CCplInfo &cpl)
{
    // Gives "agency label" pairs in list order, such as "MPAA PG-13;FSK 12", and an empty string
    // when the composition has no ratings.
    QStringList ratings;
    for (const MaturityRating &rating : cpl.getMaturityRating())
        ratings << rating.agency + QLatin1Char(' ') + rating.label;
    return ratings.join(QLatin1Char(';'));
}

// A canned list answer: result 0 and the items' XML in order.
std::string listAnswer(const std::string &operation, const std::vector<std::string> &items)
{
    // The items are joined as they are, so nil items and altered records can stand at any place
    // among real ones.
    std::string content;
    for (const std::string &item : items)
        content += item;
    return CSimCannedBody::response(operation, CSimCannedBody::resultElement(operation, 0)
                                                   + CSimCannedBody::element("list", content));
}

// Takes the element's name without its prefix, unlike the tag given to storeItem(), which includes
// "ns1:".
const std::string NilItem(const char *element)
{
    return std::string("<ns1:") + element + " xsi:nil=\"true\"/>";
}

// The XML of one record made by the simulator from its store.
template <typename Make>
std::string storeItem(CSimulator &sim, const char *tag, Make make)
{
    // The record is built and serialized inside access(), while the store it is made from is at
    // hand; only the finished text leaves the callback.
    return sim.state().access([&](CSimStateData &data) {
        // The record is allocated in this context, so it must become text before the context goes.
        // Then the order matters: soap_destroy() and soap_end() release what the context manages,
        // and soap_free() the context itself. The flag keeps strings in UTF-8, without which
        // accented titles would not come through.
        struct soap *soap = soap_new1(SOAP_C_UTFSTRING);
        const std::string xml = ContentTestServer::recordXml(*make(soap, data.content), tag);
        soap_destroy(soap);
        soap_end(soap);
        soap_free(soap);
        return xml;
    });
}

std::string compositionXml(CSimulator &sim, const std::string &id)
{
    // find() is dereferenced at once, so the id must be one that the store holds.
    return storeItem(sim, "ns1:CplInformation", [&](struct soap *soap, const CSimContentStore &store) {
        return CSimContentRecords::composition(soap, store, *store.compositions().find(id));
    });
}

// Inserts a nil item as the first child of the list element.
std::string withNilItemIn(std::string xml, const std::string &listElement, const char *itemElement)
{
    // Looks for the start tag without attributes. When it is missing the text comes back
    // unchanged, so a test has to confirm through the log or the result that the nil item went in.
    const std::string start = "<ns1:" + listElement + ">";
    const std::size_t at = xml.find(start);
    if (at != std::string::npos)
        xml.insert(at + start.size(), NilItem(itemElement));
    return xml;
}

// The element's text replaced (an empty text kept as an empty element); a
// null text drops the element. The first such element only.
std::string withText(std::string xml, const std::string &element, const char *text)
{
    // For "<ns1:Title>Old</ns1:Title>", from is 0, the start tag 11 long and to 14, so replace()
    // swaps the 3 characters at 11. The new text goes in unescaped and must already be valid XML.
    const std::string start = "<ns1:" + element + ">";
    const std::string end = "</ns1:" + element + ">";
    const std::size_t from = xml.find(start);
    // Searching from npos finds nothing and gives npos again, so one check after both searches
    // covers a missing start as well as a missing end.
    const std::size_t to = xml.find(end, from);
    if (from == std::string::npos || to == std::string::npos)
        return xml;
    // Null and "" mean different things: null removes all 26 characters of the example above, tags
    // included, while "" leaves the two tags with nothing between them.
    if (!text)
        return xml.erase(from, to + end.size() - from);
    return xml.replace(from + start.size(), to - from - start.size(), text);
}

// Every field of a record, as one text.
QString recordText(CCplInfo cpl)
{
    // Windows, ratings and the two language lists are written beside the map so that a difference
    // in any of them shows in the text. The QDebug is a temporary, so everything is in the string
    // once the statement ends.
    QString text;
    QDebug(&text) << cpl.toJsonVariantMap() << windowsText(cpl.getTimeWindows()) << ratingsText(cpl)
                  << cpl.getClosedSubtitleLanguages() << cpl.getClosedCaptionLanguages();
    return text;
}

// The overload for keys, which lets listTexts() treat both record types alike.
QString recordText(CKdmInfo kdm)
{
    QString text;
    QDebug(&text) << kdm.toJsonVariantMap() << kdm.getMatchingCertificateKind();
    return text;
}

// The records of a list answer, one text each, in list order; the adapter's
// result first.
template <typename List, typename Record>
QStringList listTexts(CWebServiceProxy &adapter, CSimulator &sim, const std::string &operation,
                      const std::string &body, int (CWebServiceProxy::*get)(List *),
                      QVector<Record> *(List::*records)())
{
    // The fault answers the next call of this operation, which is the one made two lines further
    // on; nothing may call the operation in between.
    sim.faults().add(operation, CSimFault::rawBody(body));
    List list;
    // The result comes first, so records start at index 1, and an answer with no records still
    // gives one entry.
    QStringList texts = {QString::number((adapter.*get)(&list))};
    for (const Record &record : *(list.*records)())
        texts << recordText(record);
    return texts;
}

} // namespace

// QTest columns carry these types through QVariant. The macros below wrap an expression on c, k or
// s into a getter that can stand in a table row; such an expression must have no comma outside
// parentheses, or the preprocessor would split it into two arguments.
Q_DECLARE_METATYPE(CplField)
Q_DECLARE_METATYPE(KdmField)
Q_DECLARE_METATYPE(ShowField)
Q_DECLARE_METATYPE(FieldTexts)
Q_DECLARE_METATYPE(std::vector<std::string>)

#define CPL(expression) CplField([](const CCplInfo &c) { return QVariant::fromValue(expression); })
#define KDM(expression) KdmField([](const CKdmInfo &k) { return QVariant::fromValue(expression); })
#define SHOW(expression) ShowField([](const CShowInfo &s) { return QVariant::fromValue(expression); })

class TestServerContentRecords : public QObject
{
    Q_OBJECT
private slots:
    // The main status must be read before the lists: it sets the offset with which their dates are
    // converted. Reading them first would leave the m_ lists in UTC and fail the rows named
    // "shifted". If a check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
        m_server = std::make_unique<ContentTestServer>();
        QVERIFY2(m_server->error().empty(), m_server->error().c_str());
        CMainStatus status;
        QCOMPARE(m_server->adapter->getMainStatus(&status), 0);
        // Confirms the offset at its source, so that a wrong one is reported here and not as
        // dozens of wrong dates.
        QCOMPARE(CDateTime::getProjectorTimeZoneOffsetInSeconds(), Offset);
        QCOMPARE(m_server->adapter->getCplList(&m_cpls), 0);
        QCOMPARE(m_server->adapter->getKdmList(&m_kdms), 0);
        QCOMPARE(m_server->adapter->getShowList(&m_shows), 0);
        QCOMPARE(m_server->adapter->getSpecialClipList(m_clips), 0);
    }

    // The server lasts for the whole run and goes here, once, rather than after each test.
    void cleanupTestCase() { m_server.reset(); }

    void compositionFields_data()
    {
        // field is a function, not a value: the row is built without the record, and
        // compositionFields() applies the getter to the record it looked up by id.
        QTest::addColumn<QString>("id");
        QTest::addColumn<CplField>("field");
        QTest::addColumn<QVariant>("expected");
        auto row = [](const char *name, const char *id, const CplField &field, const QVariant &expected) {
            QTest::newRow(name) << QString::fromLatin1(id) << field << expected;
        };
        // One value for two cases in the last rows: a language element that is present but empty
        // and one that is absent both read as an empty list.
        const QVariant noLanguages = QStringList();
        row("id", "cpl-clear", CPL(c.getId()), QStringLiteral("cpl-clear"));
        row("state idle", "cpl-clear", CPL(int(c.getContentState())), int(ContentState::ContentStateIdle));
        row("state being ingested", "cpl-huge", CPL(int(c.getContentState())), int(ContentState::ContentStateBeingIngested));
        row("title in UTF-8", "cpl-clear", CPL(c.getTitle()), QStringLiteral("Clear Feature – Été"));
        row("error", "cpl-clear", CPL(c.getError()), QVariant::fromValue(0u));
        row("clear", "cpl-clear", CPL(c.isEncrypted()), false);
        row("encrypted", "cpl-huge", CPL(c.isEncrypted()), true);
        row("sound channels", "cpl-clear", CPL(c.getMainSoundChannelCount()), QVariant::fromValue(16u));
        row("sampling frequency", "cpl-clear", CPL(c.getMainSoundSampleFrequencyInHerz()), QVariant::fromValue(96000u));
        row("width", "cpl-clear", CPL(c.getMainPictureActiveWidth()), QVariant::fromValue(3996u));
        row("height", "cpl-clear", CPL(c.getMainPictureActiveHeight()), QVariant::fromValue(2160u));
        // A composition keeps its kind as the server sent it; classification into known words
        // applies to special clips, as specialClipClassification() shows.
        row("content kind as received", "cpl-huge", CPL(c.getContentKind()), QStringLiteral("trailer_4k"));
        row("edit rate", "cpl-clear",
            CPL(QStringLiteral("%1/%2").arg(c.getMainPictureEditRateNumerator()).arg(c.getMainPictureEditRateDenominator())),
            QStringLiteral("24/1"));
        row("sound language", "cpl-clear", CPL(c.getMainSoundLanguage()), QStringLiteral("fr"));
        row("subtitle language", "cpl-clear", CPL(c.getMainSubtitleLanguage()), QStringLiteral("en"));
        row("sound configuration", "cpl-clear", CPL(c.getMainSoundConfiguration()), QStringLiteral("71"));
        row("caption language", "cpl-clear", CPL(c.getMainCaptionLanguage()), QStringLiteral("de"));
        row("aspect ratio", "cpl-clear", CPL(c.getScreenAspectRatio()), QStringLiteral("1.85"));
        row("content version id", "cpl-clear", CPL(c.getContentVersionId()), QStringLiteral("urn:uuid:version-clear"));
        // Composition dates are 32-bit in the record, hence the cast; key dates are compared
        // without one.
        row("ingest date shifted", "cpl-clear", CPL(c.getIngestDate()), qint32(shifted("2023-12-15T08:30:00Z")));
        row("issuer", "cpl-clear", CPL(c.getIssuer()), QStringLiteral("Studio Ä"));
        row("issue date shifted", "cpl-clear", CPL(c.getIssueDate()), qint32(shifted("2023-12-01T10:00:00Z")));
        // A date of 0 is treated as any other and moves to 3600; it is not taken for "no date".
        row("issue date 0 shifted", "cpl-bare", CPL(c.getIssueDate()), qint32(Offset));
        row("creator", "cpl-clear", CPL(c.getCreator()), QStringLiteral("Mastering 2.1"));
        row("size", "cpl-clear", CPL(c.getTotalSizeInBytes()), QVariant::fromValue(quint64(250000000000)));
        // 5 << 40 is 5497558138880 bytes, whose low 32 bits are all zero. A size cut to 32 bits
        // would read as 0.
        row("5 TiB size kept", "cpl-huge", CPL(c.getTotalSizeInBytes()), QVariant::fromValue(quint64(5) << 40));
        row("4 TiB to ingest kept", "cpl-huge", CPL(c.getIngestRemainingSizeInBytes()),
            QVariant::fromValue(quint64(4) << 40));
        row("JPEG 2000", "cpl-clear", CPL(int(c.getPictureEncodingType())), int(PictureEncodingType::PictureEncodingJpeg2000));
        row("stereoscopic", "cpl-huge", CPL(int(c.getPictureEncodingType())),
            int(PictureEncodingType::PictureEncodingJpeg2000Stereoscopic));
        row("MPEG-2", "cpl-bare", CPL(int(c.getPictureEncodingType())), int(PictureEncodingType::PictureEncodingMpeg2));
        row("integrity valid", "cpl-clear", CPL(int(c.getIntegrityState())), int(IntegrityState::IntegrityStateValid));
        row("integrity not checked", "cpl-huge", CPL(int(c.getIntegrityState())),
            int(IntegrityState::IntegrityStateNotChecked));
        // A composition without keys has an empty text here, which tells it from one window with
        // zero values.
        row("clear: no windows", "cpl-clear", CPL(windowsText(c.getTimeWindows())), QString());
        row("windows shifted, kinds, whole past 2038", "cpl-huge", CPL(windowsText(c.getTimeWindows())), hugeWindows());
        row("ratings present", "cpl-clear", CPL(ratingsText(c)), QStringLiteral("MPAA PG-13;FSK 12"));
        row("ratings absent", "cpl-bare", CPL(ratingsText(c)), QString());
        // This row, the next one and the edit rate row agree: 172800 frames at 24 per second are
        // 7200 seconds, or 7200000 ms.
        row("frames of 32 bits", "cpl-clear", CPL(c.getDurationInFrame()), QVariant::fromValue(172800u));
        row("duration of 32 bits", "cpl-clear", CPL(c.getDurationInMilliseconds()), QVariant::fromValue(7200000u));
        // The record's duration has 32 bits, so 5000000000 ms comes out as 5000000000 - 4294967296
        // = 705032704. The row fixes this cut as the known behaviour.
        row("duration beyond 32 bits: low bits", "cpl-huge", CPL(c.getDurationInMilliseconds()),
            QVariant::fromValue(quint32(5000000000ull & 0xffffffffu)));
        row("check remaining", "cpl-clear", CPL(c.getCheckRemainingSizeInBytes()), QVariant::fromValue(quint64(12)));
        row("immersive integrity", "cpl-clear", CPL(int(c.getImmersiveSoundIntegrity())),
            int(IntegrityState::IntegrityStateValid));
        row("immersive info", "cpl-clear", CPL(c.getImmersiveSoundInfo()), QStringLiteral("Object-based 9.1.6"));
        row("immersive track", "cpl-clear", CPL(c.getHasImmersiveSoundTrack()), true);
        row("no immersive track", "cpl-bare", CPL(c.getHasImmersiveSoundTrack()), false);
        row("immersive clear", "cpl-clear", CPL(c.getIsImmersiveSoundTrackEncrypted()), false);
        row("annotation", "cpl-clear", CPL(c.getAnnotationText()), QStringLiteral("Clear feature annotation"));
        row("version label", "cpl-clear", CPL(c.getContentVersionLabelText()), QStringLiteral("Clear_FTR_EN"));
        row("namespace", "cpl-clear", CPL(c.getNameSpace()),
            QStringLiteral("http://www.smpte-ra.org/schemas/429-7/2006/CPL"));
        row("closed subtitles present", "cpl-clear", CPL(c.getClosedSubtitleLanguages()),
            QStringList{QStringLiteral("en"), QStringLiteral("de")});
        row("closed captions present, empty", "cpl-clear", CPL(c.getClosedCaptionLanguages()), noLanguages);
        row("closed subtitles absent", "cpl-bare", CPL(c.getClosedSubtitleLanguages()), noLanguages);
        row("closed captions absent", "cpl-bare", CPL(c.getClosedCaptionLanguages()), noLanguages);
    }

    void compositionFields()
    {
        QFETCH(QString, id);
        QFETCH(CplField, field);
        QFETCH(QVariant, expected);
        CCplInfo cpl;
        // Works on a copy from the list read in initTestCase(), so the rows do not depend on one
        // another. The id is printed when the record is missing.
        QVERIFY2(m_cpls.getCplById(id, cpl), qPrintable(id));
        QCOMPARE(field(cpl), expected);
    }

    void keyFields_data()
    {
        // The same pattern as for compositions: a getter per row, applied later to the key found
        // by id.
        QTest::addColumn<QString>("id");
        QTest::addColumn<KdmField>("field");
        QTest::addColumn<QVariant>("expected");
        auto row = [](const char *name, const char *id, const KdmField &field, const QVariant &expected) {
            QTest::newRow(name) << QString::fromLatin1(id) << field << expected;
        };
        row("id", "key-media", KDM(k.getId()), QStringLiteral("key-media"));
        row("annotation", "key-media", KDM(k.getAnnotationText()), QStringLiteral("For screen 1"));
        row("composition", "key-media", KDM(k.getCplId()), QStringLiteral("cpl-huge"));
        row("namespace", "key-media", KDM(k.getNamespace()),
            QStringLiteral("http://www.smpte-ra.org/schemas/430-1/2006/KDM"));
        row("title", "key-media", KDM(k.getTitle()), QStringLiteral("Huge key"));
        row("state", "key-media", KDM(int(k.getState())), int(ContentState::ContentStateIdle));
        // Key dates are 64-bit, so the shifted value is compared without narrowing it.
        row("issue date shifted", "key-media", KDM(k.getIssueTime()), shifted("2023-12-20T00:00:00Z"));
        row("start shifted", "key-media", KDM(k.getNotValidBefore()), shifted("2024-01-01T00:00:00Z"));
        row("end shifted", "key-media", KDM(k.getNotValidAfter()), shifted("2024-02-01T00:00:00Z"));
        // 31 days before 1970 is -2678400, and the shift makes it -2674800: a negative time must
        // keep its sign.
        row("start in 1969, 64-bit", "key-forever", KDM(k.getNotValidBefore()), shifted("1969-12-01T00:00:00Z"));
        // 253402300799 + 3600 = 253402304399, far beyond 32 bits. The shift must not clip the
        // value to a smaller maximum.
        row("end in 9999, 64-bit", "key-forever", KDM(k.getNotValidAfter()), shifted("9999-12-31T23:59:59Z"));
        // One hour before 1970 is -3600, and the shift brings it to exactly 0, a real date here
        // and not a missing one.
        row("issued before 1970", "key-forever", KDM(k.getIssueTime()), shifted("1969-12-31T23:00:00Z"));
        row("error", "key-media", KDM(k.getError()), QVariant::fromValue(0u));
        row("size", "key-media", KDM(k.getTotalSizeInBytes()), QVariant::fromValue(quint64(9000)));
        row("to ingest", "key-media", KDM(k.getIngestRemainingSizeInBytes()), QVariant::fromValue(quint64(0)));
        row("ingest date shifted", "key-media", KDM(k.getIngestDate()), shifted("2023-12-21T00:00:00Z"));
        row("maximum playbacks", "key-media", KDM(k.getCKdmMaximumPlaybackCount()), QVariant::fromValue(5u));
        row("remaining playbacks", "key-media", KDM(k.getCKdmRemainingPlaybackCount()), QVariant::fromValue(3u));
        row("free play frame", "key-media", KDM(k.getCKdmFreePlayStartingFrameIndex()), QVariant::fromValue(240u));
        row("free play position", "key-media", KDM(k.getCKdmFreePlayStartingPositionInMilliseconds()),
            QVariant::fromValue(quint64(10000)));
        row("kind zolt_id", "key-media", KDM(k.getMatchingCertificateKind()), QStringLiteral("zolt_id"));
        row("kind immersive", "key-sound", KDM(k.getMatchingCertificateKind()),
            QStringLiteral("immersive_sound_renderer"));
        // The key's own record keeps the letters as received. In the windows of a composition
        // hugeWindows() expects just two kinds, so this spelling is seen in the key list alone.
        row("other kind kept as received", "key-other", KDM(k.getMatchingCertificateKind()),
            QStringLiteral("Immersive_Sound_Renderer"));
        // An empty kind stays empty and does not become "zolt_id", the kind that hugeWindows()
        // expects of a window without the immersive one.
        row("empty kind kept", "key-forever", KDM(k.getMatchingCertificateKind()), QString());
    }

    void keyFields()
    {
        // The lookup gives a copy of the key; an id missing from the list fails with its name
        // before the field is read.
        QFETCH(QString, id);
        QFETCH(KdmField, field);
        QFETCH(QVariant, expected);
        CKdmInfo kdm;
        QVERIFY2(m_kdms.getKdm(id, kdm), qPrintable(id));
        QCOMPARE(field(kdm), expected);
    }

    // Texts that several records of one answer hold alike are one shared
    // string: equal values, one storage.
    void repeatedTextsAreShared_data()
    {
        using Text = FieldTexts;
        // A row holds a function that collects one text of every record, run later against the
        // lists from initTestCase(). The strings it returns share storage with the records, so
        // their addresses still tell whether two records share one text.
        QTest::addColumn<Text>("texts");
        // Makes a row's function from a getter of CCplInfo. The getter is captured by value
        // because the function runs after this one has returned. as_const avoids a non-const
        // begin(), which could detach the list.
        auto cpls = [](QString (CCplInfo::*field)() const) {
            return Text([field](CCplInformation &list, CKdmInformation &) {
                QStringList texts;
                for (const CCplInfo &cpl : std::as_const(*list.getCplList()))
                    texts << (cpl.*field)();
                return texts;
            });
        };
        // The same for keys; the two differ only in which of the two lists they read.
        auto kdms = [](QString (CKdmInfo::*field)() const) {
            return Text([field](CCplInformation &, CKdmInformation &list) {
                QStringList texts;
                for (const CKdmInfo &kdm : std::as_const(*list.getKdmList()))
                    texts << (kdm.*field)();
                return texts;
            });
        };
        QTest::newRow("composition namespace") << cpls(&CCplInfo::getNameSpace);
        QTest::newRow("composition issuer") << cpls(&CCplInfo::getIssuer);
        QTest::newRow("composition creator") << cpls(&CCplInfo::getCreator);
        QTest::newRow("composition aspect ratio") << cpls(&CCplInfo::getScreenAspectRatio);
        QTest::newRow("key namespace") << kdms(&CKdmInfo::getNamespace);
        // The seed's keys are all of one composition, one after the other.
        QTest::newRow("key composition id") << kdms(&CKdmInfo::getCplId);
        // Written out because the kind sits one level deeper, in each composition's windows, where
        // a plain getter of the record cannot reach it.
        QTest::newRow("composition window kinds") << Text([](CCplInformation &list, CKdmInformation &) {
            QStringList texts;
            for (const CCplInfo &cpl : std::as_const(*list.getCplList()))
                for (const TimeWindow &window : cpl.getTimeWindows())
                    texts << window.matchingCertificateKind;
            return texts;
        });
    }

    // A composition whose version label is its annotation holds one text
    // for both; a label of its own stays its own.
    void versionLabelAlikeToAnnotationIsShared()
    {
        // Calls the converter directly, without a server or a list. Both compositions go through
        // one CSharedTexts, as records of one answer would.
        CSharedTexts shared;
        ns1__CplInformation alike;
        alike.AnnotationText = "TITLE_FTR_F_VF_51_2K";
        alike.ContentVersionLabelText = alike.AnnotationText;
        const CCplInfo one = CWebServiceProxy::setCplInfo(alike, shared);
        QCOMPARE(one.getContentVersionLabelText(), QStringLiteral("TITLE_FTR_F_VF_51_2K"));
        // Equal addresses prove one shared string; equal values alone would also hold for two
        // copies.
        QCOMPARE(one.getContentVersionLabelText().constData(), one.getAnnotationText().constData());
        ns1__CplInformation own;
        own.AnnotationText = "TITLE_FTR_F_VF_51_2K";
        // Differs from the annotation in one letter, VO for VF, so a test for similar rather than
        // equal texts would be caught.
        own.ContentVersionLabelText = "TITLE_FTR_F_VO_51_2K";
        const CCplInfo other = CWebServiceProxy::setCplInfo(own, shared);
        QCOMPARE(other.getAnnotationText(), QStringLiteral("TITLE_FTR_F_VF_51_2K"));
        QCOMPARE(other.getContentVersionLabelText(), QStringLiteral("TITLE_FTR_F_VO_51_2K"));
    }

    // Keys of one composition one after the other share its id; a key of
    // another between them has its own, and the one after it its own again.
    void keysOfACompositionInARowShareItsId()
    {
        CSharedTexts shared;
        QStringList ids;
        // The records are kept so that their strings stay allocated: the address of a freed string
        // could be reused and look shared by chance.
        QVector<CKdmInfo> keys;
        for (const char *cplId : {"cpl-a", "cpl-a", "cpl-b", "cpl-a"}) {
            ns1__KdmInformation key;
            key.CplId = cplId;
            keys << CWebServiceProxy::setKdmInfo(key, shared);
            ids << keys.last().getCplId();
        }
        QCOMPARE(ids, (QStringList{"cpl-a", "cpl-a", "cpl-b", "cpl-a"}));
        // The second key follows one with the same composition, so both ids must point to one
        // string.
        QCOMPARE(keys[1].getCplId().constData(), keys[0].getCplId().constData());
        QVERIFY(keys[3].getCplId().constData() != keys[2].getCplId().constData());
    }

    void repeatedTextsAreShared()
    {
        QFETCH(FieldTexts, texts);
        // Runs the row's function on the lists read at the start, so all texts come from one
        // answer per list.
        const QStringList all = texts(m_cpls, m_kdms);
        // Maps each text to the address of the string that held it first. For texts A, B, A the
        // first two are stored, and the third is compared with the address of the first.
        QHash<QString, const QChar *> storage;
        int repeated = 0;
        for (const QString &text : all) {
            // Empty strings are left out: Qt may give them a common storage anyway, so they would
            // prove nothing about sharing.
            if (text.isEmpty())
                continue;
            const auto found = storage.constFind(text);
            if (found == storage.constEnd()) {
                storage.insert(text, text.constData());
                continue;
            }
            ++repeated;
            QCOMPARE(text.constData(), found.value());
        }
        // Without this a field whose texts all differ would pass with nothing compared. If the
        // seed changes that way, the row has to fail.
        QVERIFY2(repeated > 0, "the seed repeats no text of this field");
    }

    void showFields_data()
    {
        // The same pattern as for compositions, this time with values a show takes from the items
        // it plays.
        QTest::addColumn<QString>("id");
        QTest::addColumn<ShowField>("field");
        QTest::addColumn<QVariant>("expected");
        auto row = [](const char *name, const char *id, const ShowField &field, const QVariant &expected) {
            QTest::newRow(name) << QString::fromLatin1(id) << field << expected;
        };
        row("id", "show-1", SHOW(s.getId()), QStringLiteral("show-1"));
        row("title", "show-1", SHOW(s.getTitle()), QStringLiteral("Evening"));
        // The sum of the parts is 7265000 ms; the middle term is the duration that the composition
        // table expects of cpl-clear, the show's feature.
        row("duration", "show-1", SHOW(s.getDurationInMilliseconds()), qint64(5000 + 7200000 + 60000));
        row("clear clips", "show-1", SHOW(s.getHasEncryptedClips()), false);
        row("encrypted clips", "show-2", SHOW(s.getHasEncryptedClips()), true);
        row("state", "show-1", SHOW(int(s.getContentState())), int(ContentState::ContentStateIdle));
        row("feature", "show-1", SHOW(s.getFeatureCplId()), QStringLiteral("cpl-clear"));
        // A show without a feature reads as an empty id.
        row("no feature", "show-2", SHOW(s.getFeatureCplId()), QString());
        row("placeholder", "show-1", SHOW(s.getHasPlaceholderClips()), true);
        row("no placeholder", "show-2", SHOW(s.getHasPlaceholderClips()), false);
        // Show dates are unsigned 32-bit, where composition dates are signed, hence the other
        // cast.
        row("ingest date shifted", "show-1", SHOW(s.getIngestDate()), quint32(shifted("2024-01-01T13:00:00Z")));
        row("issue date shifted", "show-1", SHOW(s.getIssueDate()), quint32(shifted("2024-01-01T12:00:00Z")));
        row("size", "show-1", SHOW(s.getTotalSizeInBytes()), QVariant::fromValue(quint64(250000000000)));
        // The size of cpl-huge carried over to the show that plays it, again with low 32 bits of
        // zero.
        row("5 TiB size kept", "show-2", SHOW(s.getTotalSizeInBytes()), QVariant::fromValue(quint64(5) << 40));
        row("integrity", "show-1", SHOW(int(s.getIntegrityState())), int(IntegrityState::IntegrityStateValid));
        row("immersive track", "show-1", SHOW(s.getHasImmersiveSoundTrack()), true);
        row("immersive integrity", "show-1", SHOW(int(s.getImmersiveSoundIntegrity())),
            int(IntegrityState::IntegrityStateValid));
        row("no live stream", "show-1", SHOW(s.getHasLiveIpStreamingClips()), false);
        row("error", "show-1", SHOW(s.getError()), QVariant::fromValue(0u));
        row("clear: no windows", "show-1", SHOW(windowsText(s.getTimeWindows())), QString());
        // Compared with the same text as cpl-huge, so a show must carry over the windows of its
        // composition complete and in order.
        row("windows shifted, kinds, whole past 2038", "show-2", SHOW(windowsText(s.getTimeWindows())), hugeWindows());
    }

    void showFields()
    {
        QFETCH(QString, id);
        QFETCH(ShowField, field);
        QFETCH(QVariant, expected);
        CShowInfo show;
        // show-1 and show-2 are found by id in the list read at the start, not fetched again for
        // each row.
        QVERIFY2(m_shows.getShowById(id, show), qPrintable(id));
        QCOMPARE(field(show), expected);
    }

    // The clip type from the message's type; the content kind classified by
    // the first known word it contains, "Black" when none; the title is also
    // the id; durations keep their low 32 bits.
    void specialClipClassification_data()
    {
        // title doubles as the lookup key, because a special clip has no id apart from its title.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("clipType");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint32>("duration");
        QTest::addColumn<QString>("stereoscopic");
        QTest::newRow("black, empty kind") << "Black 2D" << int(ClipType::BlackClip) << "Black" << 5000u << "";
        // The kind "SHORT_2D" yields "Short" alone. The "2D" expected in the last column belongs
        // to the stereoscopic mode, a field of its own.
        QTest::newRow("placeholder, SHORT_2D") << "Short slot" << int(ClipType::PlaceholderClip) << "Short" << 600000u
                                               << "2D";
        // An unfamiliar clip type gives NoClipType and does not drop the record. The duration is
        // cut to 705032704, as for cpl-huge.
        QTest::newRow("unknown type, feature_2k")
            << "Mystery" << int(ClipType::NoClipType) << "Feature" << quint32(5000000000ull & 0xffffffffu) << "";
        QTest::newRow("PSA before Test") << "Public notice" << int(ClipType::PlaceholderClip) << "PSA" << 0u << "";
    }

    void specialClipClassification()
    {
        QFETCH(QString, title);
        QFETCH(int, clipType);
        QFETCH(QString, kind);
        QFETCH(quint32, duration);
        QFETCH(QString, stereoscopic);
        CSpecialClipInfo clip;
        // Finding the clip by its title already shows that the title serves as the id; the check
        // of getId() further down confirms the stored value.
        QVERIFY(m_clips.getSpecialClipById(title, clip));
        const CSpecialClipInfo *found = &clip;
        QCOMPARE(int(found->getClipType()), clipType);
        QCOMPARE(found->getContentKind(), kind);
        QCOMPARE(found->getDurationInMilliseconds(), duration);
        QCOMPARE(found->getId(), title);
        QCOMPARE(found->getStereoscopicOutputMode(), stereoscopic);
    }

    void interpretContentKind_data()
    {
        // Exercises the classifier alone, with texts the seed does not have.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty") << "" << "Black";
        QTest::newRow("unknown") << "ident" << "Black";
        QTest::newRow("lower case") << "feature_2k" << "Feature";
        QTest::newRow("capitals") << "SHORT_2D" << "Short";
        // The text contains two known words, PSA and Test, and PSA is tried first.
        QTest::newRow("order decides") << "PSAtest" << "PSA";
        // Here "test" stands first in the text and Transitional still wins, so the order of the
        // known words decides, not their position in the text.
        QTest::newRow("transitional before test") << "test_transitional" << "Transitional";
        QTest::newRow("break") << "intermission BREAK" << "Break";
    }

    void interpretContentKind()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        // A static function, so the rows need neither the server nor a record.
        QCOMPARE(CWebServiceProxy::interpretContentKind(text), kind);
    }

    // A nil item in an answer's list is skipped with a debug line; the
    // other items arrive.
    void nilListItemIsSkipped_data()
    {
        // The nil item takes another place in each of the first three rows: between records,
        // before them and after them, so the first and last positions are covered as well.
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<std::string>("body");
        QTest::addColumn<QStringList>("ids");
        CSimulator &sim = m_server->env.sim;
        // The surviving items are records from the simulator's own store, so apart from the nil
        // item the body is what the server would send.
        const std::string clear = compositionXml(sim, "cpl-clear");
        const std::string bare = compositionXml(sim, "cpl-bare");
        QTest::newRow("compositions") << std::string("GetCplList")
                                      << listAnswer("GetCplList", {clear, NilItem("CplInformation"), bare})
                                      << QStringList{"cpl-clear", "cpl-bare"};
        // These helpers capture by reference, which is sound because they are called right here
        // while the rows are filled, not stored in them.
        auto key = [&](const std::string &id) {
            return storeItem(sim, "ns1:KdmInformation", [&](struct soap *soap, const CSimContentStore &store) {
                return CSimContentRecords::key(soap, *store.keys().find(id));
            });
        };
        QTest::newRow("keys") << std::string("GetKdmList")
                              << listAnswer("GetKdmList", {NilItem("KdmInformation"), key("key-media"), key("key-sound")})
                              << QStringList{"key-media", "key-sound"};
        auto show = [&](const std::string &id) {
            return storeItem(sim, "ns1:ShowInformation", [&](struct soap *soap, const CSimContentStore &store) {
                return CSimContentRecords::show(soap, store, *store.shows().find(id));
            });
        };
        QTest::newRow("shows") << std::string("GetShowList")
                               << listAnswer("GetShowList", {show("show-1"), show("show-2"), NilItem("ShowInformation")})
                               << QStringList{"show-1", "show-2"};
        auto clip = [&](const std::string &title) {
            return storeItem(sim, "ns1:SpecialClipInformation", [&](struct soap *soap, const CSimContentStore &store) {
                return CSimContentRecords::specialClip(soap, *store.specialClips().find(title));
            });
        };
        QTest::newRow("special clips")
            << std::string("GetSpecialClipList")
            << listAnswer("GetSpecialClipList", {clip("Black 2D"), NilItem("SpecialClipInformation"), clip("Mystery")})
            << QStringList{"Black 2D", "Mystery"};
    }

    void nilListItemIsSkipped()
    {
        QFETCH(std::string, operation);
        QFETCH(std::string, body);
        QFETCH(QStringList, ids);
        // Answers the one list call made in the branch below; each branch has to make exactly one,
        // or the canned answer would remain for a later test.
        m_server->env.sim.faults().add(operation, CSimFault::rawBody(body));
        CWebServiceProxy &adapter = *m_server->adapter;
        QStringList received;
        // The branches are written out because each list has its own type, and
        // getSpecialClipList() takes a reference where the others take a pointer.
        if (operation == "GetCplList") {
            CCplInformation list;
            QCOMPARE(adapter.getCplList(&list), 0);
            for (const CCplInfo &cpl : *list.getCplList())
                received << cpl.getId();
        } else if (operation == "GetKdmList") {
            CKdmInformation list;
            QCOMPARE(adapter.getKdmList(&list), 0);
            for (const CKdmInfo &kdm : *list.getKdmList())
                received << kdm.getId();
        } else if (operation == "GetShowList") {
            CShowInformation list;
            QCOMPARE(adapter.getShowList(&list), 0);
            for (const CShowInfo &show : *list.getShowList())
                received << show.getId();
        } else {
            CSpecialClipInformation list;
            QCOMPARE(adapter.getSpecialClipList(list), 0);
            for (const CSpecialClipInfo &clip : *list.getSpecialClipList())
                received << clip.getId();
        }
        QCOMPARE(received, ids);
        // The log line names the operation, so the maintainer of a server can tell which list
        // carried the nil item.
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("nil item skipped in %1").arg(QString::fromStdString(operation))));
    }

    // Nil items inside a composition: its key windows and ratings.
    void nilItemsInsideARecordAreSkipped()
    {
        CSimulator &sim = m_server->env.sim;
        // The nil item is put in front of the real ones, so the conversion must go on after
        // skipping it, not merely stop there.
        std::string huge = withNilItemIn(compositionXml(sim, "cpl-huge"), "TimeWindows", "TimeWindowInformation");
        std::string clear = withNilItemIn(compositionXml(sim, "cpl-clear"), "MaturityRatings", "Rating");
        sim.faults().add("GetCplList", CSimFault::rawBody(listAnswer("GetCplList", {huge, clear})));
        CCplInformation list;
        QCOMPARE(m_server->adapter->getCplList(&list), 0);
        CCplInfo cpl;
        QVERIFY(list.getCplById(QStringLiteral("cpl-huge"), cpl));
        // The same windows as without the nil item: it must not leave an empty window in the
        // vector.
        QCOMPARE(windowsText(cpl.getTimeWindows()), hugeWindows());
        QVERIFY(list.getCplById(QStringLiteral("cpl-clear"), cpl));
        QCOMPARE(ratingsText(cpl), QStringLiteral("MPAA PG-13;FSK 12"));
        const QString log = PendrelTest::readLogFiles();
        // For nested lists the log line names the list element and not the operation, so the two
        // texts differ.
        QVERIFY(log.contains(QStringLiteral("nil item skipped in TimeWindows")));
        QVERIFY(log.contains(QStringLiteral("nil item skipped in MaturityRatings")));
    }

    // A list answer is converted while it is read, each item as the next
    // begins, and the last item once the answer is whole: whatever the
    // item's place, its record is the one the item gives alone, and the
    // records keep the list's order, nil items skipped. Texts empty, long,
    // accented and CJK (an item without one is no record: it fails the
    // read); an element with an id stops the early conversion there, which
    // changes no record either.
    void listConvertedWhileReadEqualsItemsAlone_data()
    {
        // items holds the whole answer in order; the test sends each item alone first and then all
        // together.
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<std::vector<std::string>>("items");
        CSimulator &sim = m_server->env.sim;
        const std::string clear = compositionXml(sim, "cpl-clear");
        const std::string huge = compositionXml(sim, "cpl-huge");
        const std::string bare = compositionXml(sim, "cpl-bare");
        // Far longer than the other titles and mixing several scripts, so a text read in pieces
        // must not be cut inside a multi-byte letter.
        const std::string longTitle = "千と千尋の神隠し – Über den Dächern, Żółty dom, Лето: " + std::string(300, 'x');
        // Ten items, two of them nil, make eight records. cpl-clear comes first and last, so equal
        // records at both ends must not be merged or mixed up.
        const std::vector<std::string> compositions
            = {clear, huge, NilItem("CplInformation"), bare,
               withText(clear, "Title", longTitle.c_str()), withText(huge, "Title", ""),
               withText(withText(bare, "Title", ""), "AnnotationText", ""), NilItem("CplInformation"),
               withText(huge, "ContentKind", "기생충"), clear};
        QTest::newRow("compositions") << std::string("GetCplList") << compositions;
        // A copy with just one tag changed, so both rows must give the same records, whichever way
        // the answer is converted.
        std::vector<std::string> referring = compositions;
        const std::string windows = "<ns1:TimeWindows>";
        // Only cpl-huge, at index 1, has windows to carry the id. The search must succeed, since
        // replace() throws when the position is npos.
        referring[1].replace(referring[1].find(windows), windows.size(), "<ns1:TimeWindows id=\"w1\">");
        QTest::newRow("compositions, an element with an id") << std::string("GetCplList") << referring;
        auto key = [&](const std::string &id) {
            return storeItem(sim, "ns1:KdmInformation", [&](struct soap *soap, const CSimContentStore &store) {
                return CSimContentRecords::key(soap, *store.keys().find(id));
            });
        };
        // Six items with one nil make five records; the key with an empty annotation comes last,
        // the place converted when the answer is complete.
        QTest::newRow("keys") << std::string("GetKdmList")
                              << std::vector<std::string>{key("key-media"), NilItem("KdmInformation"),
                                                          key("key-sound"), withText(key("key-other"), "Title", ""),
                                                          withText(key("key-forever"), "Title", longTitle.c_str()),
                                                          withText(key("key-media"), "AnnotationText", "")};
    }

    void listConvertedWhileReadEqualsItemsAlone()
    {
        QFETCH(std::string, operation);
        QFETCH(std::vector<std::string>, items);
        CWebServiceProxy &adapter = *m_server->adapter;
        CSimulator &sim = m_server->env.sim;
        // Sends the given items as one answer and returns the adapter's result and a text per
        // record. Both the single items and the full list take this path, so they are compared on
        // equal terms.
        auto texts = [&](const std::vector<std::string> &answerItems) {
            const std::string body = listAnswer(operation, answerItems);
            if (operation == "GetCplList")
                return listTexts(adapter, sim, operation, body, &CWebServiceProxy::getCplList,
                                 &CCplInformation::getCplList);
            return listTexts(adapter, sim, operation, body, &CWebServiceProxy::getKdmList,
                             &CKdmInformation::getKdmList);
        };
        // Starts with the "0" that the full answer has as its first entry, so the two lists can be
        // compared whole.
        QStringList alone = {QStringLiteral("0")};
        for (const std::string &item : items) {
            // A nil item alone gives just the result, so mid(1) is empty and adds nothing: that is
            // how nil items disappear from the expected list too.
            const QStringList one = texts({item});
            QCOMPARE(one.value(0), QStringLiteral("0"));
            alone << one.mid(1);
        }
        // At least four records have to be there, or two nearly empty lists could agree and prove
        // nothing.
        QVERIFY(alone.size() > 4);
        QCOMPARE(texts(items), alone);
    }

    // A composition whose state, integrity or picture encoding is a value a
    // later server added is listed with the others, that value read as
    // unknown; every other field of it, and the other compositions, read as
    // they do alone.
    void laterServersValuesReadAsUnknown_data()
    {
        // element is the name in the XML, value the unfamiliar text put in its place, and unknown
        // what the getter must then return.
        QTest::addColumn<std::string>("element");
        QTest::addColumn<std::string>("value");
        QTest::addColumn<CplField>("field");
        QTest::addColumn<QVariant>("unknown");
        QTest::newRow("state") << std::string("State") << std::string("Archived")
                               << CPL(int(c.getContentState())) << QVariant(int(ContentState::ContentStateUnknown));
        QTest::newRow("integrity") << std::string("Integrity") << std::string("Repairing")
                                   << CPL(int(c.getIntegrityState()))
                                   << QVariant(int(IntegrityState::IntegrityStateUnknown));
        QTest::newRow("immersive sound integrity")
            << std::string("ImmersiveSoundIntegrity") << std::string("Repairing")
            << CPL(int(c.getImmersiveSoundIntegrity())) << QVariant(int(IntegrityState::IntegrityStateUnknown));
        // For the picture encoding the value that means "not known" is PictureEncodingNone; there
        // the expected enumerator is not called Unknown, as it is for state and integrity.
        QTest::newRow("picture encoding") << std::string("MainPictureEncoding") << std::string("Hevc")
                                          << CPL(int(c.getPictureEncodingType()))
                                          << QVariant(int(PictureEncodingType::PictureEncodingNone));
    }
    void laterServersValuesReadAsUnknown()
    {
        QFETCH(std::string, element);
        QFETCH(std::string, value);
        QFETCH(CplField, field);
        QFETCH(QVariant, unknown);
        CSimulator &sim = m_server->env.sim;
        CWebServiceProxy &adapter = *m_server->adapter;
        const std::string clear = compositionXml(sim, "cpl-clear");
        const std::string huge = compositionXml(sim, "cpl-huge");
        const std::string bare = compositionXml(sim, "cpl-bare");
        const std::string later = withText(huge, element, value.c_str());
        // withText() gives the text back unchanged when it does not find the element, and then the
        // rest of the test would compare two equal answers.
        QVERIFY(later != huge);
        // Entry 0 is the result, 1 is cpl-clear, 2 the altered cpl-huge and 3 cpl-bare, hence the
        // size of 4.
        const QStringList texts = listTexts(adapter, sim, "GetCplList", listAnswer("GetCplList", {clear, later, bare}),
                                            &CWebServiceProxy::getCplList, &CCplInformation::getCplList);
        // The same answer with the known value, read as the yardstick for the neighbours on either
        // side.
        const QStringList known = listTexts(adapter, sim, "GetCplList", listAnswer("GetCplList", {clear, huge, bare}),
                                            &CWebServiceProxy::getCplList, &CCplInformation::getCplList);
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts.value(0), QStringLiteral("0"));
        QCOMPARE(texts.value(1), known.value(1));
        QCOMPARE(texts.value(3), known.value(3));

        // A failed read or a wrong number of records gives a default record; the id checks below
        // catch that.
        const auto readAlone = [&](const std::string &item) {
            sim.faults().add("GetCplList", CSimFault::rawBody(listAnswer("GetCplList", {item})));
            CCplInformation list;
            const bool read = adapter.getCplList(&list) == 0 && list.getCplList()->size() == 1;
            return read ? list.getCplList()->first() : CCplInfo();
        };
        CCplInfo read = readAlone(later);
        const CCplInfo expected = readAlone(huge);
        QCOMPARE(read.getId(), QStringLiteral("cpl-huge"));
        QCOMPARE(expected.getId(), QStringLiteral("cpl-huge"));
        QCOMPARE(field(read), unknown);
        // Makes sure the row tests something: the seed's own value must not already be the unknown
        // one.
        QVERIFY(field(expected) != unknown);
        // Alike to the record of the known value but for that field.
        read.setClipState(expected.getContentState());
        read.setIntegrityState(expected.getIntegrityState());
        read.setImmersiveSoundIntegrity(expected.getImmersiveSoundIntegrity());
        read.setPictureEncodingType(expected.getPictureEncodingType());
        // Once the four enumerated values have been copied from the known record, whichever of
        // them the row altered, all remaining fields must agree as text.
        QCOMPARE(recordText(read), recordText(expected));
    }

    // A date the server writes without a zone is its local time: read at the
    // offset of its main status (+1 h here), whatever the console machine's
    // time zone; a date with a zone means what it says. In the projector's
    // time base the first is its wall-clock time.
    void zonelessDatesAreTheServersLocalTime_data()
    {
        // consoleZone is the time zone this process runs in during the row. The expected date does
        // not mention it, which is the point of the test.
        QTest::addColumn<QByteArray>("consoleZone");
        QTest::addColumn<std::string>("date");
        QTest::addColumn<qint64>("issueDate");
        // 12:00 as a plain number of seconds, used as the base of all three forms.
        const qint64 wallClock = ContentTestServer::utc("2024-03-01T12:00:00Z");
        for (const char *zone : {"UTC", "Asia/Tokyo"}) {
            // Without a zone, 12:00 is server time at +1 h, that is 11:00 UTC; the shift of one
            // hour brings it back to 12:00.
            QTest::addRow("no zone, console %s", zone)
                << QByteArray(zone) << std::string("2024-03-01T12:00:00") << wallClock;
            QTest::addRow("Z, console %s", zone)
                << QByteArray(zone) << std::string("2024-03-01T12:00:00Z") << wallClock + Offset;
            // 07:00 at -05:00 is 12:00 UTC, the same moment as in the row with Z, so both expect
            // one hour more than the wall clock.
            QTest::addRow("-05:00, console %s", zone)
                << QByteArray(zone) << std::string("2024-03-01T07:00:00-05:00") << wallClock + Offset;
        }
    }
    void zonelessDatesAreTheServersLocalTime()
    {
        QFETCH(QByteArray, consoleZone);
        QFETCH(std::string, date);
        // Must be alive while the answer is converted below, because that is when a use of the
        // machine's own zone would show: Tokyo is nine hours from UTC.
        PendrelTest::ScopedTimeZone timeZone(consoleZone);
        CSimulator &sim = m_server->env.sim;
        CMainStatus status;
        // Read again under the changed zone, so the server's offset is also worked out with the
        // console in that zone.
        QCOMPARE(m_server->adapter->getMainStatus(&status), 0);
        const std::string item = withText(compositionXml(sim, "cpl-huge"), "IssueDate", date.c_str());
        sim.faults().add("GetCplList", CSimFault::rawBody(listAnswer("GetCplList", {item})));
        CCplInformation list;
        QCOMPARE(m_server->adapter->getCplList(&list), 0);
        QCOMPARE(list.getCplList()->size(), 1);
        // QTEST reads the expected value from the column of this name itself, so the column has no
        // QFETCH. The cast gives the 32-bit date the column's type.
        QTEST(qint64(list.getCplList()->first().getIssueDate()), "issueDate");
    }

    // A list answer without its list converts nothing and keeps what the
    // caller's list held; a refusal too.
    void absentListOrRefusalKeepsTheList()
    {
        CSimulator &sim = m_server->env.sim;
        // The first of two queued answers: result 0 but no list element. The refusal queued after
        // it meets the second call.
        sim.faults().add("GetCplList", CSimFault::rawBody(CSimCannedBody::response(
                                           "GetCplList", CSimCannedBody::resultElement("GetCplList", 0))));
        sim.faults().add("GetCplList", CSimFault::result(CSimResultCodes::value(SimResult::WrongState)));
        CCplInformation list;
        // Any real record will do; its id is compared at the end to show that the entry is still
        // this one and not another.
        const CCplInfo kept = m_cpls.getCplList()->first();
        list.addCpl(&kept);
        QCOMPARE(m_server->adapter->getCplList(&list), 0);
        // Still one entry: an answer without a list is not the same as an empty list, which would
        // say that the library is empty.
        QCOMPARE(list.getCplList()->size(), 1);
        QCOMPARE(m_server->adapter->getCplList(&list), int(CSimResultCodes::value(SimResult::WrongState)));
        QCOMPARE(list.getCplList()->size(), 1);
        QCOMPARE(list.getCplList()->first().getId(), kept.getId());
    }

    // A list read again is read against the one read before: alike whole,
    // it is that list (compositions and keys); changed at one composition, the ones before it keep
    // the texts read before and the rest are read anew; one more or one
    // fewer at the end reads right too.
    void aListReadAgainSharesWhatIsAlike()
    {
        // The reads below build on each other, since the adapter compares each answer with the one
        // before it. Another read of the same list in between would change which texts are shared.
        CSimulator &sim = m_server->env.sim;
        CWebServiceProxy &adapter = *m_server->adapter;
        const auto read = [&adapter](CCplInformation &list) { return adapter.getCplList(&list) == 0; };
        // The titles as the simulator's store holds them now, taken as the expected content and
        // order after each change.
        const auto served = [&sim] {
            return sim.state().access([](CSimStateData &data) {
                QStringList titles;
                for (const CSimComposition &composition : data.content.compositions().items())
                    titles << QString::fromStdString(composition.title);
                return titles;
            });
        };
        // Collects the titles of a list the adapter read, in the same form as served, so that both
        // can be compared directly.
        const auto titles = [](CCplInformation &list) {
            QStringList all;
            for (const CCplInfo &cpl : std::as_const(*list.getCplList()))
                all << cpl.getTitle();
            return all;
        };
        // A full copy of the library, put back near the end because the server is shared with
        // other tests.
        const CSimContentStore library = sim.state().access([](CSimStateData &data) { return data.content; });
        CCplInformation first;
        CCplInformation again;
        QVERIFY(read(first));
        QVERIFY(read(again));
        // The checks below use the entries at 0, 1 and 2, so fewer than three compositions would
        // read past the end.
        QVERIFY(first.getCplList()->size() >= 3);
        // isSharedWith() is true when both lists use one data block, so the second read gave the
        // very list of the first and not an equal copy.
        QVERIFY(again.getCplList()->isSharedWith(*first.getCplList()));
        CKdmInformation keys;
        CKdmInformation keysAgain;
        QCOMPARE(adapter.getKdmList(&keys), 0);
        QCOMPARE(adapter.getKdmList(&keysAgain), 0);
        QVERIFY(!keys.getKdmList()->isEmpty());
        QVERIFY(keysAgain.getKdmList()->isSharedWith(*keys.getKdmList()));

        // The middle of the first three, leaving one record before the change and one after it. As
        // a constant it can be used in the lambda below without being captured.
        const qsizetype changed = 1;
        const CSimComposition before = sim.state().access(
            [](CSimStateData &data) { return data.content.compositions().items().at(changed); });
        CSimComposition renamed = before;
        renamed.title += " (2)";
        // Keeps the id, so the store replaces the composition at its place and the list has the
        // same length with one new title.
        sim.state().access([&renamed](CSimStateData &data) { data.content.putComposition(renamed); });
        CCplInformation afterChange;
        QVERIFY(read(afterChange));
        QCOMPARE(titles(afterChange), served());
        // held is the list as read before the change. Both names are const references, so reading
        // through them cannot detach the lists and spoil the address checks.
        const QList<CCplInfo> &held = *again.getCplList();
        const QList<CCplInfo> &now = *afterChange.getCplList();
        QVERIFY(!now.isSharedWith(held));
        // Before the changed place the text is the very string held from the earlier read.
        QCOMPARE(now.at(0).getTitle().constData(), held.at(0).getTitle().constData());
        QCOMPARE(now.at(changed).getTitle(), QString::fromStdString(renamed.title));
        // Behind the changed place the records are converted anew even though they did not change:
        // equal id, other storage.
        QVERIFY(now.at(changed + 1).getId().constData() != held.at(changed + 1).getId().constData());
        QCOMPARE(now.at(changed + 1).getId(), held.at(changed + 1).getId());

        // A copy with an id of its own, so the store appends it as a further composition instead
        // of replacing one.
        CSimComposition added = before;
        added.id = "urn:uuid:00000000-0000-4000-8000-0000000000ad";
        added.title = "Added at the end";
        sim.state().access([&](CSimStateData &data) {
            // The old title returns in the same step, so the next answer differs from the last one
            // in two places: the title at index 1 and the extra entry at the end.
            data.content.putComposition(before);
            data.content.putComposition(added);
        });
        CCplInformation longer;
        QVERIFY(read(longer));
        QCOMPARE(titles(longer), served());
        // now has the length from before the addition, so exactly one more is expected.
        QCOMPARE(longer.getCplList()->size(), now.size() + 1);

        // Restores the library for the tests that share this server, and at the same time serves
        // as the case where the list gets shorter at its end.
        sim.state().access([&library](CSimStateData &data) { data.content = library; });
        CCplInformation shorter;
        QVERIFY(read(shorter));
        QCOMPARE(titles(shorter), served());
        QCOMPARE(titles(shorter), titles(first));
        // With three compositions in the library, longer has four and both sides name index 2.
        // Equal addresses show that the records ahead of the removed one were taken over from the
        // previous read.
        QCOMPARE(shorter.getCplList()->last().getId().constData(),
            longer.getCplList()->at(shorter.getCplList()->size() - 1).getId().constData());
    }

private:
    // One server for the whole run; what a test queues or changes in its simulator is seen by the
    // tests after it.
    std::unique_ptr<ContentTestServer> m_server;
    // This list and the three after it are filled in initTestCase() and then only looked at, so
    // the field tests stay independent of what other tests do to the simulator later. Tests that
    // read again use lists of their own.
    CCplInformation m_cpls;
    CKdmInformation m_kdms;
    CShowInformation m_shows;
    CSpecialClipInformation m_clips;
};

PENDREL_TEST_MAIN(TestServerContentRecords)
#include "tst_servercontentrecords.moc"
