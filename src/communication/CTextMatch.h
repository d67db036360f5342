#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// Look-ups of a text in a small table of words, ignoring letter case. The
// entries are tried in table order and the first one that matches decides;
// without a match the fallback is returned. Stateless.
class CTextMatch
{
public:
    CTextMatch() = delete;

    template <typename T>
    using Table = std::initializer_list<std::pair<const char *, T>>;

    // The whole text equals the word.
    template <typename T>
    static T whole(const QString &text, Table<T> table, T fallback)
    {
        for (const auto &entry : table) {
            if (text.compare(QLatin1String(entry.first), Qt::CaseInsensitive) == 0)
                return entry.second;
        }
        return fallback;
    }

    // The text contains the word.
    template <typename T>
    static T contained(const QString &text, Table<T> table, T fallback)
    {
        for (const auto &entry : table) {
            if (text.contains(QLatin1String(entry.first), Qt::CaseInsensitive))
                return entry.second;
        }
        return fallback;
    }
};
