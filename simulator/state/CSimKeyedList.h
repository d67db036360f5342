#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Items kept in the order they were first added, found by their id
// (KeyOf::get(item)). Adding an item whose id is held replaces it in place.
template <typename Item, typename KeyOf>
class CSimKeyedList
{
public:
    void put(const Item &item)
    {
        const std::string key = KeyOf::get(item);
        const auto found = m_index.find(key);
        if (found != m_index.end()) {
            m_items[found->second] = item;
            return;
        }
        m_index.emplace(key, m_items.size());
        m_items.push_back(item);
    }

    const Item *find(const std::string &key) const
    {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_items[found->second];
    }

    bool contains(const std::string &key) const { return m_index.count(key) != 0; }

    // Removes every item the predicate holds for; returns how many.
    template <typename Predicate>
    std::size_t eraseIf(Predicate predicate)
    {
        std::vector<Item> kept;
        kept.reserve(m_items.size());
        for (Item &item : m_items) {
            if (!predicate(item))
                kept.push_back(std::move(item));
        }
        const std::size_t erased = m_items.size() - kept.size();
        m_items.swap(kept);
        m_index.clear();
        for (std::size_t i = 0; i < m_items.size(); ++i)
            m_index.emplace(KeyOf::get(m_items[i]), i);
        return erased;
    }

    bool erase(const std::string &key)
    {
        return contains(key) && eraseIf([&key](const Item &item) { return KeyOf::get(item) == key; }) > 0;
    }

    const std::vector<Item> &items() const { return m_items; }
    std::size_t size() const { return m_items.size(); }
    void clear()
    {
        m_items.clear();
        m_index.clear();
    }

private:
    std::vector<Item> m_items;
    std::unordered_map<std::string, std::size_t> m_index;
};
