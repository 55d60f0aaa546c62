/*
 * Tests the NarrowRace base class through throwaway subclasses. It covers the default hooks, which
 * pass the record's values at the enemy's CR through unchanged, and the skill builders that read
 * the enemy's attack check. It also covers the scale helpers with their decimal cut, and the
 * registry behind getList, converter and narrowRaces. Each TestRace joins the registry when
 * constructed and leaves it when destroyed, so tests build them as locals and the global list
 * returns to its earlier size.
 */
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qel::enemy::model {
namespace {

// Test templates live only for one test: a template leaves the registry
// when it is destroyed, so the registered templates stay as they were.
class TestRace : public NarrowRace {
public:
    // Defaults to every enemy type; the tag list is set here so getTags has a known value to
    // compare.
    TestRace(const Race* parent, std::string name, std::vector<const EnemyType*> types = NarrowRace::applyList())
        : NarrowRace(parent, std::move(name)), types_(std::move(types))
    {
        tags = {"テスト"};
    }

    // Lets a test limit which enemy types offer this template through getList.
    std::vector<const EnemyType*> getApplyTypes() const override { return types_; }

    // Wrappers that let the tests call the base class builders and scale helpers directly.
    EnemySkill melee(const Enemy& enemy) const { return createMajorMeleeSkill(enemy, "牙"); }
    EnemySkill shot(const Enemy& enemy) const { return createMajorShotSkill(enemy, "投石", "3Sq"); }
    EnemySkill magic(const Enemy& enemy) const { return createMajorMagicalSkill(enemy, "呪い", "範囲（選択）", "2Sq"); }
    int scaledMagicDefense(const Enemy& enemy, double f) const { return getMagicDefense(enemy, f); }
    int scaledPhysicalDefense(const Enemy& enemy, double f) const { return getPhysicalDefense(enemy, f); }

private:
    std::vector<const EnemyType*> types_;
};

// Fixes the attack role at 20, so builder output shows whether the check comes from the enemy's
// narrow template.
class StrongArmRace final : public TestRace {
public:
    using TestRace::TestRace;
    int getAttackRole(const Enemy&) const override { return 20; }
};

// Builds an enemy from the type's record, the race and the CR, with no narrow template set and the
// rank left as default.
Enemy enemyOf(const EnemyType* type, const Race* race, int cr = 10)
{
    Enemy enemy;
    enemy.setTemplate(TemplateData::get(type));
    enemy.setRace(race);
    enemy.setCharacterRank(cr);
    return enemy;
}

TEST(NarrowRace, DefaultHooks)
{
    const TestRace race(Race::HUMAN, "既定 (デフォルト)");
    const Enemy enemy = enemyOf(EnemyType::SPEAR, Race::HUMAN, 20);
    const TemplateData& record = enemy.getTemplate();
    EXPECT_EQ(race.getParent(), Race::HUMAN);
    EXPECT_EQ(race.getName(), "既定 (デフォルト)");
    // Every value hook returns the record's value at CR 20, the enemy's character rank.
    EXPECT_EQ(race.getAction(enemy), record.getAction(20));
    EXPECT_EQ(race.getAttackRole(enemy), record.getRole(20));
    EXPECT_EQ(race.getAvoid(enemy), record.getAvoid(20));
    EXPECT_EQ(race.getResist(enemy), record.getResist(20));
    EXPECT_EQ(race.getPhysicalDefense(enemy), record.getPhysicalDefense(20));
    EXPECT_EQ(race.getMagicDefense(enemy), record.getMagicDefense(20));
    EXPECT_EQ(race.getDamageFix(enemy), record.getDamageFix(20));
    // Move defaults to 2; gold and hit points return their argument untouched, even a negative
    // one.
    EXPECT_EQ(race.getMove(enemy), 2);
    EXPECT_EQ(race.getGold(enemy, 77), 77);
    EXPECT_EQ(race.getHitPoint(enemy, -3), -3);
    // The basic target passes through whatever the attack type and third argument.
    EXPECT_EQ(race.getBasicTarget(AttackType::MELEE, Target::SQ1, 999), Target::SQ1);
    // Qualified calls reach the base versions; for getApplyTypes this bypasses TestRace's
    // override.
    EXPECT_TRUE(race.NarrowRace::getDefaultSkills(enemy).empty());
    EXPECT_TRUE(race.NarrowRace::getArrangeSkills(enemy).empty());
    EXPECT_EQ(race.NarrowRace::getApplyTypes(), EnemyType::values());
    EXPECT_EQ(NarrowRace::applyList(), EnemyType::values());
    TagList tags{"x"};
    race.addBasicAttackTag(tags);
    EXPECT_EQ(tags, TagList{"x"});
    // enemyOf sets no narrow template, so these are the enemy's plain skills, and the default
    // enlargeSkills must leave the first one unchanged.
    SkillList skills = enemy.getArrangeSkills();
    const std::string before = skills[0].createClipboardData();
    race.enlargeSkills(enemy, skills);
    EXPECT_EQ(skills[0].createClipboardData(), before);
    // The same reference at CR 1 and 30 shows getTags hands out one stored list regardless of CR.
    EXPECT_EQ(&race.getTags(1), &race.getTags(30));
    EXPECT_EQ(race.getTags(1), TagList{"テスト"});
}

TEST(NarrowRace, BuildersUseTheEnemysAttackCheck)
{
    const StrongArmRace race(Race::HUMAN, "剛腕 (ストロング)");
    Enemy enemy = enemyOf(EnemyType::ARCHER, Race::HUMAN);
    // Setting the narrow template makes the enemy's check use the overridden role of 20.
    enemy.setNarrowRace(&race);
    // The last field reads null because the builders set no function text.
    EXPECT_EQ(race.melee(enemy).createClipboardData(), "牙＿［白兵攻撃］＿メジャー＿対決 (20+3D / 回避)＿単体＿至近＿null");
    EXPECT_EQ(race.shot(enemy).createClipboardData(), "投石＿［射撃攻撃］＿メジャー＿対決 (20+3D / 回避)＿単体＿3Sq＿null");
    EXPECT_EQ(race.magic(enemy).createClipboardData(),
              "呪い＿［魔法攻撃］＿メジャー＿対決 (20+3D / 抵抗)＿範囲（選択）＿2Sq＿null");
    EXPECT_FALSE(race.melee(enemy).getLimit().has_value());
    // As a MOB, the check becomes a fixed value, 29, with no dice.
    enemy.setRank(EnemyRank::MOB);
    EXPECT_EQ(*race.shot(enemy).getRole(), "対決 (29 [固定] / 回避)");
}

TEST(NarrowRace, ScalingUsesDecimalTruncation)
{
    const TestRace race(Race::HUMAN, "倍率 (スケール)");
    // GRAPPLER CR 10: physical defense 11, magic defense 16.
    const Enemy enemy = enemyOf(EnemyType::GRAPPLER, Race::HUMAN);
    // 11 × 1.5 = 16.5 is cut to 16, and 16 × 1.5 = 24.
    EXPECT_EQ(race.scaledPhysicalDefense(enemy, 1.5), 16);
    EXPECT_EQ(race.scaledMagicDefense(enemy, 1.5), 24);
    // 10.999999999989 keeps seven digits as 11.00000, not a plain cut to 10.
    EXPECT_EQ(race.scaledPhysicalDefense(enemy, 0.999999999999), 11);
    // A negative factor gives a negative defense: 16 × -0.5 = -8.
    EXPECT_EQ(race.scaledMagicDefense(enemy, -0.5), -8);
}

TEST(NarrowRace, ListOffersMatchingTemplatesInRegistryOrder)
{
    const TestRace everyType(Race::HUMAN, "全型 (オール)");
    const TestRace spearOnly(Race::HUMAN, "槍型 (スピア)", {EnemyType::SPEAR});
    const TestRace otherRace(Race::UNDEAD, "不死型 (アンデッド)", {EnemyType::SPEAR});

    // Each list holds the templates whose parent race matches and whose types include the enemy's,
    // in the order they joined the registry; a race with none gives an empty list.
    EXPECT_EQ(NarrowRace::getList(enemyOf(EnemyType::SPEAR, Race::HUMAN)),
              (std::vector<const NarrowRace*>{&everyType, &spearOnly}));
    EXPECT_EQ(NarrowRace::getList(enemyOf(EnemyType::ARCHER, Race::HUMAN)),
              (std::vector<const NarrowRace*>{&everyType}));
    EXPECT_EQ(NarrowRace::getList(enemyOf(EnemyType::SPEAR, Race::UNDEAD)),
              (std::vector<const NarrowRace*>{&otherRace}));
    EXPECT_TRUE(NarrowRace::getList(enemyOf(EnemyType::SPEAR, Race::GIMIC)).empty());
    // A new list each call, for the caller to keep.
    auto list = NarrowRace::getList(enemyOf(EnemyType::SPEAR, Race::HUMAN));
    list.clear();
    EXPECT_EQ(NarrowRace::getList(enemyOf(EnemyType::SPEAR, Race::HUMAN)).size(), 2u);
}

TEST(NarrowRace, ConverterFindsTheFirstTemplateOfAName)
{
    const TestRace first(Race::HUMAN, "同名 (ツイン)");
    const TestRace second(Race::HUMAN, "同名 (ツイン)", {EnemyType::ARCHER});
    // toString gives the name of any template, and an empty string for nullptr.
    EXPECT_EQ(NarrowRace::converter.toString(&second), "同名 (ツイン)");
    EXPECT_EQ(NarrowRace::converter.toString(nullptr), "");
    // fromString matches the name exactly, spaces included, and returns the first registered of
    // equal names; empty or absent text finds nothing.
    EXPECT_EQ(NarrowRace::converter.fromString("同名 (ツイン)"), &first);
    EXPECT_EQ(NarrowRace::converter.fromString("同名(ツイン)"), nullptr);
    EXPECT_EQ(NarrowRace::converter.fromString(""), nullptr);
    EXPECT_EQ(NarrowRace::converter.fromString(std::nullopt), nullptr);
}

TEST(NarrowRace, TemplateLeavesTheRegistryWhenDestroyed)
{
    // The size is measured first, since other templates may already be registered.
    const std::size_t before = NarrowRace::narrowRaces().size();
    {
        const TestRace temporary(Race::HUMAN, "一時 (テンポラリ)");
        ASSERT_EQ(NarrowRace::narrowRaces().size(), before + 1);
        // A new template is appended at the back of the registry.
        EXPECT_EQ(NarrowRace::narrowRaces().back(), &temporary);
    }
    EXPECT_EQ(NarrowRace::narrowRaces().size(), before);
}

} // namespace
} // namespace qel::enemy::model
