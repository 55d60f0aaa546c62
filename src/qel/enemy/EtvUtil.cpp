#include "qel/enemy/EtvUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>

#include <simdjson.h>

#include "qel/enemy/EmbeddedResources.h"

namespace qel::enemy {

struct EtvUtil::JsonText {
    simdjson::padded_string_view text;
};

struct EtvUtil::JsonObject {
    simdjson::dom::object value;
};

struct EtvUtil::JsonArray {
    simdjson::dom::array value;
};

namespace {

void reportFailure(std::string_view path, std::string_view what)
{
    std::cerr << "enemybook: " << path << ": " << what << '\n';
}

// The length of the valid UTF-8 sequence at `at`, or 0 when none starts
// there: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC) length = 3;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xEE && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else return 0;
    if (bytes.size() - at < length) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

// The line and column (both from 1, the column counted in bytes) of `offset`,
// a line ending at LF, CR or CR LF as for readText, and `offset` itself.
std::string positionOf(std::string_view bytes, std::size_t offset)
{
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1)
        + " (byte " + std::to_string(offset) + ")";
}

void checkUtf8(std::string_view bytes)
{
    if (simdjson::validate_utf8(bytes.data(), bytes.size())) return;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, at);
        if (length == 0) throw ListReadError("invalid UTF-8 at " + positionOf(bytes, at));
        at += length;
    }
    throw ListReadError("invalid UTF-8");
}

// A JSON scalar that the tree holds as text, spelled as JSON spells it.
template <class Number>
std::string digitsOf(Number number)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

ListValue scalarToValue(const simdjson::dom::element& element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::STRING:
        return ListValue(std::string(element.get_string().value_unsafe()));
    case element_type::INT64: {
        const std::int64_t number = element.get_int64().value_unsafe();
        if (number >= std::numeric_limits<std::int32_t>::min()
            && number <= std::numeric_limits<std::int32_t>::max()) {
            return ListValue(static_cast<std::int32_t>(number));
        }
        return ListValue(digitsOf(number));
    }
    case element_type::UINT64:
        return ListValue(digitsOf(element.get_uint64().value_unsafe()));
    case element_type::DOUBLE:
        return ListValue(digitsOf(element.get_double().value_unsafe()));
    case element_type::BOOL:
        return ListValue(element.get_bool().value_unsafe() ? "true" : "false");
    default:
        return ListValue();
    }
}

// The validating parser names what is wrong but not where. Walking the
// same text with the on-demand parser, which stops at the first fault, tells
// where; only ever used after a failure.
bool walksCleanly(simdjson::ondemand::value value, std::size_t depth)
{
    using simdjson::ondemand::json_type;
    json_type type;
    if (depth > EtvUtil::maxDepth || value.type().get(type)) return false;
    switch (type) {
    case json_type::object: {
        simdjson::ondemand::object object;
        if (value.get_object().get(object)) return false;
        for (auto field : object) {
            simdjson::ondemand::field member;
            std::string_view key;
            if (std::move(field).get(member) || member.unescaped_key().get(key)) return false;
            if (!walksCleanly(member.value(), depth + 1)) return false;
        }
        return true;
    }
    case json_type::array: {
        simdjson::ondemand::array array;
        if (value.get_array().get(array)) return false;
        for (auto element : array) {
            simdjson::ondemand::value inner;
            if (element.get(inner) || !walksCleanly(inner, depth + 1)) return false;
        }
        return true;
    }
    case json_type::string: {
        std::string_view text;
        return !value.get_string().get(text);
    }
    case json_type::number: {
        simdjson::ondemand::number number;
        return !value.get_number().get(number);
    }
    case json_type::boolean: {
        bool flag;
        return !value.get_bool().get(flag);
    }
    case json_type::null: {
        bool isNull = false;
        return !value.is_null().get(isNull) && isNull;
    }
    }
    return false;
}

// The byte offset in `json` at which the on-demand parser finds a fault.
std::optional<std::size_t> faultOffset(std::string_view json)
{
    const simdjson::padded_string padded(json);
    simdjson::ondemand::parser parser;
    // One level more than the walk accepts: the walk steps into a container
    // before it sees its depth is too much, and the parser must allow that step.
    if (parser.allocate(padded.size() < 64 ? 64 : padded.size(), EtvUtil::maxDepth + 1)) return std::nullopt;
    simdjson::ondemand::document document;
    if (parser.iterate(padded).get(document)) return std::nullopt;
    simdjson::ondemand::value root;
    const bool clean = !document.get_value().get(root) && walksCleanly(root, 1);
    const char* location = nullptr;
    // After a clean walk, any location left is content after the value.
    if (document.current_location().get(location) || (clean && location == nullptr)) return std::nullopt;
    const std::size_t offset = static_cast<std::size_t>(location - padded.data());
    if (offset > json.size()) return std::nullopt;
    return offset;
}

} // namespace

ListMap EtvUtil::jsonToMap(const JsonObject& object, std::size_t depth)
{
    if (depth > maxDepth) throw ListReadError("JSON nested deeper than " + std::to_string(maxDepth));
    std::vector<ListMap::value_type> entries;
    entries.reserve(object.value.size());
    for (const auto [key, element] : object.value) {
        ListValue value;
        if (element.is_object()) value = ListValue(jsonToMap(JsonObject{element.get_object().value_unsafe()}, depth + 1));
        else if (element.is_array()) value = ListValue(jsonToList(JsonArray{element.get_array().value_unsafe()}, depth + 1));
        else value = scalarToValue(element);
        entries.emplace_back(std::string(key), std::move(value));
    }
    // A repeated key keeps its last value.
    return ListMap::fromEntries(std::move(entries));
}

ListList EtvUtil::jsonToList(const JsonArray& array, std::size_t depth)
{
    if (depth > maxDepth) throw ListReadError("JSON nested deeper than " + std::to_string(maxDepth));
    ListList list;
    list.reserve(array.value.size());
    for (const simdjson::dom::element element : array.value) {
        if (element.is_object()) list.emplace_back(jsonToMap(JsonObject{element.get_object().value_unsafe()}, depth + 1));
        else if (element.is_array()) list.emplace_back(jsonToList(JsonArray{element.get_array().value_unsafe()}, depth + 1));
        else list.push_back(scalarToValue(element));
    }
    return list;
}

ListMap EtvUtil::parseJson(std::string_view text)
{
    return parseListText(JsonText{simdjson::padded_string_view(text, text.size())});
}

ListMap EtvUtil::parseListText(const JsonText& source)
{
    const std::string_view text = source.text;
    const std::size_t first = text.find_first_not_of(" \t\n\r");
    if (first == std::string_view::npos || text[first] != '(') {
        throw ListReadError("the text does not begin with \"(\"");
    }
    const std::size_t last = text.find_last_not_of(" \t\n\r");
    if (last == first || text[last] != ')') throw ListReadError("the text does not end with \")\"");
    // What may be read from the JSON's first byte on: itself, the closing
    // parenthesis and what follows it.
    const simdjson::padded_string_view json(
        text.data() + first + 1, last - first - 1, source.text.capacity() - (first + 1));

    simdjson::dom::parser parser;
    if (const auto error = parser.allocate(json.size() < 64 ? 64 : json.size(), maxDepth)) {
        throw ListReadError(std::string("cannot parse: ") + simdjson::error_message(error));
    }
    simdjson::dom::element root;
    // The parser reads up to SIMDJSON_PADDING bytes past the end: in place
    // where that many may be read, else from its own padded copy.
    const auto parsed = json.padding() >= simdjson::SIMDJSON_PADDING ? parser.parse(json)
                                                                      : parser.parse(json.data(), json.size());
    if (const auto error = parsed.get(root)) {
        if (error == simdjson::DEPTH_ERROR) {
            throw ListReadError("malformed JSON: nested deeper than " + std::to_string(maxDepth));
        }
        std::string what = std::string("malformed JSON: ") + simdjson::error_message(error);
        if (const std::optional<std::size_t> offset = faultOffset(json)) {
            what += " at " + positionOf(text, first + 1 + *offset);
        }
        throw ListReadError(what);
    }
    simdjson::dom::object object;
    if (root.get(object)) throw ListReadError("the top-level JSON value is not an object");
    return jsonToMap(JsonObject{object}, 1);
}

namespace {

// Each line of `bytes` followed by one LF, whether it ended with LF, CR,
// CR LF or nothing.
std::string normalisedCopy(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + 1);
    // Copies the runs between CRs whole: the shipped list has no CR at all.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t cr = bytes.find('\r', at);
        if (cr == std::string_view::npos) {
            text.append(bytes.substr(at));
            break;
        }
        text.append(bytes.substr(at, cr - at));
        text += '\n';
        at = cr + 1;
        if (at < bytes.size() && bytes[at] == '\n') ++at;
    }
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text;
}

} // namespace

std::string EtvUtil::readTextFromBytes(std::string_view, std::string_view bytes)
{
    checkUtf8(bytes);
    return normalisedCopy(bytes);
}

std::string EtvUtil::readText(std::string_view path)
{
    const std::optional<std::string_view> bytes = findEmbeddedResource(path);
    if (!bytes) throw ListReadError("no such resource");
    return readTextFromBytes(path, *bytes);
}

ListList EtvUtil::getEnemyList()
{
    return getEnemyList(enemyListPath);
}

ListList EtvUtil::getEnemyList(std::string_view path)
{
    const std::optional<std::string_view> bytes = findEmbeddedResource(path);
    if (!bytes) {
        reportFailure(path, "no such resource");
        return {};
    }
    // Parsed in place, without a copy of the whole list at start-up.
    static_assert(simdjson::SIMDJSON_PADDING <= embeddedResourcePadding);
    return getEnemyListFromBytes(path, *bytes, bytes->size() + embeddedResourcePadding);
}

ListList EtvUtil::getEnemyListFromBytes(std::string_view path, std::string_view bytes)
{
    return getEnemyListFromBytes(path, bytes, bytes.size());
}

ListList EtvUtil::getEnemyListFromBytes(std::string_view path, std::string_view bytes, std::size_t capacity)
{
    try {
        // The same as parsing readText's result, without its copy of the
        // whole text: JSON takes CR and LF alike for whitespace between
        // tokens and refuses both raw within a string, and a diagnostic
        // counts lines as readText ends them. So the bytes are parsed as they
        // are, and a fault keeps its line and column in the normalised text
        // while its byte offset is the one in `bytes`.
        checkUtf8(bytes);
        const ListMap top = parseListText(
            JsonText{simdjson::padded_string_view(bytes.data(), bytes.size(), std::max(capacity, bytes.size()))});
        const ListValue* list = findKey(top, "list");
        if (!list) {
            reportFailure(path, "the top-level object has no \"list\"");
            return {};
        }
        if (!list->isList()) {
            reportFailure(path, "\"list\" is not an array");
            return {};
        }
        return *list->list();
    } catch (const std::exception& failure) {
        reportFailure(path, failure.what());
    }
    return {};
}

} // namespace qel::enemy
