#pragma once

#include <QMouseEvent>
#include <QPointF>

class QWidget;

namespace PendrelTest {

// Mouse events as the platform delivers them, from the primary pointing
// device. The global position is the widget's current mapping of the local
// one unless given; a drag that moves the widget gives it explicitly.
QMouseEvent mouseEvent(QEvent::Type type, const QPointF &local, const QPointF &global,
                       Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier);

QMouseEvent mousePress(QWidget *widget, const QPointF &local,
                       Qt::MouseButton button = Qt::LeftButton,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QMouseEvent mouseRelease(QWidget *widget, const QPointF &local,
                         Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QMouseEvent mouseDoubleClick(QWidget *widget, const QPointF &local,
                             Qt::MouseButton button = Qt::LeftButton,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A move with the given buttons held (none for a plain hover).
QMouseEvent mouseMove(QWidget *widget, const QPointF &local,
                      Qt::MouseButtons buttons = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Delivers the event to the widget as the application would; returns whether
// the widget accepted it.
bool send(QWidget *widget, QMouseEvent &&event);
bool send(QWidget *widget, QMouseEvent &event);

} // namespace PendrelTest
