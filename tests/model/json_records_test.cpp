/*
 * Tests the catalogue records read from JSON: JsonEnemy and JsonSkill wrap a shared, immutable
 * ListMap and format its fields as catalogue text. enemyMap supplies one usable entry and
 * enemyWith replaces single keys in it, so each test varies only the field it checks.
 * JsonEnemy::fromList builds records from a list of entries and skips each unusable one with a
 * single diagnostic line, while the constructors throw std::invalid_argument for the same maps.
 * Golden files and the embedded catalogue check whole texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "list_stderr.h"
#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"
#include "qel/enemy/ver01/list/JsonSkill.h"

using qel::enemy::EtvUtil;
using qel::enemy::ListList;
using qel::enemy::ListMap;
using qel::enemy::ListValue;
using qel::enemy::ver01::list::JsonEnemy;
using qel::enemy::ver01::list::JsonSkill;
using testing::HasSubstr;

namespace {

// Reads the file as raw bytes, so CR LF pairs reach the comparison unchanged. A file that cannot
// be opened is flagged as a failure and yields an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The records hold their map through a shared pointer to const, so each test moves its map into
// one.
std::shared_ptr<const ListMap> share(ListMap map)
{
    return std::make_shared<const ListMap>(std::move(map));
}

// A usable enemy map; each test changes what it looks at.
ListMap enemyMap()
{
    // Every key the records require is present with a usable type; the tables below break one key
    // at a time.
    return {
        {"name", "A"}, {"ruby", "B"}, {"character_rank", 5}, {"identification", 3},
        {"strength", 1}, {"dexterity", 2}, {"power", 3}, {"intelligence", 4},
        {"avoid", 3}, {"avoid_dice", 2}, {"resist", 4}, {"resist_dice", 2},
        {"physical_defense", 10}, {"magic_defense", 5}, {"hit_point", 50}, {"hate", 1},
        {"action", 6}, {"move", 2}, {"fate", 0}, {"contents", "C"},
        {"tags", ListList{"T"}},
        {"skills", ListList{ListMap{{"name", "S"}, {"function", "F"}, {"tags", ListList{}}}}},
        {"items", ListList{ListMap{{"dice", "固定"}, {"item", "I"}}}},
    };
}

JsonEnemy enemyWith(std::initializer_list<std::pair<const char*, ListValue>> changes)
{
    ListMap map = enemyMap();
    // insert_or_assign replaces a key that exists and adds one that does not, such as "extra".
    for (const auto& [key, value] : changes) map.insert_or_assign(key, value);
    return JsonEnemy(share(std::move(map)));
}

// The reading follows the name in 《》, and each tag is bracketed. Identification 0 reads 自動, and a
// check with 0 dice shows its stored value plus [固定] without adding anything. Hate 0 reads なし, and
// a null character rank gives no value.
TEST(JsonEnemyTexts, FieldsAsTheCatalogueShowsThem)
{
    EXPECT_EQ(enemyWith({{"name", "A"}, {"ruby", "B"}}).getName(), "A 《B》");
    EXPECT_EQ(enemyWith({{"tags", ListList{"人型", "鬼"}}}).getTags(), "［人型］［鬼］");
    EXPECT_EQ(enemyWith({{"tags", ListList{}}}).getTags(), "");
    EXPECT_EQ(enemyWith({{"identification", 0}}).getNotoriety(), "自動");
    EXPECT_EQ(enemyWith({{"identification", 16}}).getNotoriety(), "16");
    EXPECT_EQ(enemyWith({{"avoid", 3}, {"avoid_dice", 0}}).getAvoid(), "3 [固定]");
    EXPECT_EQ(enemyWith({{"avoid", 1}, {"avoid_dice", 2}}).getAvoid(), "1+2D");
    EXPECT_EQ(enemyWith({{"resist", -1}, {"resist_dice", 2}}).getResist(), "-1+2D");
    EXPECT_EQ(enemyWith({{"resist", 0}, {"resist_dice", 0}}).getResist(), "0 [固定]");
    EXPECT_EQ(enemyWith({{"hate", 0}}).getHate(), "なし");
    EXPECT_EQ(enemyWith({{"hate", 3}}).getHate(), "×3");
    EXPECT_EQ(enemyWith({{"character_rank", 12}}).getRank(), 12);
    EXPECT_EQ(enemyWith({{"character_rank", nullptr}}).getRank(), std::nullopt);
}

// map returns a text as it is and an integer as its decimal digits; a null, an absent key and a
// list all give the empty string.
TEST(JsonEnemyTexts, MapGivesTextDigitsOrEmpty)
{
    const JsonEnemy enemy = enemyWith({{"contents", "説明"}, {"fate", -7}, {"move", nullptr},
                                       {"extra", ListList{"x"}}});
    EXPECT_EQ(enemy.map("contents"), "説明");
    EXPECT_EQ(enemy.map("fate"), "-7");
    EXPECT_EQ(enemy.map("hit_point"), "50");
    EXPECT_EQ(enemy.map("move"), "");
    EXPECT_EQ(enemy.map("absent"), "");
    EXPECT_EQ(enemy.map("extra"), "");
}

// Skills, items and the whole map are handed out by reference to the stored objects, as the equal
// addresses show.
TEST(JsonEnemyTexts, SkillsAndItemsAreTheStoredLists)
{
    const auto data = share(enemyMap());
    const JsonEnemy enemy(data);
    EXPECT_EQ(&enemy.getSkills(), data->at("skills").list());
    EXPECT_EQ(&enemy.getItems(), data->at("items").list());
    EXPECT_EQ(&enemy.getData(), data.get());
}

// Pieces are joined by ＿ in the order name, tags, timing, role, target, range, limit, effect. A
// null or absent detail drops out together with its separator. Name and effect always take a slot,
// so a skill with neither gives ＿常時＿.
TEST(JsonSkillLine, PiecesInOrderWithoutAbsentDetails)
{
    const struct {
        const char* name;
        ListMap skill;
        const char* line;
        const char* tags;
    } cases[] = {
        {"example",
         {{"name", "A"}, {"timing", "メジャー"}, {"role", nullptr}, {"target", "単体"}, {"range", "至近"},
          {"limit", nullptr}, {"function", "D"}, {"tags", ListList{"B", "C"}}},
         "A＿［B］［C］＿メジャー＿単体＿至近＿D", "［B］［C］"},
        {"no tags, all details null",
         {{"name", "A"}, {"timing", nullptr}, {"role", nullptr}, {"target", nullptr}, {"range", nullptr},
          {"limit", nullptr}, {"function", "D"}, {"tags", ListList{}}},
         "A＿D", ""},
        {"details absent", {{"name", "A"}, {"function", "D"}, {"tags", ListList{}}}, "A＿D", ""},
        {"all details",
         {{"name", "A"}, {"timing", "常時"}, {"role", "自動成功"}, {"target", "自身"}, {"range", "なし"},
          {"limit", "シーン1回"}, {"function", "D"}, {"tags", ListList{"B"}}},
         "A＿［B］＿常時＿自動成功＿自身＿なし＿シーン1回＿D", "［B］"},
        {"no name, no effect", {{"timing", "常時"}, {"tags", ListList{}}}, "＿常時＿", ""},
    };
    for (const auto& c : cases) {
        const JsonSkill skill(share(c.skill));
        EXPECT_EQ(skill.createClipboardData(), c.line) << c.name;
        EXPECT_EQ(skill.getTags(), c.tags) << c.name;
    }
    // A null detail also reads as empty through map.
    EXPECT_EQ(JsonSkill(share(cases[0].skill)).map("limit"), "");
}

TEST(JsonEnemyText, MatchesTheGoldenTexts)
{
    // Both entries are usable, so no diagnostic may appear.
    CapturedStderr err;
    const std::vector<JsonEnemy> enemies = JsonEnemy::fromList(
        EtvUtil::getEnemyListFromBytes("/two", readFile(ENEMYBOOK_TEST_DATA "/list/two_enemies.json")));
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(enemies.size(), 2u);
    // The first holds the CR LF of its description; the second has no tags,
    // skills or drops.
    EXPECT_EQ(enemies[0].createClipboardData(), readFile(ENEMYBOOK_TEST_DATA "/list/enemy0.txt"));
    EXPECT_EQ(enemies[1].createClipboardData(), readFile(ENEMYBOOK_TEST_DATA "/list/enemy1.txt"));
}

// An absent name, reading and rank print as nothing inside their fixed text, and an item map with
// no keys gives " : " for its dice and item.
TEST(JsonEnemyText, AbsentNameReadingRankAndDropValuesGiveEmptyText)
{
    ListMap map = enemyMap();
    map.erase("name");
    map.erase("ruby");
    map.erase("character_rank");
    map.insert_or_assign("items", ListList{ListMap{}});
    const std::string text = JsonEnemy(share(std::move(map))).createClipboardData();
    EXPECT_THAT(text, testing::StartsWith(" 《》\n［T］\n【ランク】CR\n"));
    EXPECT_THAT(text, HasSubstr("▼ドロップ品\n : \n\n\n▼解説\n"));
}

// Every embedded entry must be usable, since the record count must equal the raw list's. Each text
// starts with the name line and ends with the description after ▼解説.
TEST(JsonEnemyText, EveryEnemyOfTheEmbeddedListMakesARecord)
{
    CapturedStderr err;
    const std::vector<JsonEnemy> enemies = JsonEnemy::loadCatalogue();
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(enemies.size(), EtvUtil::getEnemyList().size());
    for (const JsonEnemy& enemy : enemies) {
        const std::string text = enemy.createClipboardData();
        EXPECT_THAT(text, testing::StartsWith(enemy.getName() + "\n"));
        EXPECT_THAT(text, testing::EndsWith("\n▼解説\n" + enemy.map("contents") + "\n"));
    }
}

// --- entries from which no record can be built

// These two are built step by step: the same lists as nested initializers
// make GCC 12 warn falsely (-Wmaybe-uninitialized) at -O3.
ListValue skillsWithNullTags()
{
    ListMap skill;
    skill.emplace("name", "S");
    skill.emplace("tags", nullptr);
    ListList skills;
    skills.emplace_back(std::move(skill));
    return skills;
}

ListValue itemsWithANumber()
{
    ListList items;
    items.emplace_back(ListMap{});
    items.emplace_back(3);
    return items;
}

// One way to break a key of the usable map, for the table below.
struct SkipCase {
    const char* key;
    ListValue value; // null with `remove` set means: the key is absent
    bool remove;
    const char* problem;
};

// The broken entry sits between two usable ones: only it is dropped, with one line naming its
// index 1 and the problem. Building a record from it directly throws std::invalid_argument. Texts,
// nulls and lists fail the integer check even when they spell a number, as "1.5" and "2147483648"
// do.
TEST(JsonEnemyFromList, UnusableEntriesAreSkippedWithOneDiagnosticEach)
{
    const SkipCase cases[] = {
        {"tags", nullptr, true, "\"tags\" is missing"},
        {"tags", "T", false, "\"tags\" is not a list"},
        {"tags", ListList{1}, false, "\"tags\" element 0 is not a text"},
        {"identification", nullptr, true, "\"identification\" is missing"},
        {"identification", "1.5", false, "\"identification\" is not a 32-bit integer"},
        {"avoid", nullptr, false, "\"avoid\" is not a 32-bit integer"},
        {"avoid_dice", "true", false, "\"avoid_dice\" is not a 32-bit integer"},
        {"resist", "2147483648", false, "\"resist\" is not a 32-bit integer"},
        {"resist_dice", ListList{}, false, "\"resist_dice\" is not a 32-bit integer"},
        {"hate", nullptr, true, "\"hate\" is missing"},
        {"character_rank", "七", false, "\"character_rank\" is not a 32-bit integer"},
        {"skills", nullptr, true, "\"skills\" is missing"},
        {"skills", ListMap{}, false, "\"skills\" is not a list"},
        {"skills", ListList{"S"}, false, "\"skills\" element 0 is not a map"},
        {"skills", skillsWithNullTags(), false, "\"skills\" element 0: \"tags\" is not a list"},
        {"items", nullptr, true, "\"items\" is missing"},
        {"items", itemsWithANumber(), false, "\"items\" element 1 is not a map"},
    };
    for (const SkipCase& c : cases) {
        ListMap bad = enemyMap();
        if (c.remove) bad.erase(c.key);
        else bad.insert_or_assign(c.key, c.value);
        const ListList list{enemyMap(), bad, enemyMap()};

        CapturedStderr err;
        const std::vector<JsonEnemy> enemies = JsonEnemy::fromList(list, "/e.json");
        EXPECT_EQ(enemies.size(), 2u) << c.problem;
        EXPECT_THAT(err.lines(), testing::ElementsAre("enemybook: /e.json: enemy 1 skipped: " + std::string(c.problem)));
        EXPECT_THROW(JsonEnemy(share(bad)), std::invalid_argument) << c.problem;
    }
}

// Entries that are not maps are skipped the same way, each reported by its own index, 0 and 2.
TEST(JsonEnemyFromList, EntriesThatAreNoMapsAreSkipped)
{
    CapturedStderr err;
    const std::vector<JsonEnemy> enemies = JsonEnemy::fromList(ListList{nullptr, enemyMap(), "x"}, "/e.json");
    EXPECT_EQ(enemies.size(), 1u);
    EXPECT_THAT(err.lines(), testing::ElementsAre(HasSubstr("enemy 0 skipped: the enemy is not a map"),
                                                  HasSubstr("enemy 2 skipped: the enemy is not a map")));
}

// fromMap returns a false result instead of throwing, for a map with no list under "tags" and for
// a null map, and writes the problem through the optional pointer. A map holding only an empty
// tags list is enough to succeed, while the constructor throws for a bad one.
TEST(JsonSkillFromMap, NeedsATagsList)
{
    std::string problem;
    EXPECT_FALSE(JsonSkill::fromMap(share(ListMap{{"name", "S"}}), &problem));
    EXPECT_EQ(problem, "\"tags\" is missing");
    EXPECT_FALSE(JsonSkill::fromMap(nullptr, &problem));
    EXPECT_TRUE(JsonSkill::fromMap(share(ListMap{{"tags", ListList{}}})));
    EXPECT_THROW(JsonSkill(share(ListMap{{"tags", "x"}})), std::invalid_argument);
}

} // namespace
