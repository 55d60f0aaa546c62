/*
 * Validates an enemy map once and precomputes its display texts, so that later getters and the
 * catalogue text can dereference keys without checks. problemOf holds every rule, and both the
 * constructor and fromMap run it first. fromList keeps the usable entries of a list and reports
 * the rest. createClipboardData assembles the fixed-order catalogue text from the cached strings,
 * the rows table, the JsonSkill lines and the drop maps.
 */
#include "qel/enemy/ver01/list/JsonEnemy.h"

#include <iostream>
#include <stdexcept>

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/ver01/list/JsonSkill.h"
#include "qel/enemy/ver01/list/JsonText.h"

namespace qel::enemy::ver01::list {

namespace {

// The numbers that the record turns into its texts itself.
constexpr std::string_view integerKeys[] = {
    "identification", "avoid", "avoid_dice", "resist", "resist_dice", "hate",
};

// Dereferences without checking, so call it only for keys in integerKeys after problemOf has
// passed.
std::int32_t integerAt(const ListMap& data, std::string_view key)
{
    return *findKey(data, key)->integer();
}

// A fixed value keeps its number and is marked as fixed; otherwise the dice
// are added as "+nD".
std::string withDice(std::int32_t value, std::int32_t dice)
{
    std::string text = std::to_string(value);
    // Dice 0 means a fixed value: withDice(3, 0) gives "3 [固定]", and withDice(1, 2) gives "1+2D".
    if (dice == 0) return text + " [固定]";
    return text + "+" + std::to_string(dice) + "D";
}

// The rows of the catalogue text between the rank and the blank line before
// the skills: label and key, or label and getter.
struct Row {
    std::string_view label;
    std::string_view key;
    const std::string& (JsonEnemy::*getter)() const;
};

// A row either reads its key through map, where a missing or wrongly typed value prints as empty
// text, or calls a getter for a precomputed string; when a getter is set, it is used instead of
// the key.
constexpr Row rows[] = {
    {"【識別難易度】", {}, &JsonEnemy::getNotoriety},
    {"【STR】", "strength", nullptr},
    {"【DEX】", "dexterity", nullptr},
    {"【POW】", "power", nullptr},
    {"【INT】", "intelligence", nullptr},
    {"【回避】", {}, &JsonEnemy::getAvoid},
    {"【抵抗】", {}, &JsonEnemy::getResist},
    {"【物理防御力】", "physical_defense", nullptr},
    {"【魔法防御力】", "magic_defense", nullptr},
    {"【最大HP】", "hit_point", nullptr},
    {"【ヘイト倍率】", {}, &JsonEnemy::getHate},
    {"【行動力】", "action", nullptr},
    {"【移動力】", "move", nullptr},
    {"【因果力】", "fate", nullptr},
};

} // namespace

JsonEnemy::JsonEnemy(ListMapPtr map) : data(std::move(map))
{
    if (!data) throw std::invalid_argument("the enemy is not a map");
    // The constructor runs the same check as fromMap, so a constructed record has every key that
    // the later unchecked dereferences need.
    const std::string problem = problemOf(*data);
    if (!problem.empty()) throw std::invalid_argument(problem);

    // A null or absent rank leaves rank empty, and the catalogue text then prints a bare "CR".
    if (const ListValue* cr = findKey(*data, "character_rank"); cr && cr->integer()) {
        rank = *cr->integer();
    }
    name = mapText(*data, "name") + " 《" + mapText(*data, "ruby") + "》";
    tags = tagRun(*findKey(*data, "tags")->list());
    const std::int32_t identification = integerAt(*data, "identification");
    // Identification 0 gives 自動 and 12 gives "12"; in the same way, hate 0 gives なし and 2 gives
    // "×2".
    notoriety = identification == 0 ? std::string("自動") : std::to_string(identification);
    avoid = withDice(integerAt(*data, "avoid"), integerAt(*data, "avoid_dice"));
    resist = withDice(integerAt(*data, "resist"), integerAt(*data, "resist_dice"));
    const std::int32_t hateValue = integerAt(*data, "hate");
    hate = hateValue == 0 ? std::string("なし") : "×" + std::to_string(hateValue);
}

std::optional<JsonEnemy> JsonEnemy::fromMap(ListMapPtr map, std::string* problem)
{
    // Checks before constructing, so the constructor's throw is not reached from here and the
    // failure comes back through the return value.
    std::string why = map ? problemOf(*map) : std::string("the enemy is not a map");
    if (!why.empty()) {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    }
    return JsonEnemy(std::move(map));
}

std::string JsonEnemy::problemOf(const ListMap& map)
{
    if (std::string why = tagsProblem(map, "tags"); !why.empty()) return why;
    for (std::string_view key : integerKeys) {
        const ListValue* value = findKey(map, key);
        if (!value) return quoted(key) + " is missing";
        if (!value->isInteger()) return quoted(key) + " is not a 32-bit integer";
    }
    if (const ListValue* cr = findKey(map, "character_rank"); cr && !cr->isNull() && !cr->isInteger()) {
        return quoted("character_rank") + " is not a 32-bit integer";
    }
    for (std::string_view key : {std::string_view("skills"), std::string_view("items")}) {
        const ListValue* value = findKey(map, key);
        if (!value) return quoted(key) + " is missing";
        const ListList* list = value->list();
        if (!list) return quoted(key) + " is not a list";
        // Elements are counted from 0 in the message. Only skills get the deeper JsonSkill check;
        // items only need to be maps.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const ListMap* element = (*list)[i].map();
            const std::string where = quoted(key) + " element " + std::to_string(i);
            if (!element) return where + " is not a map";
            if (key == "skills") {
                if (std::string why = JsonSkill::problemOf(*element); !why.empty()) return where + ": " + why;
            }
        }
    }
    return {};
}

std::vector<JsonEnemy> JsonEnemy::fromList(const ListList& enemies, std::string_view source)
{
    std::vector<JsonEnemy> records;
    records.reserve(enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        std::string problem;
        // When the entry gives no map, fromMap reports that as a problem instead of throwing.
        if (auto record = fromMap(enemies[i].mapPtr(), &problem)) {
            records.push_back(std::move(*record));
        } else {
            // A skipped entry keeps its own index in the message, while the returned vector closes
            // the gap.
            std::cerr << "enemybook: " << source << ": enemy " << i << " skipped: " << problem << '\n';
        }
    }
    return records;
}

std::vector<JsonEnemy> JsonEnemy::loadCatalogue()
{
    return fromList(EtvUtil::getEnemyList(), EtvUtil::enemyListPath);
}

const ListList& JsonEnemy::getSkills() const
{
    // Unchecked dereference that relies on problemOf having required both "skills" and "items" to
    // be lists.
    return *findKey(*data, "skills")->list();
}

const ListList& JsonEnemy::getItems() const
{
    return *findKey(*data, "items")->list();
}

std::string JsonEnemy::map(std::string_view key) const
{
    return mapText(*data, key);
}

std::string JsonEnemy::createClipboardData() const
{
    std::string text;
    text.reserve(2048);
    auto line = [&text](std::string_view piece) {
        text += piece;
        text += '\n';
    };
    line(name);
    line(tags);
    line("【ランク】CR" + (rank ? std::to_string(*rank) : std::string()));
    for (const Row& row : rows) {
        line(std::string(row.label) + (row.getter ? (this->*row.getter)() : map(row.key)));
    }
    line("");
    line("▼特技");
    for (const ListValue& skill : getSkills()) {
        // Every skill map passed JsonSkill::problemOf inside the enemy's check, so this
        // constructor does not throw here.
        line(JsonSkill(skill.mapPtr()).createClipboardData());
        line("");
    }
    line("");
    line("▼ドロップ品");
    for (const ListValue& item : getItems()) {
        // Items were checked to be maps, but their "dice" and "item" keys were not; absent ones
        // print as empty text.
        const ListMap& drop = *item.map();
        line(mapText(drop, "dice") + " : " + mapText(drop, "item"));
    }
    line("");
    line("");
    line("▼解説");
    line(map("contents"));
    return text;
}

} // namespace qel::enemy::ver01::list
