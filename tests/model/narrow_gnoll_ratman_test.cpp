/*
 * Checks the gnoll and ratman narrow templates. It covers the hit point bonus each adds at a given
 * CR, the clause each appends to an enemy's basic attack and how that clause grows with CR, and
 * the gnoll's automatic weakness skill. It also covers the ratmen's lower defenses and Ratman3's
 * healing skill. Each test builds enemies with makeEnemy from a template, an enemy type and a CR,
 * sometimes a rank, and compares skill text or values against fixed expectations traced from the
 * record.
 */
#include "narrow_support.h"

#include "qel/enemy/model/narrow/Gnoll.h"
#include "qel/enemy/model/narrow/Ratman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::enemy::model::narrow {
namespace {

using testing::hitPointBonus;
using testing::makeEnemy;
using testing::occurrences;
using GnollRatman = testing::RegisteredNarrowRaces;

// Returns the template's singleton as a base pointer, so templates of different classes fit one
// table column held as a plain function pointer.
template <class T>
const NarrowRace* of()
{
    return &T::instance();
}

std::string gnollClause(int strength)
{
    return "〔対象:放心、硬直、萎縮、惑乱〕ダメージに+" + std::to_string(strength) + "する。";
}

std::string ratmanClause(int strength)
{
    return "〔確定効果〕［衰弱:" + std::to_string(strength) + "］を与える。";
}

// The expected bonuses are the stubborn value (8 × CR at this rank) times CR / 10 up to CR 10 and
// times 1.1 above, cut to an integer: Ratman2 at CR 9 gives 72 × 0.9 = 64.8, so 64, and Ratman3 at
// CR 30 gives 240 × 1.1 = 264.
TEST_F(GnollRatman, HitPointBonusAtEachThreshold)
{
    struct BonusCase {
        const NarrowRace* (*narrowRace)();
        const EnemyType* type;
        int cr;
        int bonus;
    };
    const std::vector<BonusCase> cases{
        {of<Gnoll1>, EnemyType::SPEAR, 1, 0},       // 8 × 0.1 = 0.8
        {of<Gnoll1>, EnemyType::ARCHER, 3, 7},      // 24 × 0.3 = 7.2
        {of<Gnoll2>, EnemyType::SHOOTER, 10, 80},
        {of<Gnoll2>, EnemyType::SUPPORTER, 11, 96}, // 88 × 1.1 = 96.8
        {of<Ratman1>, EnemyType::ARMOROR, 1, 0},
        {of<Ratman1>, EnemyType::GRAPPLER, 5, 20},
        {of<Ratman2>, EnemyType::SPEAR, 9, 64},
        {of<Ratman2>, EnemyType::ARCHER, 10, 80},
        {of<Ratman3>, EnemyType::HEALER, 11, 96},
        {of<Ratman3>, EnemyType::HEALER, 30, 264},
    };
    for (const BonusCase& c : cases) {
        // The message names template, type and CR, so a failing row can be found in the table.
        EXPECT_EQ(hitPointBonus(c.narrowRace(), c.type, c.cr), c.bonus)
            << c.narrowRace()->getName() << " " << c.type->label() << " CR" << c.cr;
    }
}

TEST_F(GnollRatman, GnollClauseAndWeaknessGrowWithCr)
{
    struct StrengthCase {
        int cr;
        int clause;    // calc(4, 1, 5)
        int weakness;  // calc(5, 1, 5)
    };
    // The clause follows 5 × (CR / 4 + 1) and the weakness 5 × (CR / 5 + 1) in integer division:
    // CR 12 gives 5 × 4 = 20 and 5 × 3 = 15, and CR 30 gives 40 and 35.
    const std::vector<StrengthCase> cases{{1, 5, 5},    {3, 5, 5},    {4, 10, 5},   {5, 10, 10},
                                          {7, 10, 10},  {8, 15, 10},  {10, 15, 15}, {11, 15, 15},
                                          {12, 20, 15}, {15, 20, 20}, {28, 40, 30}, {30, 40, 35}};
    for (const StrengthCase& c : cases) {
        const Enemy enemy = makeEnemy(&Gnoll1::instance(), EnemyType::SPEAR, c.cr);
        const SkillList example = enemy.getArrangeSkills();
        // example[0] is the basic attack; counting occurrences catches a clause added twice as
        // well as a missing one.
        EXPECT_EQ(occurrences(example[0], gnollClause(c.clause)), 1) << "CR" << c.cr;
        const SkillList automatic = enemy.getDefaultSkills();
        // The gnoll's automatic list holds just the weakness skill, whose whole text embeds the
        // second strength.
        ASSERT_EQ(automatic.size(), 1u);
        EXPECT_EQ(automatic[0].getFunction(), "このエネミーは常に［弱点 (ヘイトトップからの攻撃):" +
                                                  std::to_string(c.weakness) + "］を持つ。")
            << "CR" << c.cr;
    }
}

TEST_F(GnollRatman, RatmanWeakeningGrowsWithCr)
{
    // Ratman weakening uses the same steps as the gnoll weakness, 5 × (CR / 5 + 1): CR 9 gives 10
    // and CR 10 gives 15.
    const std::vector<std::pair<int, int>> cases{{1, 5}, {4, 5}, {5, 10}, {9, 10}, {10, 15}, {14, 15}, {30, 35}};
    for (const auto& [cr, strength] : cases) {
        const SkillList example = makeEnemy(&Ratman1::instance(), EnemyType::ARMOROR, cr).getArrangeSkills();
        EXPECT_EQ(occurrences(example[0], ratmanClause(strength)), 1) << "CR" << cr;
    }
}

struct ClauseCase {
    const NarrowRace* (*narrowRace)();
    const EnemyType* type;
    bool basicAttackGetsIt;
};

// The basic attack is the one skill of the major action that every enemy has:
// gnolls strengthen it whatever its kind, ratmen only a melee one. The clause
// is there once however often the lists are asked for, and never on the
// template's own or the rank's skills.
TEST_F(GnollRatman, ClauseOnceOnTheBasicAttackOnly)
{
    // Only the prefix of each clause is matched, so the check does not depend on the strength at
    // CR 12.
    const std::string gnoll = "〔対象:放心、硬直、萎縮、惑乱〕";
    const std::string ratman = "〔確定効果〕［衰弱:";
    const std::vector<std::pair<std::string, ClauseCase>> cases{
        {gnoll, {of<Gnoll1>, EnemyType::SPEAR, true}},
        {gnoll, {of<Gnoll1>, EnemyType::ARCHER, true}},
        {gnoll, {of<Gnoll2>, EnemyType::SHOOTER, true}},
        {gnoll, {of<Gnoll2>, EnemyType::SUPPORTER, true}},
        {ratman, {of<Ratman1>, EnemyType::ARMOROR, true}},
        {ratman, {of<Ratman1>, EnemyType::GRAPPLER, true}},
        {ratman, {of<Ratman2>, EnemyType::SPEAR, true}},
        {ratman, {of<Ratman2>, EnemyType::ARCHER, false}},
        {ratman, {of<Ratman2>, EnemyType::SHOOTER, false}},
        {ratman, {of<Ratman2>, EnemyType::SUPPORTER, false}},
        {ratman, {of<Ratman3>, EnemyType::HEALER, true}},
    };
    for (const auto& [clause, c] : cases) {
        for (const EnemyRank* rank : {EnemyRank::NORMAL, EnemyRank::BOSS1, EnemyRank::BOSS2}) {
            const Enemy enemy = makeEnemy(c.narrowRace(), c.type, 12, rank);
            // plain has the same type, CR and rank but no narrow template, giving the lists as
            // they are before the template touches them.
            const Enemy plain = makeEnemy(nullptr, c.type, 12, rank);
            // Asking three times shows that repeated requests do not append the clause again.
            for (int request = 0; request < 3; ++request) {
                const SkillList example = enemy.getArrangeSkills();
                const SkillList plainExample = plain.getArrangeSkills();
                // The template may add skills after the rank's but removes none, so plainExample's
                // indices stay valid in example.
                ASSERT_GE(example.size(), plainExample.size());
                EXPECT_EQ(occurrences(example[0], clause), c.basicAttackGetsIt ? 1 : 0)
                    << c.narrowRace()->getName() << " " << c.type->label() << " " << rank->label();
                // The rank's skills come through untouched.
                for (std::size_t k = 1; k < plainExample.size(); ++k) {
                    EXPECT_EQ(example[k].createClipboardData(), plainExample[k].createClipboardData());
                }
                // Skills past the plain list's length are the template's own, and they must not
                // get the clause.
                for (std::size_t k = plainExample.size(); k < example.size(); ++k) {
                    EXPECT_EQ(occurrences(example[k], clause), 0) << *example[k].getName();
                }
                for (const EnemySkill& skill : enemy.getDefaultSkills()) {
                    EXPECT_EQ(occurrences(skill, clause), 0) << *skill.getName();
                }
            }
        }
    }
}

// Builds a bare skill with the given timing and tags and a one-sentence function, so the appended
// clause is the only change enlargeSkills can make to the text.
EnemySkill attack(OptionalText timing, std::initializer_list<std::string_view> tags)
{
    EnemySkill skill("x", std::move(timing));
    skill.setFunction("効果。");
    skill.addTag(tags);
    return skill;
}

TEST_F(GnollRatman, WhichSkillsMatch)
{
    const SkillList given{
        attack("メジャー", {"白兵攻撃"}),
        attack("メジャー", {"射撃攻撃"}),
        attack("メジャー", {"移動", "魔法攻撃"}),
        attack("メジャー", {"移動"}),
        attack(std::nullopt, {"白兵攻撃"}),
        attack("ムーブ", {"白兵攻撃"}),
    };
    // The enemy supplies CR 4 for the strengths: the gnoll clause is 10 and the ratman clause 5 at
    // that CR.
    const Enemy enemy = makeEnemy(nullptr, EnemyType::SPEAR, 4);

    SkillList gnoll = given;
    Gnoll1::instance().enlargeSkills(enemy, gnoll);
    const std::string g = "効果。" + gnollClause(10);
    // Gnolls enlarge major-timing skills tagged as a melee, shot or magic attack, even beside
    // another tag. A major skill tagged only with movement, one with no timing and one with the
    // other timing stay as given.
    const std::vector<std::string> gnollExpected{g, g, g, "効果。", "効果。", "効果。"};

    SkillList ratman = given;
    Ratman2::instance().enlargeSkills(enemy, ratman);
    const std::string r = "効果。" + ratmanClause(5);
    // Ratman2 enlarges only the major melee attack.
    const std::vector<std::string> ratmanExpected{r, "効果。", "効果。", "効果。", "効果。", "効果。"};

    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(gnoll[i].getFunction(), gnollExpected[i]) << i;
        EXPECT_EQ(ratman[i].getFunction(), ratmanExpected[i]) << i;
        // Only the function text changes; timing and tags come through as given.
        EXPECT_EQ(gnoll[i].getTiming(), given[i].getTiming());
        EXPECT_EQ(*gnoll[i].getTags(), *given[i].getTags());
    }
}

TEST_F(GnollRatman, RatmenLoseAFifthOfBothDefenses)
{
    struct DefenseCase {
        const EnemyType* type;
        int cr;
        int physical;
        int magic;
    };
    // ARMOROR CR 10: 30 and 19; SPEAR CR 20: 39 and 33.
    const std::vector<DefenseCase> cases{{EnemyType::ARMOROR, 10, 24, 15}, {EnemyType::SPEAR, 20, 31, 26}};
    // All three ratman templates scale both defenses by 0.8 and cut the result: 30 gives 24 and 19
    // × 0.8 = 15.2 gives 15, and 39 and 33 give 31 and 26 the same way.
    for (const NarrowRace* ratman : {of<Ratman1>(), of<Ratman2>(), of<Ratman3>()}) {
        for (const DefenseCase& c : cases) {
            const Enemy enemy = makeEnemy(ratman, c.type, c.cr);
            EXPECT_EQ(enemy.getPhysicalDefense(), c.physical) << c.type->label();
            EXPECT_EQ(enemy.getMagicDefense(), c.magic) << c.type->label();
        }
    }
}

TEST_F(GnollRatman, RatmanFeverHealsAFifthOfTheStubbornValue)
{
    struct FeverCase {
        const EnemyRank* rank;
        int cr;
        int heal;
    };
    // The heal is a fifth of the stubborn value: 80 at NORMAL CR 10 gives 16, and the BOSS1 CR 20
    // figure of 160 is a fifth of 800.
    for (const FeverCase& c : {FeverCase{EnemyRank::NORMAL, 10, 16}, FeverCase{EnemyRank::BOSS1, 20, 160}}) {
        // Calling the template's own getArrangeSkills returns only its own skills without the
        // basic attack, hence the single entry.
        const SkillList skills = Ratman3::instance().getArrangeSkills(makeEnemy(&Ratman3::instance(), EnemyType::HEALER, c.cr, c.rank));
        ASSERT_EQ(skills.size(), 1u);
        EXPECT_EQ(occurrences(skills[0], "対象の【HP】を" + std::to_string(c.heal) + "点回復する。"), 1);
    }
    // Ratman1 and Ratman2 have no skills of their own for these types, checked on enemies with no
    // narrow template set.
    EXPECT_TRUE(Ratman1::instance().getArrangeSkills(makeEnemy(nullptr, EnemyType::ARMOROR, 10)).empty());
    EXPECT_TRUE(Ratman2::instance().getArrangeSkills(makeEnemy(nullptr, EnemyType::SPEAR, 10)).empty());
}

} // namespace
} // namespace qel::enemy::model::narrow
