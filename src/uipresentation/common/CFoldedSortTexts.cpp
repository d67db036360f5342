#include "CFoldedSortTexts.h"

#include <algorithm>
#include <cstring>
#include <limits>

void CFoldedSortTexts::resize(int rows)
{
    m_bytes.clear();
    m_spans.fill(Span(), rows);
}

bool CFoldedSortTexts::fold(int row, QStringView text)
{
    Span &span = m_spans[row];
    span = Span();
    // The run's offsets are 32 bits; a column that would outgrow them keeps
    // its further texts unfolded.
    if (text.size() > std::numeric_limits<qint32>::max() - m_bytes.size())
        return false;
    const qsizetype start = m_bytes.size();
    // Grown by doubling: growing the run by each text alone moved it at
    // nearly every text.
    const qsizetype needed = start + text.size();
    if (needed > m_bytes.capacity())
        m_bytes.reserve(std::max(needed, 2 * m_bytes.capacity()));
    m_bytes.resize(needed);
    char *out = m_bytes.data() + start;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit >= 0x80) {
            m_bytes.truncate(start);
            return false;
        }
        // Case-insensitive comparison folds only A to Z among ASCII.
        *out++ = char(unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit);
    }
    span.start = qint32(start);
    span.length = qint32(text.size());
    return true;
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
