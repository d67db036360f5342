// The row delegates of the content and ingest lists over real rows of the
// shared models: the looked-up record's HTML with its title shortened
// inside the title block only, the cell's own text for an id the model does
// not hold, the background fill (never in the show list), and the cached
// main status's time read at every paint.
#include "CApplication.h"
#include "CClipHtmlDelegate.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CHtmlDelegate.h"
#include "CIngestHtmlDelegate.h"
#include "CKdmHtmlDelegate.h"
#include "CModelFactory.h"
#include "CNewIngestHtmlDelegate.h"
#include "CSafeTextDocument.h"
#include "CShowHtmlDelegate.h"
#include "CUtil.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "RowDocumentPainting.h"
#include "TestLog.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtMath>

using namespace PendrelTest;

namespace {

constexpr qint64 Now = CSimClock::DefaultStartMs / 1000;
const QString TitleBlock = QStringLiteral("<div class='titleStyle'><b>");

// The option paint() hands drawMetadata for a cell of this width.
QStyleOptionViewItem cellOption(const CHtmlDelegate &, const QModelIndex &index, int width)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, 40);
    option.font = QFont(QString::fromLatin1(kGuiTestFontFamily));
    option.state = QStyle::State_Enabled;
    option.text = index.data().toString();
    return option;
}

QImage painted(const CHtmlDelegate &delegate, const QModelIndex &index, int width = 400)
{
    QImage image(width, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, 40);
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, index);
    return image;
}

} // namespace

class TestRoadRowDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init() { QVERIFY(m_road.open()); }
    void cleanup() { m_road.close(); }

    void titleIsShortenedInsideTheTitleBlockOnly();
    void aTitleThatReadsLikeMarkupLeavesTheMarkup();
    void aTitleIsCutToItsPlaceInItsBold_data();
    void aTitleIsCutToItsPlaceInItsBold();
    void anUnknownIdPaintsItsOwnTextWithFillAndLine();
    void theShowListIsNeverFilled();
    void aNewMainStatusChangesTheNextPaint();
    void ingestDelegatesPaintTheirOwnTextAgainstTheStandIns();
    void aRowIsAsTallAsItsRecord_data();
    void aRowIsAsTallAsItsRecord();
    void theListWhoseWidthIsFollowedIsNoEditor_data();
    void theListWhoseWidthIsFollowedIsNoEditor();

private:
    // The flat composition rows of the given compositions.
    CCustomCplItemModel *cplRows(const std::vector<CSimComposition> &compositions);
    QModelIndex cplCell(CCustomCplItemModel *model, const QString &id);

    ContentRoadFixture m_road;
};

CCustomCplItemModel *TestRoadRowDelegates::cplRows(const std::vector<CSimComposition> &compositions)
{
    m_road.content([&](CSimContentStore &content) {
        for (const CSimComposition &cpl : compositions)
            content.putComposition(cpl);
    });
    CCustomCplItemModel *model = CModelFactory::instance()->getCplModel();
    QSignalSpy refreshed(model, &CCustomCplItemModel::signalModelRefreshed);
    if (!refreshed.wait(10000))
        return nullptr;
    model->enableSetItemsInGroups(false);
    return model;
}

QModelIndex TestRoadRowDelegates::cplCell(CCustomCplItemModel *model, const QString &id)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 3).data(IdRole).toString() == id)
            return model->index(row, 3);
    }
    return QModelIndex();
}

void TestRoadRowDelegates::titleIsShortenedInsideTheTitleBlockOnly()
{
    // The sound language repeats the title: its cell keeps it whole.
    CSimComposition cpl
        = ContentRoadFixture::composition("cpl-amp", "A&B<C> and a long tail of words", "feature");
    cpl.soundLanguage = cpl.title;
    CCustomCplItemModel *model = cplRows({cpl});
    QVERIFY(model);
    CClipHtmlDelegate delegate;
    const QModelIndex cell = cplCell(model, QStringLiteral("cpl-amp"));
    const QString escaped = QStringLiteral("A&amp;B&lt;C&gt; and a long tail of words");

    const QString wide = delegate.rowHtml(cellOption(delegate, cell, 2000), cell);
    QVERIFY(wide.contains(TitleBlock + escaped + QStringLiteral("</b></div>")));
    QCOMPARE(wide.count(escaped), 2);

    const QStyleOptionViewItem narrow = cellOption(delegate, cell, 60);
    const QString shortTitle = delegate.getTextCliped(narrow, cell);
    QVERIFY(shortTitle.endsWith(QChar(0x2026)));
    QVERIFY(!shortTitle.contains(QLatin1Char('<')));
    const QString html = delegate.rowHtml(narrow, cell);
    QVERIFY2(html.contains(TitleBlock + shortTitle + QStringLiteral("</b></div>")), qPrintable(html));
    QCOMPARE(html.count(escaped), 1);
    // Elided plain, escaped after: no entity is cut.
    QCOMPARE(QFontMetrics(narrow.font).elidedText(cpl.title.c_str(), Qt::ElideRight, 60).toHtmlEscaped(),
        shortTitle);
}

void TestRoadRowDelegates::aTitleThatReadsLikeMarkupLeavesTheMarkup()
{
    CCustomCplItemModel *model = cplRows({ContentRoadFixture::composition("cpl-td", "td", "feature"),
        ContentRoadFixture::composition("cpl-div", "div", "feature")});
    QVERIFY(model);
    CClipHtmlDelegate delegate;
    for (const QString &id : {QStringLiteral("cpl-td"), QStringLiteral("cpl-div")}) {
        const QModelIndex cell = cplCell(model, id);
        const QString full = delegate.rowHtml(cellOption(delegate, cell, 2000), cell);
        const QString shortened = delegate.rowHtml(cellOption(delegate, cell, 12), cell);
        QVERIFY(shortened != full);
        for (const QString &tag : {QStringLiteral("<td"), QStringLiteral("</td>"), QStringLiteral("<div"),
                 QStringLiteral("</div>")})
            QCOMPARE(shortened.count(tag), full.count(tag));
    }
}

// A title that the list's own font would fit in the cell but that the row
// draws in bold, after its picture when the composition is being ingested:
// cut with "…" inside the cell's document margins, and so counted as
// clipped (the row editor opens on it); in a wide cell it stays whole.
void TestRoadRowDelegates::aTitleIsCutToItsPlaceInItsBold_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("beingIngested");
    const QString latin = QStringLiteral("Les Misérables, version restaurée intégrale en quatre parties");
    QTest::newRow("latin") << latin << false;
    QTest::newRow("latin, being ingested") << latin << true;
    QTest::newRow("cjk") << QStringLiteral("千と千尋の神隠し 特別版 デジタル修復 完全版 上映用") << false;
}

void TestRoadRowDelegates::aTitleIsCutToItsPlaceInItsBold()
{
    QFETCH(QString, title);
    QFETCH(bool, beingIngested);
    CSimComposition cpl = ContentRoadFixture::composition("cpl-long", title.toStdString(), "feature");
    if (beingIngested)
        cpl.state = ns1__ContentState__BeingIngested;
    CCustomCplItemModel *model = cplRows({cpl});
    QVERIFY(model);
    CClipHtmlDelegate delegate;
    const QModelIndex cell = cplCell(model, QStringLiteral("cpl-long"));
    QVERIFY(cell.isValid());

    // The list's font (the application's, as a list without a font of its
    // own has) draws the title within the cell.
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(title) + 2;
    QStyleOptionViewItem option = cellOption(delegate, cell, width);
    option.font = QApplication::font();
    QVERIFY(QFontMetrics(rowTitleFont()).horizontalAdvance(title) > rowTextWidth(width));

    const QString cut = delegate.getTextCliped(option, cell);
    QVERIFY2(cut.endsWith(QChar(0x2026)), qPrintable(cut));
    QVERIFY(delegate.isTextCliped(option, cell));

    // As a paint lays the row out (unbounded, the cell clips it): the
    // title's line ends in "…" inside the document's right margin.
    CSafeTextDocument document;
    document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
    document.setHtml(delegate.rowHtml(option, cell));
    const RowTitleLine line = rowTitleLine(document);
    QVERIFY(line.isValid());
    QVERIFY(line.font.bold());
    const QString drawn = document.toPlainText().mid(line.start, line.end - line.start);
    QVERIFY2(drawn.endsWith(QChar(0x2026)), qPrintable(drawn));
    QVERIFY2(line.place.right() < width - document.documentMargin(),
        qPrintable(QStringLiteral("title to %1 in a cell of %2").arg(line.place.right()).arg(width)));

    // Wide enough for the bold title and its picture: whole, not clipped.
    const QStyleOptionViewItem wide = cellOption(delegate, cell, 2 * width + 100);
    QCOMPARE(delegate.getTextCliped(wide, cell), CUtil::escapedForHTML(title));
    QVERIFY(!delegate.isTextCliped(wide, cell));
}

void TestRoadRowDelegates::anUnknownIdPaintsItsOwnTextWithFillAndLine()
{
    CCustomCplItemModel *model = cplRows({ContentRoadFixture::composition("cpl-1", "Feature", "feature")});
    QVERIFY(model);
    // The row's composition has gone from the list the model holds.
    const QModelIndex cell = cplCell(model, QStringLiteral("cpl-1"));
    model->setData(cell, QStringLiteral("cpl-gone"), IdRole);
    model->setData(cell, QStringLiteral("<b>own text</b>"), Qt::DisplayRole);
    model->setData(cell, QBrush(Qt::darkCyan), Qt::BackgroundRole);
    model->setData(cell, 1, LeftLineRole);

    CClipHtmlDelegate clip;
    CKdmHtmlDelegate kdm;
    CHtmlDelegate base;
    QCOMPARE(clip.rowHtml(cellOption(clip, cell, 300), cell), QStringLiteral("<b>own text</b>"));
    const QImage expected = painted(base, cell);
    QCOMPARE(expected.pixelColor(200, 20), QColor(Qt::darkCyan));
    QCOMPARE(painted(clip, cell), expected);
    QCOMPARE(painted(kdm, cell), expected);
}

void TestRoadRowDelegates::theShowListIsNeverFilled()
{
    m_road.content([](CSimContentStore &content) {
        content.putShow(ContentRoadFixture::show("show-1", "Evening", {}));
    });
    CCustomShowItemModel *model = CModelFactory::instance()->getShowModel();
    QSignalSpy refreshed(model, &CCustomShowItemModel::signalModelRefreshed);
    model->refreshShowList();
    QVERIFY(refreshed.wait(10000));
    CShowHtmlDelegate show;
    CHtmlDelegate base;
    // Column 1 carries the show's colour; column 2 is the painted row.
    const QModelIndex icon = model->index(0, 1);
    // The style paints the cell's brush; the other delegates fill it once
    // more, the show delegate does not.
    CClipHtmlDelegate clip;
    QVERIFY(icon.data(Qt::BackgroundRole).value<QBrush>().color().isValid());
    QCOMPARE(painted(clip, icon), painted(base, icon));
    QVERIFY(painted(show, icon).pixelColor(300, 20) != painted(base, icon).pixelColor(300, 20));

    const QModelIndex cell = model->index(0, 2);
    QVERIFY(show.rowHtml(cellOption(show, cell, 400), cell).contains(TitleBlock + QStringLiteral("Evening")));
}

void TestRoadRowDelegates::aNewMainStatusChangesTheNextPaint()
{
    CSimComposition cpl = ContentRoadFixture::composition("cpl-key", "Locked", "feature");
    cpl.encrypted = true;
    m_road.content([](CSimContentStore &content) {
        content.putKey(ContentRoadFixture::key("kdm-1", "Key", "cpl-key", Now + 1000, Now + 100000));
    });
    CCustomCplItemModel *model = cplRows({cpl});
    QVERIFY(model);
    CClipHtmlDelegate delegate;
    const QModelIndex cell = cplCell(model, QStringLiteral("cpl-key"));
    // A row wide enough to show the key's window in its first line.
    const QString before = delegate.rowHtml(cellOption(delegate, cell, 600), cell);
    const QImage beforeImage = painted(delegate, cell, 600);
    ContentRoadFixture::setServerTime(Now + 2000);
    const QString inside = delegate.rowHtml(cellOption(delegate, cell, 600), cell);
    QVERIFY(inside != before);
    QVERIFY(painted(delegate, cell, 600) != beforeImage);
}

void TestRoadRowDelegates::ingestDelegatesPaintTheirOwnTextAgainstTheStandIns()
{
    QStandardItemModel rows(1, 3);
    rows.setData(rows.index(0, 2), QStringLiteral("job-1"), IdRole);
    rows.setData(rows.index(0, 2), 2, ItemTypeRole);
    rows.setData(rows.index(0, 2), QStringLiteral("<i>found on the storage</i>"));
    rows.setData(rows.index(0, 2), QBrush(Qt::darkCyan), Qt::BackgroundRole);
    const QModelIndex cell = rows.index(0, 2);
    CIngestHtmlDelegate ingest;
    CNewIngestHtmlDelegate newIngest;
    CHtmlDelegate base;
    QCOMPARE(
        ingest.rowHtml(cellOption(ingest, cell, 300), cell), QStringLiteral("<i>found on the storage</i>"));
    for (int kind : {1, 2, 3}) {
        rows.setData(cell, kind, ItemTypeRole);
        QCOMPARE(newIngest.rowHtml(cellOption(newIngest, cell, 300), cell),
            QStringLiteral("<i>found on the storage</i>"));
    }
    const QImage expected = painted(base, cell);
    QCOMPARE(painted(ingest, cell), expected);
    QCOMPARE(painted(newIngest, cell), expected);
}

// A list row is as tall as the record's document that a paint draws (title
// and metadata lines in the style sheet's fonts), also in the language's
// own, taller font and where the title is drawn in a fallback font (CJK,
// Korean, emoji): the view's cell, not just the delegate's hint, with rows
// of other titles measured before it.
void TestRoadRowDelegates::aRowIsAsTallAsItsRecord_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("shows");
    // A narrow list breaks the records' cells into further lines; a wide
    // one holds them in one line.
    QTest::addColumn<int>("listWidth");
    // The records' fonts prepared (and their one-line heights kept) before
    // the list is measured, as a list does while it is out of sight.
    QTest::addColumn<bool>("preparedAhead");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("jp")}) {
        for (const int width : {260, 900}) {
            for (const bool prepared : {false, true}) {
                const char *ahead = prepared ? ", prepared ahead" : "";
                QTest::addRow("compositions, %s, %d%s", qPrintable(language), width, ahead)
                    << language << false << width << prepared;
                QTest::addRow("shows, %s, %d%s", qPrintable(language), width, ahead)
                    << language << true << width << prepared;
            }
        }
    }
}

void TestRoadRowDelegates::aRowIsAsTallAsItsRecord()
{
    QFETCH(QString, language);
    QFETCH(bool, shows);
    QFETCH(int, listWidth);
    QFETCH(bool, preparedAhead);
    CApplication::loadLanguageSettings(language);
    auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
    const std::vector<std::pair<std::string, std::string>> titles = {{"row-tall", "Tall"},
        {"row-tokyo", "\u6771\u4eac\u7269\u8a9e"}, {"row-second", "Tall two"},
        {"row-seoul", "\uc11c\uc6b8 \U0001F3AC"}, {"row-mixed", "Z\u00fcrich \u2013 \u65e5\u672c"}};

    QAbstractItemModel *model = nullptr;
    std::unique_ptr<CHtmlDelegate> delegate;
    QList<QModelIndex> cells;
    if (shows) {
        m_road.content([&](CSimContentStore &content) {
            for (const auto &[id, title] : titles)
                content.putShow(ContentRoadFixture::show(id, title, {}));
        });
        CCustomShowItemModel *showRows = CModelFactory::instance()->getShowModel();
        QSignalSpy refreshed(showRows, &CCustomShowItemModel::signalModelRefreshed);
        showRows->refreshShowList();
        QVERIFY(refreshed.wait(10000));
        model = showRows;
        delegate = std::make_unique<CShowHtmlDelegate>();
        for (const auto &[id, title] : titles) {
            for (int row = 0; row < showRows->rowCount(); ++row) {
                if (showRows->index(row, 2).data(IdRole).toString() == QString::fromStdString(id))
                    cells << showRows->index(row, 2);
            }
        }
    } else {
        std::vector<CSimComposition> compositions;
        for (const auto &[id, title] : titles)
            compositions.push_back(ContentRoadFixture::composition(id, title, "feature"));
        CCustomCplItemModel *cplModel = cplRows(compositions);
        QVERIFY(cplModel);
        model = cplModel;
        delegate = std::make_unique<CClipHtmlDelegate>();
        for (const auto &[id, title] : titles)
            cells << cplCell(cplModel, QString::fromStdString(id));
    }
    QCOMPARE(cells.size(), int(titles.size()));

    // Rows of Latin titles measured first, then rows of the other scripts
    // first.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(model);
        sorted.setSortRole(TitleRole);
        sorted.sort(cells.first().column(), order);
        if (preparedAhead) {
            for (const QModelIndex &cell : cells) {
                if (shows)
                    static_cast<CShowHtmlDelegate *>(delegate.get())->prepareFonts(cell);
                else
                    static_cast<CClipHtmlDelegate *>(delegate.get())->prepareFonts(cell);
            }
        }
        QTreeView view;
        view.setModel(&sorted);
        view.setItemDelegate(delegate.get());
        view.resize(listWidth, 300);
        // The record's cell alone decides the row's height.
        for (int column = 0; column < sorted.columnCount(); ++column)
            view.setColumnHidden(column, column != cells.first().column());
        for (const QModelIndex &cell : cells) {
            QVERIFY(cell.isValid());
            // The record as the row's own cell lays it out.
            const int width = view.visualRect(sorted.mapFromSource(cell)).width();
            QString html;
            if (shows)
                html = static_cast<CShowHtmlDelegate *>(delegate.get())->rowHtml(cellOption(*delegate, cell, width), cell);
            else
                html = static_cast<CClipHtmlDelegate *>(delegate.get())->rowHtml(cellOption(*delegate, cell, width), cell);
            QVERIFY(html.contains(TitleBlock));
            // The narrow list lays the record out in further lines.
            const qsizetype lines = html.count(QStringLiteral("<table class='tableStyle'"));
            QVERIFY2(listWidth > 500 ? lines == 1 : lines > 1, qPrintable(QString::number(lines)));
            CSafeTextDocument document;
            document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
            document.setHtml(html);
            const int needed = qCeil(document.size().height());
            const int shown = view.visualRect(sorted.mapFromSource(cell)).height();
            QVERIFY2(shown >= needed,
                qPrintable(QStringLiteral("%1: row %2, document %3")
                               .arg(cell.data(TitleRole).toString())
                               .arg(shown)
                               .arg(needed)));
        }
        // A fresh delegate per order: nothing measured before.
        if (shows)
            delegate = std::make_unique<CShowHtmlDelegate>();
        else
            delegate = std::make_unique<CClipHtmlDelegate>();
    }
}

void TestRoadRowDelegates::theListWhoseWidthIsFollowedIsNoEditor_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("the focus leaves the list") << 0;
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The delegate follows the width of the tree view that lays its rows out;
// what the list does with its focus and keys is the list's own: none of it
// commits or closes the list as if it were a row editor.
void TestRoadRowDelegates::theListWhoseWidthIsFollowedIsNoEditor()
{
    QFETCH(int, key);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
    QStandardItemModel rows;
    for (const QString &title : {QStringLiteral("Dawn"), QStringLiteral("Dusk")}) {
        auto *item = new QStandardItem(title);
        item->setData(title, TitleRole);
        rows.appendRow(item);
    }
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *view = new QTreeView;
    auto *elsewhere = new QLineEdit;
    layout->addWidget(view);
    layout->addWidget(elsewhere);
    CShowHtmlDelegate delegate;
    view->setItemDelegate(&delegate);
    view->setModel(&rows);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setCurrentIndex(rows.index(0, 0));
    view->setFocus();
    QVERIFY(view->hasFocus());
    // The width is followed once the rows were laid out.
    view->resize(view->width() - 20, view->height());
    QSignalSpy commits(&delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy closes(&delegate, &QAbstractItemDelegate::closeEditor);
    QSignalSpy keysTaken(view, &QAbstractItemView::activated);

    if (key == 0) {
        elsewhere->setFocus();
        QVERIFY(elsewhere->hasFocus());
    } else {
        QTest::keyClick(view, Qt::Key(key));
    }
    QCOMPARE(commits.count(), 0);
    QCOMPARE(closes.count(), 0);
    // Return reaches the list: it activates the current row.
    QCOMPARE(keysTaken.count(), key == Qt::Key_Return ? 1 : 0);
}

PENDREL_GUI_TEST_MAIN(TestRoadRowDelegates)
#include "tst_roadrowdelegates.moc"
