#include "CFoldedSortTexts.h"

#include <algorithm>
#include <cstring>
#include <limits>

void CFoldedSortTexts::fold(const QVector<QString> &texts)
{
    // The run's offsets are 32 bits: the texts beyond them are not held.
    qsizetype total = 0;
    for (const QString &text : texts)
        total += std::min<qsizetype>(text.size(), std::numeric_limits<qint32>::max() - total);
    // One allocation for the whole run, not one growth after another.
    m_bytes = QByteArray(total, Qt::Uninitialized);
    m_spans.fill(Span(), texts.size());
    char *const bytes = m_bytes.data();
    qsizetype end = 0;
    for (qsizetype row = 0; row < texts.size(); ++row) {
        const QString &text = texts.at(row);
        if (text.size() > total - end)
            continue;
        // Two plain passes over the text, which the compiler turns into
        // vector code: is it ASCII, then fold it.
        const auto *units = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype length = text.size();
        char16_t all = 0;
        for (qsizetype i = 0; i < length; ++i)
            all |= units[i];
        if (all >= 0x80)
            continue;
        // Case-insensitive comparison folds only A to Z among ASCII.
        char *const out = bytes + end;
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t unit = units[i];
            out[i] = char(char16_t(unit - u'A') < 26 ? unit + (u'a' - u'A') : unit);
        }
        m_spans[row] = {qint32(end), qint32(text.size())};
        end += text.size();
    }
}

int CFoldedSortTexts::compare(int left, int right) const
{
    const Span &a = m_spans.at(left);
    const Span &b = m_spans.at(right);
    const char *bytes = m_bytes.constData();
    const int common = std::memcmp(bytes + a.start, bytes + b.start, size_t(std::min(a.length, b.length)));
    if (common != 0)
        return common < 0 ? -1 : 1;
    // The shorter of two texts alike up to its end comes first.
    return a.length < b.length ? -1 : (b.length < a.length ? 1 : 0);
}
