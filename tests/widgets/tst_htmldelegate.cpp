/*
 * Checks how CHtmlDelegate paints, measures and edits rows whose text is HTML. Most tests put rows
 * into one shared model through cell(), then paint a single cell into an image or ask the delegate
 * for a size, and compare pixels, sizes or recorded calls. Measured sizes are compared with those
 * of a CSafeTextDocument given the same text and width. The editor and list tests use a real
 * QTreeView, since opening, closing, showing and hiding go through the view. Several tests ask the
 * same delegate twice, to catch a kept size or document that no longer fits the text, width or
 * font.
 */
#include "CDelegateEditorWidget.h"
#include "CHtmlDelegate.h"
#include "CMarqueeLabel.h"
#include "CSafeTextDocument.h"
#include "GrabSaver.h"
#include "ItemDataRoles.h"
#include "DelegateCell.h"
#include "GuiTestMain.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeView>
#include <QPainter>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace {

// Painted images have this size, so their last pixel row is y 39.
const QRect Cell(0, 0, 200, 40);

QStyleOptionViewItem cellOption()
{
    return PendrelTest::cellOption(Cell);
}

QImage paintCell(const CHtmlDelegate &delegate, const QModelIndex &index)
{
    return PendrelTest::paintCell(delegate, index, Cell);
}

using PendrelTest::countPixels;

// Records the calls among the delegate's virtual steps and what the HTML
// step returned.
class RecordingDelegate : public CHtmlDelegate
{
public:
    void drawMetadata(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i,
                      const QString &styleSheet) const override
    {
        calls << QStringLiteral("drawMetadata");
        CHtmlDelegate::drawMetadata(p, o, i, styleSheet);
    }
    QString getTextCliped(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        calls << QStringLiteral("getTextCliped");
        return CHtmlDelegate::getTextCliped(o, i);
    }
    QString getMetaDataString(const QModelIndex &i, const QStyleOptionViewItem &o) const override
    {
        calls << QStringLiteral("getMetaDataString");
        html = CHtmlDelegate::getMetaDataString(i, o);
        return html;
    }
    void drawBackground(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i,
                        const QRect &r) const override
    {
        calls << QStringLiteral("drawBackground");
        CHtmlDelegate::drawBackground(p, o, i, r);
    }
    void drawVerticalLine(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i,
                          const QRect &r) const override
    {
        calls << QStringLiteral("drawVerticalLine");
        CHtmlDelegate::drawVerticalLine(p, o, i, r);
    }
    // With hintWidth set, the test decides how much room the title has, since getTextCliped asks
    // sizeHint for it. With 0 the real measurement is returned.
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        calls << QStringLiteral("sizeHint");
        return hintWidth > 0 ? QSize(hintWidth, 20) : CHtmlDelegate::sizeHint(o, i);
    }

    int hintWidth = 0;
    // Mutable, because the overridden steps are const and still have to record.
    mutable QStringList calls;
    mutable QString html;
};

// The escaped text back in plain form; false when it holds a broken entity
// or a bare markup character.
bool unescape(QString text, QString *plain)
{
    // Matches an ampersand that does not begin one of the three known entities, such as the "&am"
    // left when escaped text is cut in the middle of "&amp;".
    static const QRegularExpression brokenEntity(QStringLiteral("&(?!amp;|lt;|gt;)"));
    if (text.contains(brokenEntity) || text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
        return false;
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand has to come last: "&amp;lt;" must turn into "&lt;". Replaced first, it would
    // go on to become "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    *plain = text;
    return true;
}

} // namespace

// Reaches the delegate's painted documents.
class DocumentProbe : public CHtmlDelegate
{
public:
    // Returns the delegate's own document, so tests can compare addresses to see whether it was
    // reused. The reference must not be used once the delegate may have dropped that document.
    QTextDocument &document(const QString &html) const { return rowDocument(html, QString()); }
    int cachedDocuments() const { return cachedRowDocuments(); }
};

class TestHtmlDelegate : public QObject
{
    Q_OBJECT

private:
    // Owns the items behind every index that cell() returns; init() clears it before each test and
    // each data row, which ends those indexes.
    QStandardItemModel m_model;
    // Kept across tests and data rows on purpose, so sizes it remembers from an earlier row can
    // affect a later one. A delegate local to the test would start empty and hide such mistakes.
    CHtmlDelegate m_sharedDelegate;

    // Appends a new top-level row and returns its index. Each pair is a role and its value, in the
    // reverse of the order setData takes.
    QModelIndex cell(const QString &display, const QList<QPair<int, QVariant>> &roles = {})
    {
        auto *item = new QStandardItem(display);
        for (const auto &role : roles)
            item->setData(role.second, role.first);
        m_model.appendRow(item);
        return item->index();
    }

private slots:
    void init() { m_model.clear(); }

    void callsGoThroughTheVirtuals()
    {
        RecordingDelegate delegate;
        const QModelIndex plain = cell(QStringLiteral("<b>Plain</b> row"), {{TitleRole, QStringLiteral("Plain")}});
        paintCell(delegate, plain);
        // A title alone is not enough: without metadata the title step is skipped, so neither
        // getTextCliped nor sizeHint is called.
        QCOMPARE(delegate.calls,
                 (QStringList{"drawMetadata", "getMetaDataString", "drawBackground", "drawVerticalLine"}));
        // Without metadata the display text is painted.
        QCOMPARE(delegate.html, QStringLiteral("<b>Plain</b> row"));

        delegate.calls.clear();
        const QModelIndex committed = cell(QStringLiteral("<b>Edited</b>"), {{TitleRole, QStringLiteral("Title")},
                                                                             {MetaDataRole, QStringLiteral("<i>meta</i>")}});
        paintCell(delegate, committed);
        // With metadata the HTML is put together from title and metadata, and the display text is
        // not painted. The title is first cut to the room available, which is why getTextCliped
        // and then sizeHint follow getMetaDataString.
        QCOMPARE(delegate.calls, (QStringList{"drawMetadata", "getMetaDataString", "getTextCliped", "sizeHint",
                                              "drawBackground", "drawVerticalLine"}));
        QCOMPARE(delegate.html, QStringLiteral("<div class='titleStyle'>Title</div> <i>meta</i>"));

        delegate.calls.clear();
        delegate.isTextCliped(cellOption(), committed);
        QCOMPARE(delegate.calls, (QStringList{"getTextCliped", "sizeHint"}));
    }

    void backgroundLeavesTheLastPixelRow()
    {
        CHtmlDelegate delegate;
        // Calls the background step alone, so no text or left line can cover it. Pixels it leaves
        // untouched stay white.
        auto background = [&delegate](const QModelIndex &index) {
            QImage image(Cell.size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate.drawBackground(&painter, cellOption(), index, Cell);
            return image;
        };
        const QImage image = background(cell(QString(), {{Qt::BackgroundRole, QColor(Qt::red)}}));
        // Rows 0, 20 and 38 are red, and row 39 keeps the white fill.
        for (int y : {0, 20, Cell.height() - 2})
            QCOMPARE(image.pixelColor(100, y), QColor(Qt::red));
        QCOMPARE(image.pixelColor(100, Cell.height() - 1), QColor(Qt::white));
        // A brush works as well as a colour.
        QCOMPARE(background(cell(QString(), {{Qt::BackgroundRole, QBrush(Qt::blue)}})).pixelColor(100, 20),
                 QColor(Qt::blue));
        // Without a background nothing is drawn.
        QCOMPARE(countPixels(background(cell(QString())), QColor(Qt::white)), Cell.width() * Cell.height());
    }

    void leftLine_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("line");
        // Only the value 1 draws the line, as a number or as a string; 2 does not, so a test for
        // any non-zero value would be wrong.
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("\"1\"") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("absent") << QVariant() << false;
    }

    void leftLine()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, line);
        CHtmlDelegate delegate;
        const QModelIndex index = cell(QString(), {{Qt::BackgroundRole, QColor(Qt::red)}, {LeftLineRole, value}});
        const QImage image = paintCell(delegate, index);
        // Column 0 changes and column 1 keeps the background, so the line is one pixel wide. The
        // display text is empty, so no letters can disturb these pixels.
        QCOMPARE(image.pixelColor(0, 20) != QColor(Qt::red), line);
        QCOMPARE(image.pixelColor(1, 20), QColor(Qt::red));
        // The horizontal-line flag changes nothing that is painted.
        delegate.setDrawHorizontalLine(false);
        QCOMPARE(paintCell(delegate, index), image);
    }

    void titlesAreElidedPlainAndEscapedAfter()
    {
        RecordingDelegate delegate;
        const QModelIndex fits = cell(QString(), {{TitleRole, QStringLiteral("A&B<C>")}});
        delegate.hintWidth = 300;
        QCOMPARE(delegate.getTextCliped(cellOption(), fits), QStringLiteral("A&amp;B&lt;C&gt;"));
        QVERIFY(!delegate.isTextCliped(cellOption(), fits));

        // Holds ampersands and angle brackets at several places, so that some widths cut right
        // beside a character that needs escaping.
        const QString title = QStringLiteral("Tom & Jerry <Director's Cut> & more & more");
        const QModelIndex long_ = cell(QString(), {{TitleRole, title}});
        const QString ellipsis(QChar(0x2026));
        bool clippedOnce = false;
        // Walks through the widths pixel by pixel. The result must always unescape cleanly and,
        // without its ellipsis, be the beginning of the title. Escaping first and cutting after
        // would fail at widths that split an entity.
        for (int width = 1; width < 400; ++width) {
            delegate.hintWidth = width;
            const QString clipped = delegate.getTextCliped(cellOption(), long_);
            QString plain;
            QVERIFY2(unescape(clipped, &plain), qPrintable(clipped));
            if (plain.endsWith(ellipsis))
                plain.chop(1);
            QVERIFY2(title.startsWith(plain), qPrintable(plain));
            clippedOnce = clippedOnce || delegate.isTextCliped(cellOption(), long_);
        }
        // Makes sure the loop did cut the title at some width; otherwise the prefix check would
        // prove little.
        QVERIFY(clippedOnce);
        // hintWidth is still 399 from the last pass, which is wide enough for the whole title.
        QVERIFY(!delegate.isTextCliped(cellOption(), long_));
    }

    void markupLoadsOnlyProgramResources()
    {
        const QString path = QDir(PendrelTest::sandboxDirectory()).filePath(QStringLiteral("red.png"));
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // Without the file on disk the test would pass for the wrong reason, as there would be
        // nothing to load.
        QVERIFY(red.save(path));
        CHtmlDelegate delegate;
        // Tries the file both as a bare path and as a file URL, since the two may be resolved
        // differently.
        for (const QString &html : {QStringLiteral("<img src=%1>").arg(path),
                                    QStringLiteral("<img src=\"file://%1\">").arg(path)}) {
            const QModelIndex hostile = cell(html);
            QCOMPARE(countPixels(paintCell(delegate, hostile), QColor(Qt::red)), 0);
            // A loaded image would make the row at least 64 pixels high, so the height shows that
            // it was not even used for measuring.
            QVERIFY(delegate.sizeHint(cellOption(), hostile).height() < 64);
        }
        // The image the rows name resolves from the program's resources.
        const QModelIndex own = cell(QStringLiteral("<img src=\":/images/cueTabLarge\">"));
        // The counterpart to the blocked files: refusing every image would pass the checks above
        // but fail here.
        QVERIFY(delegate.sizeHint(cellOption(), own).height() >= 24);
    }

    void rowEditorOnlyForClippedTitlesThatAskForIt()
    {
        const QString title = QStringLiteral("A very long composition title that never fits the cell");
        // The title's room is the width of the display text, so a long title over "short" is
        // clipped. This row is also the only one that both asks for an editor and needs it.
        const QModelIndex asks = cell(QStringLiteral("short"), {{TitleRole, title}, {MarqueeEditorRole, 1},
                                                                {MetaDataRole, QStringLiteral("<i>meta</i>")}});
        const QModelIndex doesNotAsk = cell(QStringLiteral("short"), {{TitleRole, title}});
        // This row asks for an editor too, but its display text leaves enough room for the title,
        // so none may open.
        const QModelIndex fits = cell(QStringLiteral("a display text wider than its title"),
                                      {{TitleRole, QStringLiteral("Fits")}, {MarqueeEditorRole, 1}});
        QTreeView view;
        CHtmlDelegate delegate;
        view.setItemDelegate(&delegate);
        // The view then tries to open an editor whenever the current row changes, so
        // setCurrentIndex is all the test needs.
        view.setEditTriggers(QAbstractItemView::CurrentChanged);
        view.setModel(&m_model);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Open editors; a closed one is hidden at once and deleted later.
        auto editors = [&view] {
            QList<CDelegateEditorWidget *> open;
            for (CDelegateEditorWidget *editor : view.viewport()->findChildren<CDelegateEditorWidget *>())
                if (editor->isVisible())
                    open << editor;
            return open;
        };

        view.setCurrentIndex(doesNotAsk);
        QVERIFY(editors().isEmpty());
        view.setCurrentIndex(fits);
        QVERIFY(editors().isEmpty());
        view.setCurrentIndex(asks);
        QCOMPARE(editors().size(), 1);
        CDelegateEditorWidget *editor = editors().first();
        QCOMPARE(editor->geometry(), view.visualRect(asks));
        QCOMPARE(editor->scrollLabel()->text(), title);
        QCOMPARE(editor->scrollLabel()->objectName(), QStringLiteral("m_scrollLabel"));
        QCOMPARE(editor->staticLabel()->text(), QStringLiteral("<i>meta</i>"));
        QCOMPARE(editor->staticLabel()->objectName(), QStringLiteral("m_staticLabel"));
        QCOMPARE(editor->getHtmlData(), QStringLiteral("short"));
        // The title label lies wholly above the metadata label, with no shared pixel row.
        QVERIFY(editor->scrollLabel()->geometry().bottom() <= editor->staticLabel()->geometry().top());
        // The bottom margin of 1 leaves free the same last pixel row that drawBackground does not
        // paint.
        QCOMPARE(editor->contentsMargins(), QMargins(0, 0, 0, 1));
        PendrelTest::saveGrab(&view, QStringLiteral("row-editor"));
        // Moving on commits and closes it.
        view.setCurrentIndex(doesNotAsk);
        QVERIFY(editors().isEmpty());
    }

    void commitWritesTitleMetadataAndDisplayInOrder()
    {
        RecordingDelegate delegate;
        const QString title = QStringLiteral("Tom & Jerry");
        const QModelIndex source = cell(QStringLiteral("<b>shown</b>"),
                                        {{TitleRole, title}, {MetaDataRole, QStringLiteral("<i>meta</i>")}});
        // Title and display text differ from the source and there is no metadata yet, so all three
        // writes change something. QStandardItem emits no signal for a value that stays the same,
        // and the count below would be short.
        const QModelIndex target = cell(QStringLiteral("<b>before</b>"), {{TitleRole, QStringLiteral("Other")}});
        CDelegateEditorWidget editor;
        delegate.setEditorData(&editor, source);
        // Created after setEditorData, so it counts only what the commit writes.
        QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
        delegate.setModelData(&editor, &m_model, target);
        QCOMPARE(changed.size(), 3);
        // Argument 2 of dataChanged is the list of changed roles. For the display text
        // QStandardItem also lists the edit role, so only the first entry is compared.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>().first(), int(TitleRole));
        QCOMPARE(changed.at(1).at(2).value<QList<int>>().first(), int(MetaDataRole));
        QCOMPARE(changed.at(2).at(2).value<QList<int>>().first(), int(Qt::DisplayRole));
        // The title is stored as plain text; its ampersand is escaped only when the cell's HTML is
        // built.
        QCOMPARE(target.data(TitleRole).toString(), title);
        QCOMPARE(target.data().toString(), QStringLiteral("<b>shown</b>"));

        // From now on the cell paints its title and the metadata.
        delegate.hintWidth = 300;
        paintCell(delegate, target);
        QCOMPARE(delegate.html, QStringLiteral("<div class='titleStyle'>Tom &amp; Jerry</div> <i>meta</i>"));

        // Another editor is left alone.
        QLineEdit other;
        // setEditorData and setModelData must both ignore an editor of another class, so the
        // signal count stays at 0.
        changed.clear();
        delegate.setEditorData(&other, source);
        delegate.setModelData(&other, &m_model, target);
        QCOMPARE(changed.size(), 0);
    }

    // A one-line display text is measured without a document: as wide and
    // as tall as its document, whatever text came before it (the heights
    // measured once are shared by texts drawn in the same fonts only); a
    // markup text kept from an earlier ask is as large as its document at
    // the width asked now.
    void aPlainTextIsAsLargeAsItsDocument_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        const QString latin = QStringLiteral("Composition 12 \u2013 \u00c9t\u00e9 friends");
        const QString japanese = QStringLiteral("\u6771\u4eac\u7269\u8a9e");
        const QString mixed = QStringLiteral("Tokyo \u6771\u4eac \U0001F3AC");
        const QString wide = QStringLiteral("A title that is far wider than the cell it is drawn in, so it wraps");
        // A width of -1 sets no limit and gives one long line, while 200 makes the wide texts
        // wrap. All texts run unbounded first, so the second round meets sizes the shared delegate
        // may have kept from the first.
        for (int width : {-1, 200}) {
            const QByteArray at = width < 0 ? QByteArray("unbounded") : QByteArray("200 px");
            QTest::newRow("latin " + at) << latin << width;
            QTest::newRow("japanese " + at) << japanese << width;
            // Repeats the first text after the Japanese one, so a line height kept for one script
            // must not be used for the other.
            QTest::newRow("latin again " + at) << latin << width;
            QTest::newRow("mixed " + at) << mixed << width;
            QTest::newRow("wide " + at) << wide << width;
            // HTML drops the outer blanks and joins the inner ones, leaving "two blanks";
            // measuring the raw string would come out too wide.
            QTest::newRow("collapsed blanks " + at) << QStringLiteral(" two  blanks ") << width;
            QTest::newRow("no-break space " + at) << QStringLiteral("a\u00a0b") << width;
            QTest::newRow("entity " + at) << QStringLiteral("A &amp; B") << width;
            QTest::newRow("ampersand before a blank " + at) << QStringLiteral("Tom & Jerry") << width;
            QTest::newRow("ampersand at the end " + at) << QStringLiteral("Rock &") << width;
            // "&D" is no entity and stays as typed, while "&lt;" becomes one character, so the
            // measured text is "R&D <".
            QTest::newRow("ampersand before letters " + at) << QStringLiteral("R&D &lt;") << width;
            QTest::newRow("empty " + at) << QString() << width;
            // Markup cannot be measured as a plain line. Its unbounded size, asked earlier in the
            // same test, must not be returned for 200 pixels.
            QTest::newRow("wide markup " + at) << QStringLiteral("<b>") + wide + QStringLiteral("</b>") << width;
        }
    }

    void aPlainTextIsAsLargeAsItsDocument()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QStyleOptionViewItem option = cellOption();
        option.rect.setWidth(width);
        CSafeTextDocument document;
        document.setHtml(text);
        document.setTextWidth(width);
        // The text width has to be set before these are read, as both depend on it. Fractions are
        // cut off, not rounded: 57.8 counts as 57.
        const QSize expected(int(document.idealWidth()), int(document.size().height()));
        // The model was cleared before this row, so a size kept by the delegate can be found again
        // only by its text, not by its index.
        QCOMPARE(m_sharedDelegate.sizeHint(option, cell(text)), expected);
    }

    // The sizes kept (a line's height per script, a markup text's size per
    // width) are measured again in a new application font (a language
    // change), and again when it is set back.
    void sizesFollowTheApplicationFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        for (int width : {-1, 300}) {
            const QByteArray at = width < 0 ? QByteArray(" unbounded") : QByteArray(" 300 px");
            QTest::newRow("one line" + at) << QStringLiteral("Composition 12") << width;
            QTest::newRow("empty" + at) << QString() << width;
            QTest::newRow("markup" + at) << QStringLiteral("<b>Title</b><br>second line") << width;
        }
    }

    void sizesFollowTheApplicationFont()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QStyleOptionViewItem option = cellOption();
        option.rect.setWidth(width);
        const QModelIndex index = cell(text);
        // Builds a new document on each call, so it takes the application font set at that moment.
        const auto documentSize = [&] {
            CSafeTextDocument document;
            document.setHtml(text);
            document.setTextWidth(width);
            return QSize(int(document.idealWidth()), int(document.size().height()));
        };
        const QFont font = QApplication::font();
        // Besides checking the size, this makes the delegate keep it, so the next ask would return
        // an outdated size if the font were ignored.
        QCOMPARE(m_sharedDelegate.sizeHint(option, index), documentSize());
        QFont bigger = font;
        // The pixel size comes from QFontInfo because a font given in points reports -1 for its
        // own pixel size.
        bigger.setPixelSize(3 * QFontInfo(font).pixelSize());
        QApplication::setFont(bigger);
        const QSize big = documentSize();
        const QSize measured = m_sharedDelegate.sizeHint(option, index);
        // Set back before the comparison: a failing QCOMPARE leaves the test at once, and the big
        // font would stay for the tests that follow.
        QApplication::setFont(font);
        QCOMPARE(measured, big);
        // The third ask must not return the sizes kept for the big font.
        QCOMPARE(m_sharedDelegate.sizeHint(option, index), documentSize());
    }

    // A painted row's document is laid out once and drawn again while the
    // row's HTML stays the same; a changed text is drawn anew, and only a
    // few screens of documents are kept.
    void paintsReuseTheDocumentOfUnchangedHtml()
    {
        DocumentProbe delegate;
        // The address is kept for comparison. A second ask with equal HTML must return this very
        // document, not an equal copy.
        QTextDocument *first = &delegate.document(QStringLiteral("<b>one</b>"));
        QCOMPARE(&delegate.document(QStringLiteral("<b>one</b>")), first);
        QTextDocument *second = &delegate.document(QStringLiteral("<b>two</b>"));
        QVERIFY(second != first);
        QCOMPARE(second->toPlainText(), QStringLiteral("two"));
        // A thousand different texts push older documents out, so the two pointers taken above
        // must not be used after this loop.
        for (int i = 0; i < 1000; ++i)
            delegate.document(QStringLiteral("row %1").arg(i));
        QVERIFY(delegate.cachedDocuments() < 1000);
        // The lower bound matters too: a limit smaller than the rows on screen would lay them out
        // again at each repaint.
        QVERIFY(delegate.cachedDocuments() >= 32);

        const QModelIndex row = cell(QStringLiteral("<b>Title</b>"));
        const QImage image = paintCell(delegate, row);
        QCOMPARE(paintCell(delegate, row), image);
        m_model.setData(row, QStringLiteral("<b>Other title</b>"));
        // The index is the same but its text is new, so a document found by index alone would draw
        // the old title.
        QVERIFY(paintCell(delegate, row) != image);
        CHtmlDelegate fresh;
        // The fresh delegate has nothing kept, so equal images show that reuse leaves no trace of
        // the earlier text.
        QCOMPARE(paintCell(delegate, row), paintCell(fresh, row));
    }

    // A list's painted documents are kept while it is shown and let go
    // once it is hidden (its page left); shown again, it lays out the rows
    // it paints then. The list's own keys never reach the editors'
    // handling, which would close the list itself as an editor.
    void hiddenListLetsItsDocumentsGo()
    {
        for (int row = 0; row < 20; ++row)
            cell(QStringLiteral("<b>Row %1</b> of the list").arg(row));
        DocumentProbe delegate;
        // Changing the current page hides the list without destroying it, as happens when a user
        // leaves its page.
        QStackedWidget pages;
        auto *view = new QTreeView;
        auto *otherPage = new QWidget;
        pages.addWidget(view);
        pages.addWidget(otherPage);
        view->setItemDelegate(&delegate);
        view->setModel(&m_model);
        pages.resize(300, 300);
        pages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages));
        // Documents appear only when rows are painted, and that may come a little after the window
        // is exposed.
        QTRY_VERIFY(delegate.cachedDocuments() > 0);

        QSignalSpy closed(&delegate, &QAbstractItemDelegate::closeEditor);
        // Escape is the key with which Qt's delegates close an open editor, so a list key handled
        // by mistake would emit closeEditor.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(view, &escape);
        QCOMPARE(closed.count(), 0);

        // Hidden and shown again in one turn, it keeps them.
        const int kept = delegate.cachedDocuments();
        pages.setCurrentWidget(otherPage);
        pages.setCurrentWidget(view);
        // Lets pending events run, so a release scheduled by the brief hiding would happen before
        // the count is compared.
        QCoreApplication::processEvents();
        QCOMPARE(delegate.cachedDocuments(), kept);

        pages.setCurrentWidget(otherPage);
        // The documents are let go some time after the hide, not during it, so the test waits for
        // the count to reach 0.
        QTRY_COMPARE(delegate.cachedDocuments(), 0);
        pages.setCurrentWidget(view);
        QTRY_VERIFY(delegate.cachedDocuments() > 0);
        // At most one document per row, 20 here, so nothing from before the hide is counted in
        // addition.
        QVERIFY(delegate.cachedDocuments() <= m_model.rowCount());
    }

    void sizeHintFollowsTheDisplayText()
    {
        CHtmlDelegate delegate;
        const QSize one = delegate.sizeHint(cellOption(), cell(QStringLiteral("line")));
        const QSize two = delegate.sizeHint(cellOption(), cell(QStringLiteral("line<br>line")));
        QVERIFY(one.height() > 0);
        // The break adds a second line to the same word, so a larger height can come only from the
        // markup being laid out.
        QVERIFY(two.height() > one.height());
        QVERIFY(one.width() <= Cell.width());
    }
};

PENDREL_GUI_TEST_MAIN(TestHtmlDelegate)
#include "tst_htmldelegate.moc"
