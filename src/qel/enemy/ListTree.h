#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qel::enemy {

// The tree that the enemy list reader hands out: text, 32-bit integer, null,
// list and string-keyed map. Lists and maps are held through shared pointers
// to constant data, so a catalogue record shares the map of its enemy with
// the parsed list instead of copying it, and nobody can change it afterwards.
class ListValue;
using ListList = std::vector<ListValue>;
using ListMap = std::map<std::string, ListValue, std::less<>>;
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
    ListValue(ListMap map) : storage(std::make_shared<const ListMap>(std::move(map))) {}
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
    // The shared list or map itself, or an empty pointer for another kind.
    ListListPtr listPtr() const;
    ListMapPtr mapPtr() const;

    const Storage& value() const { return storage; }

    // Deep comparison: lists and maps compare by content.
    friend bool operator==(const ListValue& a, const ListValue& b);

private:
    Storage storage;
};

// The value under `key`, or nullptr when the map has no such key.
const ListValue* findKey(const ListMap& map, std::string_view key);

} // namespace qel::enemy
