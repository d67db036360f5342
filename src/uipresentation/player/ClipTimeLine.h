#pragma once

#include <QColor>

// One clip's segment on the player's timeline: where it starts in whole
// seconds from the start of the show, its band colour and its dynamic
// insertion level (non-zero draws the segment as a black block).
struct ClipTimeLine
{
    ClipTimeLine() : colour(Qt::black) {}
    ClipTimeLine(const ClipTimeLine &other) = default;
    ClipTimeLine &operator=(const ClipTimeLine &other) = default;

    int start = 0;
    QColor colour;
    int dynamicInsertionLevel = 0;
};
