#include "TextContrast.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace PendrelTest {

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour))
        + 0.0722 * channel(qBlue(colour));
}

QImage opaque(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QHash<QRgb, int> colourCounts(const QImage &part)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < part.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            ++counts[line[x]];
    }
    return counts;
}

QRgb commonest(const QHash<QRgb, int> &counts)
{
    QRgb colour = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    }
    return colour;
}

} // namespace

double contrastRatio(QRgb first, QRgb second)
{
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

double drawnTextContrast(const QImage &withText, const QImage &withoutText)
{
    const QImage drawn = opaque(withText);
    const QImage plain = opaque(withoutText);
    if (drawn.size() != plain.size())
        return 0;
    std::vector<double> ratios;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (a[x] != b[x])
                ratios.push_back(contrastRatio(a[x], b[x]));
        }
    }
    if (ratios.empty())
        return 0;
    const std::size_t rank = std::min<std::size_t>(2, ratios.size() - 1);
    std::nth_element(ratios.begin(), ratios.begin() + rank, ratios.end(), std::greater<double>());
    return ratios[rank];
}

double textContrastOnBackground(const QImage &image, const QRect &area, int minPixels)
{
    const QHash<QRgb, int> counts = colourCounts(opaque(image.copy(area)));
    const QRgb background = commonest(counts);
    // Colours close to each other count together: anti-aliased strokes
    // spread one text colour over neighbouring shades.
    std::vector<std::pair<double, int>> shades;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        shades.emplace_back(contrastRatio(it.key(), background), it.value());
    std::sort(shades.begin(), shades.end(), std::greater<>());
    std::size_t end = 0;
    int covered = 0;
    for (const auto &[ratio, count] : shades) {
        while (end < shades.size() && shades[end].first >= ratio * 0.95)
            covered += shades[end++].second;
        if (ratio > 1.0 && covered >= minPixels)
            return ratio;
    }
    return 0;
}

namespace {

int colourStep(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether the pixels of a run are a picture or a filled shape rather than
// text: anti-aliased text of one colour on a plain background only holds
// shades between the two; a filled bar or badge is mostly one colour over
// half its rectangle.
bool pictureOrShape(const QImage &part, const QRect &run, QRgb background)
{
    QHash<QRgb, int> counts;
    QRgb farthest = background;
    double farthestRatio = 1;
    int marked = 0;
    for (int y = run.top(); y <= run.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        for (int x = run.left(); x <= run.right(); ++x) {
            if (colourStep(line[x], background) <= 24)
                continue;
            ++marked;
            ++counts[line[x]];
            const double ratio = contrastRatio(line[x], background);
            if (ratio > farthestRatio) {
                farthestRatio = ratio;
                farthest = line[x];
            }
        }
    }
    if (marked == 0)
        return true;
    // A badge or bar: one colour over half its rectangle (the strokes of a
    // text never cover that much).
    if (counts.value(commonest(counts)) * 2 >= run.width() * run.height())
        return true;
    // Distance of each pixel from the line between background and text.
    const double bx = qRed(background), by = qGreen(background), bz = qBlue(background);
    const double dx = qRed(farthest) - bx, dy = qGreen(farthest) - by, dz = qBlue(farthest) - bz;
    const double length2 = dx * dx + dy * dy + dz * dz;
    int offLine = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double px = qRed(it.key()) - bx, py = qGreen(it.key()) - by, pz = qBlue(it.key()) - bz;
        const double t = length2 > 0 ? std::clamp((px * dx + py * dy + pz * dz) / length2, 0.0, 1.0) : 0;
        const double ex = px - t * dx, ey = py - t * dy, ez = pz - t * dz;
        if (std::sqrt(ex * ex + ey * ey + ez * ez) > 48)
            offLine += it.value();
    }
    return offLine * 5 > marked;
}

// About as wide as it is tall and as tall as a small icon (a clock, a
// validity mark), not a word.
bool iconShaped(const QRect &box)
{
    return box.height() >= 10 && box.width() * 10 <= box.height() * 13 && box.width() * 10 >= box.height() * 7;
}

// The marked pixels of a run: their own rectangle and their count.
QRect inkedRect(const std::vector<char> &marked, const std::vector<char> &column, int width, const QRect &run,
    int *count)
{
    QRect inked;
    *count = 0;
    for (int y = run.top(); y <= run.bottom(); ++y) {
        for (int x = run.left(); x <= run.right(); ++x) {
            if (column[x] && marked[std::size_t(y) * width + x]) {
                inked |= QRect(x, y, 1, 1);
                ++*count;
            }
        }
    }
    return inked;
}

// A solid badge (a clip's square, a round check mark): at least 8 px each
// way, about as wide as tall, its pixels covering three fifths of their
// rectangle. The strokes of a word cover far less of theirs.
bool solidBadge(const QRect &inked, int count)
{
    return inked.width() >= 8 && inked.height() >= 8 && inked.width() <= inked.height() * 2
        && inked.height() <= inked.width() * 2 && count * 5 >= inked.width() * inked.height() * 3;
}

} // namespace

QList<QRect> textRuns(const QImage &image, const QRect &area)
{
    const QRect inside = area & image.rect();
    QList<QRect> runs;
    if (inside.width() < 3 || inside.height() < 3)
        return runs;
    const QImage part = opaque(image.copy(inside));
    const int width = part.width();
    const int height = part.height();
    const QRgb background = commonest(colourCounts(part));
    std::vector<char> marked(std::size_t(width) * height, 0);
    std::vector<int> perColumn(width, 0);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (colourStep(line[x], background) > 24) {
                marked[std::size_t(y) * width + x] = 1;
                ++perColumn[x];
            }
        }
    }
    // Lines through the whole area (a border, a divider) are no text.
    std::vector<char> column(width, 1);
    for (int x = 0; x < width; ++x)
        column[x] = perColumn[x] * 5 < height * 4;
    std::vector<int> perRow(height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            perRow[y] += column[x] && marked[std::size_t(y) * width + x];
    }
    auto rowHolds = [&](int y) { return perRow[y] > 0 && perRow[y] * 5 < width * 4; };
    int y = 0;
    while (y < height) {
        if (!rowHolds(y)) {
            ++y;
            continue;
        }
        int bottom = y;
        // One blank row inside a line (between accents and letters) keeps it.
        while (bottom + 1 < height && (rowHolds(bottom + 1) || (bottom + 2 < height && rowHolds(bottom + 2))))
            bottom += rowHolds(bottom + 1) ? 1 : 2;
        if (bottom - y + 1 >= 4) {
            std::vector<int> used(width, 0);
            for (int row = y; row <= bottom; ++row) {
                for (int x = 0; x < width; ++x)
                    used[x] += column[x] && marked[std::size_t(row) * width + x];
            }
            int x = 0;
            while (x < width) {
                if (!used[x]) {
                    ++x;
                    continue;
                }
                int right = x;
                int gap = 0;
                for (int next = x + 1; next < width && gap < 4; ++next) {
                    if (used[next]) {
                        right = next;
                        gap = 0;
                    } else {
                        ++gap;
                    }
                }
                const QRect run(x, y, right - x + 1, bottom - y + 1);
                // A run is as tall as its line: beside a taller thing (a
                // kind's colour bar, a note of two lines) a word's run looks
                // as square as an icon, and a badge's as sparse as a word.
                // The rectangle of the run's own pixels tells them apart: a
                // word's is wider than tall.
                int count = 0;
                const QRect inked = inkedRect(marked, column, width, run, &count);
                const bool iconLike = iconShaped(run) && inked.width() * 10 <= inked.height() * 13;
                if (!iconLike && !solidBadge(inked, count) && !pictureOrShape(part, run, background))
                    runs.append(run.translated(inside.topLeft()));
                x = right + 1;
            }
        }
        y = bottom + 1;
    }
    return runs;
}

double weakestTextContrast(const QImage &image, const QRect &area, QRect *run)
{
    double weakest = 0;
    for (const QRect &text : textRuns(image, area)) {
        // The run's own rows, widened a little: its background around it.
        const QRect measured = text.adjusted(-2, -1, 2, 1) & area & image.rect();
        const double ratio = textContrastOnBackground(image, measured);
        if (ratio > 0 && (weakest == 0 || ratio < weakest)) {
            weakest = ratio;
            if (run)
                *run = text;
        }
    }
    return weakest;
}

bool strokesAtRightEdge(const QImage &image, const QRect &area)
{
    // The last three pixel columns: a cut may fall between two letters.
    constexpr int Strip = 3;
    const QImage part = opaque(image.copy(area));
    if (part.width() <= Strip || part.height() < 3)
        return false;
    const QRgb background = commonest(colourCounts(part));
    int standing = 0;
    int longestRun = 0;
    for (int x = part.width() - Strip; x < part.width(); ++x) {
        int run = 0;
        for (int y = 0; y < part.height(); ++y) {
            const QRgb pixel = reinterpret_cast<const QRgb *>(part.constScanLine(y))[x];
            if (contrastRatio(pixel, background) >= 2.0) {
                ++standing;
                longestRun = std::max(longestRun, ++run);
            } else {
                run = 0;
            }
        }
    }
    return standing >= 2 && longestRun * 5 < part.height() * 3;
}

double visibleDifference(const QImage &first, const QImage &second)
{
    const QImage a = opaque(first);
    const QImage b = opaque(second);
    if (a.size() != b.size() || a.isNull())
        return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int step = std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                + std::abs(qBlue(p[x]) - qBlue(q[x]));
            if (step > 24)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

} // namespace PendrelTest
