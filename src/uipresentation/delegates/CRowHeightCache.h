#pragma once

#include <QHash>
#include <QModelIndex>
#include <QString>

#include <functional>

// Row heights that many rows share, measured once: the rows of one kind
// laid out in the same fonts are equally tall, so a list measures one
// document per kind instead of one per row. What makes rows of a kind
// differ in height is the fonts their texts are drawn in: a text with
// characters beyond the Latin ones may be drawn in a fallback font with
// other line heights, so the key a caller builds holds scriptKey() of
// such texts. A change of the application font (a language change) empties
// the cache.
class CRowHeightCache
{
public:
    // The height for key; measure() gives it on the first ask. A negative
    // measurement is handed back and not kept.
    int height(const QString &key, const std::function<int()> &measure);

    int size() const { return int(m_heights.size()); }
    void clear() { m_heights.clear(); }

    // The scripts of the text's characters beyond Latin, as a short key:
    // empty for a Latin text; two texts with equal keys are drawn in the
    // same fonts.
    static QString scriptKey(QStringView text);
    // The key of a record row's cell (IdRole set): its kind (ItemTypeRole)
    // and the scriptKey() of its title (TitleRole); empty for a cell
    // without a record.
    static QString recordKey(const QModelIndex &cell);

private:
    int m_fontSerial = -1;
    QHash<QString, int> m_heights;
};
