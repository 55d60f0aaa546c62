/*
 * Pins TemplateData, the per-type record whose formulas turn a character rank into an enemy's
 * numbers, against hand-written tables. One parameterised suite reads each type's own getters at
 * CR 0, 1, 10, 20 and 30, and a second checks, for every type, the getters that share one result.
 * The remaining tests cover the stubborn multiple per enemy rank, values decided by
 * single-precision steps or seven-digit truncation, each type's basic attack and dice, the
 * one-record-per-type lookup and truncation toward zero at negative ranks. Records are reached
 * only through TemplateData::get with an EnemyType pointer.
 */
#include "qel/enemy/model/TemplateData.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qel::enemy::model {
namespace {

// The tables store types as plain ints so their rows stay constexpr aggregates; this turns the
// number back into the EnemyType pointer that TemplateData::get takes.
const EnemyType* typeNamed(int value)
{
    return EnemyType::get(std::optional<int>(value));
}

// The main numbers of each type, as a game master reads them off the sheet.
struct MainRow {
    // The rows use 1 to 9, one value per type.
    int type; // EnemyType value
    int cr;
    // intel stands for the Int column because int is a keyword; damage and damageFix differ by 7
    // in every row below.
    int str, dex, pow, intel, avoid, resist, pd, md, hp, action, hate, role, damage, damageFix, aggression;
};

// Four ranks per type, then one CR 0 row each; types 8 and 9 differ only in action, by 3 at every
// rank (4 against 1 at CR 1).
constexpr MainRow kMain[] = {
    {1, 1, 2, 1, 1, 1, 1, 1, 10, 3, 56, 1, 1, 4, 19, 12, 10},
    {1, 10, 6, 4, 5, 4, 5, 4, 30, 19, 133, 8, 2, 8, 51, 44, 28},
    {1, 20, 9, 8, 8, 8, 9, 8, 52, 36, 218, 15, 4, 11, 86, 79, 47},
    {1, 30, 13, 12, 12, 11, 13, 11, 74, 53, 303, 23, 6, 15, 121, 114, 66},
    {2, 1, 2, 1, 1, 1, 1, 1, 6, 2, 53, 1, 1, 4, 19, 12, 10},
    {2, 10, 6, 5, 4, 4, 5, 4, 22, 18, 129, 8, 3, 8, 51, 44, 28},
    {2, 20, 9, 8, 8, 8, 8, 8, 39, 35, 213, 15, 4, 11, 86, 79, 47},
    {2, 30, 13, 12, 11, 12, 12, 11, 56, 52, 297, 23, 6, 15, 121, 114, 66},
    {3, 1, 2, 1, 1, 1, 1, 1, 2, 4, 52, 3, 1, 4, 19, 12, 10},
    {3, 10, 6, 5, 4, 4, 4, 5, 11, 16, 120, 10, 2, 8, 51, 44, 28},
    {3, 20, 9, 8, 8, 8, 8, 8, 20, 29, 195, 17, 4, 11, 86, 79, 47},
    {3, 30, 13, 12, 11, 12, 11, 12, 29, 42, 270, 25, 6, 15, 121, 114, 66},
    {4, 1, 1, 1, 2, 1, 1, 2, 4, 6, 40, 5, 1, 4, 11, 4, 6},
    {4, 10, 5, 4, 6, 4, 4, 6, 18, 23, 85, 12, 2, 8, 43, 36, 23},
    {4, 20, 8, 8, 9, 8, 8, 9, 33, 41, 135, 19, 4, 11, 78, 71, 42},
    {4, 30, 12, 11, 13, 12, 12, 13, 48, 59, 185, 27, 6, 15, 113, 106, 62},
    {5, 1, 1, 1, 2, 1, 1, 2, 9, 2, 36, 1, 1, 4, 19, 12, 10},
    {5, 10, 4, 4, 6, 5, 4, 6, 26, 18, 90, 8, 2, 8, 51, 44, 28},
    {5, 20, 8, 8, 9, 8, 8, 9, 44, 35, 150, 15, 4, 11, 86, 79, 47},
    {5, 30, 12, 11, 13, 12, 12, 13, 62, 52, 210, 23, 6, 15, 121, 114, 66},
    {6, 1, 1, 2, 1, 1, 2, 1, 6, 4, 36, 3, 2, 3, 32, 25, 27},
    {6, 10, 5, 6, 4, 4, 6, 4, 22, 18, 90, 10, 3, 7, 86, 79, 73},
    {6, 20, 8, 9, 8, 8, 10, 8, 39, 33, 150, 17, 5, 10, 146, 139, 124},
    {6, 30, 12, 13, 11, 12, 14, 11, 56, 48, 210, 25, 7, 14, 206, 199, 175},
    {7, 1, 1, 1, 1, 2, 1, 1, 7, 6, 31, 3, 2, 2, 32, 25, 27},
    {7, 10, 4, 5, 4, 6, 5, 4, 22, 24, 76, 10, 4, 6, 86, 79, 73},
    {7, 20, 8, 8, 8, 9, 8, 8, 38, 43, 126, 17, 5, 9, 146, 139, 124},
    {7, 30, 12, 12, 11, 13, 12, 11, 54, 62, 176, 25, 7, 13, 206, 199, 175},
    {8, 1, 1, 1, 2, 2, 1, 2, 4, 6, 30, 4, 2, 2, 24, 17, 20},
    {8, 10, 4, 4, 5, 6, 4, 5, 16, 24, 66, 11, 4, 6, 78, 71, 66},
    {8, 20, 8, 8, 9, 9, 8, 9, 29, 43, 106, 18, 5, 9, 138, 131, 117},
    {8, 30, 12, 11, 12, 13, 12, 12, 42, 62, 146, 26, 7, 13, 198, 191, 168},
    {9, 1, 1, 1, 2, 2, 1, 2, 4, 6, 30, 1, 2, 2, 24, 17, 20},
    {9, 10, 4, 4, 5, 6, 4, 5, 16, 24, 66, 8, 4, 6, 78, 71, 66},
    {9, 20, 8, 8, 9, 9, 8, 9, 29, 43, 106, 15, 5, 9, 138, 131, 117},
    {9, 30, 12, 11, 12, 13, 12, 12, 42, 62, 146, 23, 7, 13, 198, 191, 168},
    // CR 0 lies outside the offered range but runs through the same formulas.
    {1, 0, 2, 1, 1, 0, 1, 0, 8, 2, 48, 1, 1, 4, 16, 9, 8},
    {2, 0, 2, 1, 0, 1, 1, 0, 5, 1, 45, 1, 1, 4, 16, 9, 8},
    {3, 0, 2, 1, 0, 1, 0, 1, 2, 3, 45, 3, 1, 4, 16, 9, 8},
    {4, 0, 1, 0, 2, 1, 0, 2, 3, 5, 35, 5, 1, 4, 8, 1, 4},
    {5, 0, 1, 0, 2, 1, 0, 2, 8, 1, 30, 1, 1, 4, 16, 9, 8},
    {6, 0, 1, 2, 0, 1, 2, 0, 5, 3, 30, 3, 2, 3, 26, 19, 22},
    {7, 0, 1, 1, 0, 2, 1, 0, 6, 5, 26, 3, 2, 2, 26, 19, 22},
    {8, 0, 1, 0, 1, 2, 0, 1, 3, 5, 26, 4, 2, 2, 18, 11, 15},
    {9, 0, 1, 0, 1, 2, 0, 1, 3, 5, 26, 1, 2, 2, 18, 11, 15},
};

// Each MainRow becomes its own test, so one wrong value names its type and rank.
class MainNumbers : public testing::TestWithParam<MainRow> {};

TEST_P(MainNumbers, MatchTheTable)
{
    const MainRow& row = GetParam();
    const TemplateData& record = TemplateData::get(typeNamed(row.type));
    const int cr = row.cr;
    EXPECT_EQ(record.getStr(cr), row.str);
    EXPECT_EQ(record.getDex(cr), row.dex);
    EXPECT_EQ(record.getPow(cr), row.pow);
    EXPECT_EQ(record.getInt(cr), row.intel);
    EXPECT_EQ(record.getAvoid(cr), row.avoid);
    EXPECT_EQ(record.getResist(cr), row.resist);
    EXPECT_EQ(record.getPhysicalDefense(cr), row.pd);
    EXPECT_EQ(record.getMagicDefense(cr), row.md);
    EXPECT_EQ(record.getHitPoint(cr), row.hp);
    EXPECT_EQ(record.getAction(cr), row.action);
    EXPECT_EQ(record.getHate(cr), row.hate);
    EXPECT_EQ(record.getRole(cr), row.role);
    EXPECT_EQ(record.getDamage(cr), row.damage);
    EXPECT_EQ(record.getDamageFix(cr), row.damageFix);
    EXPECT_EQ(record.getAggression(cr), row.aggression);
    // Move is 2 in every row, so the table has no column for it.
    EXPECT_EQ(record.getMove(cr), 2);
}

// Names such as Type3Cr20 are unique because no type and rank pair repeats, and they hold only
// letters and digits as gtest requires.
INSTANTIATE_TEST_SUITE_P(ByTypeAndRank, MainNumbers, testing::ValuesIn(kMain),
                         [](const testing::TestParamInfo<MainRow>& info) {
                             return "Type" + std::to_string(info.param.type) + "Cr" + std::to_string(info.param.cr);
                         });

// The getters every type shares.
struct SharedRow {
    int cr;
    // D1 and the physical damages have no columns because they follow from CR and from the magic
    // damages.
    int bossHate, gold, a1, a2, a3, b1, b2, b3, c1, c2, c3, d2, d3, e, forceHate, magic1, magic2;
};

// bossHate rises by 4 every ten ranks (8, 12, 16), and e by 4 as well (15, 19, 23); CR 0 and CR 1
// share several values because the results are truncated.
constexpr SharedRow kShared[] = {
    {0, 4, 19, 0, 5, 5, 0, 5, 10, 3, 6, 10, 3, 1, 11, 1, 8, 18},
    {1, 4, 23, 0, 5, 10, 0, 5, 10, 3, 7, 12, 3, 2, 11, 1, 11, 24},
    {10, 8, 120, 5, 15, 25, 5, 20, 35, 9, 19, 32, 5, 6, 15, 3, 43, 78},
    {20, 12, 365, 10, 25, 40, 15, 35, 55, 16, 32, 54, 8, 11, 19, 5, 78, 138},
    {30, 16, 754, 15, 35, 60, 20, 50, 80, 22, 45, 76, 11, 16, 23, 7, 113, 198},
};

class SharedNumbers : public testing::TestWithParam<SharedRow> {};

TEST_P(SharedNumbers, MatchTheTableForEveryType)
{
    const SharedRow& row = GetParam();
    const int cr = row.cr;
    // Every type must give the same value, and SCOPED_TRACE names the type whose record differs.
    for (const EnemyType* type : EnemyType::values()) {
        SCOPED_TRACE(std::string(type->label()));
        const TemplateData& record = TemplateData::get(type);
        EXPECT_EQ(record.getBossHate(cr), row.bossHate);
        EXPECT_EQ(record.getGold(cr), row.gold);
        EXPECT_EQ(record.getA1(cr), row.a1);
        EXPECT_EQ(record.getA2(cr), row.a2);
        EXPECT_EQ(record.getA3(cr), row.a3);
        EXPECT_EQ(record.getB1(cr), row.b1);
        EXPECT_EQ(record.getB2(cr), row.b2);
        EXPECT_EQ(record.getB3(cr), row.b3);
        EXPECT_EQ(record.getC1(cr), row.c1);
        EXPECT_EQ(record.getC2(cr), row.c2);
        EXPECT_EQ(record.getC3(cr), row.c3);
        // D1 is CR plus 3 at every rank, e.g. 13 at CR 10.
        EXPECT_EQ(record.getD1(cr), cr + 3);
        EXPECT_EQ(record.getD2(cr), row.d2);
        EXPECT_EQ(record.getD3(cr), row.d3);
        EXPECT_EQ(record.getE(cr), row.e);
        EXPECT_EQ(record.getForceHate(cr), row.forceHate);
        EXPECT_EQ(record.getMagicDamage1(cr), row.magic1);
        EXPECT_EQ(record.getMagicDamage2(cr), row.magic2);
        // Physical damage is magic damage plus 8: 51 and 86 at CR 10.
        EXPECT_EQ(record.getPhysicalDamage1(cr), row.magic1 + 8);
        EXPECT_EQ(record.getPhysicalDamage2(cr), row.magic2 + 8);
    }
}

INSTANTIATE_TEST_SUITE_P(ByRank, SharedNumbers, testing::ValuesIn(kShared),
                         [](const testing::TestParamInfo<SharedRow>& info) {
                             return "Cr" + std::to_string(info.param.cr);
                         });

TEST(TemplateData, StubbornIsARankMultipleOfTheRank)
{
    const TemplateData& record = TemplateData::get(EnemyType::SHOOTER);
    // At CR 10 MOB, NORMAL, BOSS2, BOSS1 and RAID give 4, 8, 20, 40 and 80 times the rank.
    EXPECT_EQ(record.getStubborn(EnemyRank::MOB, 10), 40);
    EXPECT_EQ(record.getStubborn(EnemyRank::NORMAL, 10), 80);
    EXPECT_EQ(record.getStubborn(EnemyRank::BOSS1, 10), 400);
    EXPECT_EQ(record.getStubborn(EnemyRank::BOSS2, 10), 200);
    EXPECT_EQ(record.getStubborn(EnemyRank::RAID, 10), 800);
    for (const EnemyType* type : EnemyType::values()) {
        // The BOSS1 value is the same for every type, so the stubborn value does not depend on the
        // type.
        EXPECT_EQ(TemplateData::get(type).getStubborn(EnemyRank::BOSS1, 10), 400);
    }
}

// Each of these differs by one when a step is kept in double precision or
// the product is rounded only once at the end.
TEST(TemplateData, SinglePrecisionDecidesTheseValues)
{
    // These ranks lie off the main table's rows or repeat them on purpose, so a change of float
    // type or rounding point shows here by name.
    EXPECT_EQ(TemplateData::get(EnemyType::FENCER).getHitPoint(10), 129);
    EXPECT_EQ(TemplateData::get(EnemyType::GRAPPLER).getPhysicalDefense(10), 11);
    EXPECT_EQ(TemplateData::get(EnemyType::GRAPPLER).getPhysicalDefense(20), 20);
    EXPECT_EQ(TemplateData::get(EnemyType::GRAPPLER).getPhysicalDefense(30), 29);
    EXPECT_EQ(TemplateData::get(EnemyType::SUPPORTER).getMagicDefense(5), 14);
    EXPECT_EQ(TemplateData::get(EnemyType::HEALER).getPhysicalDefense(5), 17);
    // CR 1 action values also appear in kMain; here they stand for the single-precision case.
    EXPECT_EQ(TemplateData::get(EnemyType::ARMOROR).getAction(1), 1);
    EXPECT_EQ(TemplateData::get(EnemyType::SUPPORTER).getAction(1), 5);
    // Boss hate at 12 and 24 lies between the shared table's rows; 16 at CR 30 repeats it.
    EXPECT_EQ(TemplateData::get(EnemyType::ARMOROR).getBossHate(12), 9);
    EXPECT_EQ(TemplateData::get(EnemyType::ARMOROR).getBossHate(24), 14);
    EXPECT_EQ(TemplateData::get(EnemyType::ARMOROR).getBossHate(30), 16);
}

// Seven significant digits read single(8.4 × 25) = 209.99998… as 210.
TEST(TemplateData, SevenDigitTruncationDecidesTheseValues)
{
    // FENCER HP at CR 25 needs the truncation to land on 255 instead of 254.
    EXPECT_EQ(TemplateData::get(EnemyType::FENCER).getHitPoint(25), 255);
    // CR 60 lies beyond the offered ranks but runs through the same boss-hate formula.
    EXPECT_EQ(TemplateData::get(EnemyType::ARMOROR).getBossHate(60), 29);
}

TEST(TemplateData, BasicAttackAndDiceByType)
{
    struct Case {
        const EnemyType* type;
        const AttackType* attack;
        const Target* target;
        // One dice count stands for both avoid and resist, since every type here has the same
        // number for both.
        int range, roleDice, checkDice;
        // EXPECT_EQ on a float compares exactly, so the record's value must be the very same float
        // as the literal, e.g. 0.9f.
        float dummy;
    };
    const Case cases[] = {
        {EnemyType::ARMOROR, AttackType::MELEE, Target::SINGLE, 0, 2, 2, 1.0f},
        {EnemyType::FENCER, AttackType::MELEE, Target::SINGLE, 0, 2, 2, 1.0f},
        {EnemyType::GRAPPLER, AttackType::MELEE, Target::SINGLE, 0, 2, 3, 1.0f},
        {EnemyType::SUPPORTER, AttackType::MAGICAL, Target::SINGLE, 4, 2, 2, 1.0f},
        {EnemyType::HEALER, AttackType::MELEE, Target::SINGLE, 2, 2, 2, 1.0f},
        {EnemyType::SPEAR, AttackType::MELEE, Target::SINGLE, 0, 3, 2, 1.0f},
        {EnemyType::ARCHER, AttackType::SHOOTING, Target::SINGLE, 3, 3, 2, 0.9f},
        {EnemyType::SHOOTER, AttackType::MAGICAL, Target::SINGLE, 4, 3, 2, 1.0f},
        {EnemyType::BOMMER, AttackType::MAGICAL, Target::MULTI, 4, 3, 2, 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type->label()));
        const TemplateData& record = TemplateData::get(c.type);
        // Each record reports the type it was fetched for.
        EXPECT_EQ(record.getType(), c.type);
        EXPECT_EQ(record.getBasicAttackType(), c.attack);
        EXPECT_EQ(record.getBasicTarget(), c.target);
        EXPECT_EQ(record.getBasicRange(), c.range);
        EXPECT_EQ(record.getRoleDice(), c.roleDice);
        EXPECT_EQ(record.getAvoidDice(), c.checkDice);
        EXPECT_EQ(record.getResistDice(), c.checkDice);
        // Every type rolls two damage dice.
        EXPECT_EQ(record.getDamageDice(), 2);
        EXPECT_EQ(record.getDummy(), c.dummy);
    }
}

TEST(TemplateData, OneRecordPerType)
{
    // get returns a reference to one stored record per type, so repeated calls give the same
    // address.
    EXPECT_EQ(&TemplateData::get(EnemyType::BOMMER), &TemplateData::get(EnemyType::BOMMER));
    // Different types never share a record.
    EXPECT_NE(&TemplateData::get(EnemyType::SHOOTER), &TemplateData::get(EnemyType::BOMMER));
}

// Negative ranks truncate toward zero, not down.
TEST(TemplateData, NegativeRankTruncatesTowardZero)
{
    const TemplateData& record = TemplateData::get(EnemyType::ARMOROR);
    // (-5 × 1.1 + 7) / 3 = 0.5, (-5 × 1.1 + 2) / 3 = -1.1666…
    EXPECT_EQ(record.getStr(-5), 0);
    EXPECT_EQ(record.getInt(-5), -1);
    // -17.5 + 8
    EXPECT_EQ(record.getMagicDamage1(-5), -9);
    // (-5 + 0) / 6 + 1
    EXPECT_EQ(record.getHate(-5), 1);
    // RAID's multiple of 80 carries through unchanged: 80 × -5 = -400.
    EXPECT_EQ(record.getStubborn(EnemyRank::RAID, -5), -400);
}

} // namespace
} // namespace qel::enemy::model
