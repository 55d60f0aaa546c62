/*
 * Checks the Ogre1 and Troll1 templates. It covers Ogre1's hit point bonus schedule, its attack
 * role one above the record and its own skills per type. It also covers Troll1's hit point scaling
 * in float, its avoid and resist lowered but floored at zero, and its skills. Both templates' tags
 * are checked to stay the same at every CR.
 */
#include "narrow_support.h"

#include "qel/enemy/model/narrow/Ogre.h"
#include "qel/enemy/model/narrow/Troll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::enemy::model::narrow {
namespace {

using testing::hitPointBonus;
using testing::makeEnemy;
using testing::occurrences;
using OgreTroll = testing::RegisteredNarrowRaces;

std::vector<std::string> namesOf(const SkillList& skills)
{
    std::vector<std::string> names;
    for (const EnemySkill& skill : skills) names.push_back(skill.getName().value_or("null"));
    return names;
}

TEST_F(OgreTroll, OgreHitPointBonusGrowsThenJumps)
{
    // The factor is CR × 0.08 through CR 15 and 1.25 from CR 16, on a stubborn value of 8 × CR, so
    // the bonus jumps between those two CRs.
    const std::vector<std::pair<int, int>> cases{
        {1, 0},     // 8 × 0.08 = 0.64
        {10, 64},   // 80 × 0.8
        {15, 144},  // 120 × 1.2
        {16, 160},  // 128 × 1.25
    };
    for (const auto& [cr, bonus] : cases) {
        EXPECT_EQ(hitPointBonus(&Ogre1::instance(), EnemyType::ARMOROR, cr), bonus) << "CR" << cr;
    }
}

TEST_F(OgreTroll, OgreStrikesOneBetterAndStampsAtRolePlusFifteen)
{
    // ARMOROR's role: 4 at CR 1, 11 at CR 20.
    for (const auto& [cr, role] : std::vector<std::pair<int, int>>{{1, 4}, {20, 11}}) {
        const Enemy enemy = makeEnemy(&Ogre1::instance(), EnemyType::ARMOROR, cr);
        // The raised role shows in the first two skills' check text, while the stamp's achievement
        // is the record role plus 15: CR 20 gives 11 + 15 = 26.
        EXPECT_EQ(enemy.getAttackRole(), role + 1);
        const SkillList skills = enemy.getArrangeSkills();
        ASSERT_EQ(skills.size(), 3u);
        EXPECT_EQ(skills[0].getRole(), "対決 (" + std::to_string(role + 1) + "+2D / 回避)");
        EXPECT_EQ(skills[1].getRole(), skills[0].getRole());
        EXPECT_EQ(occurrences(skills[1], "〔達成値:" + std::to_string(role + 15) + "〕"), 1) << "CR" << cr;
    }
}

TEST_F(OgreTroll, OgreExampleSkillsByType)
{
    struct TypeCase {
        const EnemyType* type;
        std::vector<std::string> names;
    };
    // ARMOROR, SPEAR and ARCHER get own skills after the basic attack; FENCER gets none.
    const std::vector<TypeCase> cases{
        {EnemyType::ARMOROR, {"基本攻撃手段", "打ち倒しての踏みにじり", "怒り出す"}},
        {EnemyType::SPEAR, {"基本攻撃手段", "棍棒を振り回す"}},
        {EnemyType::ARCHER, {"基本攻撃手段", "岩を投げる", "はやし立て"}},
        {EnemyType::FENCER, {"基本攻撃手段"}},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(namesOf(makeEnemy(&Ogre1::instance(), c.type, 10).getArrangeSkills()), c.names);
    }
    // ARCHER CR 10: damage fix 79, role 6 + 1 with three dice.
    const SkillList archer = makeEnemy(&Ogre1::instance(), EnemyType::ARCHER, 10).getArrangeSkills();
    // The clipboard fields are name, tag, timing, check, target, range and function, joined by the
    // separator. The check shows 6 + 1 = 7 with three dice, and the damage shows the damage fix 79
    // with two dice.
    EXPECT_EQ(archer[1].createClipboardData(),
              "岩を投げる＿［射撃攻撃］＿メジャー＿対決 (7+3D / 回避)＿単体＿3Sq＿対象に［79+2D］の物理ダメージを与える。"
              "〔マイナー〕対象に［鬼の標的］タグがある場合、(そのタグの数ｘ10)をダメージに追加する。");
}

TEST_F(OgreTroll, TrollHitPointInSinglePrecision)
{
    struct TrollCase {
        int cr;
        int value;
        int expected;
    };
    // The result is the value plus the cut float product of value and factor. The factor is CR ×
    // 20 / 100 through CR 4 and 0.6 above: CR 4 gives 100 + 80 = 180, and CR 1 with 53 gives 53 +
    // 10 = 63.
    const std::vector<TrollCase> cases{
        {3, 100, 160}, {4, 100, 180}, {5, 100, 160}, {20, 100, 160},
        {1, 53, 63},     // 53 × 0.2f = 10.6
        {20, 852, 1363}, // 852 × 0.6f = 511.2
    };
    for (const TrollCase& c : cases) {
        const Enemy enemy = makeEnemy(&Troll1::instance(), EnemyType::FENCER, c.cr);
        EXPECT_EQ(Troll1::instance().getHitPoint(enemy, c.value), c.expected) << "CR" << c.cr << " v" << c.value;
    }
}

TEST_F(OgreTroll, TrollAvoidAndResistNeverBelowZero)
{
    struct LowerCase {
        int cr;
        bool avoid;
        int record;
        int expected;
    };
    // FENCER's avoid is 3 at CR 5, 2 at CR 3, 1 at CR 1; its resist 3 at CR 7,
    // 2 at CR 4 and 0 at CR 0.
    const std::vector<LowerCase> cases{
        {5, true, 3, 1}, {3, true, 2, 0}, {1, true, 1, 0},
        {7, false, 3, 1}, {4, false, 2, 0}, {0, false, 0, 0},
    };
    // Both values drop by 2 and stop at 0: avoid 3 gives 1 while 2 and 1 give 0, and resist 0 at
    // CR 0 stays 0.
    for (const LowerCase& c : cases) {
        const Enemy enemy = makeEnemy(&Troll1::instance(), EnemyType::FENCER, c.cr);
        const TemplateData& record = enemy.getTemplate();
        ASSERT_EQ(c.avoid ? record.getAvoid(c.cr) : record.getResist(c.cr), c.record);
        EXPECT_EQ(c.avoid ? enemy.getAvoid() : enemy.getResist(), c.expected) << "CR" << c.cr;
    }
}

TEST_F(OgreTroll, TrollSkills)
{
    // FENCER CR 10: damage fix 44 (× 0.9 = 39.6), role 8, stubborn 80.
    const Enemy enemy = makeEnemy(&Troll1::instance(), EnemyType::FENCER, 10);
    const SkillList example = enemy.getArrangeSkills();
    // Troll1 adds two own skills after the basic attack for FENCER.
    ASSERT_EQ(namesOf(example), (std::vector<std::string>{"基本攻撃手段", "捕獲する腕", "引き裂く豪腕"}));
    // The grabbing arm deals 44 × 0.9 = 39.6, cut to 39, while the tearing arm uses the full
    // damage fix of 44.
    EXPECT_EQ(occurrences(example[1], "対象に［39+2D］の物理ダメージと［硬直］を与える。"), 1);
    EXPECT_EQ(occurrences(example[2], "対象に［44+2D］の物理ダメージを与える。〔達成値:17〕対象に［硬直］と［追撃:30］を与える。"), 1);
    const SkillList automatic = enemy.getDefaultSkills();
    ASSERT_EQ(automatic.size(), 1u);
    // The automatic list holds one skill, and its text carries a 20-point heal.
    EXPECT_EQ(occurrences(automatic[0], "このエネミーは【HP】を20点回復する。"), 1);
}

TEST_F(OgreTroll, TagsDoNotDependOnCr)
{
    for (int cr : {1, 14, 30}) {
        // Tags are compared by value at the low end, the middle and the top of the CR range.
        EXPECT_EQ(Ogre1::instance().getTags(cr), (TagList{"巨人", "オーガ"}));
        EXPECT_EQ(Troll1::instance().getTags(cr), (TagList{"巨人", "暗視"}));
    }
}

} // namespace
} // namespace qel::enemy::model::narrow
