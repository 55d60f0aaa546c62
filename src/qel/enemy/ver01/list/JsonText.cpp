#include "qel/enemy/ver01/list/JsonText.h"

namespace qel::enemy::ver01::list {

std::string valueText(const ListValue* value)
{
    if (!value) return {};
    if (const std::string* text = value->text()) return *text;
    if (const std::int32_t* integer = value->integer()) return std::to_string(*integer);
    return {};
}

std::string mapText(const ListMap& data, std::string_view key)
{
    return valueText(findKey(data, key));
}

std::string tagsProblem(const ListMap& data, std::string_view key)
{
    const ListValue* value = findKey(data, key);
    const std::string quoted = "\"" + std::string(key) + "\"";
    if (!value) return quoted + " is missing";
    const ListList* tags = value->list();
    if (!tags) return quoted + " is not a list";
    for (std::size_t i = 0; i < tags->size(); ++i) {
        if (!(*tags)[i].isText()) return quoted + " element " + std::to_string(i) + " is not a text";
    }
    return {};
}

std::string tagRun(const ListList& tags)
{
    std::string run;
    for (const ListValue& tag : tags) {
        run += "［";
        run += valueText(&tag);
        run += "］";
    }
    return run;
}

} // namespace qel::enemy::ver01::list
