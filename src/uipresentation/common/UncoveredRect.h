#pragma once

#include <QRect>

class QWidget;

// The largest rectangle of the widget, in its own coordinates, that no
// shown widget stacked above it covers: a later sibling of the widget or of
// one of its ancestors within its window (a frame of buttons floating over a
// list, say). The whole rectangle when nothing covers it, an empty one when
// something covers all of it.
QRect uncoveredRect(const QWidget *widget);
