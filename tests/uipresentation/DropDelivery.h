#pragma once

// A drop delivered as the drag manager delivers one, without running a drag.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QWidget>

namespace PendrelTest {

// Enters, moves and drops the payload on the widget at the point; whether
// the drop was taken. A disabled target, or one that refuses the entry,
// takes nothing.
inline bool deliverDrop(QWidget *target, const QMimeData *payload, const QPoint &point)
{
    QDragEnterEvent enter(point, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(point, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace PendrelTest
