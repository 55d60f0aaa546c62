/*
 * Text helpers shared by both records: they turn a value into its shown text, quote keys for
 * diagnostics, validate a list of texts and join tags in brackets.
 */
#include "qel/enemy/ver01/list/JsonText.h"

namespace qel::enemy::ver01::list {

std::string valueText(const ListValue* value)
{
    if (!value) return {};
    if (const std::string* text = value->text()) return *text;
    // An integer prints in plain decimal, so -5 gives "-5"; null, lists and maps fall through to
    // empty text.
    if (const std::int32_t* integer = value->integer()) return std::to_string(*integer);
    return {};
}

std::string mapText(const ListMap& data, std::string_view key)
{
    return valueText(findKey(data, key));
}

std::string quoted(std::string_view key)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about
    // "\"" + std::string(key) at -O3.
    std::string text;
    text.reserve(key.size() + 2);
    text += '"';
    text += key;
    text += '"';
    return text;
}

std::string tagsProblem(const ListMap& data, std::string_view key)
{
    const ListValue* value = findKey(data, key);
    const std::string name = quoted(key);
    if (!value) return name + " is missing";
    const ListList* tags = value->list();
    if (!tags) return name + " is not a list";
    for (std::size_t i = 0; i < tags->size(); ++i) {
        // Stops at the first element that is not text and names its index, counted from 0.
        if (!(*tags)[i].isText()) return name + " element " + std::to_string(i) + " is not a text";
    }
    return {};
}

std::string tagRun(const ListList& tags)
{
    std::string run;
    // For tags ボス and 自然 the run is "［ボス］［自然］"; an empty list gives an empty run.
    for (const ListValue& tag : tags) {
        run += "［";
        run += valueText(&tag);
        run += "］";
    }
    return run;
}

} // namespace qel::enemy::ver01::list
