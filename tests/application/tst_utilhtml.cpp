// HTML of the list rows and the small HTML helpers, compared with the exact
// text the delegates lay out.
#include "CClipItem.h"
#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CDateTime.h"
#include "CIngestJobInfo.h"
#include "CInputClip.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"
#include "CSpecialClipInfo.h"
#include "CUserLogInfo.h"
#include "CUtil.h"
#include "PendrelTestMain.h"

#include <QLabel>
#include <QTemporaryFile>

namespace {

// The building blocks of a row, written out as the delegates expect them.
const QString Page = QStringLiteral("<html><body>");
// The blanks and quote styles in these constants are part of the expected value: the rows are
// compared as plain strings, so the double blank before cellpadding in Row or the trailing blank
// in ArrowTag cannot be tidied here alone.
const QString PageEnd = QStringLiteral("</body></html>");
const QString Row = QStringLiteral("<table class='tableStyle' cellspacing=0  cellpadding=0  border=0><tr>");
const QString RowEnd = QStringLiteral("</tr></table>");
const QString TimeWindowTag = QStringLiteral("<img src=:/images/timeWindow>");
const QString ArrowTag = QStringLiteral("<img src=:/images/timeWindowArrowRight align=\"left\" width=\"12\" >");
const QString ImmersiveTag = QStringLiteral("<img src=:/images/immersiveAudio>");
const QString CkdmTag = QStringLiteral("<img src=:/images/ckdm>");

// Cell with grey text. The content is appended after arg() has filled in the width, so a percent
// sign in the content is never taken for a placeholder. Unlike span(), it closes the font tag.
QString grey(int width, const QString &content)
{
    return QStringLiteral("<td valign=middle width=%1><font color=grey>").arg(width) + content
        + QStringLiteral("</font></td>");
}

// Cell without a font tag, used for icons and for empty slots. An empty slot still takes its
// width, so the columns of different rows stay aligned.
QString plain(int width, const QString &content)
{
    return QStringLiteral("<td valign=middle width=%1>").arg(width) + content + QStringLiteral("</td>");
}

// The text goes in as given, so callers pass it already escaped. The prefix sits inside the bold
// tag before the text; the composition rows use it for the ingest icon and the unknown state note.
QString title(const QString &text, const QString &prefix = QString())
{
    return QStringLiteral("<div class='titleStyle'><b>") + prefix + text + QStringLiteral("</b></div>");
}

// An ingest date takes two cells, a 16 wide icon and an 80 wide date. Both are left out together
// when the row is asked for without the date.
QString ingest(const QString &date)
{
    return QStringLiteral("<td valign=middle width=16><img src=:/images/clipIngest></td>") + grey(80, date);
}

// Cell of the small rows. The leading blank and the font tag left open are what those rows are
// compared with, so grey() cannot stand in for it.
QString span(const QString &content)
{
    return QStringLiteral(" <td colspan=2><font color=grey>") + content + QStringLiteral("</td>");
}

// Both ends are seconds since 1970, for example 200000 falls on 3 Jan 1970. The count fields
// default to 0, and rows built from such a window show its end date instead of a play count.
TimeWindow window(qint64 notValidBefore, qint64 notValidAfter, quint32 maximum = 0, quint32 remaining = 0,
                  quint32 freePlayFrame = 0, quint64 freePlayPosition = 0)
{
    TimeWindow w;
    w.notValidBefore = notValidBefore;
    w.notValidAfter = notValidAfter;
    w.cKdmMaximumPlaybackCount = maximum;
    w.cKdmRemainingPlaybackCount = remaining;
    w.cKdmFreePlayStartingFrameIndex = freePlayFrame;
    w.cKdmFreePlayStartingPositionInMilliseconds = freePlayPosition;
    return w;
}

// Only encryption and key windows vary between the show rows. The title holds all three characters
// that need escaping, 5400000 ms reads as 1:30:0, and 31536000 s is 365 days, hence 01 Jan, 1971.
CShowInfo show(bool encrypted, const QVector<TimeWindow> &windows)
{
    CShowInfo info;
    info.setTitle(QStringLiteral("Feature & <Trailers>"));
    info.setDurationInMilliseconds(5400000);
    info.setHasEncryptedClips(encrypted);
    info.setTimeWindows(windows);
    info.setIngestDate(31536000);
    return info;
}

// A 4K composition of 1.1 GB, English sound and French subtitles, 24 fps,
// 1.85:1, ingested on 1 Jan 1971.
CCplInfo composition()
{
    // This is the base for the composition rows, which change a copy of it. It is not encrypted
    // and has no key window, so an unchanged copy reads "Not encrypted".
    CCplInfo cpl;
    cpl.setTitle(QStringLiteral("A <b>bold</b> title"));
    // Sizes are shown in decimal gigabytes: 1100000000 / 10^9 gives 1.1 GB.
    cpl.setTotalSizeInBytes(1100000000);
    cpl.setMainPictureActiveWidth(4096);
    cpl.setMainPictureActiveHeight(2160);
    cpl.setDurationInMilliseconds(5400000);
    cpl.setMainSoundLanguage(QStringLiteral("EN"));
    cpl.setMainSubtitleLanguage(QStringLiteral("FR"));
    cpl.setMainPictureEditRateNumerator(24);
    cpl.setMainPictureEditRateDenominator(1);
    // Width and height separated by one blank; the row shows the quotient, 1998 / 1080 = 1.85.
    cpl.setScreenAspectRatio(QStringLiteral("1998 1080"));
    cpl.setMainSoundConfiguration(QStringLiteral("51"));
    cpl.setIngestDate(31536000);
    cpl.setIntegrityState(IntegrityState::IntegrityStateValid);
    return cpl;
}

// The title of composition() after escaping, with the bold tags turned into visible text. It has
// to follow any change of the title there.
const QString CplTitle = QStringLiteral("A &lt;b&gt;bold&lt;/b&gt; title");
// Ratio, resolution, frame rate and sound configuration, joined by three blanks. The values come
// from composition(), where the 4096 pixel width gives 4K and 24/1 gives 24fps.
const QString CplFormat = QStringLiteral("1.85   4K   24fps   51");

// The cells of the composition row before the window icon.
QString cplLeadingCells(const QString &languages = QStringLiteral("EN-st:FR"))
{
    // Size, an empty slot, resolution icon, duration and languages, in this order. The language
    // text is eight characters wide in the cases here, padded with blanks when a language is
    // absent, so a shorter argument would not match.
    return grey(64, QStringLiteral("1.1 GB")) + plain(32, QString()) + grey(24, QStringLiteral("<img src=:/images/4K>"))
        + grey(64, QStringLiteral("1:30:0")) + grey(64, languages);
}

// Window from 0 to 1700000000, which reads as 01 Jan, 1970 12:00 AM to 14 Nov, 2023 10:13 PM. The
// play count is left unset, so the row shows dates until a test sets one.
CKdmInfo kdm()
{
    CKdmInfo key;
    key.setTitle(QStringLiteral("Key for <Feature>"));
    key.setNotValidBefore(0);
    key.setNotValidAfter(1700000000);
    key.setIngestDate(31536000);
    return key;
}

} // namespace

// QTest runs the private slots and pairs a slot with its data by name: showRow_data() fills the
// table that showRow() reads row by row. Renaming one without the other leaves the test without
// its rows.
class TestUtilHtml : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this after each test function and each data row, even a failed one. The offset
    // set by keyWindowUsesTheProjectorOffset() is shared state and would otherwise carry over into
    // the tests that follow.
    void cleanup() { CDateTime::setProjectorTimeZoneOffsetInSeconds(0); }

    // The cases follow the key status text of a show row. They rest on the server time 100000 that
    // showRow() passes: a window up to 200000 is current, one up to 2000 has ended.
    void showRow_data()
    {
        QTest::addColumn<CShowInfo>("info");
        QTest::addColumn<bool>("withIngestDate");
        QTest::addColumn<bool>("withTitle");
        QTest::addColumn<QString>("expected");

        // 1000 <= 100000 <= 200000, so the window is current and its end is shown: 200000 s is 2
        // days and 27200 s, thus 03 Jan, 1970. The immersive mark fills the 32 wide slot that is
        // empty in the other rows.
        CShowInfo inWindow = show(true, {window(1000, 200000)});
        inWindow.setHasImmersiveSoundTrack(true);
        QTest::newRow("inside a key window")
            << inWindow << true << true
            << Page + title("Feature &amp; &lt;Trailers&gt;") + Row + grey(64, "1:30:0") + plain(32, ImmersiveTag)
                   + plain(16, TimeWindowTag) + grey(124, ArrowTag + "03 Jan, 1970") + ingest("01 Jan, 1971") + RowEnd
                   + PageEnd;
        // Encrypted with an empty window list reads "Missing key"; a list whose window has ended
        // gives an empty text instead, as the expired case below shows.
        QTest::newRow("encrypted without key")
            << show(true, {}) << false << false
            << Page + Row + grey(64, "1:30:0") + plain(32, "") + plain(16, TimeWindowTag) + grey(124, "Missing key")
                   + RowEnd + PageEnd;
        // The window has ended as well, yet the row reads "Corrupted": the integrity state takes
        // precedence over the key status.
        CShowInfo corrupted = show(true, {window(1000, 2000)});
        corrupted.setIntegrityState(IntegrityState::IntegrityStateCorrupted);
        QTest::newRow("corrupted") << corrupted << false << false
                                   << Page + Row + grey(64, "1:30:0") + plain(32, "") + plain(16, TimeWindowTag)
                                          + grey(124, "Corrupted") + RowEnd + PageEnd;
        // An ended window leaves the text empty but keeps the window icon and the cell.
        QTest::newRow("expired key") << show(true, {window(1000, 2000)}) << false << false
                                     << Page + Row + grey(64, "1:30:0") + plain(32, "") + plain(16, TimeWindowTag)
                                            + grey(124, "") + RowEnd + PageEnd;
        // No windows here either, but without encryption no key is needed, so the text is "Not
        // encrypted" and not "Missing key".
        QTest::newRow("not encrypted") << show(false, {}) << false << true
                                       << Page + title("Feature &amp; &lt;Trailers&gt;") + Row + grey(64, "1:30:0")
                                              + plain(32, "") + plain(16, TimeWindowTag) + grey(124, "Not encrypted")
                                              + RowEnd + PageEnd;
    }

    void showRow()
    {
        QFETCH(CShowInfo, info);
        QFETCH(bool, withIngestDate);
        QFETCH(bool, withTitle);
        QFETCH(QString, expected);
        // The second argument is the server time in seconds. It is fixed so that the result does
        // not depend on the clock of the machine running the test.
        QCOMPARE(CUtil::getHTML(&info, 100000, withIngestDate, withTitle), expected);
    }

    // Cases of the composition row: the title prefix by state, then play counts, then languages
    // combined with missing keys or assets. The server time is again 100000, so the window from
    // 1000 to 200000 is current.
    void compositionRow_data()
    {
        QTest::addColumn<CCplInfo>("cpl");
        QTest::addColumn<bool>("withIngestDate");
        QTest::addColumn<bool>("withTitle");
        QTest::addColumn<QString>("expected");

        // All optional parts at once. The ingest icon stands inside the title, while the ingest
        // date cells come after the key status and before the format cell, which closes the row.
        CCplInfo dated = composition();
        dated.setEncrypted(true);
        dated.addTimeWindow(window(1000, 200000));
        dated.setClipState(ContentState::ContentStateBeingIngested);
        QTest::newRow("inside a key window, being ingested")
            << dated << true << true
            << Page + title(CplTitle, "<img src=:/images/contentIngest>") + Row + cplLeadingCells()
                   + plain(16, TimeWindowTag) + grey(124, ArrowTag + "03 Jan, 1970") + ingest("01 Jan, 1971")
                   + grey(60, CplFormat) + RowEnd + PageEnd;

        // The server named a state the console does not know (a later
        // server's): the title says so. A known state without a mark of its
        // own adds nothing.
        CCplInfo unknownState = composition();
        unknownState.setClipState(ContentState::ContentStateUnknown);
        QTest::newRow("state unknown to the console")
            << unknownState << false << true
            << Page + title(CplTitle, "<i>Unknown state</i> ") + Row + cplLeadingCells() + plain(16, TimeWindowTag)
                   + grey(124, "Not encrypted") + grey(60, CplFormat) + RowEnd + PageEnd;
        CCplInfo idle = composition();
        idle.setClipState(ContentState::ContentStateIdle);
        QTest::newRow("idle")
            << idle << false << true
            << Page + title(CplTitle) + Row + cplLeadingCells() + plain(16, TimeWindowTag) + grey(124, "Not encrypted")
                   + grey(60, CplFormat) + RowEnd + PageEnd;

        // The window is current, but with a maximum play count above 0 the row shows
        // remaining/maximum, 3/5, in place of the end date, and the icon changes to the ckdm one.
        // The next two cases start from copies of this one.
        CCplInfo counted = composition();
        counted.setEncrypted(true);
        counted.addTimeWindow(window(1000, 200000));
        counted.setCKdmMaximumPlaybackCount(5);
        counted.setCKdmRemainingPlaybackCount(3);
        QTest::newRow("count-limited key, plays left")
            << counted << false << false
            << Page + Row + cplLeadingCells() + plain(16, CkdmTag) + grey(124, "3/5") + grey(60, CplFormat) + RowEnd
                   + PageEnd;

        // With no plays left and this start frame, the row stays on the count and reads 0/5.
        // Compare the case below, where a start frame of 100 and a position turn the text into a
        // time.
        CCplInfo noFreePlay = counted;
        noFreePlay.setCKdmRemainingPlaybackCount(0);
        noFreePlay.setCKdmFreePlayStartingFrameIndex(2147483647);
        QTest::newRow("count-limited key, none left, no free play")
            << noFreePlay << false << false
            << Page + Row + cplLeadingCells() + plain(16, CkdmTag) + grey(124, "0/5") + grey(60, CplFormat) + RowEnd
                   + PageEnd;

        // 3723000 ms is 3723 s, that is 1 h, 2 min and 3 s, shown as 01:02:03. These parts are
        // padded to two digits, unlike the 1:30:0 of the duration cell. The icon goes back to the
        // time window one.
        CCplInfo freePlay = counted;
        freePlay.setCKdmRemainingPlaybackCount(0);
        freePlay.setCKdmFreePlayStartingFrameIndex(100);
        freePlay.setCKdmFreePlayStartingPositionInMilliseconds(3723000);
        QTest::newRow("count-limited key, free play")
            << freePlay << false << false
            << Page + Row + cplLeadingCells() + plain(16, TimeWindowTag) + grey(124, "01:02:03") + grey(60, CplFormat)
                   + RowEnd + PageEnd;

        // Without either language the cell holds eight blanks, the width of "EN-st:FR", and not an
        // empty text.
        CCplInfo missingKey = composition();
        missingKey.setEncrypted(true);
        missingKey.setMainSoundLanguage(QString());
        missingKey.setMainSubtitleLanguage(QString());
        QTest::newRow("encrypted without key, no languages")
            << missingKey << false << false
            << Page + Row + cplLeadingCells("        ") + plain(16, TimeWindowTag) + grey(124, "Missing key")
                   + grey(60, CplFormat) + RowEnd + PageEnd;

        // The state is incomplete, but the row still reads "Not encrypted": for a composition
        // without encryption the missing asset is not reported in this cell. The sound language
        // alone is padded with six blanks and loses the dash.
        CCplInfo soundOnly = composition();
        soundOnly.setMainSubtitleLanguage(QString());
        soundOnly.setIntegrityState(IntegrityState::IntegrityStateIncomplete);
        QTest::newRow("not encrypted, sound language only")
            << soundOnly << false << false
            << Page + Row + cplLeadingCells("EN      ") + plain(16, TimeWindowTag) + grey(124, "Not encrypted")
                   + grey(60, CplFormat) + RowEnd + PageEnd;

        // Encrypted, without a key window and incomplete: "Missing asset" wins over "Missing key".
        // The absent sound language and its dash are replaced by three blanks, which keeps the
        // subtitle part in its place.
        CCplInfo incomplete = composition();
        incomplete.setEncrypted(true);
        incomplete.setIntegrityState(IntegrityState::IntegrityStateIncomplete);
        incomplete.setMainSoundLanguage(QString());
        QTest::newRow("asset missing, subtitle only")
            << incomplete << false << false
            << Page + Row + cplLeadingCells("   st:FR") + plain(16, TimeWindowTag) + grey(124, "Missing asset")
                   + grey(60, CplFormat) + RowEnd + PageEnd;
    }

    void compositionRow()
    {
        QFETCH(CCplInfo, cpl);
        QFETCH(bool, withIngestDate);
        QFETCH(bool, withTitle);
        QFETCH(QString, expected);
        QCOMPARE(CUtil::getHTML(&cpl, 100000, withIngestDate, withTitle), expected);
    }

    // Checks the first cells only, so startsWith() is enough and the key status at server time 0
    // does not matter.
    void compositionSizeAndResolution()
    {
        CCplInfo cpl = composition();
        // A single byte does not round down to 0.00: the smallest size shown is 0.01 GB. A width
        // of 1920 selects the HD icon.
        cpl.setTotalSizeInBytes(1);
        cpl.setMainPictureActiveWidth(1920);
        QVERIFY(CUtil::getHTML(&cpl, 0, false, false).startsWith(
            Page + Row + grey(64, "0.01 GB") + plain(32, "") + grey(24, "<img src=:/images/HD>")));
        // Large sizes drop the decimals and are rounded: 123456789012345 / 10^9 = 123456.789,
        // shown as 123457 GB. The value needs 64 bits. A width of 1998 counts as 2K.
        cpl.setTotalSizeInBytes(123456789012345ull);
        cpl.setMainPictureActiveWidth(1998);
        QVERIFY(CUtil::getHTML(&cpl, 0, false, false).startsWith(
            Page + Row + grey(64, "123457 GB") + plain(32, "") + grey(24, "<img src=:/images/2K>")));
        // A width of 1280 gets no resolution icon. The 24 wide cell remains, empty, so the
        // duration and the cells after it do not move.
        cpl.setMainPictureActiveWidth(1280);
        QVERIFY(CUtil::getHTML(&cpl, 0, false, false).contains(grey(24, "")));
    }

    // One key's window ends on one date in the composition, show and key
    // rows, however far past 2038 it runs (dates read up to 2106, the last
    // day every row can show), at a server time before or past 2038.
    void oneKeyEndsOnOneDateInEveryRow_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QString>("date");
        // Noon UTC keeps a date clear of midnight, so it does not tip into a neighbouring day.
        const auto utc = [](int year, int month, int day) {
            return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        };
        const qint64 now = utc(2026, 12, 14);
        // 2^31 is the first second that a signed 32-bit time cannot hold, 03:14:08 UTC on 19 Jan
        // 2038. The shift is done on a qint64 because 1 << 31 would reach the sign bit of an int.
        QTest::newRow("a second past 2038") << now << utc(2026, 1, 1) << (qint64(1) << 31) << "19 Jan, 2038";
        QTest::newRow("2050") << now << utc(2026, 1, 1) << utc(2050, 6, 1) << "01 Jun, 2050";
        // The end is held to 2^32 - 1 = 4294967295 s, which is 7 Feb 2106. The start lies before
        // 1970 and is negative; it must still compare as earlier than now, or the window would not
        // be found current.
        QTest::newRow("perpetual, 9999") << now << utc(1900, 1, 1) << utc(9999, 12, 31) << "07 Feb, 2106";
        // Here the server time and both ends lie past 2^31, so comparing them in signed 32 bits
        // would go wrong at all three places.
        QTest::newRow("now past 2038, 2039 to 2050") << utc(2040, 3, 1) << utc(2039, 1, 1) << utc(2050, 6, 1)
                                                     << "01 Jun, 2050";
    }

    void oneKeyEndsOnOneDateInEveryRow()
    {
        QFETCH(qint64, now);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QString, date);
        // The composition and show rows put the arrow and the date into one 124 wide cell. This
        // local name hides the helper function window(), hence the ::window calls below.
        const QString window = plain(16, TimeWindowTag) + grey(124, ArrowTag + date);

        CCplInfo cpl = composition();
        cpl.setEncrypted(true);
        cpl.addTimeWindow(::window(start, end));
        const QString cplRow = CUtil::getHTML(&cpl, now, false, false);
        QVERIFY2(cplRow.contains(window), qPrintable(cplRow));

        CShowInfo info = show(true, {::window(start, end)});
        const QString showRow = CUtil::getHTML(&info, now, false, false);
        QVERIFY2(showRow.contains(window), qPrintable(showRow));

        // The key row takes no server time: it prints both ends of its window whether or not the
        // window is current.
        CKdmInfo key = kdm();
        key.setNotValidBefore(start);
        key.setNotValidAfter(end);
        const QString keyRow = CUtil::getHTML(&key, false, false);
        // In the key row the arrow has a cell of its own and the time of day follows the date, so
        // the expected text stops after the date and leaves the cell open.
        const QString keyEnd = plain(16, ArrowTag) + QStringLiteral("<td valign=middle width=145><font color=grey>") + date;
        QVERIFY2(keyRow.contains(keyEnd), qPrintable(keyRow));
    }

    // The key windows are shifted by the projector offset; the row finds the
    // current window with the server time shifted the same way.
    void keyWindowUsesTheProjectorOffset_data()
    {
        QTest::addColumn<qint64>("rawEnd");
        QTest::addColumn<QString>("window");
        const qint64 now = 1000000;
        const qint64 offset = 7200;
        // Raw end 996400, stored as 1003600. Against the unshifted server time 1000000 the window
        // would seem current; against the shifted 1007200 it has ended, so an empty text proves
        // that the shift is made.
        QTest::newRow("expired an hour ago") << now - 3600 << grey(124, "");
        // Raw end 1003600, stored as 1010800, which is later than the shifted server time 1007200,
        // so the window is current. The expected date is taken from the stored, shifted end.
        QTest::newRow("ends in an hour") << now + 3600
                                         << grey(124, ArrowTag + CUtil::secondsToDateFormat(now + 3600 + offset));
    }

    void keyWindowUsesTheProjectorOffset()
    {
        QFETCH(qint64, rawEnd);
        QFETCH(QString, window);
        // These two values repeat those of the data function. The expected rows were worked out
        // from them, so both places have to change together.
        const qint64 now = 1000000;
        const qint64 offset = 7200;
        CDateTime::setProjectorTimeZoneOffsetInSeconds(offset);
        // The offset is added here by hand because the rows expect windows that are already
        // shifted, while the server time goes in raw. The start lies ten days back, so only the
        // end decides whether the window is current.
        const TimeWindow shifted = ::window(now - 864000 + offset, rawEnd + offset);

        CShowInfo info = show(true, {shifted});
        QVERIFY(CUtil::getHTML(&info, now, false, false).contains(plain(16, TimeWindowTag) + window));

        // The same window has to give the same status in the composition row as in the show row.
        CCplInfo cpl = composition();
        cpl.setEncrypted(true);
        cpl.addTimeWindow(shifted);
        QVERIFY(CUtil::getHTML(&cpl, now, false, false).contains(plain(16, TimeWindowTag) + window));
    }

    void keyRow_data()
    {
        QTest::addColumn<CKdmInfo>("key");
        QTest::addColumn<bool>("withIngestDate");
        QTest::addColumn<bool>("withTitle");
        QTest::addColumn<QString>("expected");

        // Start and end are printed with the time of day in a 12-hour clock: 0 is midnight and
        // reads 12:00 AM, 1700000000 is 22:13:20 UTC and reads 10:13 PM.
        const QString dates = plain(16, TimeWindowTag) + grey(70, "01 Jan, 1970 12:00 AM") + plain(16, ArrowTag)
            + grey(145, "14 Nov, 2023 10:13 PM");
        // In the key row the ingest cells stand between the 24 wide state slot and the 32 wide
        // immersive slot, not behind the dates as in a show row.
        QTest::newRow("time window") << kdm() << true << true
                                     << Page + title("Key for &lt;Feature&gt;") + Row + plain(24, "")
                                            + ingest("01 Jan, 1971") + plain(32, "") + dates + RowEnd + PageEnd;

        // With an empty title the annotation text takes its place and is escaped the same way. The
        // deleted state puts the content missing icon into the first slot, and this certificate
        // kind sets the immersive mark.
        CKdmInfo annotated = kdm();
        annotated.setTitle(QString());
        annotated.setAnnotationText(QStringLiteral("Annotation & more"));
        annotated.setState(ContentState::ContentStateDeleted);
        annotated.setMatchingCertificateKind(QStringLiteral("immersive_sound_renderer"));
        QTest::newRow("annotation, content missing, immersive")
            << annotated << false << true
            << Page + title("Annotation &amp; more") + Row + plain(24, "<img src=:/images/contentMissing>")
                   + plain(32, ImmersiveTag) + dates + RowEnd + PageEnd;

        // A perpetual key, from before 1970 to 9999: both ends held to the
        // range the dates are shown in, in their order.
        CKdmInfo perpetual = kdm();
        // The start is negative and is shown as second 0. The end is shown as 2^32 - 1, which is
        // 06:28:15 UTC on 7 Feb 2106.
        perpetual.setNotValidBefore(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        perpetual.setNotValidAfter(QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC).toSecsSinceEpoch());
        QTest::newRow("perpetual") << perpetual << false << false
                                   << Page + Row + plain(24, "") + plain(32, "") + plain(16, TimeWindowTag)
                                          + grey(70, "01 Jan, 1970 12:00 AM") + plain(16, ArrowTag)
                                          + grey(145, "07 Feb, 2106 06:28 AM") + RowEnd + PageEnd;

        // A play count replaces both dates: the row ends after one 70 wide cell, without the arrow
        // and end cells.
        CKdmInfo counted = kdm();
        counted.setCKdmMaximumPlaybackCount(5);
        counted.setCKdmRemainingPlaybackCount(3);
        QTest::newRow("plays left") << counted << false << false
                                    << Page + Row + plain(24, "") + plain(32, "") + plain(16, CkdmTag) + grey(70, "3/5")
                                           + RowEnd + PageEnd;

        // As in the composition row, no plays left plus a free play start shows the position,
        // 3723000 ms as 01:02:03, under the time window icon. The end of the key is not shown.
        CKdmInfo freePlay = counted;
        freePlay.setCKdmRemainingPlaybackCount(0);
        freePlay.setCKdmFreePlayStartingFrameIndex(100);
        freePlay.setCKdmFreePlayStartingPositionInMilliseconds(3723000);
        QTest::newRow("free play") << freePlay << false << false
                                   << Page + Row + plain(24, "") + plain(32, "") + plain(16, TimeWindowTag)
                                          + grey(70, "01:02:03") + RowEnd + PageEnd;
    }

    void keyRow()
    {
        QFETCH(CKdmInfo, key);
        QFETCH(bool, withIngestDate);
        QFETCH(bool, withTitle);
        QFETCH(QString, expected);
        QCOMPARE(CUtil::getHTML(&key, withIngestDate, withTitle), expected);
    }

    // These rows come without the html and body tags around them. The flag on the job and special
    // clip calls drops only the title and leaves the table row as it is.
    void smallRows()
    {
        CIngestJobInfo job;
        job.setTitle(QStringLiteral("Job <1>"));
        // The storage URL is escaped like a title, so an image tag inside it shows as text and
        // loads nothing.
        job.setExternalStorageUrl(QStringLiteral("usb://disk/<img src=/x.png>"));
        QCOMPARE(CUtil::getHTML(&job, true),
                 title("Job &lt;1&gt;") + Row + span("usb://disk/&lt;img src=/x.png&gt;") + RowEnd);
        QCOMPARE(CUtil::getHTML(&job, false), Row + span("usb://disk/&lt;img src=/x.png&gt;") + RowEnd);

        // A cue row has its title in the table cell, in black, and has no bold title line above
        // it.
        CCueInfo cue;
        cue.setTitle(QStringLiteral("Lights & <dim>"));
        QCOMPARE(CUtil::getHTML(cue),
                 Row + QStringLiteral(" <td colspan=2><font color=black>Lights &amp; &lt;dim&gt;</td>") + RowEnd);

        // The double quote in the title passes through unescaped. 65000 ms reads as 1:05, minutes
        // and padded seconds.
        CSpecialClipInfo special;
        special.setTitle(QStringLiteral("Black 10\""));
        special.setDurationInMilliseconds(65000);
        QCOMPARE(CUtil::getHTML(special, true), title("Black 10\"") + Row + span("1:05") + RowEnd);
        QCOMPARE(CUtil::getHTML(special, false), Row + span("1:05") + RowEnd);

        // 7500000 ms is 7500 s and reads 125:00: this format does not carry minutes into hours,
        // unlike the 1:30:0 of shows and compositions.
        CInputClip input;
        input.setTitle(QStringLiteral("Live <stream>"));
        input.setDurationInMilliseconds(7500000);
        QCOMPARE(CUtil::getHTML(&input), title("Live &lt;stream&gt;") + Row + span("125:00") + RowEnd);

        QCOMPARE(CUtil::getHTML(CUserLogInfo()), QString());
    }

    void textHelpers()
    {
        // The class names here have to match those in the rows: tableStyle in Row, titleStyle in
        // title() and automationIcon in the cue badge of the playlist rows. A name changed on one
        // side only would lose its style without an error.
        QCOMPARE(CUtil::getHTMLStyleSheet(),
                 QStringLiteral(".tableStyle{ border-color:black;font-size:11px} .automationIcon{background-image:"
                                "url(:/images/cueTabLarge)}div.titleStyle{font-weight:bold;}"));
        // One text gives a bold line with a leading blank and no table; with a second text the
        // first becomes the title and the second a grey row below it.
        QCOMPARE(CUtil::getHTML(QStringLiteral("Ingest pending")), QStringLiteral(" <b>Ingest pending</b>"));
        QCOMPARE(CUtil::getHTML(QStringLiteral("Ingest complete"), QStringLiteral("01 Jan, 1971")),
                 title("Ingest complete") + Row + " <td><font color=grey>01 Jan, 1971</td>" + RowEnd);
        QCOMPARE(CUtil::getHTMLForStatusMessage(QStringLiteral("Lamp <off>")),
                 QStringLiteral("<table class='tableStyle' cellspacing=10  cellpadding=0  border=0><tr> <td colspan=1 "
                                "align=right><font color=black><b>Lamp &lt;off&gt;</b></td></tr></table>"));
        QCOMPARE(CUtil::getHTMLForMonitoringTitle(QStringLiteral("Temperatures")),
                 QStringLiteral("<table class='tableStyle' cellspacing=10  cellpadding=2  border=0><tr> <td colspan=2 "
                                "align=right><font color=grey>Temperatures</td></tr></table>"));
        // This table has a cellspacing of 10 and a cellpadding of 2, so Row does not fit and the
        // opening is written out; the cells and the end are the common ones.
        QCOMPARE(CUtil::getHTMLForMonitoringValue(QStringLiteral("CPU"), QStringLiteral("40 C")),
                 "<table class='tableStyle' cellspacing=10  cellpadding=2  border=0><tr>" + span("CPU") + span("40 C")
                     + RowEnd);
        // The hex colour is the one kindColors() expects for a feature: 82, 186, 107 is 52, ba,
        // 6b. An unknown kind, as in the next check, gets the grey 133, 133, 133, which is 858585,
        // and its text is escaped.
        QCOMPARE(CUtil::getKindWithColorInHtml(QStringLiteral("FEATURE")),
                 QStringLiteral("<table><tr><td>FEATURE</td><td width=16 bgcolor=#52ba6b></td></tr></table>"));
        QCOMPARE(CUtil::getKindWithColorInHtml(QStringLiteral("<i>x")),
                 QStringLiteral("<table><tr><td>&lt;i&gt;x</td><td width=16 bgcolor=#858585></td></tr></table>"));
    }

    void formatForHTML_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Feature" << "Feature";
        // The ampersand has to be replaced first. Were it done after the angle brackets, the
        // ampersand of a fresh &lt; would be escaped again and give &amp;lt;.
        QTest::newRow("all three") << "a & b < c > d" << "a &amp; b &lt; c &gt; d";
        // Text that is already escaped is escaped once more, so the helper must run exactly once
        // on a text, on its way into the HTML.
        QTest::newRow("entity stays literal") << "&lt;" << "&amp;lt;";
        QTest::newRow("quotes stay") << "say \"hi\" 'x'" << "say \"hi\" 'x'";
        QTest::newRow("image tag") << "<img src=/x.png>" << "&lt;img src=/x.png&gt;";
    }

    void formatForHTML()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The text is changed in place and nothing is returned, so callers that still need the
        // original have to keep a copy.
        CUtil::formatForHTML(text);
        QCOMPARE(text, expected);
    }

    void kindColors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("color");
        // The kinds are matched without regard to case, which is why the names below are written
        // in mixed forms. clipItemRow() relies on this colour as #dc86d9.
        QTest::newRow("Trailer") << "Trailer" << QColor(220, 134, 217);
        QTest::newRow("teaser") << "teaser" << QColor(192, 126, 216);
        QTest::newRow("ADVERTISEMENT") << "ADVERTISEMENT" << QColor(236, 108, 133);
        QTest::newRow("psa") << "psa" << QColor(241, 169, 105);
        QTest::newRow("Policy") << "Policy" << QColor(238, 143, 82);
        QTest::newRow("Transitional") << "Transitional" << QColor(231, 127, 92);
        QTest::newRow("Rating") << "Rating" << QColor(141, 166, 222);
        QTest::newRow("fEaTuRe") << "fEaTuRe" << QColor(82, 186, 107);
        QTest::newRow("Short") << "Short" << QColor(102, 195, 145);
        QTest::newRow("Test") << "Test" << QColor(222, 209, 94);
        QTest::newRow("Break") << "Break" << QColor(165, 181, 180);
        QTest::newRow("Input") << "Input" << QColor(73, 164, 239);
        QTest::newRow("empty") << "" << QColor(133, 133, 133);
        // "Features" gets the fallback grey: the whole word has to match, a known kind at its
        // start is not enough.
        QTest::newRow("other") << "Features" << QColor(133, 133, 133);
    }

    void kindColors()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, color);
        QCOMPARE(CUtil::getColorCodeForClipByKind(kind), color);
    }

    void clipFormat_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("expected");
        // 2048 / 858 = 2.387, rounded to two decimals as 2.39.
        QTest::newRow("scope") << "2048 858" << "2.39   4K   24fps   51";
        QTest::newRow("decimals") << "1.85 1" << "1.85   4K   24fps   51";
        QTest::newRow("one part") << "1998" << "1998   4K   24fps   51";
        QTest::newRow("empty") << "" << "   4K   24fps   51";
        // A ratio that cannot be computed is shown as it came, without dividing by zero. The same
        // holds for the wrong number of parts and for parts that are not numbers in the rows
        // below.
        QTest::newRow("zero denominator") << "1998 0" << "1998 0   4K   24fps   51";
        QTest::newRow("three parts") << "1 2 3" << "1 2 3   4K   24fps   51";
        // Two blanks are not treated as one separator, so this does not count as two parts and the
        // text stays as it is, both blanks included.
        QTest::newRow("double blank") << "1998  1080" << "1998  1080   4K   24fps   51";
        QTest::newRow("not a number") << "<b> 2" << "&lt;b&gt; 2   4K   24fps   51";
        QTest::newRow("infinite") << "inf 1" << "inf 1   4K   24fps   51";
    }

    void clipFormat()
    {
        QFETCH(QString, ratio);
        QFETCH(QString, expected);
        CCplInfo cpl = composition();
        cpl.setScreenAspectRatio(ratio);
        QCOMPARE(CUtil::getClipFormat(&cpl), expected);
        // 24000 / 1001 = 23.97602, shown with three decimals as 23.976fps, while the whole rate
        // 24/1 is shown without any. Only the end is compared, because the ratio in front differs
        // from row to row.
        cpl.setMainPictureEditRateNumerator(24000);
        cpl.setMainPictureEditRateDenominator(1001);
        cpl.setMainSoundConfiguration(QStringLiteral("7.1 <DS>"));
        QVERIFY(CUtil::getClipFormat(&cpl).endsWith(QStringLiteral("   4K   23.976fps   7.1 &lt;DS&gt;")));
    }

    void playlistRows_data()
    {
        QTest::addColumn<bool>("cueRowsHidden");
        QTest::addColumn<uint>("cueCount");
        QTest::addColumn<QString>("countCell");
        // The 3 inside the badge is the cue count of the first row below; the two have to agree.
        const QString badge = QStringLiteral("<td width=24 valign=middle><table class='automationIcon' border=0 "
                                             "cellpadding=0 cellspacing=0><tr><td width=4 style='font-size:16px'>"
                                             "</td><td width=20 valign=middle align=center>3</td></tr></table></td>");
        // The badge stands in for cue rows that are not visible, so it needs both hidden rows and
        // at least one cue. The u suffix matters: QTest checks a value against the type of its
        // column, here uint.
        QTest::newRow("hidden cue rows") << true << 3u << badge;
        QTest::newRow("shown cue rows") << false << 3u << QString();
        QTest::newRow("no cues") << true << 0u << QString();
    }

    void playlistRows()
    {
        QFETCH(bool, cueRowsHidden);
        QFETCH(uint, cueCount);
        QFETCH(QString, countCell);
        // The inner cell is 324 wide for the 300 passed in below, with or without the badge. The
        // colour and the icon path go into the text unchanged, while the title is escaped.
        const QString expected =
            QStringLiteral("<table class='tableStyle' cellspacing=0  cellpadding=0  border=0>"
                           "<tr><td width=50 align=right valign=middle><font color=grey>00:01:05</td>"
                           "<td width=3></td>"
                           "<td><table class='tableStyle' border=1 cellspacing=0 cellpadding=0><tr><td width=324>"
                           "<table border=0 cellspacing=0 cellpadding=3 width=100%><tr>"
                           "<td style='padding-top:5;padding-bottom:5' bgcolor=#52ba6b width=8  border=0 align=center>"
                           "</td>"
                           "<td style='padding-top:5;padding-bottom:5' width=16 height=16 border=0 align=center>"
                           " <img src=:/images/cplValidSmall></td>"
                           "<td style='padding-top:6;padding-bottom:6' valign=middle>Main &amp; &lt;feature&gt;</td>")
            + countCell + QStringLiteral("</tr></table></td></tr></table></td></tr></table>");
        QCOMPARE(CUtil::getPlayListHtmlParent(QStringLiteral("00:01:05"), QStringLiteral("#52ba6b"),
                                              QStringLiteral(":/images/cplValidSmall"),
                                              QStringLiteral("Main & <feature>"), cueRowsHidden, 300, cueCount),
                 expected);
    }

    void playlistCueRow()
    {
        // The helper puts the plus sign in front of the time itself, so callers pass the bare
        // offset. The title is escaped here too.
        QCOMPARE(CUtil::getPlayListHTMLForCue(QStringLiteral("00:00:10"), QStringLiteral("Dim <lights>")),
                 QStringLiteral("<table class='tableStyle' cellspacing=0  cellpadding=0  border=0>"
                                "<tr><td width=80 align=right  valign=middle><font color=grey>+00:00:10</td>"
                                "<td width=24> <img src=:/images/cueTab></td>"
                                "<td width=200>Dim &lt;lights&gt;</td> </tr></table>"));
    }

    void clipItemRow_data()
    {
        // The clip type travels through the table as an int and is cast back in the test, so the
        // enum needs no registration as a meta type.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("icon");
        // The test sets the validity to near expiration for all four types, but only the
        // composition icon reflects it. Black and placeholder clips have an icon of their own, and
        // an input clip passes an empty path.
        QTest::newRow("composition") << int(ClipType::CplClip) << ":/images/cplNearExpirationSmall";
        QTest::newRow("black") << int(ClipType::BlackClip) << ":images/blackSmall";
        QTest::newRow("placeholder") << int(ClipType::PlaceholderClip) << ":images/placeholderSmall";
        QTest::newRow("input") << int(ClipType::InputClip) << "";
    }

    void clipItemRow()
    {
        QFETCH(int, type);
        QFETCH(QString, icon);
        CClipItem clip;
        clip.setClipType(ClipType(type));
        clip.setValidity(ItemValidity::NearExpiration);
        clip.setKind(QStringLiteral("trailer"));
        clip.setTitle(QStringLiteral("Trailer <2>"));
        auto *cue = new CCueItem;
        cue->setTitle(QStringLiteral("Dim"));
        clip.addCCueItem(cue);
        // The expected text comes from getPlayListHtmlParent(), whose output playlistRows()
        // compares in full. What is checked here is therefore the choice of arguments: the trailer
        // colour, the icon, the width 200 and a count of 1 for the one cue. The title is handed on
        // unescaped, since the parent helper escapes it and a second pass would double it.
        for (bool hidden : {true, false}) {
            QCOMPARE(CUtil::getHTMLForClipItem(clip, hidden, QStringLiteral("00:00:00")),
                     CUtil::getPlayListHtmlParent(QStringLiteral("00:00:00"), QStringLiteral("#dc86d9"), icon,
                                                  QStringLiteral("Trailer <2>"), hidden, 200, 1));
        }
    }

    void setStyle()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("QLabel { color: red; }");
        // Closing flushes the text to disk before setStyle() opens the file by name. The temporary
        // file stays there until the object goes out of scope.
        file.close();
        QLabel label;
        CUtil::setStyle(&label, file.fileName());
        QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { color: red; }"));

        const QString missing = file.fileName() + QStringLiteral(".missing");
        // This has to come before the call that logs. QTest compares the text exactly and fails
        // the test if the message does not appear, so the critical message is itself part of what
        // is checked.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("StyleSheet file: " + missing + " not found"));
        CUtil::setStyle(&label, missing);
        // A missing file leaves the style set before in place; it is not cleared.
        QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { color: red; }"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc file has to be included below
// it, where the class is already known.
PENDREL_TEST_MAIN(TestUtilHtml)
#include "tst_utilhtml.moc"
