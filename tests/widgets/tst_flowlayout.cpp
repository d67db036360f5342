/*
 * Checks how FlowLayout breaks items into rows, measures them and gives them back. The row cases
 * come from a data table, where each case gives the item widths, the expected positions and the
 * total height for a layout 300 pixels wide. The test asks heightForWidth first and calls
 * setGeometry after, so measuring and placing are held to the same numbers. The other tests cover
 * uneven margins, item ownership and the spacing used when none is given.
 */
#include "FlowLayout.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QPushButton>
#include <QSpacerItem>

namespace {

QPushButton *fixedButton(const QString &text, int width, int height)
{
    auto *button = new QPushButton(text);
    button->setFixedSize(width, height);
    return button;
}

} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");
        // The layout is 300 pixels wide, margin 0, spacings 15, items 40 high.
        QTest::newRow("four of 100: two per row")
            << QList<int>{100, 100, 100, 100}
            << QList<QPoint>{{0, 0}, {115, 0}, {0, 55}, {115, 55}} << 2 * 40 + 15;
        // An item fits while x + width stays at or below the last column.
        QTest::newRow("an item reaching x 299 stays")
            << QList<int>{100, 100, 69} << QList<QPoint>{{0, 0}, {115, 0}, {230, 0}} << 40;
        // 230 + 70 = 300 passes the last column, 299, so the third item starts a row at y 40 + 15
        // = 55 and the height becomes 95.
        QTest::newRow("an item reaching x 300 wraps")
            << QList<int>{100, 100, 70} << QList<QPoint>{{0, 0}, {115, 0}, {0, 55}} << 95;
        // The 400 pixel item gets a row to itself although it is too wide for it. The next item
        // goes to y 110, which gives 3 * 40 + 2 * 15 = 150.
        QTest::newRow("a wider item sits alone")
            << QList<int>{100, 400, 100} << QList<QPoint>{{0, 0}, {0, 55}, {0, 110}} << 150;
        // An item too wide for an empty row stays at y 0, with no blank row above it.
        QTest::newRow("a wider item first")
            << QList<int>{400, 100} << QList<QPoint>{{0, 0}, {0, 55}} << 95;
    }

    void rows()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);

        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 15, 15);
        QList<QPushButton *> buttons;
        for (int i = 0; i < widths.size(); ++i) {
            buttons.append(fixedButton(QStringLiteral("Cue %1").arg(i + 1), widths[i], 40));
            layout->addWidget(buttons.last());
        }
        QCOMPARE(layout->heightForWidth(300), height);
        // Measuring moved nothing.
        for (QPushButton *button : buttons)
            QCOMPARE(button->pos(), QPoint(0, 0));

        // The host has not been shown yet, so the test places the items itself.
        layout->setGeometry(QRect(0, 0, 300, height));
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons[i]->pos(), positions[i]);
        host.resize(300, height);
        PendrelTest::saveGrab(&host, QStringLiteral("flow-%1").arg(QTest::currentDataTag()));
    }

    void marginsAreCountedOnBothSides()
    {
        QWidget host;
        auto *layout = new FlowLayout(&host, 10, 15, 15);
        layout->addWidget(fixedButton(QStringLiteral("A"), 100, 40));
        layout->addWidget(fixedButton(QStringLiteral("B"), 60, 50));
        layout->setContentsMargins(10, 5, 20, 7);
        // Width and height are taken from different items: 100 from A and 50 from B, plus margins
        // of 10 + 20 and 5 + 7.
        QCOMPARE(layout->minimumSize(), QSize(100 + 30, 50 + 12));
        QCOMPARE(layout->sizeHint(), layout->minimumSize());
        // 130 wide: 10 + 100 + 15 + 60 would end at 184 > 109, so B wraps.
        QCOMPARE(layout->heightForWidth(130), 5 + 40 + 15 + 50 + 7);
        QCOMPARE(layout->heightForWidth(300), 5 + 50 + 7);
    }

    void takingItems()
    {
        FlowLayout layout(0, 15, 15);
        QVERIFY(layout.hasHeightForWidth());
        QCOMPARE(layout.expandingDirections(), Qt::Orientations());
        auto *first = new QSpacerItem(10, 10);
        auto *second = new QSpacerItem(20, 20);
        layout.addItem(first);
        layout.addItem(second);
        QCOMPARE(layout.count(), 2);
        QCOMPARE(layout.itemAt(1), second);
        QCOMPARE(layout.itemAt(2), nullptr);
        QCOMPARE(layout.itemAt(-1), nullptr);
        QCOMPARE(layout.takeAt(-1), nullptr);
        QCOMPARE(layout.takeAt(2), nullptr);
        // takeAt hands the item over to the caller, who must delete it; itemAt leaves it with the
        // layout.
        QCOMPARE(layout.takeAt(0), first);
        delete first;
        QCOMPARE(layout.count(), 1);
        // The layout deletes the remaining item.
    }

    void styleSpacingWithoutParent()
    {
        FlowLayout layout;
        QCOMPARE(layout.horizontalSpacing(), -1);
        QCOMPARE(layout.verticalSpacing(), -1);
        // An item without a widget takes the application's style spacing.
        layout.addItem(new QSpacerItem(10, 10));
        layout.addItem(new QSpacerItem(10, 10));
        // The style decides the spacing, so only the height of a single item is certain.
        QVERIFY(layout.heightForWidth(100) >= 10);
    }
};

PENDREL_GUI_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
