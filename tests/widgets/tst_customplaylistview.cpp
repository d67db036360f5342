/*
 * Checks the picture and data that a playlist view gives to a drag. The view is shown with four
 * rows, the third is made current, and the drag is prepared but not run. Its pixmap is then
 * compared, pixel by pixel, with a grab of the same strip of the viewport, so the rows have to be
 * laid out on screen first.
 */
#include "CCustomPlaylistView.h"
#include "GuiTestMain.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

class TestCustomPlaylistView : public QObject
{
    Q_OBJECT
private slots:
    // The picture leaves out the row's leftmost 52 px and rightmost 3 px.
    void dragPictureLeavesOutTheRowsEnds()
    {
        QStandardItemModel model;
        for (int row = 0; row < 4; ++row)
            model.appendRow(new QStandardItem(QStringLiteral("Clip %1").arg(row)));
        CCustomPlaylistView view(true);
        view.setModel(&model, false, false);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QModelIndex index = model.index(2, 0);
        view.setCurrentIndex(index);
        QDrag *drag = view.preparePlaylistDrag();
        QVERIFY(drag);
        const QRect row = view.visualRect(index);
        QCOMPARE(drag->pixmap().deviceIndependentSize().toSize(), QSize(row.width() - 55, row.height()));
        // Centred on the shortened picture, not on the row: a row 400 px wide gives a picture of
        // 345 px and a hot spot at x 172.
        QCOMPARE(drag->hotSpot(), QPoint((row.width() - 55) / 2, 0));
        const QImage expected = view.viewport()->grab(QRect(row.x() + 52, row.y(), row.width() - 55, row.height()))
                                    .toImage();
        QCOMPARE(drag->pixmap().toImage(), expected);
        QVERIFY(drag->mimeData()->hasFormat(QStringLiteral("application/x-qstandarditemmodeldatalist")));
        delete drag;
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomPlaylistView)
#include "tst_customplaylistview.moc"
