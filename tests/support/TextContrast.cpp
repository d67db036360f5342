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
