#pragma once

class QBrush;
class QPainter;
class QRect;

// Fills rect (in the painter's coordinates) with brush exactly as
// QPainter::fillRect() does, pixel for pixel. A fill taller than
// kTranslucentFillBandRows device rows goes in bands of that many rows, each
// clipped to its band: the raster engine sends a translucent fill of about a
// hundred rows or more to its thread pool, and that hand-over costs the
// painting thread more than blending the band itself. The calendar's show
// blocks are translucent, so that overlapping shows stay visible.
inline constexpr int kTranslucentFillBandRows = 64;
void fillTranslucentRect(QPainter *painter, const QRect &rect, const QBrush &brush);
