// The playlist row painter over rows of the playlist model: what a clip,
// cue and sentinel row show, titles that read like markup, the automation
// badge and the room the title gets, and the row heights.

#include "CClipItem.h"
#include "CCueItem.h"
#include "CPlayListEditorModel.h"
#include "CPlaylistEditorDelegate.h"
#include "CSafeTextDocument.h"
#include "DelegateCell.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

// Each test builds a playlist model, adds clips and cues to it, and asks the delegate about one
// cell in one of three ways: the pixels it paints, the HTML it makes for the row, or the size it
// hints. The model is made new before each test and each data row, while one delegate serves them
// all. Clips go in first, because a cue is added under the row number that adding its clip
// returned. The timeline is refreshed after every insertion, before any cell is read.
const QRect Cell(0, 0, 420, 40);

// The id is derived from the title, so clips with different titles get different ids. The duration
// is one minute, and the cue offsets used below (1000 to 5000 ms) fall inside it.
CClipItem clipItem(const QString &title, ClipType type = ClipType::CplClip)
{
    CClipItem item;
    item.setTitle(title);
    item.setId(title + QStringLiteral("-id"));
    item.setClipType(type);
    item.setDurationInMilliSeconds(60000);
    item.setKind(QStringLiteral("Feature"));
    return item;
}

// The text a row's document shows, as an operator reads it.
QString shownText(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The style sheet has to be set before the HTML, because Qt applies a default style sheet only
    // to content set afterwards. Reading back plain text resolves entities and drops tags, so a
    // title comes out unchanged only if it was escaped exactly once.
    CSafeTextDocument document;
    document.setDefaultStyleSheet(CPlaylistEditorDelegate::rowStyleSheet());
    document.setHtml(CPlaylistEditorDelegate::rowHtml(option, index));
    return document.toPlainText();
}

} // namespace

class TestPlaylistRowDelegate : public QObject
{
    Q_OBJECT

    std::unique_ptr<CPlayListEditorModel> m_model;
    CPlaylistEditorDelegate m_delegate;

    // A clip at the end; its row.
    int addClip(const QString &title, ClipType type = ClipType::CplClip)
    {
        CClipItem item = clipItem(title, type);
        const int row = m_model->addPlayListItem(item, QModelIndex());
        m_model->refreshTimeLine();
        return row;
    }

    // The row is the clip's top-level row. A failed check in here marks the test as failed but
    // returns only from this helper, so the calling test runs on.
    void addCue(int row, const QString &title, quint32 offset)
    {
        CCueItem cue;
        cue.setId(title);
        cue.setTitle(title);
        cue.setOffsetInMilliSeconds(offset);
        int position = -1;
        int clipRow = -1;
        QVERIFY(m_model->addPlayListItem(cue, m_model->index(row, CPlayListEditorModel::MainColumn), position,
                                         clipRow, false));
        m_model->refreshTimeLine();
    }

    // Without a parent the row counts through the top level. With a clip's CheckColumn index as
    // parent it counts through that clip's cues, so row 0 is the first cue.
    QModelIndex mainCell(int row, const QModelIndex &parent = QModelIndex()) const
    {
        return m_model->index(row, CPlayListEditorModel::MainColumn, parent);
    }

private slots:
    void init() { m_model = std::make_unique<CPlayListEditorModel>(); }
    void cleanup() { m_model.reset(); }

    void aClipOfUnknownTypePaintsOnlyItsBackground()
    {
        const int row = addClip(QStringLiteral("Trailer"));
        // Row 0 is already taken in a new model, so an added clip must land below it.
        QVERIFY(row > 0);
        const QImage known = PendrelTest::paintCell(m_delegate, mainCell(row), Cell);
        // The same row is painted twice, and only its type and background change in between.
        m_model->setData(mainCell(row), 9, ClipTypeRole);
        m_model->setData(mainCell(row), QColor(10, 120, 200), Qt::BackgroundRole);
        const QImage unknown = PendrelTest::paintCell(m_delegate, mainCell(row), Cell);
        // All 420 x 40 = 16800 pixels must have the background colour; a single pixel of text or
        // icon would lower the count.
        QCOMPARE(PendrelTest::countPixels(unknown, QColor(10, 120, 200)), Cell.width() * Cell.height());
        // Guards the comparison: with its known type the row did paint something other than white.
        QVERIFY(PendrelTest::countPixels(known, Qt::white) < Cell.width() * Cell.height());
    }

    void titlesThatReadLikeMarkupAreShownLiterally_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("cueRow");
        QTest::newRow("ampersand") << QStringLiteral("Fish & Chips") << false;
        QTest::newRow("tags") << QStringLiteral("<b>Bold</b> & <i>proud</i>") << false;
        // Escaped once, this title shows the five characters "&amp;" as typed. Unescaped, it would
        // read "Tom & Jerry > 1" and the check would fail.
        QTest::newRow("entity") << QStringLiteral("Tom &amp; Jerry > 1") << false;
        QTest::newRow("cue") << QStringLiteral("Lights <off> & on") << true;
    }

    void titlesThatReadLikeMarkupAreShownLiterally()
    {
        QFETCH(QString, title);
        QFETCH(bool, cueRow);
        const int row = addClip(cueRow ? QStringLiteral("Feature") : title);
        QModelIndex index = mainCell(row);
        if (cueRow) {
            addCue(row, title, 5000);
            // Cues are read under the clip's CheckColumn, although addCue passes the MainColumn
            // index when inserting. The title check that follows proves the index really points at
            // the cue.
            index = mainCell(0, m_model->index(row, CPlayListEditorModel::CheckColumn));
            QCOMPARE(index.data(TitleRole).toString(), title);
        }
        QVERIFY2(shownText(PendrelTest::cellOption(Cell), index).contains(title),
                 qPrintable(shownText(PendrelTest::cellOption(Cell), index)));
    }

    // The cut of a long title falls right after "&", "<" or ">": the
    // character stays whole and is shown as itself.
    void aCutNextToAMarkupCharacterKeepsItWhole_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("&") << QStringLiteral("&");
        QTest::newRow("<") << QStringLiteral("<");
        QTest::newRow(">") << QStringLiteral(">");
    }

    void aCutNextToAMarkupCharacterKeepsItWhole()
    {
        QFETCH(QString, character);
        const QString title = QStringLiteral("Rock ") + character + QStringLiteral(" roll and the long night of it");
        const int row = addClip(title);
        const QFontMetrics metrics(QApplication::font());
        const QString kept = QStringLiteral("Rock ") + character + QChar(0x2026);
        // The widths at which the cut falls right after the character.
        int found = 0;
        // Tries each cell width and keeps those where the title's room, the width less 100 and 24,
        // cuts the text right after the character. The matching widths depend on the font, so they
        // are searched for instead of written down. The two numbers must agree with the room the
        // delegate gives the title.
        for (int width = 100; width < 600; ++width) {
            const QRect cell(0, 0, width, 40);
            if (metrics.elidedText(title, Qt::ElideRight, width - 100 - 24) != kept)
                continue;
            ++found;
            const QString shown = shownText(PendrelTest::cellOption(cell), mainCell(row));
            QVERIFY2(shown.contains(kept), qPrintable(shown));
            // Cutting after escaping could split an entity: "Rock < roll" becomes "Rock &lt;
            // roll", and a cut inside it would leave "&lt" on show. The last two patterns omit the
            // semicolon to catch such a piece too.
            QVERIFY2(!shown.contains(QLatin1String("&amp;")) && !shown.contains(QLatin1String("&lt"))
                         && !shown.contains(QLatin1String("&gt")),
                     qPrintable(shown));
        }
        // Without a matching width the loop would check nothing and still pass.
        QVERIFY(found > 0);
    }

    void theBadgeShowsOnlyForHiddenCues_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("cues");
        QTest::addColumn<bool>("badge");
        QTest::newRow("hidden with cues") << true << 2 << true;
        QTest::newRow("hidden without cues") << true << 0 << false;
        QTest::newRow("shown with cues") << false << 2 << false;
    }

    void theBadgeShowsOnlyForHiddenCues()
    {
        QFETCH(bool, hidden);
        QFETCH(int, cues);
        QFETCH(bool, badge);
        const int row = addClip(QStringLiteral("Feature"));
        for (int i = 0; i < cues; ++i)
            addCue(row, QStringLiteral("Cue %1").arg(i), 1000 * (i + 1));
        // The model starts with its cue rows shown, so the "shown" case needs no call.
        if (hidden)
            m_model->slotHideAutomation();
        const QString html = CPlaylistEditorDelegate::rowHtml(PendrelTest::cellOption(Cell), mainCell(row));
        QCOMPARE(html.contains(QLatin1String("automationIcon")), badge);
        // The badge tells the count.
        if (badge)
            QVERIFY(shownText(PendrelTest::cellOption(Cell), mainCell(row)).contains(QString::number(cues)));
    }

    // With the cue rows shown the badge's room goes to the title.
    void shownCuesGiveTheTitle24PixelsMore()
    {
        // 300 letters are too long for the cell in both states, so the title is always cut. A
        // narrow letter lets the cut text come close to the limit.
        const QString title(300, QLatin1Char('i'));
        const int row = addClip(title);
        // One cue is needed, since a clip without cues gets no badge even when automation is
        // hidden.
        addCue(row, QStringLiteral("Dim"), 1000);
        const QFontMetrics metrics(QApplication::font());
        // Measures from the first "i" up to and including the ellipsis.
        auto titleWidth = [&] {
            const QString shown = shownText(PendrelTest::cellOption(Cell), mainCell(row));
            const int start = shown.indexOf(QLatin1Char('i'));
            const int end = shown.indexOf(QChar(0x2026));
            return metrics.horizontalAdvance(shown.mid(start, end - start + 1));
        };
        const int shownWidth = titleWidth();
        m_model->slotHideAutomation();
        const int hiddenWidth = titleWidth();
        const int available = Cell.width() - 100;
        // Of 420 pixels, 320 remain after the fixed 100: 296 for the title with cues shown, 272
        // with the badge. The lower bound says that one more "i" would not have fitted, with a
        // pixel spare for rounding.
        QVERIFY(shownWidth <= available - 24 && shownWidth > available - 24 - metrics.horizontalAdvance(QLatin1Char('i')) - 1);
        QVERIFY(hiddenWidth <= available - 48 && hiddenWidth > available - 48 - metrics.horizontalAdvance(QLatin1Char('i')) - 1);
    }

    void rowHeights()
    {
        const int row = addClip(QStringLiteral("Feature"));
        addCue(row, QStringLiteral("Dim"), 1000);
        const QStyleOptionViewItem option = PendrelTest::cellOption(Cell);
        // Row 0 is the sentinel in front of the clips and has an exact height. Clip and cue
        // heights are only compared, clip above cue above sentinel.
        QCOMPARE(m_delegate.sizeHint(option, mainCell(0)).height(), 10);
        const int clipHeight = m_delegate.sizeHint(option, mainCell(row)).height();
        const int cueHeight =
            m_delegate.sizeHint(option, mainCell(0, m_model->index(row, CPlayListEditorModel::CheckColumn))).height();
        QVERIFY(clipHeight > cueHeight);
        QVERIFY(cueHeight > 10);
    }
};

PENDREL_GUI_TEST_MAIN(TestPlaylistRowDelegate)
#include "tst_playlistrowdelegate.moc"
