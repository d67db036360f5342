/*
 * Stores measured heights under keys that callers build, and drops them all when the application
 * font serial changes. scriptKey() reduces a text to the scripts and character blocks it uses, and
 * recordKey() puts the item type in front of the title's key.
 */
#include "CRowHeightCache.h"

#include "CApplicationFontSerial.h"
#include "ItemDataRoles.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// Below this every character is Basic Latin, Latin-1 or Latin Extended,
// which every font the console uses holds.
constexpr char16_t FirstCharacterBeyondLatin = 0x0250;

} // namespace

int CRowHeightCache::height(const QString &key, const std::function<int()> &measure)
{
    const int fontSerial = CApplicationFontSerial::current();
    if (fontSerial != m_fontSerial) {
        m_heights.clear();
        m_fontSerial = fontSerial;
    }
    const auto found = m_heights.constFind(key);
    if (found != m_heights.constEnd())
        return *found;
    const int measured = measure();
    if (measured >= 0)
        m_heights.insert(key, measured);
    return measured;
}

QString CRowHeightCache::scriptKey(QStringView text)
{
    QVarLengthArray<char16_t, 8> scripts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character.unicode() < FirstCharacterBeyondLatin)
            continue;
        char32_t code = character.unicode();
        // A surrogate pair is read as one character and its second half skipped; a lone surrogate
        // is looked up as it stands.
        if (character.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(character, text.at(i + 1));
            ++i;
        }
        // The script, and for characters common to scripts (punctuation,
        // symbols, emoji) the character's block of 256: those are where
        // fonts differ most.
        const QChar::Script script = QChar::script(code);
        // The top bit keeps block numbers apart from script numbers. The ellipsis U+2026 is common
        // to scripts and becomes 0x8020.
        const char16_t entry = script == QChar::Script_Common || script == QChar::Script_Inherited
            ? char16_t(0x8000 | (code >> 8))
            : char16_t(script);
        if (std::find(scripts.cbegin(), scripts.cend(), entry) == scripts.cend())
            scripts.append(entry);
    }
    // Sorted, so that texts using the same scripts in another order share a key.
    std::sort(scripts.begin(), scripts.end());
    return QString(reinterpret_cast<const QChar *>(scripts.constData()), scripts.size());
}

QString CRowHeightCache::recordKey(const QModelIndex &cell)
{
    if (cell.data(IdRole).toString().isEmpty())
        return QString();
    // Type 2 with a Latin title gives "2/", so such rows share one height.
    return QString::number(cell.data(ItemTypeRole).toInt()) + QLatin1Char('/')
        + scriptKey(cell.data(TitleRole).toString());
}
