// The catalogue generator: the committed list is the authored tables run
// through the rules, and each rule break of a row is reported where it is.

#include "Catalogue.h"
#include "catalogue_support.h"

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/NarrowRace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace catalogue_test;
using qel::enemy::EtvUtil;
using qel::enemy::ListList;
using qel::enemy::ListMap;
using qel::enemy::ListValue;
using testing::HasSubstr;

namespace {

// The sample table behind the tests that read entries by name; those tests expect it to yield
// exactly eight enemies.
const std::string sampleTable = ENEMYBOOK_TEST_DATA "/catalogue/sample.tsv";

// Generates the list file text from the sample table alone, inside a child process through
// inChild, so building catalogue enemies never touches this process's template registry.
std::string sampleList()
{
    return inChild([] { return catalogue::generate({sampleTable}, true); });
}

// Linear search by each entry's name value. A missing name throws, and Google Test turns the
// uncaught exception into a failure that carries the message.
const ListMap& entryNamed(const ListList& list, std::string_view name)
{
    for (const ListValue& v : list) {
        if (*qel::enemy::findKey(*v.map(), "name") == ListValue(std::string(name))) return *v.map();
    }
    throw std::runtime_error("no entry " + std::string(name));
}

// Keeps the skills' list order, so comparing with a vector checks both which skills an enemy has
// and their order.
std::vector<std::string> skillNames(const ListMap& enemy)
{
    std::vector<std::string> names;
    for (const ListValue& s : *qel::enemy::findKey(enemy, "skills")->list()) {
        names.push_back(*qel::enemy::findKey(*s.map(), "name")->text());
    }
    return names;
}

// Returns the first skill with the name, and throws as entryNamed does when none matches.
const ListMap& skillNamed(const ListMap& enemy, std::string_view name)
{
    for (const ListValue& s : *qel::enemy::findKey(enemy, "skills")->list()) {
        if (*qel::enemy::findKey(*s.map(), "name")->text() == name) return *s.map();
    }
    throw std::runtime_error("no skill " + std::string(name));
}

// Gives "(not text)" for an absent key or a non-text value, so a comparison fails showing that
// marker instead of reading a missing value.
std::string field(const ListMap& skill, std::string_view key)
{
    const ListValue* v = qel::enemy::findKey(skill, key);
    return v && v->text() ? *v->text() : std::string("(not text)");
}

// What the shipped tables lack of the game's choices: every type, race, rank,
// notoriety and CR, and each offered small race at least twice.
std::string coverageProblems()
{
    using namespace qel::enemy::model;
    // Problems from reading the tables go into the same list, so a table that fails to read also
    // shows in the result.
    std::vector<std::string> problems;
    std::vector<catalogue::Row> rows;
    for (const auto& t : catalogue::shippedTables(sourceRoot)) {
        for (catalogue::Row& r : catalogue::readTable(t, problems)) rows.push_back(std::move(r));
    }
    // Choices are counted by the identity of the model objects each row points at, so two rows
    // with the same race add one element.
    std::set<const EnemyType*> types;
    std::set<const Race*> races;
    std::set<const EnemyRank*> ranks;
    std::set<const Notoriety*> notorieties;
    std::set<int> crs;
    std::map<const NarrowRace*, int> narrows;
    for (const catalogue::Row& r : rows) {
        types.insert(r.type);
        races.insert(r.race);
        ranks.insert(r.rank);
        notorieties.insert(r.notoriety);
        crs.insert(r.cr);
        // operator[] starts a small race's count at zero the first time it is seen.
        ++narrows[r.narrow];
    }
    const auto expect = [&](bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    };
    // Each count is of distinct values seen. A table set lacking one choice gives one line, for
    // example eight types seen gives "not all nine types".
    expect(types.size() == 9, "not all nine types");
    expect(races.size() == 8, "not all eight races");
    expect(ranks.size() == 5, "not all five ranks");
    expect(notorieties.size() == 7, "not all seven notorieties");
    // Twenty distinct CRs. Together with the row rule of CR 1 to 20 tested below, this means every
    // one of them appears.
    expect(crs.size() == 20, "not every CR from 1 to 20");
    // Loaded before narrowRaceByName resolves the names below.
    EtvUtil::loadNarrowRaceClasses();
    for (const std::string_view name :
         {"Gnoll1", "Oak2", "Ratman3", "Sahagin2", "Ratman1", "Troll1", "Lizardman2", "Sahagin3", "Kobold2", "Goblin2",
          "Oak1", "Ratman2", "Sahagin1", "Gnoll2", "Ogre1", "Kobold1", "Lizardman1", "Goblin3", "Goblin1", "Sahagin4",
          "Kobold3"}) {
        // A name absent from every row reads as zero through operator[] and is reported, as is one
        // used only once.
        expect(narrows[catalogue::narrowRaceByName(name)] >= 2, std::string(name) + " fewer than twice");
    }
    // Empty when nothing is lacking, which is what TablesCoverEveryChoice expects.
    return joined(problems);
}

} // namespace

TEST(CatalogueGenerate, CommittedListIsTheTablesRegenerated)
{
    // Regenerates from every shipped table in a child process and compares the result with the
    // committed file byte for byte.
    const std::string generated = inChild([] { return catalogue::generate(catalogue::shippedTables(sourceRoot)); });
    const std::string committed = readBytes(shippedList);
    if (generated == committed) return;
    const auto g = lines(generated);
    const auto c = lines(committed);
    // Walks to the longer file's end, writing "(none)" past the shorter one, and stops at the
    // first differing line, numbered from 1.
    for (std::size_t i = 0; i < std::max(g.size(), c.size()); ++i) {
        const std::string a = i < g.size() ? g[i] : "(none)";
        const std::string b = i < c.size() ? c[i] : "(none)";
        ASSERT_EQ(a, b) << "line " << i + 1 << " differs; run bash tools/catalogue/regenerate";
    }
    // Reached when every line matches but the bytes do not. For example, one file ends with LF and
    // the other does not, since lines() yields the same lines for both.
    FAIL() << "the files differ in their bytes; run bash tools/catalogue/regenerate";
}

TEST(CatalogueGenerate, TablesCoverEveryChoice)
{
    // coverageProblems runs in a child process, like the other work here that reads the tables; an
    // empty result means nothing is lacking.
    EXPECT_EQ(inChild(coverageProblems), "");
}

TEST(CatalogueGenerate, SkillsComeOutFinished)
{
    // The generated text is parsed back as JSON, and the checks below read its entries by name.
    const ListMap top = EtvUtil::parseJson(sampleList());
    const ListList& list = *top.at("list").list();
    // One entry per sample row. The lookups below throw if a row went missing.
    ASSERT_EQ(list.size(), 8u);

    // A goblin's rage names the enemy's own attack instead of 《★》 and
    // drops the note that explained it.
    const ListMap& goblin = entryNamed(list, "灰牙の小鬼戦士");
    // Order matters here: the rage comes before the attack it names.
    EXPECT_EQ(skillNames(goblin), (std::vector<std::string>{"ゴブリンレイジ", "錆びた鉈"}));
    EXPECT_THAT(field(skillNamed(goblin, "ゴブリンレイジ"), "function"),
                HasSubstr("このエネミーは即座に《錆びた鉈》を使用してもよい。この時、ダメージロールに+"));
    // An attack check without blanks, so that it fits the catalogue.
    EXPECT_EQ(field(skillNamed(goblin, "錆びた鉈"), "role"), "対決(5+2D/回避)");

    // The giant's sweep names its single-target melee attack; the band
    // leader's guards are its own underlings.
    const ListMap& giant = entryNamed(list, "炎冠の巨人兵長");
    EXPECT_EQ(field(skillNamed(giant, "武器の振り回し"), "function"),
              "コストとして直後のマイナーを失う。直後に行う《基本攻撃手段》を「対象：3体」にしてよい。");
    EXPECT_EQ(field(skillNamed(giant, "近衛兵配置"), "function"),
              "このエネミーはシーン登場時に、配下の通常エネミー2体を任意の位置に配置できる。"
              "配下の通常エネミー1体は配下のモブエネミー2体に置き換えても良い。");

    // The solo boss's strike loses its note for game masters.
    EXPECT_EQ(field(skillNamed(entryNamed(list, "峠の弓取り頭"), "孤高の一撃"), "function"),
              "5点の直接ダメージを与える。このエネミーは自身のBSを1つ解除しても良い。");

    // A mob's fixed check.
    EXPECT_EQ(field(skillNamed(entryNamed(list, "斑毛の呪い犬鬼"), "呪いの吠え声"), "role"), "対決(12[固定]/抵抗)");

    // Nine skills by the rules: the last example skill that no other skill
    // names is left out, so the charge that the lance attack refreshes stays.
    EXPECT_EQ(skillNames(entryNamed(list, "豚顔の突撃隊長")),
              (std::vector<std::string>{"オークアーミー", "基本攻撃手段", "再行動Ⅰ", "孤高の一撃", "大突撃",
                                        "体当たりによる撹乱", "両手斧の一撃", "弾丸のような突進"}));
}

TEST(CatalogueGenerate, NumbersTagsAndRankFollowTheRules)
{
    const ListMap top = EtvUtil::parseJson(sampleList());
    const ListList& list = *top.at("list").list();
    // Looks the entry up afresh for each field. A missing entry throws, as in the other tests.
    const auto integer = [&](std::string_view name, std::string_view key) {
        return *qel::enemy::findKey(entryNamed(list, name), key)->integer();
    };
    // A gimmick mob known to everyone: fixed avoid and resist, automatic
    // identification, no hate, no action and no move.
    EXPECT_EQ(integer("囁きの弔鐘", "avoid_dice"), 0);
    EXPECT_EQ(integer("囁きの弔鐘", "resist_dice"), 0);
    EXPECT_EQ(integer("囁きの弔鐘", "identification"), 0);
    EXPECT_EQ(integer("囁きの弔鐘", "hate"), 0);
    EXPECT_EQ(integer("囁きの弔鐘", "action"), 0);
    EXPECT_EQ(integer("囁きの弔鐘", "move"), 0);
    // The rank comes out as list text, モブ for a mob, just as ボス and レイド are checked for the boss
    // and the raid below.
    EXPECT_EQ(*qel::enemy::findKey(entryNamed(list, "囁きの弔鐘"), "rank"), ListValue("モブ"));
    // R2 at CR 3: 2 + (3 - 1) / 3 + 1.
    EXPECT_EQ(integer("灰牙の小鬼戦士", "identification"), 3);
    EXPECT_EQ(integer("灰牙の小鬼戦士", "avoid_dice"), 2);
    EXPECT_EQ(integer("炎冠の巨人兵長", "fate"), 4);
    EXPECT_EQ(*qel::enemy::findKey(entryNamed(list, "炎冠の巨人兵長"), "rank"), ListValue("ボス"));
    EXPECT_EQ(*qel::enemy::findKey(entryNamed(list, "病み鼠の大祭司"), "rank"), ListValue("レイド"));
    // Tags come out as a list, and this gimmick's three tags must appear in this order.
    EXPECT_EQ(*qel::enemy::findKey(entryNamed(list, "崩れかけた石橋"), "tags"),
              ListValue(ListList{"ギミック", "物品", "罠"}));
    // A line break in a description comes out as CR LF in the list, the only break form the list
    // check accepts inside contents.
    EXPECT_EQ(*qel::enemy::findKey(entryNamed(list, "灰牙の小鬼戦士"), "contents"),
              ListValue("灰色の牙を誇る小鬼の一団の戦士。錆びた鉈を振り回し、仲間の影から飛び出して獲物に斬りかかる。"
                        "\r\n群れで動くことを好み、ひとりきりになると逃げ出す。"));
}

TEST(CatalogueGenerate, RowRuleBreaksAreReportedWithFileAndLine)
{
    // A row that breaks no rule, in twelve TAB-separated fields: 0 name, 1 ruby, 2 type, 3 CR, 4
    // rank, 5 race, 6 small race, 7 notoriety, 8 extra tags, 9 attack name, 10 drops, 11
    // description. "-" stands for none.
    const std::string good = "灰牙の小鬼戦士\tハイガノコオニセンシ\tARMOROR\t3\tNORMAL\tDEMI_HUMAN\tGoblin1\tR2\t-\t錆びた鉈\t"
                             "２～６=小鬼の耳飾り［換金アイテム］（30G）\t"
                             "灰色の牙を誇る小鬼の一団の戦士。錆びた鉈を振り回し、仲間の影から飛び出して獲物に斬りかかる。群れで動く。";
    // Splits the good row at each TAB, replaces one field by index and joins the fields again, so
    // each case below changes exactly one field. For example, with(3, "21") makes the CR 21.
    const auto with = [&](int index, std::string value) {
        std::vector<std::string> f;
        std::size_t from = 0;
        for (std::size_t at; (at = good.find('\t', from)) != std::string::npos; from = at + 1) {
            f.push_back(good.substr(from, at - from));
        }
        f.push_back(good.substr(from));
        f[static_cast<std::size_t>(index)] = std::move(value);
        std::string line;
        for (const std::string& s : f) line += (line.empty() ? "" : "\t") + s;
        return line;
    };
    // Nine identical fixed drops joined by " | ", one over the limit of eight.
    const std::string nineDrops = [] {
        std::string s;
        for (int i = 0; i < 9; ++i) s += (s.empty() ? "" : " | ") + std::string("固定=古い銀貨［換金アイテム］（10G）");
        return s;
    }();
    // Seven characters plus six makes thirteen, one over the name limit of twelve.
    const std::string longName = "灰牙の小鬼戦士灰牙の小鬼戦";
    const struct {
        const char* rule;
        std::string line;
        const char* message;
    } cases[] = {
        {"twelve fields", good + "\t-", "13 TAB-separated fields"},
        {"empty field", with(8, ""), "field 9 is empty"},
        {"known type", with(2, "KNIGHT"), "type \"KNIGHT\""},
        {"CR up to 20", with(3, "21"), "cr \"21\""},
        {"CR from 1", with(3, "0"), "cr \"0\""},
        {"known notoriety", with(7, "R8"), "notoriety \"R8\""},
        {"name up to 12", with(0, longName), "13 characters"},
        {"no blank around a name", with(0, "灰牙の小鬼戦士 "), "blank"},
        {"katakana reading", with(1, "はいがのこおに"), "katakana"},
        {"known small race", with(6, "Orc1"), "no known template"},
        {"small race fits the type", with(6, "Kobold2"), "does not apply"},
        {"skills beyond the attack", with(6, "-"), "only one skill"},
        {"RAID from CR 15", with(4, "RAID"), "RAID"},
        {"attack name of 2 or more", with(9, "鉈"), "attack name"},
        {"dice with U+FF5E", with(10, "２〜６=小鬼の耳飾り［換金アイテム］（30G）"), "drop dice"},
        {"dice of a 2D roll", with(10, "１３=小鬼の耳飾り［換金アイテム］（30G）"), "drop dice"},
        {"half-width dice", with(10, "2=小鬼の耳飾り［換金アイテム］（30G）"), "drop dice"},
        {"dice of four characters", with(10, "７～１１=小鬼の耳飾り［換金アイテム］（30G）"), "drop dice"},
        {"item with kind and value", with(10, "固定=小鬼の耳飾り（30G）"), "name［kind］（valueG）"},
        {"item value in ASCII digits", with(10, "固定=小鬼の耳飾り［換金アイテム］（３０G）"), "name［kind］（valueG）"},
        {"at most 8 drops", with(10, nineDrops), "9 drops"},
        {"drops joined by \" | \"", with(10, "固定=古い銀貨［換金アイテム］（10G）|固定=古い銀貨［換金アイテム］（10G）"),
         "separated by"},
        {"description of 48 or more", with(11, "灰色の牙を誇る小鬼の一団の戦士。"), "48 to 770"},
        {"no break at the end", with(11, good.substr(good.rfind('\t') + 1) + "\\n"), "starts or ends with a line break"},
        {"no quote in a description", with(11, good.substr(good.rfind('\t') + 1) + "\"ギャッ\""), "double quote"},
        {"only \\n escapes", with(11, good.substr(good.rfind('\t') + 1) + "\\t"), "backslash"},
        {"at most 8 breaks", with(11, "小鬼\\n小鬼\\n小鬼\\n小鬼\\n小鬼\\n小鬼\\n小鬼\\n小鬼\\n小鬼\\n" +
                                          good.substr(good.rfind('\t') + 1)),
         "9 line breaks"},
        {"extra tag of 7 or fewer", with(8, "とても長いタグの名前"), "extra tag"},
        {"extra tag not twice", with(8, "暗視,暗視"), "given twice"},
        {"LF line ends", good + "\r", "CR LF"},
        {"no control character", with(11, "小鬼\r" + good.substr(good.rfind('\t') + 1)), "control character"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        catalogue::parseTable("x.tsv", "# header\n" + c.line + "\n", problems);
        // A case that raises no problem ends the whole test here, since ASSERT returns from the
        // test body; the rule name is streamed into the failure.
        ASSERT_FALSE(problems.empty()) << c.rule;
        EXPECT_THAT(problems.front(), HasSubstr("x.tsv:2: ")) << c.rule;
        EXPECT_THAT(joined(problems), HasSubstr(c.message)) << c.rule;
    }

    // Rules that need the enemy the row makes.
    const struct {
        const char* rule;
        std::string line;
        const char* message;
    } derived[] = {
        {"extra tag not one of the rules'", with(8, "ゴブリン"), "already one of the rules' tags"},
        {"at most 6 tags", with(8, "森,藪,棍棒,群れ,夜行"), "7 tags"},
        {"skill names unique", with(9, "ゴブリンレイジ"), "two skills are named"},
    };
    // These rows pass parseTable, and only listFile, which makes each row's enemy, finds the
    // fault. For example, five extra tags pass the row check but exceed six once the rules' own
    // tags are added. The fault is still reported at the row's file and line.
    for (const auto& c : derived) {
        std::vector<std::string> problems;
        const auto rows = catalogue::parseTable("x.tsv", "# header\n" + c.line + "\n", problems);
        // A derived case must pass the row check first, or its listFile finding would prove
        // nothing about the rules that need the enemy.
        ASSERT_TRUE(problems.empty()) << c.rule << ": " << joined(problems);
        catalogue::listFile(rows, true, problems);
        ASSERT_FALSE(problems.empty()) << c.rule;
        EXPECT_THAT(problems.front(), HasSubstr("x.tsv:2: ")) << c.rule;
        EXPECT_THAT(joined(problems), HasSubstr(c.message)) << c.rule;
    }
}

TEST(CatalogueGenerate, NamesAreUniqueAcrossTablesAndTheCountIsWhole)
{
    // One valid row. Parsed under two file names, it gives the same enemy name twice.
    const std::string table = "# two goblins\n"
                              "灰牙の小鬼戦士\tハイガノコオニセンシ\tARMOROR\t3\tNORMAL\tDEMI_HUMAN\tGoblin1\tR2\t-\t-\t"
                              "固定=小鬼の耳飾り［換金アイテム］（30G）\t"
                              "灰色の牙を誇る小鬼の一団の戦士。錆びた鉈を振り回し、仲間の影から飛び出して獲物に斬りかかる。群れで動く。\n";
    std::vector<std::string> problems;
    auto rows = catalogue::parseTable("a.tsv", table, problems);
    for (auto& r : catalogue::parseTable("b.tsv", table, problems)) rows.push_back(std::move(r));
    ASSERT_TRUE(problems.empty()) << joined(problems);
    // Both faults come from one call. The second use of a name is reported at its own place
    // together with the first one, and two enemies fall short of the 230 this call expects.
    catalogue::listFile(rows, false, problems);
    EXPECT_THAT(joined(problems), HasSubstr("b.tsv:2: name \"灰牙の小鬼戦士\" is already used at a.tsv:2"));
    EXPECT_THAT(joined(problems), HasSubstr("2 usable enemies; 230 expected"));

    problems.clear();
    // An empty row list is reported rather than passing quietly.
    catalogue::listFile({}, true, problems);
    EXPECT_THAT(joined(problems), HasSubstr("no enemy"));
    // A table that cannot be read throws CatalogueError. The call runs outside a child here, so
    // the exception reaches EXPECT_THROW.
    EXPECT_THROW(catalogue::generate({ENEMYBOOK_TEST_DATA "/catalogue/no_such.tsv"}, true),
                 catalogue::CatalogueError);
}
