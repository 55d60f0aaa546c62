#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qel/enemy/ListTree.h"

namespace qel::enemy::ver01::list {

// One skill of a catalogue enemy, over the skill's map from the enemy list.
// It shares the map and never changes it.
class JsonSkill {
public:
    // Throws std::invalid_argument when the map cannot make a record (no
    // `tags` list of texts, or no map at all). The skills of a JsonEnemy
    // always can: the enemy checked them when it was made.
    explicit JsonSkill(ListMapPtr data);

    // The record, or nullopt with the reason in `problem` (when given),
    // such as: "tags" is not a list of texts.
    static std::optional<JsonSkill> fromMap(ListMapPtr data, std::string* problem = nullptr);
    // Why `data` cannot make a record, or "" when it can.
    static std::string problemOf(const ListMap& data);

    // The tag run: each tag in full-width brackets, "" for no tags.
    const std::string& getTags() const { return tags; }

    // The value under `key` as text: text unchanged, an integer as its
    // decimal digits; an absent key, null, a list or a map give "".
    std::string map(std::string_view key) const;

    // The skill's one-line text, without a line end.
    std::string createClipboardData() const;

    const ListMap& getData() const { return *data; }

private:
    ListMapPtr data;
    std::string tags;
};

} // namespace qel::enemy::ver01::list
