/*
 * Checks what the Sahagin and Lizardman templates add to an enemy. It covers the extra maximum HP
 * at chosen ranks and the single default skill that grants an always-on weakness, whose element
 * and strength rise in steps of CR. It also checks Sahagin2's heal across enemy ranks and the
 * lizardmen's one-point resist and attack-role bonus. Every enemy is built through makeEnemy after
 * the fixture has loaded the registry, and the HP bonus is read as a difference from the same
 * enemy without a template, so the type's own HP cancels out.
 */
#include "narrow_support.h"

#include "qel/enemy/model/narrow/Lizardman.h"
#include "qel/enemy/model/narrow/Sahagin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::enemy::model::narrow {
namespace {

using testing::hitPointBonus;
using testing::makeEnemy;
using SahaginLizardman = testing::RegisteredNarrowRaces;

// Lets a case table hold a template as a plain function pointer; each of<T> returns T's singleton,
// reached only when a case calls it.
template <class T>
const NarrowRace* of()
{
    return &T::instance();
}

TEST_F(SahaginLizardman, HitPointBonusAtEachThreshold)
{
    struct BonusCase {
        const NarrowRace* (*narrowRace)();
        const EnemyType* type;
        int cr;
        int bonus;
    };
    // The bonus is the NORMAL stubborn value (8 × CR) times CR/10, truncated: at CR 8, 64 × 0.8 =
    // 51.2 gives 51, and at CR 10 the factor is 1, which gives the whole 80.
    const std::vector<BonusCase> cases{
        {of<Sahagin1>, EnemyType::ARMOROR, 1, 0},     // 8 × 0.1 = 0.8
        {of<Sahagin1>, EnemyType::FENCER, 3, 7},      // 24 × 0.3 = 7.2
        {of<Sahagin3>, EnemyType::SPEAR, 10, 80},     // the whole stubborn value
        {of<Sahagin4>, EnemyType::SHOOTER, 11, 96},   // 88 × 1.1 = 96.8
        {of<Sahagin3>, EnemyType::ARCHER, 3, 7},
        {of<Sahagin4>, EnemyType::SUPPORTER, 1, 0},
        {of<Sahagin2>, EnemyType::HEALER, 5, 20},     // 40 × 0.5
        {of<Sahagin2>, EnemyType::HEALER, 6, 28},     // 48 × 0.6 = 28.8
        {of<Lizardman1>, EnemyType::ARCHER, 7, 39},   // 56 × 0.7 = 39.2
        {of<Lizardman1>, EnemyType::ARCHER, 8, 51},   // 64 × 0.8 = 51.2
        {of<Lizardman2>, EnemyType::HEALER, 3, 7},    // 24 × 0.3 = 7.2
        {of<Lizardman2>, EnemyType::HEALER, 4, 12},   // 32 × 0.4 = 12.8
    };
    for (const BonusCase& c : cases) {
        // The function pointer is called again for the message, returning the same singleton.
        EXPECT_EQ(hitPointBonus(c.narrowRace(), c.type, c.cr), c.bonus)
            << c.narrowRace()->getName() << " " << c.type->label() << " CR" << c.cr;
    }
}

// Returns the effect text only when there is exactly one default skill; otherwise the marker can
// never equal an expected sentence, so an extra or missing skill fails the comparison instead of
// reading past the list.
std::string weaknessOf(const NarrowRace* narrowRace, const EnemyType* type, int cr)
{
    const SkillList skills = makeEnemy(narrowRace, type, cr).getDefaultSkills();
    return skills.size() == 1 ? skills[0].getFunction().value_or("null") : "not one skill";
}

TEST_F(SahaginLizardman, WeaknessGrowsWithCr)
{
    struct WeaknessCase {
        const NarrowRace* (*narrowRace)();
        const EnemyType* type;
        int cr;
        const char* element;
        int strength;
    };
    // The rows sit on the edges of each step: Sahagin1, 2 and 4 give 5 × (CR/5 + 1), e.g. 10 at CR
    // 5 to 9; Sahagin3 doubles that, giving 70 at CR 30; lizardmen give cold 10 × (CR/8 + 1), e.g.
    // 20 at CR 8 to 15.
    const std::vector<WeaknessCase> cases{
        {of<Sahagin1>, EnemyType::ARMOROR, 1, "電撃", 5},
        {of<Sahagin1>, EnemyType::ARMOROR, 4, "電撃", 5},
        {of<Sahagin2>, EnemyType::HEALER, 5, "電撃", 10},
        {of<Sahagin4>, EnemyType::SHOOTER, 9, "電撃", 10},
        {of<Sahagin4>, EnemyType::SUPPORTER, 10, "電撃", 15},
        {of<Sahagin1>, EnemyType::FENCER, 14, "電撃", 15},
        {of<Sahagin2>, EnemyType::HEALER, 30, "電撃", 35},
        {of<Sahagin3>, EnemyType::SPEAR, 4, "電撃", 10},  // twice as strong
        {of<Sahagin3>, EnemyType::ARCHER, 5, "電撃", 20},
        {of<Sahagin3>, EnemyType::ARCHER, 30, "電撃", 70},
        {of<Lizardman1>, EnemyType::ARCHER, 1, "冷気", 10},
        {of<Lizardman1>, EnemyType::ARCHER, 7, "冷気", 10},
        {of<Lizardman1>, EnemyType::ARCHER, 8, "冷気", 20},
        {of<Lizardman2>, EnemyType::HEALER, 15, "冷気", 20},
        {of<Lizardman2>, EnemyType::HEALER, 16, "冷気", 30},
        {of<Lizardman1>, EnemyType::ARCHER, 23, "冷気", 30},
        {of<Lizardman2>, EnemyType::HEALER, 24, "冷気", 40},
        {of<Lizardman1>, EnemyType::ARCHER, 30, "冷気", 40},
    };
    for (const WeaknessCase& c : cases) {
        // The whole sentence is rebuilt from element and strength, so both are checked in place
        // along with the surrounding wording.
        const std::string expected = std::string("このエネミーは常に［弱点 (") + c.element + "):" +
                                     std::to_string(c.strength) + "］を持つ。";
        EXPECT_EQ(weaknessOf(c.narrowRace(), c.type, c.cr), expected)
            << c.narrowRace()->getName() << " CR" << c.cr;
    }
}

TEST_F(SahaginLizardman, SahaginHealDependsOnRankAndPrecision)
{
    struct HealCase {
        const EnemyRank* rank;
        int cr;
        int heal;
        int statuses;
    };
    // From CR 11 the heal is 35 percent of the rank's stubborn value, truncated: BOSS1 at CR 17
    // has 40 × 17 = 680, giving 238, and RAID has 80 × 17 = 1360, giving 476. At CR 10 the
    // expected heal is 16, with one status instead of two.
    const std::vector<HealCase> cases{
        {EnemyRank::NORMAL, 10, 16, 1},
        {EnemyRank::NORMAL, 11, 30, 2},  // 88 × 0.35 = 30.8
        // The double products fall just short of whole numbers (340 × 0.35
        // is 118.99999…); seven significant digits bring them back.
        {EnemyRank::BOSS1, 17, 238, 2},
        {EnemyRank::BOSS1, 18, 252, 2},
        {EnemyRank::BOSS2, 17, 119, 2},
        {EnemyRank::BOSS2, 18, 126, 2},
        {EnemyRank::RAID, 17, 476, 2},
        {EnemyRank::RAID, 18, 504, 2},
    };
    for (const HealCase& c : cases) {
        const Enemy enemy = makeEnemy(&Sahagin2::instance(), EnemyType::HEALER, c.cr, c.rank);
        // The arrange skills are asked of the template itself, with the enemy supplying rank and
        // CR.
        const SkillList skills = Sahagin2::instance().getArrangeSkills(enemy);
        // Stops the case before skills[0] could be read from an empty or longer list.
        ASSERT_EQ(skills.size(), 1u);
        EXPECT_EQ(skills[0].getFunction(), "対象の【HP】を" + std::to_string(c.heal) +
                                               "点回復する。〔因果力1〕対象はBS" +
                                               std::to_string(c.statuses) + "つを解除してもよい。")
            << c.rank->label() << " CR" << c.cr;
    }
}

TEST_F(SahaginLizardman, OnlySahagin2Heals)
{
    for (const NarrowRace* sahagin : {of<Sahagin1>(), of<Sahagin3>(), of<Sahagin4>()}) {
        // SPEAR at CR 20 is past the CR 11 heal step, yet the other sahagins must still return no
        // arrange skill.
        EXPECT_TRUE(sahagin->getArrangeSkills(makeEnemy(sahagin, EnemyType::SPEAR, 20)).empty());
    }
}

TEST_F(SahaginLizardman, LizardmenStrikeAndResistOneBetter)
{
    // ARCHER CR 10: avoid 5, resist 4, role 6 with three dice.
    for (const NarrowRace* lizardman : {of<Lizardman1>(), of<Lizardman2>()}) {
        const Enemy enemy = makeEnemy(lizardman, EnemyType::ARCHER, 10);
        EXPECT_EQ(enemy.getAvoid(), 5);
        EXPECT_EQ(enemy.getResist(), 5);
        // The label keeps the archer's two resist dice, and only the flat part rises from 4 to 5.
        EXPECT_EQ(enemy.getResistLabel(), "5+2D");
        EXPECT_EQ(enemy.getAttackRole(), 7);
        // The basic attack's role text carries the raised 7 with the archer's three role dice.
        EXPECT_EQ(enemy.getArrangeSkills()[0].getRole(), "対決 (7+3D / 回避)");
    }
    // Sahagins leave both alone.
    const Enemy sahagin = makeEnemy(&Sahagin3::instance(), EnemyType::ARCHER, 10);
    // Same type and CR without the lizardman hook: the base resist 4 and role 6.
    EXPECT_EQ(sahagin.getResist(), 4);
    EXPECT_EQ(sahagin.getAttackRole(), 6);
}

} // namespace
} // namespace qel::enemy::model::narrow
