/*
 * Builds mouse events and delivers them synchronously, without the event queue. The press,
 * release, double click and move helpers work out the global position and the button state, then
 * share one constructor call.
 */
#include "MouseEvents.h"

#include <QApplication>
#include <QPointingDevice>
#include <QWidget>

namespace PendrelTest {

namespace {

// Without a widget the local position serves as the global one.
QPointF globalOf(QWidget *widget, const QPointF &local)
{
    return widget ? QPointF(widget->mapToGlobal(local)) : local;
}

} // namespace

QMouseEvent mouseEvent(QEvent::Type type, const QPointF &local, const QPointF &global,
                       Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers modifiers)
{
    // The local position is passed twice, the second time as the scene position.
    return QMouseEvent(type, local, local, global, button, buttons, modifiers,
                       QPointingDevice::primaryPointingDevice());
}

QMouseEvent mousePress(QWidget *widget, const QPointF &local, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers)
{
    return mouseEvent(QEvent::MouseButtonPress, local, globalOf(widget, local), button, button,
                      modifiers);
}

QMouseEvent mouseRelease(QWidget *widget, const QPointF &local, Qt::MouseButton button,
                         Qt::KeyboardModifiers modifiers)
{
    // The button state is the one after the event, so the released button is no longer in it,
    // while a press includes its own.
    return mouseEvent(QEvent::MouseButtonRelease, local, globalOf(widget, local), button,
                      Qt::NoButton, modifiers);
}

QMouseEvent mouseDoubleClick(QWidget *widget, const QPointF &local, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers)
{
    return mouseEvent(QEvent::MouseButtonDblClick, local, globalOf(widget, local), button, button,
                      modifiers);
}

QMouseEvent mouseMove(QWidget *widget, const QPointF &local, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
    // No button causes a move; those held go into the state alone.
    return mouseEvent(QEvent::MouseMove, local, globalOf(widget, local), Qt::NoButton, buttons,
                      modifiers);
}

bool send(QWidget *widget, QMouseEvent &event)
{
    // Cleared so that an accepted flag from construction or an earlier send does not count as the
    // answer.
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

bool send(QWidget *widget, QMouseEvent &&event)
{
    // A named rvalue reference is an lvalue, so this reaches the other overload and not itself.
    return send(widget, event);
}

} // namespace PendrelTest
