/*
 * Gives playlist drags a cropped picture of the row. startDragging holds the drag button down
 * while exec() runs the drag, then releases it and switches the option frame's drag mode off, also
 * when there was nothing to drag.
 */
#include "CCustomPlaylistView.h"

#include "CPopupOptionFrame.h"

#include <QDrag>
#include <QPushButton>

namespace {
constexpr int LeftCut = 52;
constexpr int WidthCut = 55;
} // namespace

CCustomPlaylistView::CCustomPlaylistView(bool showDragButton, QWidget *parent, bool contextMenuEnabled)
    : CCustomView(showDragButton, parent, contextMenuEnabled)
{
}

QDrag *CCustomPlaylistView::preparePlaylistDrag()
{
    QDrag *drag = prepareDrag();
    if (!drag)
        return nullptr;
    const QRect row = visualRect(currentIndex());
    // WidthCut covers both sides: a row 400 px wide at x 0 is grabbed from 52 to 397, 345 px wide.
    const QRect pictureRect(row.x() + LeftCut, row.y(), row.width() - WidthCut, row.height());
    const QPixmap picture = viewport()->grab(pictureRect);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, 0));
    return drag;
}

void CCustomPlaylistView::startDragging()
{
    m_dragButton->setDown(true);
    if (QDrag *drag = preparePlaylistDrag())
        drag->exec(Qt::CopyAction);
    m_dragButton->setDown(false);
    m_contexViewOptionFrame->slotSetDragEnabled(false);
}
