/*
 * Checks the orc templates Oak1 and Oak2. It covers a hit point bonus capped at the stubborn
 * value, higher physical and lower magic defense, and the own skills each offers per enemy type.
 * It also covers how the fury, lance and spell skills take their numbers from hate, attack role
 * and damage fix. Both templates share the bonus and defense rules, so those tests run each case
 * against both.
 */
#include "narrow_support.h"

#include "qel/enemy/model/narrow/Oak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::enemy::model::narrow {
namespace {

using testing::hitPointBonus;
using testing::makeEnemy;
using testing::occurrences;
using Orcs = testing::RegisteredNarrowRaces;

// Lists skill names in order, writing "null" for a skill with no name so the vectors still compare
// element by element.
std::vector<std::string> namesOf(const SkillList& skills)
{
    std::vector<std::string> names;
    for (const EnemySkill& skill : skills) names.push_back(skill.getName().value_or("null"));
    return names;
}

TEST_F(Orcs, HitPointBonusNeverExceedsTheStubbornValue)
{
    // The bonus is the stubborn value times CR / 10, cut down, and at most the whole value: CR 9
    // gives 72 × 0.9 = 64.8, so 64, and from CR 10 on it equals 8 × CR.
    const std::vector<std::pair<int, int>> cases{{1, 0}, {5, 20}, {9, 64}, {10, 80}, {11, 88}, {30, 240}};
    for (const auto& [cr, bonus] : cases) {
        EXPECT_EQ(hitPointBonus(&Oak1::instance(), EnemyType::FENCER, cr), bonus) << "CR" << cr;
        EXPECT_EQ(hitPointBonus(&Oak2::instance(), EnemyType::BOMMER, cr), bonus) << "CR" << cr;
    }
}

TEST_F(Orcs, TougherBodyWeakerMind)
{
    struct DefenseCase {
        const EnemyType* type;
        int cr;
        bool physical;
        int record;
        int expected;
    };
    // Physical defense is scaled by 1.2 and magic by 0.8, then cut: 10 gives 12 and 8, and 11
    // gives 13.2 and 8.8, so 13 and 8.
    const std::vector<DefenseCase> cases{
        {EnemyType::ARMOROR, 1, true, 10, 12},
        {EnemyType::GRAPPLER, 10, true, 11, 13},  // 13.2
        {EnemyType::ARMOROR, 5, false, 10, 8},
        {EnemyType::FENCER, 6, false, 11, 8},     // 8.8
    };
    // The casts give both elements one pointer type; a braced list of two different singleton
    // pointer types could not deduce a single element type.
    for (const NarrowRace* oak : {static_cast<const NarrowRace*>(&Oak1::instance()),
                                  static_cast<const NarrowRace*>(&Oak2::instance())}) {
        for (const DefenseCase& c : cases) {
            const Enemy enemy = makeEnemy(oak, c.type, c.cr);
            const TemplateData& record = enemy.getTemplate();
            // The record value is pinned first, so a changed record table fails apart from a wrong
            // factor.
            ASSERT_EQ(c.physical ? record.getPhysicalDefense(c.cr) : record.getMagicDefense(c.cr), c.record);
            EXPECT_EQ(c.physical ? enemy.getPhysicalDefense() : enemy.getMagicDefense(), c.expected)
                << c.type->label() << " CR" << c.cr;
        }
    }
}

TEST_F(Orcs, ExampleSkillsByType)
{
    struct TypeCase {
        const NarrowRace* narrowRace;
        const EnemyType* type;
        std::vector<std::string> names;
    };
    // The basic attack always comes first. Each template adds its own skills only for some types
    // and nothing for others, as Oak1's BOMMER and Oak2's SPEAR show.
    const std::vector<TypeCase> cases{
        {&Oak1::instance(), EnemyType::SPEAR,
         {"基本攻撃手段", "大突撃", "体当たりによる撹乱", "両手斧の一撃", "突撃槍による攻撃", "弾丸のような突進"}},
        {&Oak1::instance(), EnemyType::FENCER, {"基本攻撃手段", "鉄の突撃剣", "みなぎる義憤"}},
        {&Oak1::instance(), EnemyType::BOMMER, {"基本攻撃手段"}},
        {&Oak2::instance(), EnemyType::BOMMER, {"基本攻撃手段", "火炎放射", "電光の投網"}},
        {&Oak2::instance(), EnemyType::SHOOTER, {"基本攻撃手段", "汚い悪臭ガス", "炎の渦巻く杖"}},
        {&Oak2::instance(), EnemyType::SPEAR, {"基本攻撃手段"}},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(namesOf(makeEnemy(c.narrowRace, c.type, 10).getArrangeSkills()), c.names);
    }
}

TEST_F(Orcs, RighteousFuryFollowsTheHate)
{
    // FENCER CR 20: hate 4, boss hate 12.
    const std::vector<std::pair<const EnemyRank*, int>> cases{
        {EnemyRank::NORMAL, 6}, {EnemyRank::MOB, 6}, {EnemyRank::BOSS1, 14}, {EnemyRank::BOSS2, 14}};
    // The multiplier is hate plus 2: 4 becomes 6 for NORMAL and MOB, and 12 becomes 14 for either
    // boss rank.
    for (const auto& [rank, multiplier] : cases) {
        // The template's own FENCER list has the sword first and the fury second, with no basic
        // attack.
        const SkillList skills = Oak1::instance().getArrangeSkills(makeEnemy(&Oak1::instance(), EnemyType::FENCER, 20, rank));
        ASSERT_EQ(skills.size(), 2u);
        EXPECT_EQ(occurrences(skills[1], "ヘイト倍率を「×" + std::to_string(multiplier) + "」として扱う。"), 1)
            << rank->label();
        // The sword's achievement value is fixed text.
        EXPECT_EQ(occurrences(skills[0], "〔達成値14〕"), 1);
    }
}

TEST_F(Orcs, LanceAchievementFollowsTheAttackRole)
{
    // SPEAR's role: 5 at CR 5, 10 at CR 20; a MOB shows the fixed check, yet
    // the achievement value stays role + 14.
    struct LanceCase {
        int cr;
        const EnemyRank* rank;
        const char* achievement;
    };
    // The achievement value is role + 14: 5 + 14 = 19 at CR 5 and 10 + 14 = 24 at CR 20, and the
    // MOB rank leaves it unchanged.
    for (const LanceCase& c : {LanceCase{5, EnemyRank::NORMAL, "〔達成値19〕"},
                               LanceCase{20, EnemyRank::MOB, "〔達成値24〕"}}) {
        const SkillList skills = Oak1::instance().getArrangeSkills(makeEnemy(&Oak1::instance(), EnemyType::SPEAR, c.cr, c.rank));
        ASSERT_EQ(skills.size(), 5u);
        // skills[3] is the fourth of the five own SPEAR skills, the lance attack in the name list
        // above.
        EXPECT_EQ(occurrences(skills[3], c.achievement), 1) << "CR" << c.cr;
    }
}

TEST_F(Orcs, ShamanSpellsCarryTheirElement)
{
    // BOMMER CR 10: damage fix 71 (× 0.9 = 63.9).
    const SkillList skills = Oak2::instance().getArrangeSkills(makeEnemy(&Oak2::instance(), EnemyType::BOMMER, 10));
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(*skills[0].getTags(), (TagList{"魔法攻撃", "火炎"}));
    EXPECT_EQ(*skills[1].getTags(), (TagList{"魔法攻撃", "電撃"}));
    // 71 × 0.9 = 63.9 is cut to 63 as the fixed part of the spell's damage.
    EXPECT_EQ(occurrences(skills[1], "対象に［63+2D］の魔法ダメージを与える。"), 1);
    EXPECT_EQ(skills[1].getTarget(), "広範囲1 (選択)");
}

} // namespace
} // namespace qel::enemy::model::narrow
