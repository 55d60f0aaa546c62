/*
 * Wraps one skill map, validating only its tags list, and renders the skill as one line. That line
 * joins the name, the tag run, the present details in detailKeys order and the function, using the
 * full-width separator.
 */
#include "qel/enemy/ver01/list/JsonSkill.h"

#include <stdexcept>

#include "qel/enemy/ver01/list/JsonText.h"

namespace qel::enemy::ver01::list {

namespace {

// The details that the skill line shows when present, in this order.
constexpr std::string_view detailKeys[] = {"timing", "role", "target", "range", "limit"};

constexpr std::string_view separator = "＿";

} // namespace

JsonSkill::JsonSkill(ListMapPtr map) : data(std::move(map))
{
    if (!data) throw std::invalid_argument("the skill is not a map");
    const std::string problem = problemOf(*data);
    if (!problem.empty()) throw std::invalid_argument(problem);
    // Computed after validation, so this dereference finds a list of texts.
    tags = tagRun(*findKey(*data, "tags")->list());
}

std::optional<JsonSkill> JsonSkill::fromMap(ListMapPtr map, std::string* problem)
{
    std::string why = map ? problemOf(*map) : std::string("the skill is not a map");
    if (!why.empty()) {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    }
    return JsonSkill(std::move(map));
}

std::string JsonSkill::problemOf(const ListMap& map)
{
    return tagsProblem(map, "tags");
}

std::string JsonSkill::map(std::string_view key) const
{
    return mapText(*data, key);
}

std::string JsonSkill::createClipboardData() const
{
    std::string line = map("name");
    line += separator;
    // With no tags the run is empty, and its separator is left out too, which avoids a doubled
    // separator.
    if (!tags.empty()) {
        line += tags;
        line += separator;
    }
    for (std::string_view key : detailKeys) {
        const ListValue* value = findKey(*data, key);
        // An absent or null detail is skipped along with its separator; a list or map value still
        // adds an empty field and a separator.
        if (value && !value->isNull()) {
            line += map(key);
            line += separator;
        }
    }
    line += map("function");
    return line;
}

} // namespace qel::enemy::ver01::list
