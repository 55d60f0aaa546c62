#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qel::enemy {

// The tree that the enemy list reader hands out: text, 32-bit integer, null,
// list and string-keyed map. Lists and maps are held through shared pointers
// to constant data, so a catalogue record shares the map of its enemy with
// the parsed list instead of copying it, and nobody can change it afterwards.
class ListValue;
class ListMap;
using ListList = std::vector<ListValue>;
using ListListPtr = std::shared_ptr<const ListList>;
using ListMapPtr = std::shared_ptr<const ListMap>;

class ListValue {
public:
    using Storage = std::variant<std::nullptr_t, std::string, std::int32_t, ListListPtr, ListMapPtr>;

    ListValue() = default; // null
    ListValue(std::nullptr_t) {}
    ListValue(std::string text) : storage(std::move(text)) {}
    ListValue(const char* text) : storage(std::string(text)) {}
    ListValue(std::int32_t integer) : storage(integer) {}
    // The tree has no booleans; without this, true would become 1.
    ListValue(bool) = delete;
    ListValue(ListList list) : storage(std::make_shared<const ListList>(std::move(list))) {}
    ListValue(ListMap map);
    // A null pointer gives the null value.
    ListValue(ListListPtr list);
    ListValue(ListMapPtr map);

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(storage); }
    bool isText() const { return std::holds_alternative<std::string>(storage); }
    bool isInteger() const { return std::holds_alternative<std::int32_t>(storage); }
    bool isList() const { return std::holds_alternative<ListListPtr>(storage); }
    bool isMap() const { return std::holds_alternative<ListMapPtr>(storage); }

    // Each gives nullptr when the value is of another kind.
    const std::string* text() const { return std::get_if<std::string>(&storage); }
    const std::int32_t* integer() const { return std::get_if<std::int32_t>(&storage); }
    const ListList* list() const;
    const ListMap* map() const;
    // The shared map itself, or an empty pointer for another kind.
    ListMapPtr mapPtr() const;

    const Storage& value() const { return storage; }

    // Deep comparison: lists and maps compare by content.
    friend bool operator==(const ListValue& a, const ListValue& b);

private:
    Storage storage;
};

// A string-keyed map with the interface of std::map that the tree needs,
// kept as one vector of entries sorted by key. A parsed list holds about
// twelve thousand entries in some fifteen hundred small maps: one node
// allocation per entry, as std::map makes, costs a program start-up most of
// the reader's time in first touches of fresh memory.
class ListMap {
public:
    using key_type = std::string;
    using mapped_type = ListValue;
    using value_type = std::pair<std::string, ListValue>;
    using size_type = std::size_t;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    ListMap() = default;
    // As for std::map, the first of a repeated key is kept.
    ListMap(std::initializer_list<value_type> entries);
    // The entries in any order; the last of a repeated key is kept.
    static ListMap fromEntries(std::vector<value_type> entries);

    // Iteration is in key order. Changing a key through an iterator is not
    // allowed (it would break the order).
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    const_iterator cbegin() const { return entries.cbegin(); }
    const_iterator cend() const { return entries.cend(); }

    size_type size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(std::string_view key);
    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != end(); }
    size_type count(std::string_view key) const { return contains(key) ? 1 : 0; }
    // Throws std::out_of_range when there is no such key.
    ListValue& at(std::string_view key);
    const ListValue& at(std::string_view key) const;
    // Adds a null value when there is no such key.
    ListValue& operator[](std::string_view key);

    std::pair<iterator, bool> insert_or_assign(std::string_view key, ListValue value);
    // Adds the entry unless the key is there already.
    std::pair<iterator, bool> emplace(std::string_view key, ListValue value);
    std::pair<iterator, bool> try_emplace(std::string_view key, ListValue value);
    size_type erase(std::string_view key);
    iterator erase(const_iterator position) { return entries.erase(position); }

    friend bool operator==(const ListMap& a, const ListMap& b);

private:
    // The first entry whose key is not less than `key`.
    iterator lowerBound(std::string_view key);
    const_iterator lowerBound(std::string_view key) const;

    std::vector<value_type> entries;
};

// The value under `key`, or nullptr when the map has no such key.
const ListValue* findKey(const ListMap& map, std::string_view key);

} // namespace qel::enemy
