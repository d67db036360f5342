#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A column's texts folded to lower case once, for the case-insensitive
// sorts of the list proxy: comparing two folded texts byte by byte is many
// times faster than folding both again at every comparison of a sort.
// Only texts of ASCII characters are held (composition and key ids, most
// titles), all in one run of bytes; they order exactly as
// QString::compare(left, right, Qt::CaseInsensitive) orders the texts
// they were folded from. Any other text is not held and is left to that
// compare.
class CFoldedSortTexts
{
public:
    // Holds the texts, by row, folded where they are all ASCII (a null or
    // empty text is held empty); the others are not held.
    void fold(const QVector<QString> &texts);
    bool isEmpty() const { return m_spans.isEmpty(); }
    bool holds(int row) const { return m_spans.at(row).length >= 0; }
    // -1, 0 or 1 as the left row's text orders before, alike or after the
    // right one's, letter case aside; both rows must be held.
    int compare(int left, int right) const;

private:
    struct Span
    {
        qint32 start = 0;
        qint32 length = -1; // -1: not held
    };
    QByteArray m_bytes;
    QVector<Span> m_spans;
};
