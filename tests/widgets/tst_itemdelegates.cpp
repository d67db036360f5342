/*
 * Drives the item delegates directly, with no view around them, and checks what they paint, how
 * they answer events and which sizes they report. Each test fills a small QStandardItemModel,
 * since the roles of an item are what the delegates work from. For painting, cellOption() plays
 * the view's part and paintCell() renders one cell onto white, so the tests can judge single
 * pixels, counts or whole images. For input, Open makes editorEvent callable, and the tests
 * compare its return value with the item's state or the emitted signal. The tests share only the
 * constant Cell and the helpers; models and delegates are built anew in each.
 */
#include "CCheckBoxDelegate.h"
#include "CPlayListCheckBoxDelegate.h"
#include "CProgressBarDelegate.h"
#include "CServerComboboxDelegate.h"
#include "CUsernameComboboxDelegate.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"

#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// QRect's right() and bottom() are inclusive, so this cell ends at x = 199 and y = 39 and its
// centre is (99, 19). The pixel positions in the tests below depend on these numbers.
const QRect Cell(0, 0, 200, 40);

// Fills by hand what a view would set before calling a delegate. The option's widget stays null,
// so a delegate has no view to ask for a style or a font. The state is enabled whatever the item's
// flags say; a test that needs another state changes the returned copy.
QStyleOptionViewItem cellOption(const QRect &rect = Cell)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    // As a tree view hands it out.
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationSize = QSize(16, 16);
    option.features = QStyleOptionViewItem::HasDisplay;
    return option;
}

// The white, opaque ground makes every pixel of another colour the delegate's work. The cell sits
// at the image's origin, so cell and image coordinates are the same. The painter is ended before
// the image is handed back, as an image should not be used elsewhere while a painter is active on
// it.
QImage paintCell(const QAbstractItemDelegate &delegate, const QModelIndex &index)
{
    QImage image(Cell.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, cellOption(), index);
    painter.end();
    return image;
}

// The loops run up to and including bottom() and right(), which are the last row and column of a
// QRect. The area has to lie inside the image, since pixelColor has no valid colour for a position
// outside it.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QColor)> &matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// QColor's comparison includes alpha, so a white that is not fully opaque does not count as white.
bool isWhite(QColor c)
{
    return c == QColor(Qt::white);
}

// Exposes the protected editorEvent of the delegates.
template <typename Delegate>
struct Open : Delegate
{
    using Delegate::editorEvent;
};

} // namespace

class TestItemDelegates : public QObject
{
    Q_OBJECT
private slots:
    // Both pictures come from the same index with the same value and text; only
    // ShowProgressBarRole changes between them, so a difference is due to that role alone.
    void progressCellPaintsABarOrHtml()
    {
        QStandardItemModel model(1, 1);
        const QModelIndex index = model.index(0, 0);
        model.setData(index, 42, Qt::DisplayRole);
        model.setData(index, QStringLiteral("00:12:00"), ProgressTextRole);
        CProgressBarDelegate delegate;

        model.setData(index, 1, ShowProgressBarRole);
        const QImage bar = paintCell(delegate, index);
        model.setData(index, 0, ShowProgressBarRole);
        const QImage html = paintCell(delegate, index);
        // Saving an image does not create missing directories, so the path is made first.
        QDir().mkpath(PendrelTest::artifactDirectory());
        bar.save(PendrelTest::artifactDirectory() + QStringLiteral("/progressbar.png"));
        html.save(PendrelTest::artifactDirectory() + QStringLiteral("/progresshtml.png"));
        QVERIFY(bar != html);
        // The bar's chunk fills about 42 % of the width: left half differs
        // from the right half in the middle row.
        const int middle = Cell.height() / 2;
        // At 42 of 100 the chunk ends near x = 84 of 200: x = 20 lies well inside it and x = 180
        // well beyond.
        QVERIFY(bar.pixelColor(20, middle) != bar.pixelColor(180, middle));
        // The bottom line runs under the whole bar.
        QCOMPARE(countPixels(bar, QRect(0, Cell.height() - 1, Cell.width(), 1), isWhite), 0);
        // The HTML branch shows "42" as text in an otherwise plain cell.
        QVERIFY(countPixels(html, QRect(0, 0, Cell.width(), Cell.height() - 2), isWhite)
                > Cell.width() * (Cell.height() - 2) * 9 / 10);
        QVERIFY(!delegate.createEditor(nullptr, cellOption(), index));
        QCOMPARE(delegate.sizeHint(cellOption(), index), Cell.size());
    }

    // One delegate paints every running job: a cell looks as it would from a
    // delegate that never painted another, whatever the cell before it held.
    void progressCellKeepsNothingOfTheCellBefore_data()
    {
        // Each row is painted after a cell of 42 and "00:12:00". The values outside the range
        // matter because a QProgressBar, for one, ignores a setValue beyond its limits and would
        // go on showing the earlier number.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("another value and text") << 80 << QStringLiteral("00:01:00");
        QTest::newRow("no text") << 7 << QString();
        QTest::newRow("above the range") << 150 << QStringLiteral("00:00:01");
        QTest::newRow("below the range") << -5 << QStringLiteral("00:30:00");
    }

    // Paints the second cell twice, with a delegate that has already painted the first cell and
    // with a new one, and wants identical pixels. Both read the same index, so the model has to be
    // changed before either of them paints.
    void progressCellKeepsNothingOfTheCellBefore()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QStandardItemModel model(1, 1);
        const QModelIndex index = model.index(0, 0);
        model.setData(index, 1, ShowProgressBarRole);
        CProgressBarDelegate used;
        model.setData(index, 42, Qt::DisplayRole);
        model.setData(index, QStringLiteral("00:12:00"), ProgressTextRole);
        const QImage before = paintCell(used, index);

        model.setData(index, value, Qt::DisplayRole);
        model.setData(index, text, ProgressTextRole);
        CProgressBarDelegate fresh;
        const QImage expected = paintCell(fresh, index);
        // If the two cells looked alike, a delegate that kept the old content would pass the
        // comparison below.
        QVERIFY(expected != before);
        QCOMPARE(paintCell(used, index), expected);
    }

    void checkCellToggles_data()
    {
        // The number is an index into the events array of checkCellToggles(), so the two have to
        // keep the same order.
        QTest::addColumn<int>("eventKind"); // 0 release, 1 Space, 2 Select, 3 press, 4 other key
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("release far from the indicator") << 0 << true << int(Qt::Unchecked) << int(Qt::Checked);
        QTest::newRow("release unchecks") << 0 << true << int(Qt::Checked) << int(Qt::Unchecked);
        QTest::newRow("partial becomes checked") << 0 << true << int(Qt::PartiallyChecked) << int(Qt::Checked);
        QTest::newRow("Space") << 1 << true << int(Qt::Unchecked) << int(Qt::Checked);
        QTest::newRow("Select") << 2 << true << int(Qt::Unchecked) << int(Qt::Checked);
        QTest::newRow("press does nothing") << 3 << true << int(Qt::Unchecked) << int(Qt::Unchecked);
        QTest::newRow("other key does nothing") << 4 << true << int(Qt::Unchecked) << int(Qt::Unchecked);
        QTest::newRow("disabled row: release") << 0 << false << int(Qt::Unchecked) << int(Qt::Unchecked);
        QTest::newRow("disabled row: Space") << 1 << false << int(Qt::Unchecked) << int(Qt::Unchecked);
        QTest::newRow("disabled row: Select") << 2 << false << int(Qt::Unchecked) << int(Qt::Unchecked);
    }
    void checkCellToggles()
    {
        QFETCH(int, eventKind);
        QFETCH(bool, enabled);
        QFETCH(int, start);
        QStandardItemModel model;
        auto *item = new QStandardItem;
        item->setCheckable(true);
        // Only the item is disabled; the option from cellOption() still says enabled. The disabled
        // rows therefore pass only if the delegate goes by the index's flags.
        item->setEnabled(enabled);
        item->setCheckState(static_cast<Qt::CheckState>(start));
        model.appendRow(item);
        Open<CCheckBoxDelegate> delegate;
        // This is (197, 37), inside the cell but away from the indicator, so the whole cell has to
        // react to a release.
        const QPointF far(Cell.right() - 2, Cell.bottom() - 2);
        // The release carries the right button, so the rows that toggle also show that the left
        // one is not required. The held buttons are empty because a released button no longer
        // counts among them.
        QMouseEvent release(QEvent::MouseButtonRelease, far, far, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QMouseEvent press(QEvent::MouseButtonPress, far, far, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QKeyEvent select(QEvent::KeyPress, Qt::Key_Select, Qt::NoModifier);
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QEvent *events[] = {&release, &space, &select, &press, &other};
        const bool used = delegate.editorEvent(events[eventKind], &model, cellOption(), item->index());
        QTEST(int(item->checkState()), "expected");
        // The event counts as used exactly when the state changed: a press on an unchecked item
        // leaves it unchecked and has to return false.
        QCOMPARE(used, int(item->checkState()) != start);
    }

    void checkCellWithoutCheckStateIsLeftAlone()
    {
        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("x"));
        // The flags are set directly because setCheckable(true) would also give the item a check
        // state, and this case needs an item that has none.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        model.appendRow(item);
        Open<CCheckBoxDelegate> delegate;
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QVERIFY(!delegate.editorEvent(&space, &model, cellOption(), item->index()));
        // An invalid variant converts to 0, which equals Qt::Unchecked, so a delegate that read
        // only the number would check this item.
        QVERIFY(!item->data(Qt::CheckStateRole).isValid());
        QCOMPARE(delegate.sizeHint(cellOption(), item->index()), QSize(30, 10));
    }

    // The indicator has the style's check-box size in the middle of the
    // cell's text area, not the whole area (a large blank box).
    void checkCellPaintsAnIndicatorOfTheStylesSize_data()
    {
        QTest::addColumn<bool>("playlist");
        QTest::newRow("list") << false;
        QTest::newRow("playlist") << true;
    }
    void checkCellPaintsAnIndicatorOfTheStylesSize()
    {
        QFETCH(bool, playlist);
        QStandardItemModel model;
        auto *item = new QStandardItem;
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.appendRow(item);
        CCheckBoxDelegate list;
        CPlayListCheckBoxDelegate playlistDelegate;
        // The cast gives both arms of the conditional the common base type, so the reference binds
        // to one of the two local delegates.
        const QAbstractItemDelegate &delegate
            = playlist ? static_cast<QAbstractItemDelegate &>(playlistDelegate) : list;
        const QImage image = paintCell(delegate, item->index());
        // Above the bottom line that the list's cell draws.
        QRect painted;
        // Collects the bounding box of all pixels that are not white. The box starts null, and
        // uniting a null rectangle with another gives the other, so the first such pixel starts
        // the box.
        for (int y = 0; y < Cell.height() - 1; ++y)
            for (int x = 0; x < Cell.width(); ++x)
                if (!isWhite(image.pixelColor(x, y)))
                    painted |= QRect(x, y, 1, 1);
        const QStyle *style = QApplication::style();
        const QSize indicator(style->pixelMetric(QStyle::PM_IndicatorWidth),
            style->pixelMetric(QStyle::PM_IndicatorHeight));
        QVERIFY2(!painted.isEmpty() && painted.width() <= indicator.width() + 2
                && painted.height() <= indicator.height() + 2,
            qPrintable(QStringLiteral("%1x%2 at %3,%4")
                           .arg(painted.width()).arg(painted.height()).arg(painted.x()).arg(painted.y())));
        // The cell's centre row is 19, so the box may be centred on rows 17 to 21.
        QVERIFY(qAbs(painted.center().y() - Cell.center().y()) <= 2);
    }

    void playlistCategoryRowPaintsNothing()
    {
        QStandardItemModel model;
        auto *clip = new QStandardItem;
        clip->setCheckable(true);
        clip->setCheckState(Qt::Checked);
        // The clone takes over the check state and flags, so the two rows differ only in
        // CategoryRowRole, which is set after cloning to keep it off the clip. The clip's row then
        // shows that the blank picture is due to the role and not to a delegate that paints
        // nothing.
        auto *category = clip->clone();
        category->setData(1, CategoryRowRole);
        model.appendRow(clip);
        model.appendRow(category);
        CPlayListCheckBoxDelegate delegate;
        QImage blank(Cell.size(), QImage::Format_ARGB32);
        blank.fill(Qt::white);
        QCOMPARE(paintCell(delegate, category->index()), blank);
        const QImage painted = paintCell(delegate, clip->index());
        QVERIFY(painted != blank);
        // The indicator stays inside the 30 px check area.
        QCOMPARE(countPixels(painted, QRect(40, 0, Cell.width() - 40, Cell.height()), isWhite),
                 (Cell.width() - 40) * Cell.height());
    }

    void serverRowDeleteSquare_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("emits");
        // The row spans x 10 to 209 and y 40 to 79, away from the origin, so a hit test that
        // forgot the row's offset would fail. The square's left edge is 10 + 200 - 40 = 170 and is
        // itself outside: x = 171 emits, x = 170 does not. In the same way y = 41 and y = 79 emit,
        // while y = 40 and y = 80 do not.
        const QRect row(10, 40, 200, 40);
        QTest::newRow("1 px inside, top left") << QPointF(row.right() - 39 + 1, row.top() + 1) << true;
        QTest::newRow("1 px inside, bottom right") << QPointF(row.right(), row.top() + 39) << true;
        QTest::newRow("on the left edge") << QPointF(row.left() + row.width() - 40, row.top() + 20) << false;
        QTest::newRow("on the top edge") << QPointF(row.right() - 10, row.top()) << false;
        QTest::newRow("on the bottom edge") << QPointF(row.right() - 10, row.top() + 40) << false;
        QTest::newRow("on the text") << QPointF(row.left() + 20, row.top() + 20) << false;
    }
    // A press is consumed wherever it lands in the row, but only one inside the square emits the
    // signal. The second of two rows is used, so the index in the signal has to be the pressed one
    // and not simply the first.
    void serverRowDeleteSquare()
    {
        QFETCH(QPointF, at);
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("10.0.0.1")));
        model.appendRow(new QStandardItem(QStringLiteral("10.0.0.2")));
        Open<CServerComboboxDelegate> delegate;
        QSignalSpy spy(&delegate, &CServerComboboxDelegate::signalUpdateCompleter);
        const QModelIndex index = model.index(1, 0);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(delegate.editorEvent(&press, &model, cellOption(QRect(10, 40, 200, 40)), index));
        QFETCH(bool, emits);
        QCOMPARE(spy.count(), emits ? 1 : 0);
        // Without a recorded signal the spy is empty, and first() must not be called on an empty
        // list.
        if (emits)
            QCOMPARE(spy.first().first().value<QModelIndex>(), index);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QVERIFY(!delegate.editorEvent(&release, &model, cellOption(QRect(10, 40, 200, 40)), index));
    }

    void serverRowIsGreyUnderThePointer()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("10.0.0.1")));
        CServerComboboxDelegate delegate;
        QImage image(Cell.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option = cellOption();
        // The hover state is added to a copy of the option, which is why this test paints by
        // itself: paintCell() always uses the plain option.
        option.state |= QStyle::State_MouseOver;
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        // The point (100, 38) lies left of the 40-pixel delete square, which starts at x = 160,
        // and above the cell's last line.
        QCOMPARE(image.pixelColor(100, 38), QColor(QStringLiteral("#999999")));
        // The same delegate paints again without the hover state, so the grey must not carry over.
        // This picture also serves the icon check: its area holds 20 x 20 = 400 pixels, so fewer
        // than 400 white ones mean something was drawn there.
        const QImage plain = paintCell(delegate, model.index(0, 0));
        QVERIFY(isWhite(plain.pixelColor(100, 38)));
        // The delete icon is drawn inside the square.
        QVERIFY(countPixels(plain, QRect(170, 10, 20, 20), isWhite) < 400);
    }

    // The option offers 200 by 40, so a hint taken from its rectangle would fail on the width.
    void loginRowsAreEightyByForty()
    {
        QStandardItemModel model(1, 1);
        CServerComboboxDelegate server;
        CUsernameComboboxDelegate user;
        QCOMPARE(server.sizeHint(cellOption(), model.index(0, 0)), QSize(80, 40));
        QCOMPARE(user.sizeHint(cellOption(), model.index(0, 0)), QSize(80, 40));
    }
};

PENDREL_GUI_TEST_MAIN(TestItemDelegates)
#include "tst_itemdelegates.moc"
