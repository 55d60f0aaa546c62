#include "qel/enemy/ListTree.h"

namespace qel::enemy {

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

ListListPtr ListValue::listPtr() const
{
    const ListListPtr* p = std::get_if<ListListPtr>(&storage);
    return p ? *p : nullptr;
}

ListMapPtr ListValue::mapPtr() const
{
    const ListMapPtr* p = std::get_if<ListMapPtr>(&storage);
    return p ? *p : nullptr;
}

bool operator==(const ListValue& a, const ListValue& b)
{
    if (a.storage.index() != b.storage.index()) return false;
    if (const ListList* l = a.list()) return l == b.list() || *l == *b.list();
    if (const ListMap* m = a.map()) return m == b.map() || *m == *b.map();
    return a.storage == b.storage;
}

const ListValue* findKey(const ListMap& map, std::string_view key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace qel::enemy
