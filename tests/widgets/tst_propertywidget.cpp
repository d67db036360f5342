/*
 * Fills the property page with shows, scheduled shows, compositions, input clips, keys and ingest
 * jobs, and compares what it displays with the expected label and value pairs. The page is a
 * single shared instance, so a test normally fetches it with instance(), calls one of its
 * show...Property() methods and reads the result back through rows(), valueOf(), labels() or
 * header(). Each fill replaces the previous one. Statuses depend on the server time and the
 * immersive sound setting, which setServer() writes into the cache that CApplication::m_cache
 * points to; it has to run before the fill that relies on it. All times are offsets in seconds
 * from BaseTime.
 */
#include "CApplication.h"
#include "CCacheData.h"
#include "CCplInfo.h"
#include "CIngestJobInfo.h"
#include "CInputClip.h"
#include "CKdmInfo.h"
#include "CPropertyWidget.h"
#include "CSafeRichTextLabel.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "KeyWindows.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>

using PendrelTest::BaseTime;
using PendrelTest::keyWindow;
using PendrelTest::rendererWindow;

namespace {

// In seconds, the unit of BaseTime and of the window limits.
const qint64 Hour = 3600;
// The spaces on both sides belong to the expected value, because the rows are compared as exact
// strings.
const QString ImmersiveIcon = QStringLiteral(" <img src=:/images/immersiveAudio> ");
const QString CountIcon = QStringLiteral(" <img src=:/images/ckdm> ");

// One table row: its label and its value as the panel shows it.
using Row = QPair<QString, QString>;
using Rows = QList<Row>;

QString dateTime(qint64 seconds)
{
    // UTC keeps the expected text independent of the time zone of the machine. The start and end
    // of a scheduled show are the exception: they are compared in local time.
    return CUtil::secondsToDateTimeFormat(seconds, Qt::UTC);
}

// The window [BaseTime + from, BaseTime + to] as a row shows it.
QString window(qint64 from, qint64 to)
{
    return dateTime(BaseTime + from) + QStringLiteral(" -> ") + dateTime(BaseTime + to);
}

QTableWidget *table(CPropertyWidget *panel)
{
    // The table is found by its object name, so renaming it in the page makes this return null,
    // and the helpers below use the result unchecked.
    return panel->findChild<QTableWidget *>(QStringLiteral("m_propertyTable"));
}

// Reads the table as the page filled it: column 0 holds a plain label, column 1 a rich text label.
// The value is taken from content(), not text(), so expectations are written as the markup or
// plain string of the row.
Rows rows(CPropertyWidget *panel)
{
    Rows result;
    QTableWidget *rowTable = table(panel);
    for (int row = 0; row < rowTable->rowCount(); ++row) {
        auto *label = qobject_cast<QLabel *>(rowTable->cellWidget(row, 0));
        auto *value = qobject_cast<CSafeRichTextLabel *>(rowTable->cellWidget(row, 1));
        // A cell without the expected widget type ends the reading with one marker row. The
        // comparison in the test then fails and names the row instead of crashing on a null
        // pointer.
        if (!label || !value)
            return Rows{{QStringLiteral("row %1 without labels").arg(row), QString()}};
        result.append({label->text(), value->content()});
    }
    return result;
}

// The rows of the time windows: labelled "Time window", or unlabelled.
Rows windowRows(CPropertyWidget *panel)
{
    Rows result;
    for (const Row &row : rows(panel)) {
        // Continuation rows of a window list have an empty label, so both forms count. Rows keep
        // their table order, which the expectations depend on.
        if (row.first == QLatin1String("Time window") || row.first.isEmpty())
            result.append(row);
    }
    return result;
}

// Gives the value of the first row with this label. A missing row yields a marker text rather than
// an empty string, because a row may be present with an empty value, as "Time window" is when
// there are no windows.
QString valueOf(CPropertyWidget *panel, const QString &label)
{
    for (const Row &row : rows(panel)) {
        if (row.first == label)
            return row.second;
    }
    return QStringLiteral("<no row>");
}

QStringList labels(CPropertyWidget *panel)
{
    QStringList result;
    for (const Row &row : rows(panel))
        result.append(row.first);
    return result;
}

QString header(CPropertyWidget *panel)
{
    // The HTML form is needed because tests look for icon paths and colour codes, which plain text
    // would drop.
    return panel->findChild<QTextEdit *>(QStringLiteral("m_mainPropertyLabel"))->toHtml();
}

// A complete, unencrypted composition with no time windows that is playable as it stands. Tests
// take a copy and change only the fields they are about, so a changed value here alters the rows
// expected in compositionRows() as well.
CCplInfo composition()
{
    CCplInfo cpl;
    cpl.setId(QStringLiteral("urn:uuid:0f1e"));
    cpl.setTitle(QStringLiteral("Sunrise_FTR_F_EN-XX_51_2K_20260301_SMPTE_OV"));
    cpl.setAnnotationText(QStringLiteral("Sunrise feature"));
    cpl.setContentVersionId(QStringLiteral("urn:uuid:cv01"));
    cpl.setContentKind(QStringLiteral("Feature"));
    cpl.setIntegrityState(IntegrityState::IntegrityStateValid);
    cpl.setPictureEncodingType(PictureEncodingType::PictureEncodingJpeg2000);
    cpl.setMainPictureActiveWidth(2048);
    cpl.setMainPictureActiveHeight(858);
    cpl.setMainPictureEditRateNumerator(24);
    cpl.setMainPictureEditRateDenominator(1);
    // 5400000 ms are 5400 s, shown as "1:30:0".
    cpl.setDurationInMilliseconds(5400000);
    cpl.setMainSoundLanguage(QStringLiteral("en"));
    cpl.setClosedSubtitleLanguages({QStringLiteral("de"), QStringLiteral("fr")});
    cpl.setClosedCaptionLanguages({QStringLiteral("en")});
    cpl.addMaturityRating({QStringLiteral("MPAA"), QStringLiteral("PG")});
    cpl.addMaturityRating({QStringLiteral("FSK"), QStringLiteral("12")});
    cpl.setMainSoundConfiguration(QStringLiteral("51"));
    cpl.setScreenAspectRatio(QStringLiteral("239 100"));
    cpl.setIssuer(QStringLiteral("Studio"));
    cpl.setIssueDate(BaseTime - 30 * PendrelTest::OneDay);
    cpl.setCreator(QStringLiteral("Mastering 2.1"));
    // Shown as "1.24 GB": 1.2346 is rounded up to the next hundredth, not to the nearest.
    cpl.setTotalSizeInBytes(1234567890);
    cpl.setIngestDate(BaseTime - PendrelTest::OneDay);
    return cpl;
}

// A key valid from one day before BaseTime to seven days after it, with no playback counts set.
// keyStatus_data() moves these limits to reach the other statuses.
CKdmInfo key()
{
    CKdmInfo kdm;
    kdm.setTitle(QStringLiteral("KDM_Sunrise"));
    kdm.setId(QStringLiteral("urn:uuid:k1"));
    kdm.setCplId(QStringLiteral("urn:uuid:0f1e"));
    kdm.setAnnotationText(QStringLiteral("Key for Sunrise"));
    kdm.setIssueDate(BaseTime - 2 * PendrelTest::OneDay);
    kdm.setIngestDate(BaseTime - PendrelTest::OneDay);
    kdm.setNotValidBefore(BaseTime - PendrelTest::OneDay);
    kdm.setNotValidAfter(BaseTime + 7 * PendrelTest::OneDay);
    kdm.setNameSpace(QStringLiteral("http://www.smpte-ra.org/430-1/2006/KDM"));
    return kdm;
}

} // namespace

// The data tables store these types in QVariant through addColumn() and QFETCH, which needs the
// declaration. It must stand outside any namespace and before the first use of the type in a test.
Q_DECLARE_METATYPE(CShowInfo)
Q_DECLARE_METATYPE(CCplInfo)
Q_DECLARE_METATYPE(CKdmInfo)

class TestPropertyWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The cache has to be in place, with a server status in it, before the first page is
        // filled. CApplication gets only a pointer; the object stays a member of this test class.
        CApplication::m_cache = &m_cache;
        setServer(BaseTime, false);
    }
    void cleanupTestCase()
    {
        // The page goes first, while the cache pointer is still set. If the last test already
        // deleted it, instance() builds a new one that is deleted here at once.
        delete CPropertyWidget::instance();
        CApplication::m_cache = nullptr;
    }

    void isOneNamedPageThatBackLeadsFrom()
    {
        // QPointer turns null when the page is destroyed, which lets the test check the deletion
        // below without touching a dangling pointer.
        QPointer<CPropertyWidget> panel = CPropertyWidget::instance();
        QCOMPARE(CPropertyWidget::instance(), panel.data());
        QCOMPARE(panel->objectName(), QStringLiteral("m_propertyWidget"));
        QCOMPARE(panel->getSubpageTitle(), QStringLiteral("Properties"));
        QCOMPARE(panel->slotGetRowCount(), 0);

        // The caller's index is what the back button hands out again: 5 goes in here and comes
        // back as the first argument of the signal.
        panel->setCallerWidgetIndex(5);
        QSignalSpy back(panel.data(), &CSubpageWidget::signalSetCurrentWidget);
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("m_btnShowCallerWidget")), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.at(0).at(0).toInt(), 5);

        // Gone at logout; the next use builds a new, empty page.
        CCplInfo cpl = composition();
        // The page is filled before it is deleted, so the zero row counts afterwards can only come
        // from a newly built page.
        panel->showCplProperty(&cpl);
        delete panel.data();
        QVERIFY(panel.isNull());
        CPropertyWidget *fresh = CPropertyWidget::instance();
        QCOMPARE(fresh->slotGetRowCount(), 0);
        QCOMPARE(table(fresh)->rowCount(), 0);
    }

    void showRows_data()
    {
        QTest::addColumn<CShowInfo>("show");
        QTest::addColumn<bool>("immersiveConfigured");
        QTest::addColumn<Rows>("expected");

        CShowInfo base;
        // The title looks like an image tag on purpose: it must come out as the same characters in
        // the table.
        base.setTitle(QStringLiteral("<img src=/etc/hostname>"));
        // 3723 s are 1 h, 2 min and 3 s. The duration row shows them without leading zeros, as
        // "1:2:3".
        base.setDurationInMilliseconds(3723000);
        base.setIssueDate(BaseTime - PendrelTest::OneDay);
        base.setIntegrityState(IntegrityState::IntegrityStateValid);
        // The expected rows are built in parts, because the immersive sound rows go between the
        // status and the duration.
        const Rows top{{"Title", "<img src=/etc/hostname>"}, {"Show status", "Ok to play"}};
        const Rows common{{"Duration", "1:2:3"}, {"Creation date", dateTime(BaseTime - PendrelTest::OneDay)}};

        QTest::newRow("no window, markup title shown literally")
            << base << false << top + common + Rows{{"Time window", ""}};

        CShowInfo windows = base;
        // With encrypted clips the show needs an open window. Each window below starts at least
        // ten hours after BaseTime, so the status turns to "Not playable".
        windows.setHasEncryptedClips(true);
        // 10 to 12 and 11 to 14 overlap and become 10 to 14. 16 to 17 stands apart and gets its
        // own row with an empty label.
        windows.setTimeWindows({keyWindow(10 * Hour, 12 * Hour), keyWindow(11 * Hour, 14 * Hour),
                                keyWindow(16 * Hour, 17 * Hour)});
        const Rows notPlayable{{"Title", "<img src=/etc/hostname>"}, {"Show status", "Not playable"}};
        QTest::newRow("overlapping windows merge, later rows unlabelled")
            << windows << false
            << notPlayable + common
                   + Rows{{"Time window", window(10 * Hour, 14 * Hour)}, {"", window(16 * Hour, 17 * Hour)}};

        CShowInfo touching = windows;
        // The later window is given first, so this also covers sorting: 12 to 13 and 10 to 12
        // share the limit 12 and give 10 to 13.
        touching.setTimeWindows({keyWindow(12 * Hour, 13 * Hour), keyWindow(10 * Hour, 12 * Hour)});
        QTest::newRow("touching windows merge into one")
            << touching << false << notPlayable + common + Rows{{"Time window", window(10 * Hour, 13 * Hour)}};

        CShowInfo immersive = base;
        immersive.setHasImmersiveSoundTrack(true);
        immersive.setImmersiveSoundInfo(QStringLiteral("Atmos <9.1.6>"));
        // A renderer window does not count as an ordinary one: the plain "Time window" row stays
        // empty and the window follows in a row of its own with the icon. That value is rich text,
        // hence the "&gt;" for the arrow, while the icon's own tag stays unescaped.
        immersive.setTimeWindows({rendererWindow(-Hour, 5 * Hour)});
        QTest::newRow("immersive track, server without immersive sound")
            << immersive << false
            << top + Rows{{"Immersive sound", "Atmos <9.1.6>"}} + common
                   + Rows{{"Time window", ""}, {"Time window", ImmersiveIcon + window(-Hour, 5 * Hour).replace(">", "&gt;")}};

        CShowInfo encryptedImmersive = immersive;
        encryptedImmersive.setIsImmersiveSoundTrackEncrypted(true);
        // The window opens one hour after BaseTime, so the immersive status is "Not ok - Future
        // valid". The show status stays "Ok to play", since the show has no encrypted clips set.
        encryptedImmersive.setTimeWindows({rendererWindow(Hour, 5 * Hour)});
        QTest::newRow("immersive track, configured, key in the future")
            << encryptedImmersive << true
            << top + Rows{{"Immersive sound status", "Not ok - Future valid"}, {"Immersive sound", "Atmos <9.1.6>"}}
                   + common
                   + Rows{{"Time window", ""}, {"Time window", ImmersiveIcon + window(Hour, 5 * Hour).replace(">", "&gt;")}};
    }
    void showRows()
    {
        QFETCH(CShowInfo, show);
        QFETCH(bool, immersiveConfigured);
        QFETCH(Rows, expected);
        // Must come before the fill, as the page works out the statuses from the cached server
        // status while filling.
        setServer(BaseTime, immersiveConfigured);
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->showShowProperty(&show);
        QCOMPARE(rows(panel), expected);
        QCOMPARE(panel->slotGetRowCount(), expected.size());
        // No colour cell for a show; the title is escaped into the header.
        const QString html = header(panel);
        QVERIFY(!html.contains(QStringLiteral("bgcolor")));
        // An image that was really parsed would be written by toHtml() with a quoted source. The
        // escaped title keeps its unquoted form, so the quoted one must not appear.
        QVERIFY(!html.contains(QStringLiteral("src=\"/etc/hostname\"")));
    }

    // A title with markup is text in the table and in the header, and no
    // image is read from outside the program.
    void markupInARecordLoadsNothing()
    {
        CShowInfo show;
        show.setTitle(QStringLiteral("<img src=/etc/hostname>"));
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->resize(800, 600);
        // The page is really shown and later grabbed, so that layout and painting, where images
        // would be fetched, take place.
        panel->show();
        panel->showShowProperty(&show);
        auto *title = qobject_cast<CSafeRichTextLabel *>(table(panel)->cellWidget(0, 1));
        QCOMPARE(title->contentFormat(), Qt::PlainText);
        QCOMPARE(title->text(), QStringLiteral("<img src=/etc/hostname>"));
        auto *headerEdit = panel->findChild<QTextEdit *>(QStringLiteral("m_mainPropertyLabel"));
        QVERIFY(headerEdit->toPlainText().contains(QStringLiteral("<img src=/etc/hostname>")));
        const QVariant image = headerEdit->document()->resource(QTextDocument::ImageResource,
                                                                QUrl(QStringLiteral("/etc/hostname")));
        // Either no resource at all or a 1 x 1 image is accepted; an image of any other size fails
        // the test.
        QVERIFY(image.value<QImage>().size() == QSize(1, 1) || image.isNull());
        panel->grab();
        panel->hide();
    }

    void scheduledShowIsJudgedAtItsStart()
    {
        CShowInfo show;
        show.setTitle(QStringLiteral("Evening"));
        show.setIntegrityState(IntegrityState::IntegrityStateValid);
        show.setHasEncryptedClips(true);
        // The window opens two hours after BaseTime. Judged now the show is not playable, judged
        // at a start three hours after BaseTime it is.
        show.setTimeWindows({keyWindow(2 * Hour, 10 * PendrelTest::OneDay)});
        setServer(BaseTime, false);
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->showShowProperty(&show);
        QCOMPARE(valueOf(panel, "Show status"), QStringLiteral("Not playable"));

        const long start = long(BaseTime + 3 * Hour);
        panel->showScheduledShowProperty(&show, start, start + 2 * Hour);
        QCOMPARE(labels(panel), (QStringList{"Title", "Show start time", "Show end time", "Status", "Duration",
                                             "Creation date", "Time window"}));
        // Start and end are expected in local time, unlike the creation date and the windows,
        // which are in UTC.
        QCOMPARE(valueOf(panel, "Show start time"), CUtil::secondsToDateTimeFormat(start, Qt::LocalTime));
        QCOMPARE(valueOf(panel, "Show end time"), CUtil::secondsToDateTimeFormat(start + 2 * Hour, Qt::LocalTime));
        QCOMPARE(valueOf(panel, "Status"),
                 QStringLiteral("Ok to play <img src=") + CUtil::getIconForShowByValidity(ItemValidity::Valid, true, 0)
                     + QStringLiteral(">"));

        // This start lies one hour before the window opens, so the same show is "Not playable"
        // again, even though its end falls exactly on the opening.
        panel->showScheduledShowProperty(&show, long(BaseTime + Hour), long(BaseTime + 2 * Hour));
        QVERIFY(valueOf(panel, "Status").startsWith(QStringLiteral("Not playable <img src=")));
    }

    void compositionRows()
    {
        setServer(BaseTime, false);
        CCplInfo cpl = composition();
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->showCplProperty(&cpl);
        // The order matters as much as the text: the comparison is of the whole list, so
        // inserting, moving or dropping a row in the page must be followed here.
        const Rows expected{
            {"Title", cpl.getTitle()},
            {"Annotation text", "Sunrise feature"},
            {"Content version", "urn:uuid:cv01"},
            {"Kind", CUtil::getKindWithColorInHtml(QStringLiteral("Feature"))},
            {"Clip status", "Ok to play"},
            {"3D", "No"},
            {"Resolution", "2K"},
            {"Frame rate", "24 fps"},
            {"Duration", "1:30:0"},
            {"Ingest date", dateTime(BaseTime - PendrelTest::OneDay)},
            {"Audio language", "en"},
            {"Subtitle language", "de, fr"},
            {"Caption language", "en"},
            {"Ratings", "MPAAPG/FSK12"},
            {"Time window", ""},
            {"Encoding", "JPEG2000"},
            {"Sound format", "51"},
            {"Aspect ratio", "239 100"},
            {"Id", "urn:uuid:0f1e"},
            {"Issuer", "Studio"},
            {"Issue date", dateTime(BaseTime - 30 * PendrelTest::OneDay)},
            {"Creator software", "Mastering 2.1"},
            {"Total size", "1.24 GB"},
        };
        QCOMPARE(rows(panel), expected);
        // A composition has the colour of its kind in the header, while shows and keys have no
        // coloured cell.
        QVERIFY(header(panel).contains(CUtil::getColorCodeForClipByKind(QStringLiteral("Feature")).name()));
        // Labels and values carry the names the style sheet dresses.
        QCOMPARE(table(panel)->cellWidget(0, 0)->objectName(), QStringLiteral("propertyWidgetPropertyLabel"));
        QCOMPARE(table(panel)->cellWidget(0, 1)->objectName(), QStringLiteral("propertyWidgetValueLabel"));
        // Row 3 is the kind, whose value is built as HTML and must be rendered. Row 0 is the
        // title, which comes from the record and stays plain text.
        QCOMPARE(qobject_cast<CSafeRichTextLabel *>(table(panel)->cellWidget(3, 1))->contentFormat(), Qt::RichText);
        QCOMPARE(qobject_cast<CSafeRichTextLabel *>(table(panel)->cellWidget(0, 1))->contentFormat(), Qt::PlainText);

        // A second fill replaces everything.
        CInputClip clip;
        clip.setTitle(QStringLiteral("HDMI 1"));
        clip.setProjectorMacro(QStringLiteral("Macro <2>"));
        clip.setDurationInMilliseconds(65000);
        panel->showInputClipProperty(&clip);
        QCOMPARE(rows(panel), (Rows{{"Title", "HDMI 1"}, {"Duration", clip.getDurationInTimeFormat()},
                                    {"Macro", "Macro <2>"}}));
        QCOMPARE(panel->slotGetRowCount(), 3);
        // The old rows' labels, deleted later by the table, are not painted meanwhile.
        int visibleLabels = 0;
        // isVisibleTo() works although the page itself is hidden at this point. Three rows with a
        // label and a value each make six; any more would be leftovers of the composition, which
        // had 23 rows.
        for (QLabel *label : table(panel)->viewport()->findChildren<QLabel *>())
            visibleLabels += label->isVisibleTo(panel) ? 1 : 0;
        QCOMPARE(visibleLabels, 6);
    }

    void ingestDateNeedsMoreThan100000_data()
    {
        QTest::addColumn<qint64>("ingestDate");
        QTest::addColumn<bool>("shown");
        // The limit is exclusive: 100000 still hides the row, 100001 shows it. The ingest icon in
        // the header has to follow the same rule, for compositions as for keys.
        QTest::newRow("100000") << qint64(100000) << false;
        QTest::newRow("100001") << qint64(100001) << true;
    }
    void ingestDateNeedsMoreThan100000()
    {
        QFETCH(qint64, ingestDate);
        QFETCH(bool, shown);
        CPropertyWidget *panel = CPropertyWidget::instance();
        CCplInfo cpl = composition();
        cpl.setIngestDate(ingestDate);
        panel->showCplProperty(&cpl);
        QCOMPARE(labels(panel).contains(QStringLiteral("Ingest date")), shown);
        QCOMPARE(header(panel).contains(QStringLiteral(":/images/clipIngest")), shown);

        CKdmInfo kdm = key();
        kdm.setIngestDate(ingestDate);
        panel->showKdmProperty(&kdm, BaseTime);
        QCOMPARE(labels(panel).contains(QStringLiteral("Ingest date")), shown);
        QCOMPARE(header(panel).contains(QStringLiteral(":/images/clipIngest")), shown);
    }

    void frameRate_data()
    {
        QTest::addColumn<uint>("numerator");
        QTest::addColumn<uint>("denominator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("24/1") << 24u << 1u << "24 fps";
        QTest::newRow("25/1") << 25u << 1u << "25 fps";
        // 24000 / 1001 is 23.976, rounded to two decimals. Whole rates are shown without decimals.
        QTest::newRow("24000/1001") << 24000u << 1001u << "23.98 fps";
        QTest::newRow("48/1") << 48u << 1u << "48 fps";
    }
    void frameRate()
    {
        QFETCH(uint, numerator);
        QFETCH(uint, denominator);
        QFETCH(QString, shown);
        CCplInfo cpl = composition();
        cpl.setMainPictureEditRateNumerator(numerator);
        cpl.setMainPictureEditRateDenominator(denominator);
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->showCplProperty(&cpl);
        QCOMPARE(valueOf(panel, "Frame rate"), shown);
    }

    void compositionWindows_data()
    {
        QTest::addColumn<CCplInfo>("cpl");
        QTest::addColumn<Rows>("expected");
        QTest::addColumn<QStringList>("countRows");

        CCplInfo merged = composition();
        merged.setEncrypted(true);
        // The two overlapping key windows merge as they do for a show. The renderer window is left
        // out of that list and appears only in the row with the icon.
        merged.addTimeWindowList({keyWindow(10 * Hour, 12 * Hour), keyWindow(11 * Hour, 14 * Hour),
                                  keyWindow(16 * Hour, 17 * Hour), rendererWindow(Hour, 2 * Hour)});
        QTest::newRow("merged, renderer window only in the immersive list")
            << merged
            << Rows{{"Time window", window(10 * Hour, 14 * Hour)},
                    {"", window(16 * Hour, 17 * Hour)},
                    {"Time window", ImmersiveIcon + window(Hour, 2 * Hour).replace(">", "&gt;")}}
            << QStringList();

        // From here on windows carry their own playback counts. As soon as counts are involved the
        // page lists each window separately, with no merging and a label on every row, and adds
        // "remaining/maximum" to those that have counts.
        TimeWindow counted = keyWindow(-Hour, 10 * Hour);
        counted.cKdmMaximumPlaybackCount = 5;
        counted.cKdmRemainingPlaybackCount = 3;
        TimeWindow usedUp = keyWindow(20 * Hour, 30 * Hour);
        usedUp.cKdmMaximumPlaybackCount = 4;
        usedUp.cKdmRemainingPlaybackCount = 0;
        // With this start frame the row ends after "0/4". The next window has 1200 here and its
        // row goes on with the position, 3723000 ms as "01:02:03", with leading zeros this time.
        usedUp.cKdmFreePlayStartingFrameIndex = 0x7fffffff;
        TimeWindow freePlay = keyWindow(40 * Hour, 50 * Hour);
        freePlay.cKdmMaximumPlaybackCount = 2;
        freePlay.cKdmRemainingPlaybackCount = 0;
        freePlay.cKdmFreePlayStartingFrameIndex = 1200;
        freePlay.cKdmFreePlayStartingPositionInMilliseconds = 3723000;
        TimeWindow renderer = rendererWindow(Hour, 2 * Hour);
        CCplInfo countedPlays = composition();
        countedPlays.setEncrypted(true);
        // The composition's own counts feed the two separate count rows; the counts inside the
        // window rows come from the windows.
        countedPlays.setCKdmMaximumPlaybackCount(5);
        countedPlays.setCKdmRemainingPlaybackCount(3);
        // The renderer window sits in the middle of the list to show that it keeps its place among
        // the ordinary rows, without the icon, and then comes again at the end with it.
        countedPlays.addTimeWindowList({counted, keyWindow(11 * Hour, 12 * Hour), renderer, usedUp, freePlay});
        // The values here are rich text, so the arrow's ">" is expected as "&gt;".
        const auto escaped = [](qint64 from, qint64 to) { return window(from, to).replace(">", "&gt;"); };
        QTest::newRow("counted plays: every window, unmerged, renderer ones twice")
            << countedPlays
            << Rows{{"Time window", escaped(-Hour, 10 * Hour) + CountIcon + "3/5"},
                    {"Time window", escaped(11 * Hour, 12 * Hour)},
                    {"Time window", escaped(Hour, 2 * Hour)},
                    {"Time window", escaped(20 * Hour, 30 * Hour) + CountIcon + "0/4"},
                    {"Time window", escaped(40 * Hour, 50 * Hour) + CountIcon + "0/2, 01:02:03"},
                    {"Time window", ImmersiveIcon + escaped(Hour, 2 * Hour)}}
            << QStringList{"5", "3"};
    }
    void compositionWindows()
    {
        QFETCH(CCplInfo, cpl);
        QFETCH(Rows, expected);
        QFETCH(QStringList, countRows);
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->showCplProperty(&cpl);
        QCOMPARE(windowRows(panel), expected);
        // countRows holds the maximum first and the remaining count second; an empty list means
        // that neither row may exist. The space at the end of both labels is part of the text and
        // is needed for the lookup to match.
        QCOMPARE(valueOf(panel, "Maximum playback count "),
                 countRows.isEmpty() ? QStringLiteral("<no row>") : countRows.at(0));
        QCOMPARE(valueOf(panel, "Remaining playback count "),
                 countRows.isEmpty() ? QStringLiteral("<no row>") : countRows.at(1));
    }

    void compositionImmersiveRows()
    {
        CCplInfo cpl = composition();
        cpl.setHasImmersiveSoundTrack(true);
        cpl.setImmersiveSoundInfo(QStringLiteral("Atmos"));
        CPropertyWidget *panel = CPropertyWidget::instance();
        // Without immersive sound on the server the track is still described, but gets no status
        // row. The page does not follow later changes by itself here, so it is filled again after
        // the setting changes.
        setServer(BaseTime, false);
        panel->showCplProperty(&cpl);
        QVERIFY(!labels(panel).contains(QStringLiteral("Immersive sound status")));
        QCOMPARE(valueOf(panel, "Immersive sound"), QStringLiteral("Atmos"));
        setServer(BaseTime, true);
        panel->showCplProperty(&cpl);
        const QStringList shown = labels(panel);
        // The status has to come directly after the clip status. If the row were missing,
        // indexOf() would give -1 and the comparison would fail too.
        QCOMPARE(shown.indexOf(QStringLiteral("Immersive sound status")), shown.indexOf(QStringLiteral("Clip status")) + 1);
        QCOMPARE(valueOf(panel, "Immersive sound status"), QStringLiteral("Ok to play"));
        // The cached status is shared by all tests, so the setting is put back for those that
        // follow.
        setServer(BaseTime, false);
    }

    void keyStatus_data()
    {
        QTest::addColumn<CKdmInfo>("kdm");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("icon");
        CKdmInfo valid = key();
        QTest::newRow("valid") << valid << "Ok" << CUtil::getIconForKdmByValidity(ItemValidity::Valid);
        CKdmInfo expired = key();
        // Opened three days ago and closed one day ago, seen from BaseTime.
        expired.setNotValidBefore(BaseTime - 3 * PendrelTest::OneDay);
        expired.setNotValidAfter(BaseTime - PendrelTest::OneDay);
        QTest::newRow("expired") << expired << "Not ok - expired"
                                 << CUtil::getIconForKdmByValidity(ItemValidity::Invalid);
        CKdmInfo future = key();
        // Only the start moves, to one day ahead; the end stays seven days ahead, so the window
        // itself remains a proper one.
        future.setNotValidBefore(BaseTime + PendrelTest::OneDay);
        QTest::newRow("future") << future << "Not ok - Future valid"
                                << CUtil::getIconForKdmByValidity(ItemValidity::ValidInFuture);
        CKdmInfo near = key();
        // The window is open but closes in 100 seconds: still "Ok", yet with its own text and
        // icon. The valid key has seven days left and gets no such hint.
        near.setNotValidAfter(BaseTime + 100);
        QTest::newRow("near expiration") << near << "Ok - Near expiration"
                                         << CUtil::getIconForKdmByValidity(ItemValidity::NearExpiration);
    }
    void keyStatus()
    {
        QFETCH(CKdmInfo, kdm);
        QFETCH(QString, status);
        QFETCH(QString, icon);
        setServer(BaseTime, false);
        CPropertyWidget *panel = CPropertyWidget::instance();
        // The time to judge the key by is passed in, and matches the server time set above.
        panel->showKdmProperty(&kdm, BaseTime);
        QCOMPARE(valueOf(panel, "Key status"), status);
        // On failure the whole header is printed, since the missing icon alone would not tell
        // which one was shown.
        QVERIFY2(header(panel).contains(icon), qPrintable(header(panel)));
    }

    void keyRows()
    {
        CKdmInfo kdm = key();
        // Counts on a key only add the two rows at the end. The window row stays plain, without
        // the count icon or a "7/10".
        kdm.setCKdmMaximumPlaybackCount(10);
        kdm.setCKdmRemainingPlaybackCount(7);
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->showKdmProperty(&kdm, BaseTime);
        const Rows expected{
            {"Title", "KDM_Sunrise"},
            {"Id", "urn:uuid:k1"},
            {"Cpl Id", "urn:uuid:0f1e"},
            {"Annotation text", "Key for Sunrise"},
            {"Issue date", dateTime(BaseTime - 2 * PendrelTest::OneDay)},
            {"Ingest date", dateTime(BaseTime - PendrelTest::OneDay)},
            {"Time window", window(-PendrelTest::OneDay, 7 * PendrelTest::OneDay)},
            {"Namespace", "http://www.smpte-ra.org/430-1/2006/KDM"},
            {"Key status", "Ok"},
            {"Maximum playback count ", "10"},
            {"Remaining playback count ", "7"},
        };
        QCOMPARE(rows(panel), expected);
        QVERIFY(!header(panel).contains(QStringLiteral("bgcolor")));
    }

    void ingestJob_data()
    {
        // Type and state travel as int, so the two enums need no metatype declaration; ingestJob()
        // casts them back.
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("remainingShown");
        QTest::newRow("composition, running") << int(ItemType::CPL) << int(IngestJobState::Running) << ":/images/clip" << true;
        QTest::newRow("key, completed") << int(ItemType::KDM) << int(IngestJobState::Completed) << ":/images/key" << false;
        QTest::newRow("show, failed") << int(ItemType::Show) << int(IngestJobState::Failed) << ":/images/show" << true;
        // Type 4 has no icon, and the test then expects the header to hold no text at all.
        QTest::newRow("other item type") << 4 << int(IngestJobState::Pending) << QString() << true;
    }
    void ingestJob()
    {
        QFETCH(int, itemType);
        QFETCH(int, state);
        QFETCH(QString, icon);
        QFETCH(bool, remainingShown);
        CIngestJobInfo job;
        job.setTitle(QStringLiteral("Sunrise"));
        job.setId(QStringLiteral("job-7"));
        job.setExternalStorageUrl(QStringLiteral("usb://disk/<Sunrise>"));
        job.setItemType(ItemType(itemType));
        job.setState(IngestJobState(state));
        job.setIngestTotalSizeInBytes(2000000000);
        // Just one byte over half a gigabyte is shown as "0.51 GB", so sizes round up. 2000000000
        // is exact and stays "2.00 GB".
        job.setIngestRemainingSizeInBytes(500000001);
        job.setIssuer(QStringLiteral("Studio"));
        CPropertyWidget *panel = CPropertyWidget::instance();
        panel->showIngestJobProperty(&job);
        Rows expected{{"Title", "Sunrise"},
                      {"Id", "job-7"},
                      {"External storage url", "usb://disk/<Sunrise>"},
                      {"Ingest job state", CUtil::getIngestJobStateStr(IngestJobState(state))},
                      {"Total size", "2.00 GB"}};
        // A completed job has no row for the remaining size; running, failed and pending jobs have
        // one, placed before the issuer.
        if (remainingShown)
            expected.append(Row{"Remaining ingest size", "0.51 GB"});
        expected.append(Row{"Issuer", "Studio"});
        QCOMPARE(rows(panel), expected);
        if (icon.isEmpty())
            QVERIFY2(panel->findChild<QTextEdit *>(QStringLiteral("m_mainPropertyLabel"))->toPlainText().isEmpty(),
                     qPrintable(header(panel)));
        else
            QVERIFY(header(panel).contains(icon));
    }

    // What the operator sees on the console's 800 x 600 screen.
    void grabs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("jp") << "jp";
    }
    void grabs()
    {
        QFETCH(QString, language);
        CApplication::loadLanguageSettings(language);
        // The old page is dropped after the language is loaded, so the one grabbed below is built
        // entirely in that language.
        delete CPropertyWidget::instance();
        CPropertyWidget *panel = CPropertyWidget::instance();
        CUtil::setStyle(panel, QStringLiteral(":/qss/basicwidgetstyle"));
        panel->resize(800, 600);
        panel->show();
        setServer(BaseTime, true);

        CCplInfo cpl = composition();
        cpl.setEncrypted(true);
        cpl.setHasImmersiveSoundTrack(true);
        cpl.setImmersiveSoundInfo(QStringLiteral("Atmos 9.1.6"));
        // Unlike composition(), this one has counts, an open window and an immersive track, which
        // brings in the optional rows and makes the table as full as possible for the grabs.
        TimeWindow counted = keyWindow(-PendrelTest::OneDay, 7 * PendrelTest::OneDay);
        counted.cKdmMaximumPlaybackCount = 5;
        counted.cKdmRemainingPlaybackCount = 3;
        cpl.addTimeWindowList({counted, rendererWindow(-PendrelTest::OneDay, 7 * PendrelTest::OneDay)});
        cpl.setCKdmMaximumPlaybackCount(5);
        cpl.setCKdmRemainingPlaybackCount(3);
        panel->showCplProperty(&cpl);
        // Every label and value is whole in its row.
        QTableWidget *rowTable = table(panel);
        for (int row = 0; row < rowTable->rowCount(); ++row) {
            auto *label = qobject_cast<QLabel *>(rowTable->cellWidget(row, 0));
            QWidget *value = rowTable->cellWidget(row, 1);
            // The label may wrap, so its height is taken for the actual column width; the value is
            // measured by its size hint. Translated texts differ in length, which is why this runs
            // for each language.
            QVERIFY2(label->heightForWidth(rowTable->columnWidth(0)) <= rowTable->rowHeight(row)
                         && value->sizeHint().height() <= rowTable->rowHeight(row),
                     qPrintable(label->text()));
        }
        PendrelTest::saveGrab(panel, QStringLiteral("propertywidget_composition_") + language);
        // The first grab shows the top of the list. Scrolling to the maximum brings the last rows
        // into the second one.
        table(panel)->verticalScrollBar()->setValue(table(panel)->verticalScrollBar()->maximum());
        PendrelTest::saveGrab(panel, QStringLiteral("propertywidget_composition_end_") + language);

        CKdmInfo kdm = key();
        panel->showKdmProperty(&kdm, BaseTime);
        PendrelTest::saveGrab(panel, QStringLiteral("propertywidget_key_") + language);
        panel->hide();
        // The page and the language are shared state. The page built in this language is removed
        // and English is loaded again, because the other tests look rows up by their English
        // labels.
        delete panel;
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        setServer(BaseTime, false);
    }

private:
    // Replaces the cached server status with a new one in which only the time and the immersive
    // sound setting are filled in. A page already filled keeps its rows, so call this first and
    // then the show...Property() method.
    void setServer(qint64 time, bool immersiveConfigured)
    {
        CMainStatus status;
        status.setLocalTime(time);
        status.setIsImmersiveSoundConfigured(immersiveConfigured);
        m_cache.updateMainStatusCache(status);
    }

    // Owned here and reached by the page through CApplication::m_cache, so it must outlive every
    // page the tests create.
    CCacheData m_cache;
};

PENDREL_GUI_TEST_MAIN(TestPropertyWidget)
#include "tst_propertywidget.moc"
