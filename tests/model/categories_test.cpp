/*
 * Tests the enemy category classes. Each exposes its constants as static pointers, lists them in
 * order through values(), and finds them again by value, by label or through its converter. The
 * shared helper checks that every constant round-trips through all of these lookups. Each test
 * then adds what only that category has: the ranks list offered by test(), gaps between values,
 * the attack role text, and the rank and race tags. Later tests check that label lookups compare
 * text exactly, that contains() matches by pointer identity, and that tag lists are stored rather
 * than rebuilt.
 */
#include "qel/enemy/model/AttackType.h"
#include "qel/enemy/model/EnemyRank.h"
#include "qel/enemy/model/EnemyType.h"
#include "qel/enemy/model/Notoriety.h"
#include "qel/enemy/model/Race.h"
#include "qel/enemy/model/Target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::enemy::model {
namespace {

// Expected label and value for one constant. Its ordinal is its index in the list.
struct Entry {
    std::string_view label;
    int value;
};

// Every constant in declaration order: its position, label and value, and
// that both lookups and the converter find it again.
template <class E>
void expectCategory(const std::vector<const E*>& constants, const std::vector<Entry>& expected)
{
    // These are assertions, so a wrong order or count stops the helper before the loop can index
    // past the end of expected.
    ASSERT_EQ(E::values(), constants);
    ASSERT_EQ(constants.size(), expected.size());
    for (std::size_t i = 0; i < constants.size(); ++i) {
        const E* c = constants[i];
        SCOPED_TRACE(std::string(expected[i].label));
        // Ordinals count from 0 in declaration order, so the first constant has ordinal 0.
        EXPECT_EQ(c->ordinal(), static_cast<int>(i));
        EXPECT_EQ(c->label(), expected[i].label);
        EXPECT_EQ(c->value(), expected[i].value);
        // Both lookups must return the same pointer as the constant, so results are compared by
        // identity.
        EXPECT_EQ(E::get(std::optional<int>(expected[i].value)), c);
        EXPECT_EQ(E::get(std::optional<std::string_view>(expected[i].label)), c);
        EXPECT_EQ(E::converter.toString(c), expected[i].label);
        EXPECT_EQ(E::converter.fromString(expected[i].label), c);
    }
    // An absent input gives nullptr from every lookup, never a default constant.
    EXPECT_EQ(E::converter.fromString(std::nullopt), nullptr);
    EXPECT_EQ(E::get(std::optional<int>()), nullptr);
    EXPECT_EQ(E::get(std::optional<std::string_view>()), nullptr);
}

TEST(Categories, EnemyRank)
{
    expectCategory<EnemyRank>({EnemyRank::MOB, EnemyRank::NORMAL, EnemyRank::BOSS1, EnemyRank::BOSS2, EnemyRank::RAID},
                              {{"モブ", 1}, {"ノーマル", 2}, {"ソロボス", 3}, {"群れボス", 4}, {"レイド", 5}});
    // test() offers the first four ranks and leaves out RAID.
    const std::vector<const EnemyRank*> offered{EnemyRank::MOB, EnemyRank::NORMAL, EnemyRank::BOSS1,
                                                EnemyRank::BOSS2};
    EXPECT_EQ(EnemyRank::test(), offered);
    // The converter searches every rank, also the one no list offers.
    EXPECT_EQ(EnemyRank::converter.fromString("レイド"), EnemyRank::RAID);
}

TEST(Categories, Notoriety)
{
    // The values are not contiguous: 0, 2, 4, 6, 7, 9, 12.
    expectCategory<Notoriety>(
        {Notoriety::R1, Notoriety::R2, Notoriety::R3, Notoriety::R4, Notoriety::R5, Notoriety::R6, Notoriety::R7},
        {{"超有名", 0}, {"有名", 2}, {"一般的", 4}, {"普通", 6}, {"珍しい", 7}, {"無名", 9}, {"秘密", 12}});
    // 3 falls in a gap between R2 and R3. The lookup returns nullptr rather than a nearby
    // constant.
    EXPECT_EQ(Notoriety::get(std::optional<int>(3)), nullptr);
}

TEST(Categories, Race)
{
    expectCategory<Race>({Race::DEMI_HUMAN, Race::NATURE, Race::SPILIT, Race::CRYPTID, Race::UNDEAD,
                          Race::ARTIFICIAL, Race::HUMAN, Race::GIMIC},
                         {{"人型", 1},
                          {"自然", 2},
                          {"精霊", 3},
                          {"幻獣", 4},
                          {"不死", 5},
                          {"人造", 6},
                          {"人間", 7},
                          {"ギミック", 99}});
    // The last race uses 99 after 1 to 7, and a lookup by value still finds it.
    EXPECT_EQ(Race::get(std::optional<int>(99)), Race::GIMIC);
}

TEST(Categories, Target)
{
    // Values jump from 1 to 11 to 20. The labels use full-width parentheses, which the exact-text
    // test depends on.
    expectCategory<Target>({Target::SINGLE, Target::SQ1, Target::MULTI, Target::MULTI1},
                           {{"単体", 1}, {"1Sq", 11}, {"範囲（選択）", 20}, {"広範囲1（選択）", 21}});
}

TEST(Categories, AttackType)
{
    expectCategory<AttackType>({AttackType::MELEE, AttackType::SHOOTING, AttackType::MAGICAL},
                               {{"白兵攻撃", 1}, {"射撃攻撃", 2}, {"魔法攻撃", 3}});
    // The two physical attack types share one role text, and the magical type has another.
    EXPECT_EQ(AttackType::MELEE->role(), "回避");
    EXPECT_EQ(AttackType::SHOOTING->role(), "回避");
    EXPECT_EQ(AttackType::MAGICAL->role(), "抵抗");
}

TEST(Categories, EnemyType)
{
    expectCategory<EnemyType>({EnemyType::ARMOROR, EnemyType::FENCER, EnemyType::GRAPPLER, EnemyType::SUPPORTER,
                               EnemyType::HEALER, EnemyType::SPEAR, EnemyType::ARCHER, EnemyType::SHOOTER,
                               EnemyType::BOMMER},
                              {{"Type-1 アーマラー", 1},
                               {"Type-2 フェンサー", 2},
                               {"Type-3 グラップラー", 3},
                               {"Type-4 サポーター", 4},
                               {"Type-5 ヒーラー", 5},
                               {"Type-6 スピア", 6},
                               {"Type-7 アーチャー", 7},
                               {"Type-8 シューター", 8},
                               {"Type-9 ボマー", 9}});
}

TEST(Categories, LookupsCompareTextExactly)
{
    // Each case differs from a real label only by parenthesis width, a trailing space, letter case
    // or space width. The empty string matches nothing either.
    EXPECT_EQ(Target::converter.fromString("範囲(選択)"), nullptr); // ASCII parentheses
    EXPECT_EQ(Race::converter.fromString("人型 "), nullptr);
    EXPECT_EQ(EnemyRank::converter.fromString(""), nullptr);
    EXPECT_EQ(EnemyType::converter.fromString("type-1 アーマラー"), nullptr);
    EXPECT_EQ(EnemyType::converter.fromString("Type-1　アーマラー"), nullptr); // full-width space
}

TEST(Categories, ContainsTestsIdentity)
{
    // An empty list contains nothing.
    EXPECT_FALSE(EnemyRank::BOSS1->contains({}));
    EXPECT_TRUE(EnemyRank::BOSS1->contains({EnemyRank::BOSS1, EnemyRank::BOSS2}));
    EXPECT_TRUE(EnemyRank::BOSS2->contains({EnemyRank::BOSS1, EnemyRank::BOSS2}));
    EXPECT_FALSE(EnemyRank::RAID->contains({EnemyRank::BOSS1, EnemyRank::BOSS2}));
    // The first rank and the first race share the value 1 but are not the same constant.
    EXPECT_FALSE(EnemyRank::MOB->contains({Race::DEMI_HUMAN}));
    // The check is the same for another category with a different list.
    EXPECT_TRUE(AttackType::SHOOTING->contains({AttackType::MELEE, AttackType::SHOOTING}));
    EXPECT_FALSE(AttackType::MAGICAL->contains({AttackType::MELEE, AttackType::SHOOTING}));
}

TEST(Categories, RankTags)
{
    using Tags = std::vector<std::string>;
    // Only MOB and the two boss ranks carry a tag, and both bosses carry the same one. NORMAL and
    // RAID return an empty list.
    EXPECT_EQ(EnemyRank::MOB->getTags(), Tags{"モブ"});
    EXPECT_EQ(EnemyRank::NORMAL->getTags(), Tags{});
    EXPECT_EQ(EnemyRank::BOSS1->getTags(), Tags{"ボス"});
    EXPECT_EQ(EnemyRank::BOSS2->getTags(), Tags{"ボス"});
    EXPECT_EQ(EnemyRank::RAID->getTags(), Tags{});
    // The same address on two calls shows that getTags returns a reference to a stored vector, not
    // a new one.
    EXPECT_EQ(&EnemyRank::MOB->getTags(), &EnemyRank::MOB->getTags());
}

TEST(Categories, RaceTags)
{
    using Tags = std::vector<std::string>;
    // Every race except GIMIC has its own label as its only tag. GIMIC has two tags.
    for (const Race* race : Race::values()) {
        if (race == Race::GIMIC) continue;
        EXPECT_EQ(race->getTags(), Tags{std::string(race->label())});
    }
    EXPECT_EQ(Race::GIMIC->getTags(), (Tags{"ギミック", "物品"}));
    EXPECT_EQ(&Race::HUMAN->getTags(), &Race::HUMAN->getTags());
}

} // namespace
} // namespace qel::enemy::model
