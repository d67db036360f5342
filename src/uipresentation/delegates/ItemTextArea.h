#pragma once

#include <QRect>

class QStyleOptionViewItem;

// The part of a cell where its text goes, as the delegates lay out their
// bars, indicators and HTML in it: from the left edge of the style's item
// text rectangle (asked without a widget, after the check and decoration
// areas) to the cell's right edge, over the cell's whole height. The
// style's own rectangle fits the text it is given, which is nothing before
// a copy of the option is filled from the index.
QRect itemTextArea(const QStyleOptionViewItem &option);
