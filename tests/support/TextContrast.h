#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

namespace PendrelTest {

// Contrast between two colours as accessibility guidelines define it: the
// ratio of their relative luminances, each plus 0.05 (1 to 21).
double contrastRatio(QRgb first, QRgb second);

// The contrast of a text as drawn: two grabs of the same area, one with the
// text and one without it. Each pixel the text changed is compared with the
// same pixel without the text; the result is the third highest of those
// ratios (the cores of the strokes; a stray pixel or two does not count),
// 0 when the text changed nothing.
double drawnTextContrast(const QImage &withText, const QImage &withoutText);

// The contrast of a text on a plain background, as in a row of a list: the
// commonest colour of the area is the background, the text is the colour
// farthest from it that covers at least minPixels pixels. 0 for an area of
// one colour.
double textContrastOnBackground(const QImage &image, const QRect &area, int minPixels = 3);

// Whether strokes of a text reach the right edge of the area (its last
// three pixel columns), as where a text is drawn wider than its cell and
// clipped: at least two pixels there stand out from the area's commonest
// colour, and no column holds one run over most of its height (a border, a
// filled bar).
bool strokesAtRightEdge(const QImage &image, const QRect &area);

// The texts in an area, one rectangle (in the image's coordinates) per
// word or run of words on each line: the pixels that stand out from the
// area's commonest colour, split into lines at blank pixel rows and into
// runs at gaps of four blank columns. Lines and borders through the whole
// area, filled bars, solid badges (a clip's square, a round check mark)
// and coloured pictures are left out, so that each line of a row (a grey
// date under a black title) is measured on its own.
QList<QRect> textRuns(const QImage &image, const QRect &area);

// The weakest contrast of the text runs in the area (textRuns, each
// measured as textContrastOnBackground); run, when given, takes the run's
// rectangle. 0 when the area holds no text run.
double weakestTextContrast(const QImage &image, const QRect &area, QRect *run = nullptr);

// How much two grabs of the same widget differ: the share of pixels (0..1)
// whose colour differs by more than a barely visible step.
double visibleDifference(const QImage &first, const QImage &second);

} // namespace PendrelTest
