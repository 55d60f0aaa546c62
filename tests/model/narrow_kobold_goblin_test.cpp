/*
 * Checks the kobold and goblin narrow templates. It covers the hit point bonus at each template's
 * CR thresholds and at other ranks, and the healing skills of Kobold2 and Goblin2. It also covers
 * the goblins' lower magic defense, their extra action and their rage skills tied to aggression,
 * and the kobolds' skills, which are the same for every type. Expectations are fixed values traced
 * from the record, with fractional results cut to an integer.
 */
#include "narrow_support.h"

#include "qel/enemy/model/narrow/Goblin.h"
#include "qel/enemy/model/narrow/Kobold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::enemy::model::narrow {
namespace {

using testing::hitPointBonus;
using testing::makeEnemy;
using KoboldGoblin = testing::RegisteredNarrowRaces;

// Gives each template's singleton as a base pointer for the tables' function pointer column.
template <class T>
const NarrowRace* of()
{
    return &T::instance();
}

struct BonusCase {
    const NarrowRace* (*narrowRace)();
    const EnemyType* type;
    int cr;
    const EnemyRank* rank;
    int bonus;
};

TEST_F(KoboldGoblin, HitPointBonusAtEachThreshold)
{
    // The factor steps at each template's threshold. Kobold1 takes a quarter of the stubborn value
    // up to CR 10 and 0.8 from CR 11, and Kobold3 moves that step to CR 16. Goblin1 goes from 0.3
    // to 0.6 at CR 9 and to the whole value at CR 17.
    const auto N = EnemyRank::NORMAL;
    const std::vector<BonusCase> cases{
        {of<Kobold1>, EnemyType::ARMOROR, 10, N, 20},   // 80 × 0.25
        {of<Kobold1>, EnemyType::ARMOROR, 11, N, 70},   // 88 × 0.8 = 70.4
        {of<Kobold2>, EnemyType::HEALER, 10, N, 20},
        {of<Kobold2>, EnemyType::HEALER, 11, N, 70},
        {of<Kobold3>, EnemyType::SUPPORTER, 15, N, 30},
        {of<Kobold3>, EnemyType::SHOOTER, 16, N, 102},  // 128 × 0.8 = 102.4
        {of<Goblin1>, EnemyType::ARMOROR, 8, N, 19},    // 64 × 0.3 = 19.2
        {of<Goblin1>, EnemyType::ARMOROR, 9, N, 43},
        {of<Goblin1>, EnemyType::GRAPPLER, 16, N, 76},  // 128 × 0.6 = 76.8
        {of<Goblin1>, EnemyType::GRAPPLER, 17, N, 136}, // the whole stubborn value
        {of<Goblin2>, EnemyType::HEALER, 10, N, 8},
        {of<Goblin2>, EnemyType::HEALER, 11, N, 17},    // 88 × 0.2 = 17.6
        {of<Goblin2>, EnemyType::SUPPORTER, 15, N, 24},
        {of<Goblin2>, EnemyType::SUPPORTER, 16, N, 51}, // 128 × 0.4 = 51.2
        {of<Goblin3>, EnemyType::SPEAR, 10, N, 20},
        {of<Goblin3>, EnemyType::ARCHER, 11, N, 44},
        {of<Goblin3>, EnemyType::BOMMER, 15, N, 60},
        {of<Goblin3>, EnemyType::BOMMER, 16, N, 128},
        // The bonus follows the rank through the stubborn value.
        {of<Kobold1>, EnemyType::ARMOROR, 5, EnemyRank::MOB, 5},
        {of<Kobold1>, EnemyType::ARMOROR, 5, EnemyRank::BOSS1, 50},
    };
    // With Kobold1's quarter at CR 5, a MOB bonus of 5 and a BOSS1 bonus of 50 mean stubborn
    // values of 20 and 200, against 40 at NORMAL.
    for (const BonusCase& c : cases) {
        EXPECT_EQ(hitPointBonus(c.narrowRace(), c.type, c.cr, c.rank), c.bonus)
            << c.narrowRace()->getName() << " " << c.type->label() << " CR" << c.cr;
    }
}

TEST_F(KoboldGoblin, HealOfTheHealers)
{
    struct HealCase {
        int cr;
        const char* kobold;
        const char* goblin;
    };
    // Both heals are a fifth of the stubborn value up to CR 15 (80 gives 16, 120 gives 24) and 0.3
    // from CR 16; only the text after the healed amount differs.
    const std::vector<HealCase> cases{
        {10, "対象の【HP】を16点回復する。〔因果力1〕対象は即座に2Sq［即時移動］をしてよい。",
         "対象の【HP】を16点回復する。〔因果力1〕対象のBSすべてを解除する。"},
        {15, "対象の【HP】を24点回復する。〔因果力1〕対象は即座に2Sq［即時移動］をしてよい。",
         "対象の【HP】を24点回復する。〔因果力1〕対象のBSすべてを解除する。"},
        // 128 × 0.3 = 38.4
        {16, "対象の【HP】を38点回復する。〔因果力1〕対象は即座に2Sq［即時移動］をしてよい。",
         "対象の【HP】を38点回復する。〔因果力1〕対象のBSすべてを解除する。"},
    };
    for (const HealCase& c : cases) {
        // The same Kobold2 enemy feeds both templates' builders, and the Goblin2 text matches, so
        // the healed amount does not hang on which narrow template is set.
        const Enemy enemy = makeEnemy(&Kobold2::instance(), EnemyType::HEALER, c.cr);
        const SkillList kobold = Kobold2::instance().getArrangeSkills(enemy);
        const SkillList goblin = Goblin2::instance().getArrangeSkills(enemy);
        ASSERT_EQ(kobold.size(), 1u);
        ASSERT_EQ(goblin.size(), 1u);
        EXPECT_EQ(kobold[0].getFunction(), c.kobold) << "CR" << c.cr;
        EXPECT_EQ(goblin[0].getFunction(), c.goblin) << "CR" << c.cr;
        // rfind at position 0 tests that the clipboard text starts with the given prefix.
        EXPECT_EQ(goblin[0].createClipboardData().rfind("ゴブリンヒール＿セットアップ＿単体＿2Sq＿", 0), 0u);
    }
}

TEST_F(KoboldGoblin, GoblinMagicDefenseIsFourFifthsOfTheRecord)
{
    struct DefenseCase {
        int cr;
        int record;
        int expected;
    };
    // ARMOROR's magic defense: 3 at CR 1, 15 at CR 8, 19 at CR 10.
    const std::vector<DefenseCase> cases{{10, 19, 15}, {8, 15, 12}, {1, 3, 2}};
    for (const NarrowRace* goblin : {of<Goblin1>(), of<Goblin2>(), of<Goblin3>()}) {
        for (const DefenseCase& c : cases) {
            const Enemy enemy = makeEnemy(goblin, EnemyType::ARMOROR, c.cr);
            // The record value is pinned first, so a changed record table fails on its own line
            // rather than as a wrong scaled result.
            ASSERT_EQ(enemy.getTemplate().getMagicDefense(c.cr), c.record);
            EXPECT_EQ(enemy.getMagicDefense(), c.expected) << "record " << c.record;
            // Physical defense stays at the record value.
            EXPECT_EQ(enemy.getPhysicalDefense(), enemy.getTemplate().getPhysicalDefense(c.cr));
        }
    }
}

TEST_F(KoboldGoblin, GoblinsActOnceMoreAtEveryCr)
{
    for (const NarrowRace* goblin : {of<Goblin1>(), of<Goblin2>(), of<Goblin3>()}) {
        // All 30 CRs are walked, so no threshold can hide a CR without the extra action.
        for (int cr = 1; cr <= 30; ++cr) {
            const Enemy enemy = makeEnemy(goblin, EnemyType::SPEAR, cr);
            EXPECT_EQ(enemy.getAction(), enemy.getTemplate().getAction(cr) + 1) << "CR" << cr;
        }
    }
    // Kobolds keep the record's action.
    const Enemy kobold = makeEnemy(&Kobold1::instance(), EnemyType::SPEAR, 20);
    EXPECT_EQ(kobold.getAction(), 17);
}

TEST_F(KoboldGoblin, RageFollowsTheAggression)
{
    // GRAPPLER aggression: 28 at CR 10; SUPPORTER 23 at CR 10.
    const SkillList rage = Goblin1::instance().getDefaultSkills(makeEnemy(&Goblin1::instance(), EnemyType::GRAPPLER, 10));
    ASSERT_EQ(rage.size(), 1u);
    EXPECT_EQ(testing::occurrences(rage[0], "ダメージロールに+28を得る。\n※ ★:"), 1);
    const SkillList bolt = Goblin2::instance().getDefaultSkills(makeEnemy(&Goblin2::instance(), EnemyType::SUPPORTER, 10));
    ASSERT_EQ(bolt.size(), 1u);
    EXPECT_EQ(bolt[0].getName(), "ゴブリンレイジボルト");
    EXPECT_EQ(testing::occurrences(bolt[0], "の対象に23点の直接ダメージを与える。"), 1);
}

TEST_F(KoboldGoblin, KoboldSkillsAreTheSameForEveryType)
{
    // Every type the template applies to yields the same single default skill by name and no own
    // arrange skills.
    for (const EnemyType* type : Kobold1::instance().getApplyTypes()) {
        const Enemy enemy = makeEnemy(&Kobold1::instance(), type, 12);
        const SkillList skills = enemy.getDefaultSkills();
        ASSERT_EQ(skills.size(), 1u);
        EXPECT_EQ(skills[0].getName(), "コボルドの連携");
        EXPECT_EQ(enemy.getArrangeSkills().size(), 1u) << type->label();  // the basic attack only
    }
}

} // namespace
} // namespace qel::enemy::model::narrow
