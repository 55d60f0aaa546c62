#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/enemy/ListTree.h"

namespace qel::enemy::ver01::list {

// One enemy of the catalogue, over the enemy's map from the enemy list. It
// shares the map, never changes it, and computes its texts once.
//
// A record is made only from a usable map: `tags` a list of texts;
// `identification`, `avoid`, `avoid_dice`, `resist`, `resist_dice` and
// `hate` 32-bit integers; `character_rank` an integer, null or absent;
// `skills` a list of maps each with a `tags` list of texts; `items` a list
// of maps. Everything else is read through `map` and cannot fail. So a
// record's getters, skills and catalogue text never fail.
//
// To build the catalogue, use loadCatalogue (or fromList over a list you
// already have): entries that cannot make a record are skipped with one line
// on standard error naming the entry's index and the key, and the others stay.
class JsonEnemy {
public:
    // Throws std::invalid_argument naming the key when the map is not usable.
    explicit JsonEnemy(ListMapPtr data);

    // The record, or nullopt with the reason in `problem` (when given),
    // such as: "avoid" is not an integer.
    static std::optional<JsonEnemy> fromMap(ListMapPtr data, std::string* problem = nullptr);
    // Why `data` cannot make a record, or "" when it can.
    static std::string problemOf(const ListMap& data);

    // One record per usable element of `enemies`, in order. Each element
    // that is no map or no usable map is skipped with one line on standard
    // error naming `source`, its index (from 0) and the problem.
    static std::vector<JsonEnemy> fromList(const ListList& enemies,
                                           std::string_view source = "/enemy_list.json");
    // The records of the embedded list: EtvUtil::getEnemyList, then fromList.
    static std::vector<JsonEnemy> loadCatalogue();

    // The CR, or none when `character_rank` is null or absent.
    std::optional<std::int32_t> getRank() const { return rank; }
    // The name with its reading: name + " 《" + ruby + "》".
    const std::string& getName() const { return name; }
    // The tag run: each tag in full-width brackets, "" for no tags.
    const std::string& getTags() const { return tags; }
    // The identification difficulty: "自動" for 0, else its digits.
    const std::string& getNotoriety() const { return notoriety; }
    // Avoid and resist with their dice: "3 [固定]" or "1+2D".
    const std::string& getAvoid() const { return avoid; }
    const std::string& getResist() const { return resist; }
    // The hate multiplier: "なし" for 0, else "×" and its digits.
    const std::string& getHate() const { return hate; }

    // The stored skill maps and drop maps, in file order (each element is a
    // map: make a JsonSkill of a skill with JsonSkill(value.mapPtr())).
    const ListList& getSkills() const;
    const ListList& getItems() const;

    // The value under `key` as text: text unchanged, an integer as its
    // decimal digits; an absent key, null, a list or a map give "".
    std::string map(std::string_view key) const;

    // The catalogue text: every line ends with LF, and it ends with the
    // description and one LF.
    std::string createClipboardData() const;

    const ListMap& getData() const { return *data; }

private:
    ListMapPtr data;
    std::optional<std::int32_t> rank;
    std::string name;
    std::string tags;
    std::string notoriety;
    std::string avoid;
    std::string resist;
    std::string hate;
};

} // namespace qel::enemy::ver01::list
