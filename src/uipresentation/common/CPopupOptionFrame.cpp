#include "CPopupOptionFrame.h"

#include "CCustomView.h"

#include <QApplication>
#include <QMouseEvent>

CPopupOptionFrame::CPopupOptionFrame(QWidget *parent)
    : QFrame(parent)
{
}

void CPopupOptionFrame::slotSetDragEnabled(bool isEnabled)
{
    m_dragEnabled = isEnabled;
}

void CPopupOptionFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position();
    QFrame::mousePressEvent(event);
}

void CPopupOptionFrame::mouseMoveEvent(QMouseEvent *event)
{
    // Moves arrive here once the pointer has left the held drag button,
    // which passes on the moves outside itself.
    if ((event->buttons() & Qt::LeftButton) && m_dragEnabled
        && (event->position() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        auto *view = qobject_cast<CCustomView *>(parentWidget());
        if (view && view->isDragAllowed())
            view->startDragging();
    }
    QFrame::mouseMoveEvent(event);
}
