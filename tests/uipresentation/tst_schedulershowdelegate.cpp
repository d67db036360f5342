// The rows of the scheduler's show list: rendered from the full record of
// the shared show list, from the row's own text when the list no longer has
// the show, on the row's background colour, with the title clipped, and,
// in the list itself, never under the buttons over a selected row.
#include "CApplication.h"
#include "CCacheData.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CDelegateEditorWidget.h"
#include "CMarqueeLabel.h"
#include "CPopupOptionFrame.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CSchedulerShowDelegate.h"
#include "CSchedulerShowWidget.h"
#include "CShowInfo.h"
#include "CShowInformation.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "DelegateCell.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"

#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

namespace {

const QRect Cell(0, 0, 300, 60);
const QColor Marker(255, 0, 0);
const QString LongTitle = QStringLiteral("The extended director's cut of a very long feature & <friends>");
const QString LongCjkTitle = QStringLiteral("灯台守 ディレクターズカット版 完全修復版 日本語字幕付き上映 序曲と休憩と退場音楽つき");
// Accents stacked over its first letter reach far above the title's line.
const QString LongStackedTitle = QStringLiteral("A\u0302\u0302\u0302\u0302\u0302 stacked accents over the first letter "
                                                "of a very long feature's title");

CShowInfo show(const QString &id, const QString &title)
{
    CShowInfo record;
    record.setId(id);
    record.setTitle(title);
    record.setDurationInMilliseconds(5400000);
    record.setIngestDate(1700000000);
    return record;
}

// A row as the show list widget fills it; its display text carries a red
// marker so that a painted display text can be told from a rendered record.
QStandardItem *row(const QString &id, const QString &title, const QVariant &background = QVariant())
{
    auto *item = new QStandardItem;
    item->setData(id, IdRole);
    item->setData(title, TitleRole);
    item->setData(QStringLiteral("<i>row metadata</i>"), MetaDataRole);
    item->setData(QStringLiteral("<span style='background-color:#ff0000'>&nbsp;&nbsp;&nbsp;&nbsp;</span> ")
            + CUtil::escapedForHTML(title) + QStringLiteral("<br><i>row metadata</i>"),
        Qt::DisplayRole);
    if (background.isValid())
        item->setData(background, Qt::BackgroundRole);
    return item;
}

QStyleOptionViewItem cellOption()
{
    return PendrelTest::cellOption(Cell);
}

QImage paintRow(const CSchedulerShowDelegate &delegate, const QModelIndex &index)
{
    return PendrelTest::paintCell(delegate, index, Cell);
}

using PendrelTest::countPixels;

} // namespace

class TestSchedulerShowDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CApplication::m_cache = new CCacheData;
        CMainStatus status;
        status.setLocalTime(1718200000);
        CApplication::m_cache->updateMainStatusCache(status);
        CShowInformation list;
        const CShowInfo known = show(QStringLiteral("known"), QStringLiteral("Matinee"));
        const CShowInfo longOne = show(QStringLiteral("long"), LongTitle);
        const CShowInfo longCjk = show(QStringLiteral("long-cjk"), LongCjkTitle);
        list.addShow(&known);
        list.addShow(&longOne);
        list.addShow(&longCjk);
        const CShowInfo longStacked = show(QStringLiteral("long-stacked"), LongStackedTitle);
        list.addShow(&longStacked);
        CModelFactory::instance()->getShowModel()->notifyShowList(0, &list);
        QTRY_COMPARE(CModelFactory::instance()->getShowModel()->rowCount(), 4);
    }
    void cleanupTestCase()
    {
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        CModelFactory::destroyInstance();
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }

    // The full record is painted for a known id; a row the list no longer
    // has shows its own display text.
    void recordOrDisplayText()
    {
        QStandardItemModel rows;
        rows.appendRow(row(QStringLiteral("known"), QStringLiteral("Matinee")));
        rows.appendRow(row(QStringLiteral("gone"), QStringLiteral("Matinee")));
        CSchedulerShowDelegate delegate;
        QCOMPARE(countPixels(paintRow(delegate, rows.index(0, 0)), Marker), 0);
        QVERIFY(countPixels(paintRow(delegate, rows.index(1, 0)), Marker) > 20);
    }

    // The width of a record's cells: the same whatever its title, -1 for a
    // show the list no longer has; a row that wide shows its ingest date
    // whole, a narrower one cuts it at its right edge.
    void recordCellsWidth()
    {
        QStandardItemModel rows;
        rows.appendRow(row(QStringLiteral("known"), QStringLiteral("Matinee")));
        rows.appendRow(row(QStringLiteral("long"), LongTitle));
        rows.appendRow(row(QStringLiteral("gone"), QStringLiteral("Matinee")));
        CSchedulerShowDelegate delegate;
        const int needed = delegate.recordCellsWidth(rows.index(0, 0));
        QVERIFY2(needed >= 332, qPrintable(QString::number(needed))); // the cells' own widths
        QCOMPARE(delegate.recordCellsWidth(rows.index(1, 0)), needed);
        QCOMPARE(delegate.recordCellsWidth(rows.index(2, 0)), -1);
        // Ink in the last two pixel columns of a row painted at a width.
        const auto inkAtRightEdge = [&](int width) {
            const QImage image
                = PendrelTest::paintCell(delegate, rows.index(0, 0), QRect(0, 0, width, Cell.height()));
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                ink += qGray(image.pixel(width - 1, y)) < 200 || qGray(image.pixel(width - 2, y)) < 200;
            return ink;
        };
        QCOMPARE(inkAtRightEdge(needed), 0);
        // Narrower, the row does not run out of its cell: its last cells go
        // on in a second line.
        QCOMPARE(inkAtRightEdge(needed - 12), 0);
        const auto tables = [&](int width) {
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, width, Cell.height());
            return delegate.rowHtml(option, rows.index(0, 0)).count(QStringLiteral("<table"));
        };
        QCOMPARE(tables(needed), 1);
        QCOMPARE(tables(needed - 12), 2);
    }

    // The row's colour fills all but its last pixel row (the divider).
    void background()
    {
        QStandardItemModel rows;
        rows.appendRow(row(QStringLiteral("known"), QStringLiteral("Matinee"), QColor(0, 0, 200)));
        rows.appendRow(row(QStringLiteral("known"), QStringLiteral("Matinee"), QBrush(QColor(0, 0, 200))));
        rows.appendRow(row(QStringLiteral("known"), QStringLiteral("Matinee")));
        CSchedulerShowDelegate delegate;
        const auto background = [&](int i) {
            QImage image(Cell.size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate.drawBackground(&painter, cellOption(), rows.index(i, 0), Cell);
            return image;
        };
        for (int i = 0; i < 2; ++i) {
            const QImage image = background(i);
            QCOMPARE(countPixels(image, QColor(0, 0, 200)), Cell.width() * (Cell.height() - 1));
            QCOMPARE(image.pixelColor(10, Cell.height() - 1), QColor(Qt::white));
        }
        QCOMPARE(countPixels(background(2), QColor(Qt::white)), Cell.width() * Cell.height());
        // Painted as a row, the colour shows under the text.
        QVERIFY(countPixels(paintRow(delegate, rows.index(0, 0)), QColor(0, 0, 200)) > Cell.width() * 20);
    }

    // Elided as plain text to the row, then escaped.
    void clippedTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        QTest::newRow("fits") << "Matinee & co" << 300 << false;
        QTest::newRow("too long") << LongTitle << 300 << true;
        QTest::newRow("markup, narrow row") << "<img src=/x.png> & more text" << 90 << true;
    }
    void clippedTitle()
    {
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(bool, elided);
        QStandardItemModel rows;
        rows.appendRow(row(QStringLiteral("long"), title));
        CSchedulerShowDelegate delegate;
        QStyleOptionViewItem option = cellOption();
        option.rect.setWidth(width);
        const QString clipped = delegate.getTextCliped(option, rows.index(0, 0));
        QCOMPARE(clipped.endsWith(QChar(0x2026)), elided);
        QVERIFY(!clipped.contains(QLatin1Char('<')));
        // It fits the row as drawn: bold, inside the document's margins.
        QFont bold = option.font;
        bold.setBold(true);
        const QString plain = QFontMetrics(bold).elidedText(title, Qt::ElideRight, width - 8);
        QCOMPARE(clipped, CUtil::escapedForHTML(plain));
        QVERIFY(QFontMetrics(bold).horizontalAdvance(plain) <= width - 8);
    }

    void editorData()
    {
        QStandardItemModel rows;
        rows.appendRow(row(QStringLiteral("known"), QStringLiteral("Matinee")));
        rows.appendRow(row(QStringLiteral("gone"), QStringLiteral("Gone show")));
        CSchedulerShowDelegate delegate;
        CDelegateEditorWidget editor;
        delegate.setEditorData(&editor, rows.index(0, 0));
        CShowInfo record;
        QVERIFY(CModelFactory::instance()->getShowModel()->getShowById(QStringLiteral("known"), record));
        QCOMPARE(editor.getTitlelData(), QStringLiteral("Matinee"));
        QCOMPARE(editor.getMetaData(), CUtil::getHTML(&record, 1718200000, false, true));
        QVERIFY(editor.getMetaData() != CUtil::getHTML(&record, 1718200000, true, true));
        QCOMPARE(editor.getHtmlData(), rows.index(0, 0).data(Qt::DisplayRole).toString());

        delegate.setEditorData(&editor, rows.index(1, 0));
        QCOMPARE(editor.getTitlelData(), QStringLiteral("Gone show"));
        QCOMPARE(editor.getMetaData(), QStringLiteral("<i>row metadata</i>"));

        QLineEdit other; // any other editor is left alone
        delegate.setEditorData(&other, rows.index(0, 0));
        QCOMPARE(other.text(), QString());
    }

    // The scheduler's list, as narrow as the page makes it (the row's cells
    // just fitting its cell) and wider, with a row selected: the drag hand
    // and the menu button stand over the right end of the row, and nothing
    // of the row is drawn there (its cells, its ingest date, its title), nor
    // above its moving title (a title the row editor draws is left out of
    // the row whole), and the moving title runs left of the buttons.
    void aRowsButtonsNeverCoverItsText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("extraWidth"); // beyond the row's cells
        for (const char *language : {"en", "fr", "ru", "jp"}) {
            for (const char *id : {"known", "long", "long-cjk", "long-stacked"}) {
                QTest::addRow("%s, %s, cells just fit", language, id) << language << id << 0;
                QTest::addRow("%s, %s, wider", language, id) << language << id << 120;
            }
        }
    }
    void aRowsButtonsNeverCoverItsText()
    {
        QFETCH(QString, language);
        QFETCH(QString, id);
        QFETCH(int, extraWidth);
        CApplication::loadLanguageSettings(language);
        auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
        CSchedulerShowWidget list;
        list.resize(370, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        CCustomView *view = list.view();
        const auto cellOf = [&] {
            const QAbstractItemModel *rows = view->model();
            for (int row = 0; row < rows->rowCount(); ++row) {
                const QModelIndex cell = rows->index(row, CCustomShowItemModel::HtmlColumn);
                if (cell.data(IdRole).toString() == id)
                    return cell;
            }
            return QModelIndex();
        };
        QVERIFY(cellOf().isValid());
        // As wide as the page makes it: the row's cells just fit its cell.
        const auto *delegate = dynamic_cast<const CSchedulerShowDelegate *>(view->itemDelegate());
        QVERIFY(delegate);
        const int around = list.width() - view->visualRect(cellOf()).width();
        list.resize(delegate->recordCellsWidth(cellOf()) + around + extraWidth, 400);
        QCoreApplication::processEvents();
        const QModelIndex cell = cellOf();
        view->setCurrentIndex(cell);
        view->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->changeOptionButtonFrame(cell);
        QCoreApplication::processEvents();
        const QWidget *frame = view->optionFrame();
        QVERIFY(frame->isVisible());
        const QRect row = view->visualRect(cell);
        // The buttons in the cell's coordinates.
        const QRect buttons = frame->geometry().translated(-view->viewport()->pos() - row.topLeft());
        QVERIFY2(buttons.left() > 40 && buttons.left() < row.width(),
            qPrintable(QStringLiteral("buttons from %1 in a cell %2 wide").arg(buttons.left()).arg(row.width())));
        const QString place = QStringLiteral("%1, %2 in a cell %3 wide, buttons from %4")
                                  .arg(language, id)
                                  .arg(row.width())
                                  .arg(buttons.left());

        QStyleOptionViewItem option = PendrelTest::cellOption(row);
        option.widget = view;
        option.font = view->font();
        option.state |= QStyle::State_Selected | QStyle::State_Active;
        // The selected row's text in a colour that shows on the picture's
        // white (the selection's own text colour is white).
        option.palette.setColor(QPalette::HighlightedText, Qt::black);
        const QImage painted = PendrelTest::paintCell(*delegate, cell, option);
        PendrelTest::saveImage(painted, QStringLiteral("buttons-row-%1-%2-%3").arg(language, id).arg(extraWidth));
        // The cell's own colour where nothing is drawn: its top right corner.
        const QRgb ground = painted.pixel(painted.width() - 1, 0);
        const auto ink = [&](int x, int y) {
            const QRgb pixel = painted.pixel(x, y);
            return qAbs(qRed(pixel) - qRed(ground)) + qAbs(qGreen(pixel) - qGreen(ground))
                + qAbs(qBlue(pixel) - qBlue(ground)) > 96;
        };
        // The last pixel row is the row's divider.
        int rightmost = -1;
        for (int y = 0; y < painted.height() - 1; ++y) {
            for (int x = painted.width() - 1; x > rightmost; --x) {
                if (ink(x, y)) {
                    rightmost = x;
                    break;
                }
            }
        }
        QVERIFY2(rightmost > 0, qPrintable(place + QStringLiteral(": nothing drawn")));
        QVERIFY2(rightmost < buttons.left(),
            qPrintable(place + QStringLiteral(": the row is drawn up to %1").arg(rightmost)));

        CDelegateEditorWidget *editor = nullptr;
        for (CDelegateEditorWidget *open : view->viewport()->findChildren<CDelegateEditorWidget *>())
            editor = open->isVisible() ? open : editor;
        QCOMPARE(editor != nullptr, id != QLatin1String("known"));
        if (!editor)
            return;
        const CMarqueeLabel *title = editor->scrollLabel();
        const QRect line(title->mapTo(view->viewport(), QPoint()) - row.topLeft(), title->size());
        QVERIFY2(line.right() < buttons.left(),
            qPrintable(place + QStringLiteral(": the moving title runs to %1").arg(line.right())));
        // Nothing of the title stands still in the row: above, in and below
        // its line, from its start to the buttons, the row draws nothing.
        int still = 0;
        for (int y = 0; y <= line.bottom(); ++y) {
            for (int x = line.left(); x < buttons.left(); ++x)
                still += ink(x, y);
        }
        QVERIFY2(still == 0, qPrintable(place + QStringLiteral(": %1 pixels of the title stand still").arg(still)));
    }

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
        QStandardItemModel rows;
        rows.appendRow(row(QStringLiteral("known"), QStringLiteral("Matinee")));
        rows.appendRow(row(QStringLiteral("long"), LongTitle, QColor(255, 240, 200)));
        rows.appendRow(row(QStringLiteral("gone"), QStringLiteral("Removed meanwhile")));
        QListView view;
        auto *delegate = new CSchedulerShowDelegate(&view);
        view.setItemDelegate(delegate);
        view.setModel(&rows);
        view.resize(260, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PendrelTest::saveGrab(&view, QStringLiteral("show_list_") + language);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }
};

PENDREL_GUI_TEST_MAIN(TestSchedulerShowDelegate)
#include "tst_schedulershowdelegate.moc"
