#pragma once

#include <QtGlobal>

#include <iterator>
#include <type_traits>
#include <utility>

// A Qt map (QMap or QMultiMap) from a key to heap objects that it owns.
//
// - Copying copies every object: no two maps ever share one. Equal keys keep
//   their relative order in the copy.
// - Assignment copies the source before it deletes what the target held, so
//   a = a and assigning from a map that the target's objects reach are safe.
//   A moved-from map is empty.
// - Destruction deletes every object.
// - insert() takes ownership. A null pointer is ignored; an object that the
//   map already holds is refused (an assertion in debug builds), since
//   holding it twice would delete it twice.
//
// The owner may re-key the pointers through items() (moving rows), as long as
// every object stays in the map exactly once; objects it takes out of items()
// become its own to delete.
template <typename Map>
class TOwningMap
{
public:
    using Key = typename Map::key_type;
    using Object = std::remove_pointer_t<typename Map::mapped_type>;
    using iterator = typename Map::iterator;

    TOwningMap() = default;
    TOwningMap(const TOwningMap &other) : m_items(deepCopy(other.m_items)) {}
    TOwningMap(TOwningMap &&other) noexcept : m_items(std::exchange(other.m_items, Map())) {}
    ~TOwningMap() { deleteAll(m_items); }

    TOwningMap &operator=(const TOwningMap &other)
    {
        Map copy = deepCopy(other.m_items);
        std::swap(m_items, copy);
        deleteAll(copy);
        return *this;
    }
    TOwningMap &operator=(TOwningMap &&other) noexcept
    {
        if (this != &other) {
            Map old = std::exchange(m_items, std::exchange(other.m_items, Map()));
            deleteAll(old);
        }
        return *this;
    }

    const Map &items() const { return m_items; }
    Map &items() { return m_items; }

    bool holds(const Object *object) const
    {
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
            if (it.value() == object)
                return true;
        }
        return false;
    }

    // Takes ownership of object and files it under key (for a QMultiMap,
    // before the objects already filed under key). Returns the new entry,
    // or end() when object is null or already held (then nothing changes and
    // the caller keeps what it had).
    iterator insert(const Key &key, Object *object)
    {
        if (!object)
            return m_items.end();
        if (holds(object)) {
            Q_ASSERT_X(false, "TOwningMap::insert", "object is already owned by this map");
            return m_items.end();
        }
        return m_items.insert(key, object);
    }

    // insert() for an object the caller has just allocated, which no map can
    // hold yet: filed without searching the map for it.
    iterator insertNew(const Key &key, Object *object)
    {
        if (!object)
            return m_items.end();
        return m_items.insert(key, object);
    }

    // Deletes the object of the entry and removes the entry.
    void erase(iterator it)
    {
        delete it.value();
        m_items.erase(it);
    }

    // The entry at a 0-based position in map order, or end().
    iterator at(qsizetype index)
    {
        if (index < 0 || index >= m_items.size())
            return m_items.end();
        return std::next(m_items.begin(), index);
    }
    Object *objectAt(qsizetype index) const
    {
        if (index < 0 || index >= m_items.size())
            return nullptr;
        return std::next(m_items.cbegin(), index).value();
    }

private:
    static Map deepCopy(const Map &source)
    {
        Map copy = source;
        for (auto it = copy.begin(); it != copy.end(); ++it)
            it.value() = new Object(*it.value());
        return copy;
    }
    static void deleteAll(Map &items)
    {
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            delete it.value();
        items.clear();
    }

    Map m_items;
};
