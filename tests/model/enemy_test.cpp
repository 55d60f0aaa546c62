/*
 * Tests the enemy model's derived values, labels, tags and skill lists by building enemies from
 * the template records and comparing the results with fixed numbers and strings. makeEnemy sets
 * template, character rank, rank, race and notoriety in one place, and each test then varies one
 * axis: rank, race, CR, notoriety or a small race attached through setNarrowRace. Two test races
 * derived from NarrowRace check three things: hooks replace record values, rank and GIMIC rules
 * take precedence over the hooks, and a race with no overrides changes nothing but the heading. A
 * final sweep runs every getter at ranks outside 1 to 30.
 */
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"

#include "out_of_range_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace qel::enemy::model {
namespace {

// Builds an enemy from the template of `type` with the given CR and rank. Race defaults to
// DEMI_HUMAN and notoriety to R3, the pair most tests leave unchanged.
Enemy makeEnemy(const EnemyType* type, int cr, const EnemyRank* rank, const Race* race = Race::DEMI_HUMAN,
                const Notoriety* notoriety = Notoriety::R3)
{
    Enemy enemy;
    enemy.setTemplate(TemplateData::get(type));
    enemy.setCharacterRank(cr);
    enemy.setRank(rank);
    enemy.setRace(race);
    enemy.setNotoriety(notoriety);
    return enemy;
}

// Collects the skills' names in list order, writing "null" for a skill without a name so that such
// a skill still takes a slot in the comparison.
std::vector<std::string> namesOf(const SkillList& skills)
{
    std::vector<std::string> names;
    for (const EnemySkill& skill : skills) names.push_back(skill.getName().value_or("null"));
    return names;
}

// A default-constructed enemy is ARMOROR at CR 1, DEMI_HUMAN and NORMAL; its difficulty label "5"
// equals the R3 label at CR 1 in the identification table below.
TEST(Enemy, DefaultChoices)
{
    const Enemy enemy;
    EXPECT_EQ(&enemy.getTemplate(), &TemplateData::get(EnemyType::ARMOROR));
    EXPECT_EQ(enemy.getType(), EnemyType::ARMOROR);
    EXPECT_EQ(enemy.getCharacterRank(), 1);
    EXPECT_EQ(enemy.getRace(), Race::DEMI_HUMAN);
    EXPECT_EQ(enemy.getRank(), EnemyRank::NORMAL);
    EXPECT_EQ(enemy.getNotorietyLabel(), "5");
}

// ARMOROR CR 1 has 56 HP on the record: MOB halves it to 28, BOSS1 multiplies it by four to 224,
// BOSS2 doubles it to 112 and RAID keeps 56. GIMIC also halves, but the halvings do not stack: a
// GIMIC mob stays at 28, not 14, and a GIMIC BOSS1 gets 112, half of the BOSS1 value.
TEST(Enemy, HitPointsByRankAndRace)
{
    struct Case {
        const EnemyRank* rank;
        const Race* race;
        int hp;
    };
    const Case cases[] = {
        {EnemyRank::NORMAL, Race::DEMI_HUMAN, 56}, {EnemyRank::MOB, Race::DEMI_HUMAN, 28},
        {EnemyRank::BOSS1, Race::DEMI_HUMAN, 224}, {EnemyRank::BOSS2, Race::DEMI_HUMAN, 112},
        {EnemyRank::RAID, Race::DEMI_HUMAN, 56},   {EnemyRank::NORMAL, Race::GIMIC, 28},
        {EnemyRank::BOSS1, Race::GIMIC, 112},      {EnemyRank::MOB, Race::GIMIC, 28},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, c.rank, c.race).getHitPoint(), c.hp)
            << c.rank->label() << " " << c.race->label();
    }
    // Halving truncates: FENCER CR 1 has 53.
    EXPECT_EQ(makeEnemy(EnemyType::FENCER, 1, EnemyRank::MOB).getHitPoint(), 26);
}

// A rolled check reads base+diceD. A MOB rank or a GIMIC race turns it into a fixed value of the
// base plus three per die: 1+2D becomes 7, and GRAPPLER CR 10's 5+3D becomes 14.
TEST(Enemy, CheckLabels)
{
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL).getAvoidLabel(), "1+2D");
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::MOB).getAvoidLabel(), "7［固定］");
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL, Race::GIMIC).getAvoidLabel(), "7［固定］");
    EXPECT_EQ(makeEnemy(EnemyType::GRAPPLER, 10, EnemyRank::BOSS1).getResistLabel(), "5+3D");
    EXPECT_EQ(makeEnemy(EnemyType::GRAPPLER, 10, EnemyRank::MOB).getResistLabel(), "14［固定］");
}

// The attack label pairs the attacker's check with the defence it is opposed by: melee and
// shooting against 回避, magical against 抵抗. The MOB fixed value follows the same rule as the
// checks, so 4+2D gives 10.
TEST(Enemy, AttackCheckLabel)
{
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL).createBasicAttackRoleLabel(AttackType::MELEE),
              "対決 (4+2D / 回避)");
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::MOB).createBasicAttackRoleLabel(AttackType::MELEE),
              "対決 (10 [固定] / 回避)");
    // A GIMIC race keeps the rolled form; only the mob rank fixes it.
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL, Race::GIMIC)
                  .createBasicAttackRoleLabel(AttackType::MELEE),
              "対決 (4+2D / 回避)");
    EXPECT_EQ(makeEnemy(EnemyType::SHOOTER, 30, EnemyRank::BOSS2).createBasicAttackRoleLabel(AttackType::MAGICAL),
              "対決 (13+3D / 抵抗)");
    EXPECT_EQ(makeEnemy(EnemyType::ARCHER, 30, EnemyRank::MOB).createBasicAttackRoleLabel(AttackType::SHOOTING),
              "対決 (22 [固定] / 回避)");
}

// GIMIC has no hate at any rank, shown as なし instead of a multiplier.
TEST(Enemy, HateLabel)
{
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL).getHateLabel(), "×1");
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL, Race::GIMIC).getHateLabel(), "なし");
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::BOSS1, Race::GIMIC).getHateLabel(), "なし");
    // Bosses take the boss series, RAID the ordinary one.
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 30, EnemyRank::BOSS1).getHate(), 16);
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 30, EnemyRank::BOSS2).getHate(), 16);
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 30, EnemyRank::RAID).getHate(), 6);
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 30, EnemyRank::MOB).getHate(), 6);
}

// Difficulty depends on notoriety and CR: R3 gives 5 at CR 1, 6 at CR 4 and 14 at CR 30, R1 is 自動
// at any CR, and R2 at CR 0 still yields a number.
TEST(Enemy, IdentificationDifficulty)
{
    struct Case {
        const Notoriety* notoriety;
        int cr;
        const char* label;
    };
    const Case cases[] = {
        {Notoriety::R3, 1, "5"},   {Notoriety::R3, 4, "6"},   {Notoriety::R3, 30, "14"}, {Notoriety::R1, 1, "自動"},
        {Notoriety::R1, 30, "自動"}, {Notoriety::R7, 3, "13"}, {Notoriety::R2, 0, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, c.cr, EnemyRank::NORMAL, Race::DEMI_HUMAN, c.notoriety)
                      .getNotorietyLabel(),
                  c.label)
            << c.notoriety->label() << " CR " << c.cr;
    }
}

// For every type at CR 20, GIMIC zeroes STR, DEX, action, move and hate. POW and INT stay the
// record's, and gold is the record's halved with integer division.
TEST(Enemy, GimicLosesBodyButKeepsMind)
{
    for (const EnemyType* type : EnemyType::values()) {
        const Enemy gimic = makeEnemy(type, 20, EnemyRank::NORMAL, Race::GIMIC);
        const TemplateData& record = TemplateData::get(type);
        EXPECT_EQ(gimic.getStr(), 0);
        EXPECT_EQ(gimic.getDex(), 0);
        EXPECT_EQ(gimic.getAction(), 0);
        EXPECT_EQ(gimic.getMove(), 0);
        EXPECT_EQ(gimic.getHate(), 0);
        EXPECT_EQ(gimic.getPow(), record.getPow(20));
        EXPECT_EQ(gimic.getInt(), record.getInt(20));
        EXPECT_EQ(gimic.getGold(), record.getGold(20) / 2);
    }
}

// Fate is 4 for BOSS1, BOSS2 and RAID and 0 otherwise. Gold is halved for MOB and for GIMIC,
// quadrupled for both boss ranks, and kept as recorded for RAID. The boss rule wins over GIMIC: a
// GIMIC BOSS2 gets 480, not 240.
TEST(Enemy, FateAndGoldByRank)
{
    struct Case {
        const EnemyRank* rank;
        const Race* race;
        int fate, gold;
    };
    // ARMOROR CR 10: the record's gold is 120.
    const Case cases[] = {
        {EnemyRank::MOB, Race::DEMI_HUMAN, 0, 60},   {EnemyRank::NORMAL, Race::DEMI_HUMAN, 0, 120},
        {EnemyRank::BOSS1, Race::DEMI_HUMAN, 4, 480}, {EnemyRank::BOSS2, Race::DEMI_HUMAN, 4, 480},
        {EnemyRank::RAID, Race::DEMI_HUMAN, 4, 120},  {EnemyRank::NORMAL, Race::GIMIC, 0, 60},
        {EnemyRank::BOSS2, Race::GIMIC, 4, 480},
    };
    for (const Case& c : cases) {
        const Enemy enemy = makeEnemy(EnemyType::ARMOROR, 10, c.rank, c.race);
        EXPECT_EQ(enemy.getFate(), c.fate) << c.rank->label();
        EXPECT_EQ(enemy.getGold(), c.gold) << c.rank->label() << " " << c.race->label();
    }
    // RAID keeps the record's HP, so 133 is ARMOROR's record value at CR 10, the base the
    // small-race tests below build on.
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 10, EnemyRank::RAID).getHitPoint(), 133);
}

// SPEAR CR 10 has stubborn 80 and aggression 73; a factor scales them and the fraction is cut, so
// 80 × 0.25 = 20 and 73 × 0.5 = 36.5 gives 36. getParameter fits (CR / a + b) × c with integer
// division: at CR 10, (10 / 5 + 1) × 5 = 15; at CR 1, (0 + 1) × 5 = 5; CR 12 gives 15 again
// because 12 / 5 is still 2.
TEST(Enemy, NumbersForSkills)
{
    Enemy enemy = makeEnemy(EnemyType::SPEAR, 10, EnemyRank::NORMAL);
    EXPECT_EQ(enemy.getStubborn(), 80);
    EXPECT_EQ(enemy.getStubborn(0.25), 20);
    EXPECT_EQ(enemy.getStubborn(0.8), 64);
    EXPECT_EQ(enemy.getAggression(), 73);
    EXPECT_EQ(enemy.getAggression(0.5), 36);
    EXPECT_EQ(enemy.getParameter(5, 1, 5), 15);
    enemy.setCharacterRank(1);
    EXPECT_EQ(enemy.getParameter(5, 1, 5), 5);
    enemy.setCharacterRank(12);
    EXPECT_EQ(enemy.getParameter(5, 1, 5), 15);
    enemy.setRank(EnemyRank::RAID);
    EXPECT_EQ(enemy.getStubborn(), 960);
    // Mob stubborn 12 × 1.7499999999999996 is 20.999999999999993 in doubles;
    // seven digits read it as 21, where a plain cut would give 20.
    enemy.setCharacterRank(3);
    enemy.setRank(EnemyRank::MOB);
    EXPECT_EQ(enemy.getStubborn(1.7499999999999996), 21);
    enemy.setCharacterRank(20);
    const TemplateData& record = enemy.getTemplate();
    EXPECT_EQ(enemy.getA1(), record.getA1(20));
    EXPECT_EQ(enemy.getB3(), record.getB3(20));
    EXPECT_EQ(enemy.getC2(), record.getC2(20));
    EXPECT_EQ(enemy.getD3(), record.getD3(20));
}

// A step of 0 takes the quotient as 0: the base value b × c at every CR,
// where the division would end the program.
TEST(Enemy, ParameterWithAZeroStepKeepsItsBaseValue)
{
    struct Case {
        int cr, a, b, c, expected;
    };
    // The same rule traced: CR 30 with step 4 gives (30 / 4 + 1) × 10 = 80; CR -7 with step 2
    // gives -7 / 2 = -3, cut toward zero; a negative base still scales, (0 + -3) × 4 = -12.
    const Case cases[] = {
        {1, 0, 2, 5, 10},
        {30, 0, 2, 5, 10},
        {0, 0, 1, 10, 10},
        {-5, 0, 1, 10, 10},
        {std::numeric_limits<int>::max(), 0, 2, 5, 10},
        {std::numeric_limits<int>::min(), 0, 2, 5, 10},
        {7, 0, -3, 4, -12},
        // Other steps still divide, and the extreme quotient still wraps.
        {30, 4, 1, 10, 80},
        {-7, 2, 0, 1, -3},
        {std::numeric_limits<int>::min(), -1, 0, 1, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        // SPEAR and NORMAL stay fixed; only the CR and the three arguments vary.
        const Enemy enemy = makeEnemy(EnemyType::SPEAR, c.cr, EnemyRank::NORMAL);
        EXPECT_EQ(enemy.getParameter(c.a, c.b, c.c), c.expected)
            << "CR " << c.cr << " (" << c.a << ", " << c.b << ", " << c.c << ")";
    }
}

// Rank tags come before race tags. NORMAL adds none, so a DEMI_HUMAN shows 人型 alone, while MOB and
// BOSS2 put モブ and ボス first. GIMIC carries two tags of its own, and the basic-attack tag names the
// type's attack kind.
TEST(Enemy, TagLists)
{
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL).getTags(), TagList{"人型"});
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::MOB, Race::GIMIC).getTags(),
              (TagList{"モブ", "ギミック", "物品"}));
    EXPECT_EQ(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::BOSS2, Race::UNDEAD).getTags(), (TagList{"ボス", "不死"}));
    EXPECT_EQ(makeEnemy(EnemyType::ARCHER, 1, EnemyRank::RAID).getBasicAttackTags(), TagList{"射撃攻撃"});
    // The enemy's list is its own: changing it leaves the race's tags alone.
    TagList tags = makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::NORMAL, Race::GIMIC).getTags();
    tags.push_back("extra");
    EXPECT_EQ(Race::GIMIC->getTags(), (TagList{"ギミック", "物品"}));
}

// At CR 1 and NORMAL, each type's basic attack is its only arranged skill and has no use limit.
// The types differ in kind, check, range and target: HEALER reaches 2Sq, ARCHER shoots at 3Sq, the
// magical types use 4Sq against 抵抗, and only BOMMER hits an area.
TEST(Enemy, BasicAttackByType)
{
    struct Case {
        const EnemyType* type;
        const char* line;
    };
    const Case cases[] = {
        {EnemyType::ARMOROR,
         "基本攻撃手段＿［白兵攻撃］＿メジャー＿対決 (4+2D / 回避)＿単体＿至近＿対象に［12+2D］の物理ダメージを与える。"},
        {EnemyType::HEALER,
         "基本攻撃手段＿［白兵攻撃］＿メジャー＿対決 (4+2D / 回避)＿単体＿2Sq＿対象に［12+2D］の物理ダメージを与える。"},
        {EnemyType::ARCHER,
         "基本攻撃手段＿［射撃攻撃］＿メジャー＿対決 (2+3D / 回避)＿単体＿3Sq＿対象に［25+2D］の物理ダメージを与える。"},
        {EnemyType::SUPPORTER,
         "基本攻撃手段＿［魔法攻撃］＿メジャー＿対決 (4+2D / 抵抗)＿単体＿4Sq＿対象に［4+2D］の魔法ダメージを与える。"},
        {EnemyType::SHOOTER,
         "基本攻撃手段＿［魔法攻撃］＿メジャー＿対決 (2+3D / 抵抗)＿単体＿4Sq＿対象に［17+2D］の魔法ダメージを与える。"},
        {EnemyType::BOMMER,
         "基本攻撃手段＿［魔法攻撃］＿メジャー＿対決 (2+3D / 抵抗)＿範囲（選択）＿4Sq＿対象に［17+2D］の魔法ダメージを与える。"},
    };
    for (const Case& c : cases) {
        const SkillList skills = makeEnemy(c.type, 1, EnemyRank::NORMAL).getArrangeSkills();
        // ASSERT ends the test here, so skills[0] is never read from an empty list.
        ASSERT_EQ(skills.size(), 1u);
        EXPECT_EQ(skills[0].createClipboardData(), c.line);
        EXPECT_FALSE(skills[0].getLimit().has_value());
    }
}

// FENCER BOSS1 arranges the basic attack plus the two BOSS1 skills. The tag pointers differ, so
// each call builds fresh skills with their own tag lists. Editing the first copy's effect and tags
// changes neither the second copy nor what a later call returns.
TEST(Enemy, SkillListsAreNewOnEveryCall)
{
    const Enemy enemy = makeEnemy(EnemyType::FENCER, 5, EnemyRank::BOSS1);
    SkillList first = enemy.getArrangeSkills();
    const SkillList second = enemy.getArrangeSkills();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].createClipboardData(), second[0].createClipboardData());
    EXPECT_NE(first[0].getTags().get(), second[0].getTags().get());
    first[0].setFunction(std::string("changed"));
    first[0].getTags()->push_back("changed");
    EXPECT_NE(first[0].createClipboardData(), second[0].createClipboardData());
    EXPECT_EQ(enemy.getArrangeSkills()[0].createClipboardData(), second[0].createClipboardData());
}

// In the arranged examples, rank skills follow the basic attack, while the GIMIC race skill goes
// to the automatic list. BOSS1 and BOSS2 each add a 再行動 skill and one more. MOB, NORMAL and RAID
// add none, and no race but GIMIC contributes skills.
TEST(Enemy, RankSkillsGoToExamplesAndRaceSkillToAutomatic)
{
    const Enemy boss2Gimic = makeEnemy(EnemyType::SHOOTER, 7, EnemyRank::BOSS2, Race::GIMIC);
    EXPECT_EQ(namesOf(boss2Gimic.getDefaultSkills()), std::vector<std::string>{"意志なき機構"});
    EXPECT_EQ(namesOf(boss2Gimic.getArrangeSkills()),
              (std::vector<std::string>{"基本攻撃手段", "再行動Ⅱ", "近衛兵配置"}));

    const Enemy boss1 = makeEnemy(EnemyType::SHOOTER, 7, EnemyRank::BOSS1);
    EXPECT_TRUE(boss1.getDefaultSkills().empty());
    EXPECT_EQ(namesOf(boss1.getArrangeSkills()), (std::vector<std::string>{"基本攻撃手段", "再行動Ⅰ", "孤高の一撃"}));

    for (const EnemyRank* rank : {EnemyRank::MOB, EnemyRank::NORMAL, EnemyRank::RAID}) {
        EXPECT_TRUE(rank->getSkills(boss1).empty());
        EXPECT_EQ(makeEnemy(EnemyType::SHOOTER, 7, rank).getArrangeSkills().size(), 1u);
    }
    for (const Race* race : Race::values()) {
        if (race != Race::GIMIC) {
            EXPECT_TRUE(race->getSkills(boss1).empty()) << race->label();
        }
    }
}

// These are BOSS1's two skills at ARMOROR CR 1. The first has no target and no tags. The second's
// effect holds exactly one line break, between its rule text and the note that follows.
TEST(RankAndRaceSkills, Boss1Skills)
{
    const SkillList skills = EnemyRank::BOSS1->getSkills(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::BOSS1));
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].createClipboardData(),
              "再行動Ⅰ＿本文＿ラウンド1回＿このエネミーが［行動済］になった時に使用する。即座に［未行動］となり、"
              "その後ラウンド終了時まで【行動力】が0となる。");
    EXPECT_EQ(skills[1].createClipboardData(),
              "孤高の一撃＿クリンナップ＿自動成功＿広範囲1（選択）＿至近＿5点の直接ダメージを与える。"
              "このエネミーは自身のBSを1つ解除しても良い。\n"
              "※ シューター、ボマー以外に適用する場合、威力を上げる、［追撃］の強度を上げる等、火力不足を補うこと。");
    EXPECT_FALSE(skills[0].getTarget().has_value());
    EXPECT_TRUE(skills[0].getTags()->empty());
    EXPECT_TRUE(skills[1].getTags()->empty());
    const std::string& effect = *skills[1].getFunction();
    EXPECT_EQ(std::count(effect.begin(), effect.end(), '\n'), 1);
    EXPECT_NE(effect.find("良い。\n※"), std::string::npos);
}

// BOSS2's first skill targets 単体, unlike BOSS1's, and its second is a constant effect with no
// check.
TEST(RankAndRaceSkills, Boss2Skills)
{
    const SkillList skills = EnemyRank::BOSS2->getSkills(makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::BOSS2));
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].createClipboardData(),
              "再行動Ⅱ＿本文＿単体＿ラウンド1回＿対象が［行動済］になった時に使用する。対象は即座に［未行動］となり、"
              "その後ラウンド終了時まで【行動力】が0となる。");
    EXPECT_EQ(skills[1].createClipboardData(),
              "近衛兵配置＿常時＿このエネミーはシーン登場時に、〈通常エネミー名〉2体を任意の位置に配置できる。"
              "〈通常エネミー名〉1体は〈モブエネミー名〉2体に置き換えても良い。");
}

// The GIMIC skill embeds a removal difficulty that depends on CR: 13 at CR 5, matching 11 + (2 ×
// 5) / 5.
TEST(RankAndRaceSkills, GimicSkill)
{
    const SkillList skills = Race::GIMIC->getSkills(makeEnemy(EnemyType::ARMOROR, 5, EnemyRank::NORMAL, Race::GIMIC));
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].createClipboardData(),
              "意志なき機構＿常時＿このエネミーの攻撃ではヘイトダメージが発生せず［ヘイトアンダー］の防御ボーナスも"
              "得られない。また、このエネミーを対象として「解除難易度：13」の《プロップ解除》に成功すると、"
              "このエネミーは［戦闘不能］となる。さらにこのエネミーはムーブアクションを持たない。");
}

// Reads the integer that follows `before` in the skill's effect text; std::stoi stops at the first
// non-digit, and an empty `before` reads from the start of the text. A missing marker is reported
// as a test failure.
int filledNumber(const EnemySkill& skill, std::string_view before)
{
    const std::string& effect = *skill.getFunction();
    const std::size_t at = effect.find(before);
    EXPECT_NE(at, std::string::npos);
    return std::stoi(effect.substr(at + before.size()));
}

// For CR 1 to 30, both numbers come from bands. Each pair gives the highest CR of a band and its
// value, and a CR takes the first band whose bound it does not exceed: CR 13 falls in {17, 20} for
// BOSS1. ARMOROR and BOMMER get the same numbers, so the type plays no part. The GIMIC bands also
// equal 11 + (2 × CR) / 5, so CR 3 gives 11 + 6 / 5 = 12.
TEST(RankAndRaceSkills, FillValuesOverTheOfferedRanks)
{
    // Upper CR of each band and its number.
    const std::pair<int, int> boss1Bands[] = {{4, 5}, {8, 10}, {12, 15}, {17, 20}, {21, 25}, {25, 30}, {30, 35}};
    const std::pair<int, int> gimicBands[] = {{2, 11},  {4, 12},  {7, 13},  {9, 14},  {12, 15}, {14, 16}, {17, 17},
                                              {19, 18}, {22, 19}, {24, 20}, {27, 21}, {29, 22}, {30, 23}};
    const auto expected = [](const auto& bands, int cr) {
        for (const auto& [upTo, number] : bands) {
            if (cr <= upTo) return number;
        }
        // -1 marks a CR past every band; none occurs for CR 1 to 30.
        return -1;
    };
    for (int cr = 1; cr <= 30; ++cr) {
        SCOPED_TRACE("CR " + std::to_string(cr));
        for (const EnemyType* type : {EnemyType::ARMOROR, EnemyType::BOMMER}) {
            const Enemy boss = makeEnemy(type, cr, EnemyRank::BOSS1, Race::GIMIC);
            // The second BOSS1 skill's effect begins with its number, hence the empty marker.
            EXPECT_EQ(filledNumber(EnemyRank::BOSS1->getSkills(boss)[1], ""), expected(boss1Bands, cr));
            EXPECT_EQ(filledNumber(Race::GIMIC->getSkills(boss)[0], "解除難易度："), expected(gimicBands, cr));
            EXPECT_EQ(expected(gimicBands, cr), 11 + (2 * cr) / 5);
        }
    }
}

// The BOSS1 lists are rebuilt too: after the first list's effect and tags change, the second's
// effect still differs and its tags stay empty.
TEST(RankAndRaceSkills, EveryCallBuildsNewSkills)
{
    const Enemy enemy = makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::BOSS1);
    SkillList first = EnemyRank::BOSS1->getSkills(enemy);
    const SkillList second = EnemyRank::BOSS1->getSkills(enemy);
    first[1].setFunction(std::string("changed"));
    first[1].addTag("changed");
    EXPECT_NE(second[1].getFunction(), first[1].getFunction());
    EXPECT_TRUE(second[1].getTags()->empty());
}

// A small race that replaces every hook the enemy asks, with values that
// cannot be mistaken for the record's.
class ProbeRace final : public NarrowRace {
public:
    // Derives from HUMAN under a name of its own. The tags set here are what getTags returns for
    // it, and the enemy appends them after its rank and race tags.
    ProbeRace()
        : NarrowRace(Race::HUMAN, "試験種 (プローブ)")
    {
        tags = {"試験", "プローブ"};
    }

    // Appended after the type's own attack tag, giving 白兵攻撃 then 追加.
    void addBasicAttackTag(TagList& list) const override { list.push_back("追加"); }
    // Appends ＋ to every skill's effect, writing "null" for an absent effect, so the expected
    // texts show how often the enlargement ran on each skill.
    void enlargeSkills(const Enemy&, SkillList& skills) const override
    {
        for (EnemySkill& skill : skills) skill.setFunction(skill.getFunction().value_or("null") + "＋");
    }
    int getAction(const Enemy&) const override { return 104; }
    int getAttackRole(const Enemy&) const override { return 106; }
    int getAvoid(const Enemy&) const override { return 100; }
    // Records the stubborn value the enemy passes in (80 for ARMOROR CR 10) and answers MULTI1,
    // whose form 広範囲1（選択） then shows in the basic attack line.
    const Target* getBasicTarget(const AttackType*, const Target*, int stubborn) const override
    {
        lastStubborn = stubborn;
        return Target::MULTI1;
    }
    // Adds one melee skill whose effect is only the damage fix, 12 at ARMOROR CR 1, so the text
    // exposes the value this hook receives.
    SkillList getArrangeSkills(const Enemy& enemy) const override
    {
        SkillList skills;
        skills.push_back(createMajorMeleeSkill(enemy, "試験攻撃"));
        skills.back().createFunction("%d", {getDamageFix(enemy)});
        return skills;
    }
    SkillList getDefaultSkills(const Enemy&) const override
    {
        SkillList skills;
        skills.emplace_back(std::string("試験常時"), std::string("常時"));
        return skills;
    }
    // The +7 on gold and +1000 on HP reveal whether the enemy passed its value through the hook at
    // all.
    int getGold(const Enemy&, int value) const override { return value + 7; }
    int getHitPoint(const Enemy&, int value) const override { return value + 1000; }
    int getMagicDefense(const Enemy&) const override { return 103; }
    int getMove(const Enemy&) const override { return 105; }
    int getPhysicalDefense(const Enemy&) const override { return 102; }
    int getResist(const Enemy&) const override { return 101; }

    // Declared mutable because getBasicTarget is const and still has to record its argument.
    mutable int lastStubborn = 0;
};

// A small race that replaces no value hook.
class PlainRace final : public NarrowRace {
public:
    // Every hook keeps NarrowRace's default; only the name differs from HUMAN.
    PlainRace()
        : NarrowRace(Race::HUMAN, "素通り (プレーン)")
    {
    }
};

// At NORMAL rank every hook applies. The fixed returns replace the record's values, and the HP and
// gold hooks add to the record's 133 and 120. The labels are built from the hooked values, so
// avoid reads 100+2D.
TEST(EnemyWithSmallRace, HooksReplaceTheRecordsValues)
{
    const ProbeRace probe;
    Enemy enemy = makeEnemy(EnemyType::ARMOROR, 10, EnemyRank::NORMAL, Race::HUMAN);
    enemy.setNarrowRace(&probe);
    EXPECT_EQ(enemy.getAvoid(), 100);
    EXPECT_EQ(enemy.getResist(), 101);
    EXPECT_EQ(enemy.getPhysicalDefense(), 102);
    EXPECT_EQ(enemy.getMagicDefense(), 103);
    EXPECT_EQ(enemy.getAction(), 104);
    EXPECT_EQ(enemy.getMove(), 105);
    EXPECT_EQ(enemy.getAttackRole(), 106);
    EXPECT_EQ(enemy.getHitPoint(), 133 + 1000);
    EXPECT_EQ(enemy.getGold(), 120 + 7);
    EXPECT_EQ(enemy.getBasicTarget(), Target::MULTI1);
    EXPECT_EQ(probe.lastStubborn, 80);
    EXPECT_EQ(enemy.getAvoidLabel(), "100+2D");
    EXPECT_EQ(enemy.createBasicAttackRoleLabel(AttackType::MELEE), "対決 (106+2D / 回避)");
    // Values without a hook stay the record's.
    EXPECT_EQ(enemy.getStr(), 6);
    EXPECT_EQ(enemy.getHate(), 2);
    EXPECT_EQ(enemy.getFate(), 0);
}

// Boss gold skips the gold hook: 120 × 4 = 480 with no +7. HP applies the rank rule first and the
// hook last: 133 × 2 = 266, then +1000; as MOB, 133 / 2 = 66, then +1000. MOB gold, 60, skips the
// hook again. The MOB fixed attack value adds the dice to the hooked base: 106 + 6 = 112.
TEST(EnemyWithSmallRace, RankAndGimicRulesComeFirst)
{
    const ProbeRace probe;
    Enemy enemy = makeEnemy(EnemyType::ARMOROR, 10, EnemyRank::BOSS2, Race::HUMAN);
    enemy.setNarrowRace(&probe);
    EXPECT_EQ(enemy.getGold(), 480);               // boss gold without the hook
    EXPECT_EQ(enemy.getHitPoint(), 266 + 1000);    // doubled before the hook
    enemy.setRank(EnemyRank::MOB);
    EXPECT_EQ(enemy.getGold(), 60);
    EXPECT_EQ(enemy.getHitPoint(), 66 + 1000);
    EXPECT_EQ(enemy.createBasicAttackRoleLabel(AttackType::MELEE), "対決 (112 [固定] / 回避)");
    enemy.setRank(EnemyRank::NORMAL);
    // A new race does not clear the small race; GIMIC still wins for action and move.
    enemy.setRace(Race::GIMIC);
    EXPECT_EQ(enemy.getAction(), 0);
    EXPECT_EQ(enemy.getMove(), 0);
    // GIMIC halves the gold without the hook, yet avoid still comes from it.
    EXPECT_EQ(enemy.getGold(), 60);
    EXPECT_EQ(enemy.getAvoid(), 100);
    enemy.setNarrowRace(nullptr);
    // With the small race removed, avoid is the record's again.
    EXPECT_EQ(enemy.getAvoid(), 5);
}

// The small race adds its tags after the rank and race tags, and its basic-attack tag after the
// type's. Its automatic skill goes to the default list, its own skill goes to the end of the
// examples, and MULTI1 replaces the basic attack's target.
TEST(EnemyWithSmallRace, TagsSkillsAndText)
{
    const ProbeRace probe;
    Enemy enemy = makeEnemy(EnemyType::ARMOROR, 1, EnemyRank::BOSS1, Race::HUMAN);
    enemy.setNarrowRace(&probe);
    EXPECT_EQ(enemy.getTags(), (TagList{"ボス", "人間", "試験", "プローブ"}));
    EXPECT_EQ(enemy.getBasicAttackTags(), (TagList{"白兵攻撃", "追加"}));
    EXPECT_EQ(namesOf(enemy.getDefaultSkills()), std::vector<std::string>{"試験常時"});
    const SkillList examples = enemy.getArrangeSkills();
    EXPECT_EQ(namesOf(examples), (std::vector<std::string>{"基本攻撃手段", "再行動Ⅰ", "孤高の一撃", "試験攻撃"}));
    // The basic attack's damage is the record's, not the hook's; the
    // enlargement touches every skill of the finished list once.
    EXPECT_EQ(examples[0].createClipboardData(),
              "基本攻撃手段＿［白兵攻撃］［追加］＿メジャー＿対決 (106+2D / 回避)＿広範囲1（選択）＿至近＿"
              "対象に［12+2D］の物理ダメージを与える。＋");
    EXPECT_EQ(examples[3].createClipboardData(), "試験攻撃＿［白兵攻撃］＿メジャー＿対決 (106+2D / 回避)＿単体＿至近＿12＋");

    // The heading puts the small race's name in brackets after the type. The drop line shows 92G,
    // ARMOROR CR 1's 23G × 4 for BOSS1, with the gold hook skipped.
    const std::string text = enemy.createClipboardData();
    EXPECT_EQ(text.substr(0, text.find('\n')), "Type-1 アーマラー［試験種 (プローブ)］");
    EXPECT_NE(text.find("\n［ボス］［人間］［試験］［プローブ］\n"), std::string::npos);
    EXPECT_NE(text.find("ドロップ期待値：92G\n\n▼自動取得特技\n試験常時＿常時＿null＋\n\n▼特技実装例\n"),
              std::string::npos);
    // Rebuilt on every request, so the enlargement never piles up.
    EXPECT_EQ(enemy.createClipboardData(), text);
    // The template's own list is only read.
    EXPECT_EQ(probe.getTags(1), (TagList{"試験", "プローブ"}));
}

// For every type and rank at three CRs, a copy with PlainRace attached gives the same clipboard
// text except for the race name bracketed at the end of the first line. It also gives the same
// basic target.
TEST(EnemyWithSmallRace, DefaultHooksPassEverythingThrough)
{
    const PlainRace plain;
    for (const EnemyType* type : EnemyType::values()) {
        for (const EnemyRank* rank : EnemyRank::values()) {
            for (int cr : {1, 13, 30}) {
                Enemy bare = makeEnemy(type, cr, rank, Race::HUMAN);
                Enemy with = bare;
                with.setNarrowRace(&plain);
                SCOPED_TRACE(std::string(type->label()) + " " + std::string(rank->label()) + " CR " +
                             std::to_string(cr));
                std::string expected = bare.createClipboardData();
                expected.insert(expected.find('\n'), "［素通り (プレーン)］");
                EXPECT_EQ(with.createClipboardData(), expected);
                EXPECT_EQ(with.getBasicTarget(), bare.getBasicTarget());
            }
        }
    }
}

// Ranks outside 1 to 30 run through every formula: no crash, no undefined
// behaviour (the sanitizer build checks the latter).
TEST(Enemy, OutOfRangeRanksRunThroughEveryGetter)
{
    const PlainRace plain;
    // The extremes wrap like 32-bit integers and saturate where a fraction
    // is cut, instead of overflowing. R1 shows "自動"; R7 puts the rank
    // through the difficulty's sum.
    for (int cr : testing::kOutOfRangeRanks) {
        for (const EnemyType* type : EnemyType::values()) {
            for (const EnemyRank* rank : EnemyRank::values()) {
                for (const Race* race : {Race::DEMI_HUMAN, Race::HUMAN, Race::GIMIC}) {
                    for (const NarrowRace* narrow : {static_cast<const NarrowRace*>(nullptr),
                                                     static_cast<const NarrowRace*>(&plain)}) {
                        for (const Notoriety* notoriety : {Notoriety::R1, Notoriety::R7}) {
                            // Half of the runs pass nullptr, so the enemy is checked with and
                            // without a small race.
                            Enemy enemy = makeEnemy(type, cr, rank, race, notoriety);
                            enemy.setNarrowRace(narrow);
                            // Every value, and a text that shows the values it is built from.
                            testing::runThroughEveryValue(enemy);
                        }
                    }
                }
            }
        }
    }
    // Spot values at CR 1000, straight from the formulas.
    const Enemy big = makeEnemy(EnemyType::ARMOROR, 1000, EnemyRank::RAID);
    EXPECT_EQ(big.getStubborn(), 80000);
    EXPECT_EQ(big.getGold(), 722899);    // 1002² × 0.72 + 17 = 722899.88
    EXPECT_EQ(big.getHitPoint(), 8548);
}

} // namespace
} // namespace qel::enemy::model
