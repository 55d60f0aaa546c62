/*
 * Implements the tree's values and its sorted-vector map. Every ListMap lookup and insertion goes
 * through lowerBound, a binary search over the entries, so each insertion must land where
 * lowerBound says to keep the vector sorted by key. fromEntries sorts once and keeps the last of a
 * repeated key. The initializer-list constructor inserts through emplace, which keeps the first.
 */
#include "qel/enemy/ListTree.h"

#include <algorithm>

namespace qel::enemy {

ListValue::ListValue(ListMap map) : storage(std::make_shared<const ListMap>(std::move(map))) {}

// An empty pointer leaves storage as the default null alternative, so list(), map() and operator==
// can dereference a held pointer without a check.
ListValue::ListValue(ListListPtr list)
{
    if (list) storage = std::move(list);
}

ListValue::ListValue(ListMapPtr map)
{
    if (map) storage = std::move(map);
}

const ListList* ListValue::list() const
{
    const ListListPtr* p = std::get_if<ListListPtr>(&storage);
    return p ? p->get() : nullptr;
}

const ListMap* ListValue::map() const
{
    const ListMapPtr* p = std::get_if<ListMapPtr>(&storage);
    return p ? p->get() : nullptr;
}

ListMapPtr ListValue::mapPtr() const
{
    const ListMapPtr* p = std::get_if<ListMapPtr>(&storage);
    return p ? *p : nullptr;
}

bool operator==(const ListValue& a, const ListValue& b)
{
    // Equal indices mean that when a holds a list or map, b holds the same kind, so dereferencing
    // b.list() or b.map() below is sound.
    if (a.storage.index() != b.storage.index()) return false;
    // Pointer equality skips the element walk when both values share one list.
    if (const ListList* l = a.list()) return l == b.list() || *l == *b.list();
    if (const ListMap* m = a.map()) return m == b.map() || *m == *b.map();
    // Only null, text and integer reach here; the variant compares them by value.
    return a.storage == b.storage;
}

namespace {

bool keyLess(const ListMap::value_type& entry, std::string_view key)
{
    return entry.first < key;
}

bool entryLess(const ListMap::value_type& a, const ListMap::value_type& b)
{
    return a.first < b.first;
}

} // namespace

ListMap::ListMap(std::initializer_list<value_type> list)
{
    entries.reserve(list.size());
    for (const value_type& entry : list) emplace(entry.first, entry.second);
}

ListMap ListMap::fromEntries(std::vector<value_type> entries)
{
    // The stable sort keeps equal keys in their input order, so the last of each run is the last
    // one given. For example, (b,1),(a,2),(b,3) sorts to (a,2),(b,1),(b,3), and the loop keeps
    // (a,2),(b,3).
    std::stable_sort(entries.begin(), entries.end(), entryLess);
    // Of each run of equal keys, keep the last.
    auto out = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const auto next = std::next(it);
        if (next != entries.end() && next->first == it->first) continue;
        // The test avoids moving an entry onto itself while no duplicate has yet been dropped.
        if (out != it) *out = std::move(*it);
        ++out;
    }
    entries.erase(out, entries.end());
    ListMap map;
    map.entries = std::move(entries);
    return map;
}

ListMap::iterator ListMap::lowerBound(std::string_view key)
{
    // keyLess compares the stored std::string with a string_view, so a lookup builds no temporary
    // key.
    return std::lower_bound(entries.begin(), entries.end(), key, keyLess);
}

ListMap::const_iterator ListMap::lowerBound(std::string_view key) const
{
    return std::lower_bound(entries.begin(), entries.end(), key, keyLess);
}

ListMap::iterator ListMap::find(std::string_view key)
{
    const auto it = lowerBound(key);
    return it != entries.end() && it->first == key ? it : entries.end();
}

ListMap::const_iterator ListMap::find(std::string_view key) const
{
    const auto it = lowerBound(key);
    return it != entries.end() && it->first == key ? it : entries.end();
}

ListValue& ListMap::at(std::string_view key)
{
    const auto it = find(key);
    if (it == entries.end()) throw std::out_of_range("ListMap::at: no key \"" + std::string(key) + "\"");
    return it->second;
}

const ListValue& ListMap::at(std::string_view key) const
{
    const auto it = find(key);
    if (it == entries.end()) throw std::out_of_range("ListMap::at: no key \"" + std::string(key) + "\"");
    return it->second;
}

ListValue& ListMap::operator[](std::string_view key)
{
    return try_emplace(key, ListValue()).first->second;
}

std::pair<ListMap::iterator, bool> ListMap::insert_or_assign(std::string_view key, ListValue value)
{
    const auto it = lowerBound(key);
    if (it != entries.end() && it->first == key) {
        it->second = std::move(value);
        return {it, false};
    }
    // Inserting at the lower bound keeps the order. The vector shifts the later entries, so
    // earlier iterators into the map are invalidated.
    return {entries.emplace(it, std::string(key), std::move(value)), true};
}

std::pair<ListMap::iterator, bool> ListMap::emplace(std::string_view key, ListValue value)
{
    const auto it = lowerBound(key);
    if (it != entries.end() && it->first == key) return {it, false};
    return {entries.emplace(it, std::string(key), std::move(value)), true};
}

std::pair<ListMap::iterator, bool> ListMap::try_emplace(std::string_view key, ListValue value)
{
    // The value is already built, so this is the same as emplace.
    return emplace(key, std::move(value));
}

ListMap::size_type ListMap::erase(std::string_view key)
{
    const auto it = find(key);
    if (it == entries.end()) return 0;
    entries.erase(it);
    return 1;
}

bool operator==(const ListMap& a, const ListMap& b)
{
    return a.entries == b.entries;
}

const ListValue* findKey(const ListMap& map, std::string_view key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace qel::enemy
