/*
 * Turns an enemy type and a character rank into the rule numbers of the template enemy. Each type
 * has one constant Row in rows, indexed by the type's ordinal. A TemplateData holds its type and
 * that type's row, and instances() builds the nine objects once so that get() can hand out
 * references. The getters mix single-precision steps through linearSingle, double steps and
 * integer steps through the wrap helpers. Each ends in decimalTruncate, except getAggression,
 * which uses a plain conversion.
 */
#include "qel/enemy/model/TemplateData.h"

#include "qel/enemy/model/DecimalTruncation.h"
#include "qel/enemy/model/Int32.h"

#include <cstddef>
#include <utility>

namespace qel::enemy::model {

namespace {

enum class DamageScale { Physical1, Magic1, Physical2, Magic2 };
enum class Attack { Melee, Shooting, Magical };

} // namespace

// One row per enemy type, in the type's declaration order. The coefficients
// are floats on purpose: the rules compute with the nearest binary32 values.
struct TemplateData::Row {
    int strength, dexterity, power, intelligence;
    // Each coefficient and fix pair describes the single-precision line rank × coef + fix. Avoid
    // and resist divide that line by 3, while the defences and hit points use it as it stands.
    float avoidCoef;
    int avoidFix;
    float resistCoef;
    int resistFix;
    float pdCoef;
    int pdFix;
    float mdCoef;
    int mdFix;
    float hpCoef;
    int hpFix;
    // actionFix is added to the summed action halves. hateCr is added to the rank before getHate
    // divides by 6, and hateFix is added after.
    int actionFix, hateCr, hateFix;
    float damageAllCoef;
    Attack attack;
    bool multiTarget;
    int basicRange;
    // Choices the getters make by type.
    DamageScale damage;
    // Added to the role value in getRole. roleDice and checkDice are returned as they are.
    int roleBonus;
    int roleDice;
    int checkDice; // avoid and resist alike
    // Scales the damage in getAggression: 0.55f for the first five types and 0.85f for the rest.
    float aggressionFactor;
};

namespace {

using S = DamageScale;
using A = Attack;

const AttackType* attackTypeOf(Attack attack)
{
    switch (attack) {
    case Attack::Melee: return AttackType::MELEE;
    case Attack::Shooting: return AttackType::SHOOTING;
    case Attack::Magical: return AttackType::MAGICAL;
    }
    return AttackType::MELEE;
}

// single(single(single(cr) × coef) + single(fix)): every step rounded to binary32.
float linearSingle(int cr, float coef, int fix)
{
    const float product = static_cast<float>(cr) * coef;
    const float sum = product + static_cast<float>(fix);
    return sum;
}

// T((double(cr) × 1.1 + base) / 3) in double precision.
int abilityOf(int cr, int base)
{
    const double product = static_cast<double>(cr) * 1.1;
    const double sum = product + static_cast<double>(base);
    // A rank of 10 and a base of 7 give about 11 + 7 = 18, and 18 / 3 truncates to 6.
    return decimalTruncate(sum / 3);
}

double seriesBase(int cr)
{
    return static_cast<double>(cr) * 2.2 + 10;
}

} // namespace

// clang-format off
constinit const TemplateData::Row TemplateData::rows[9] = {
    // STR DEX POW INT  avoid    resist    PD       MD       HP         act hCr hFx dummy  attack      multi  rng damage        role rDice chk aggression
    {7, 3, 4, 2,   1.2f, 4, 1.1f, 2, 2.2f, 8, 1.7f, 2, 8.5f, 48, -2, 0, 1, 1.0f,  A::Melee,    false, 0, S::Physical1, 2, 2, 2, 0.55f}, // ARMOROR
    {7, 4, 2, 3,   1.1f, 4, 1.1f, 2, 1.7f, 5, 1.7f, 1, 8.4f, 45, -2, 2, 1, 1.0f,  A::Melee,    false, 0, S::Physical1, 2, 2, 2, 0.55f}, // FENCER
    {7, 4, 2, 3,   1.1f, 2, 1.1f, 4, 0.9f, 2, 1.3f, 3, 7.5f, 45,  0, 0, 1, 1.0f,  A::Melee,    false, 0, S::Physical1, 2, 2, 3, 0.55f}, // GRAPPLER
    {4, 2, 7, 3,   1.2f, 2, 1.1f, 7, 1.5f, 3, 1.8f, 5, 5.0f, 35,  2, 0, 1, 1.0f,  A::Magical,  false, 4, S::Magic1,    2, 2, 2, 0.55f}, // SUPPORTER
    {3, 2, 7, 4,   1.2f, 2, 1.1f, 7, 1.8f, 8, 1.7f, 1, 6.0f, 30, -2, 0, 1, 1.0f,  A::Melee,    false, 2, S::Physical1, 2, 2, 2, 0.55f}, // HEALER
    {4, 7, 2, 3,   1.2f, 7, 1.1f, 2, 1.7f, 5, 1.5f, 3, 6.0f, 30,  0, 0, 2, 1.0f,  A::Melee,    false, 0, S::Physical2, 1, 3, 2, 0.85f}, // SPEAR
    {3, 4, 2, 7,   1.1f, 4, 1.1f, 2, 1.6f, 6, 1.9f, 5, 5.0f, 26,  0, 2, 2, 0.9f,  A::Shooting, false, 3, S::Physical2, 0, 3, 2, 0.85f}, // ARCHER
    {3, 2, 5, 7,   1.2f, 2, 1.1f, 5, 1.3f, 3, 1.9f, 5, 4.0f, 26,  1, 2, 2, 1.0f,  A::Magical,  false, 4, S::Magic2,    0, 3, 2, 0.85f}, // SHOOTER
    {3, 2, 5, 7,   1.2f, 2, 1.1f, 5, 1.3f, 3, 1.9f, 5, 4.0f, 26, -2, 2, 2, 0.85f, A::Magical,  true,  4, S::Magic2,    0, 3, 2, 0.85f}, // BOMMER
};
// clang-format on

TemplateData::TemplateData(const EnemyType* type)
    : type(type), row(rows[static_cast<std::size_t>(type->ordinal())])
{
}

const AttackType* TemplateData::getBasicAttackType() const { return attackTypeOf(row.attack); }
// Only BOMMER's row sets multiTarget, so BOMMER alone gets MULTI.
const Target* TemplateData::getBasicTarget() const { return row.multiTarget ? Target::MULTI : Target::SINGLE; }
int TemplateData::getBasicRange() const { return row.basicRange; }
// damageAllCoef is 0.9f for ARCHER, 0.85f for BOMMER and 1.0f for the other types; nothing in this
// file computes with it.
float TemplateData::getDummy() const { return row.damageAllCoef; }

const std::array<TemplateData, 9>& TemplateData::instances()
{
    // Built in the types' declaration order, before the first lookup.
    static const std::array<TemplateData, 9> all = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<TemplateData, 9>{TemplateData(EnemyType::values()[I])...};
    }(std::make_index_sequence<9>{});
    return all;
}

const TemplateData& TemplateData::get(const EnemyType* type)
{
    // type must be one of the nine constants; there is no null or range check.
    return instances()[static_cast<std::size_t>(type->ordinal())];
}

int TemplateData::getStr(int cr) const { return abilityOf(cr, row.strength); }
int TemplateData::getDex(int cr) const { return abilityOf(cr, row.dexterity); }
int TemplateData::getPow(int cr) const { return abilityOf(cr, row.power); }
int TemplateData::getInt(int cr) const { return abilityOf(cr, row.intelligence); }

int TemplateData::getAvoid(int cr) const
{
    // FENCER at rank 10: 10 × 1.1f rounds to 11.0f, adding 4 gives 15, and 15 / 3 gives 5.
    const float quotient = linearSingle(cr, row.avoidCoef, row.avoidFix) / 3.0f;
    return decimalTruncate(quotient);
}

int TemplateData::getAvoidDice() const { return row.checkDice; }

int TemplateData::getResist(int cr) const
{
    const float quotient = linearSingle(cr, row.resistCoef, row.resistFix) / 3.0f;
    return decimalTruncate(quotient);
}

int TemplateData::getResistDice() const { return row.checkDice; }

int TemplateData::getPhysicalDefense(int cr) const { return decimalTruncate(linearSingle(cr, row.pdCoef, row.pdFix)); }
int TemplateData::getMagicDefense(int cr) const { return decimalTruncate(linearSingle(cr, row.mdCoef, row.mdFix)); }
int TemplateData::getHitPoint(int cr) const { return decimalTruncate(linearSingle(cr, row.hpCoef, row.hpFix)); }

int TemplateData::getAction(int cr) const
{
    const float a = static_cast<float>(cr) * 1.1f;
    // At rank 10, a is 11.0f, u is 18 / 3 = 6, and v is 14 / 3 ≈ 4.67, cut to 4. ARMOROR's
    // actionFix of -2 then gives 8.
    const float u = (a + 7.0f) / 3.0f;
    const float v = (a + 3.0f) / 3.0f;
    // Each half is truncated on its own before the sum.
    return wrapAdd(wrapAdd(decimalTruncate(u), decimalTruncate(v)), row.actionFix);
}

int TemplateData::getMove(int /*cr*/) const { return 2; }

int TemplateData::getHate(int cr) const
{
    // Integer division cuts toward zero: FENCER at rank 10 gives (10 + 2) / 6 + 1 = 3.
    return wrapAdd(wrapAdd(cr, row.hateCr) / 6, row.hateFix);
}

int TemplateData::getBossHate(int cr) const
{
    // At rank 10 the quotient is about 4.17 and the sum about 8.17, so the boss hate is 8.
    const float quotient = static_cast<float>(cr) / 2.4f;
    const float sum = quotient + 4.0f;
    return decimalTruncate(sum);
}

int TemplateData::getGold(int cr) const
{
    // The square goes through wrapMul, so a huge rank wraps instead of overflowing. Rank 10 gives
    // 144 × 0.72 + 17 = 120.68, cut to 120.
    const int base = wrapAdd(cr, 2);
    const int square = wrapMul(base, base);
    return decimalTruncate(static_cast<double>(square) * 0.72 + 17);
}

int TemplateData::getRole(int cr) const
{
    // ARMOROR at rank 10: about (11 + 7) / 3 = 6, plus its roleBonus of 2, gives 8.
    const double product = static_cast<double>(cr) * 1.1;
    return wrapAdd(decimalTruncate((product + 7) / 3), row.roleBonus);
}

int TemplateData::getRoleDice() const { return row.roleDice; }

int TemplateData::getMagicDamage1(int cr) const
{
    // Rank 10 gives 35 + 8 = 43, and getPhysicalDamage1 adds another 8 for 51.
    return wrapAdd(decimalTruncate(static_cast<double>(cr) * 3.5), 8);
}

int TemplateData::getMagicDamage2(int cr) const
{
    // Rank 10 gives 10 × 3 × 2 + 18 = 78, or 86 for the physical series.
    return wrapAdd(wrapMul(wrapMul(cr, 3), 2), 18);
}

int TemplateData::getPhysicalDamage1(int cr) const { return wrapAdd(getMagicDamage1(cr), 8); }
int TemplateData::getPhysicalDamage2(int cr) const { return wrapAdd(getMagicDamage2(cr), 8); }

int TemplateData::getDamage(int cr) const
{
    // ARMOROR, FENCER, GRAPPLER and HEALER use Physical1; SPEAR and ARCHER use Physical2;
    // SUPPORTER uses Magic1; SHOOTER and BOMMER use Magic2.
    switch (row.damage) {
    case DamageScale::Physical1: return getPhysicalDamage1(cr);
    case DamageScale::Magic1: return getMagicDamage1(cr);
    case DamageScale::Physical2: return getPhysicalDamage2(cr);
    case DamageScale::Magic2: return getMagicDamage2(cr);
    }
    return getPhysicalDamage1(cr);
}

// ARMOROR at rank 10: 51 - 7 = 44.
int TemplateData::getDamageFix(int cr) const { return wrapSub(getDamage(cr), 7); }

int TemplateData::getDamageDice() const { return 2; }

int TemplateData::getAggression(int cr) const
{
    // A plain conversion, not the decimal truncation.
    const float product = static_cast<float>(getDamage(cr)) * row.aggressionFactor;
    // ARMOROR at rank 10: 51 × 0.55f ≈ 28.05, which gives 28. truncateToInt saturates when the
    // product leaves the int range.
    return truncateToInt(product);
}

int TemplateData::getStubborn(const EnemyRank* rank, int cr) const
{
    // A rank not listed here, null included, keeps factor 0 and gets a stubbornness of 0. A BOSS1
    // enemy at rank 10 gets 400.
    int factor = 0;
    if (rank == EnemyRank::MOB) factor = 4;
    else if (rank == EnemyRank::NORMAL) factor = 8;
    else if (rank == EnemyRank::BOSS1) factor = 40;
    else if (rank == EnemyRank::BOSS2) factor = 20;
    else if (rank == EnemyRank::RAID) factor = 80;
    return wrapMul(cr, factor);
}

// Dividing by 5, truncating and multiplying by 5 rounds down to a multiple of 5, and the A series
// scales by 0.75 first. At rank 10, B2 is trunc(32 × 0.7 / 5) × 5 = 4 × 5 = 20.
int TemplateData::getA1(int cr) const { return wrapMul(decimalTruncate(seriesBase(cr) * 0.3 * 0.75 / 5), 5); }
int TemplateData::getA2(int cr) const { return wrapMul(decimalTruncate(seriesBase(cr) * 0.7 * 0.75 / 5), 5); }
int TemplateData::getA3(int cr) const { return wrapMul(decimalTruncate(seriesBase(cr) * 1.1 * 0.75 / 5), 5); }
int TemplateData::getB1(int cr) const { return wrapMul(decimalTruncate(seriesBase(cr) * 0.3 / 5), 5); }
int TemplateData::getB2(int cr) const { return wrapMul(decimalTruncate(seriesBase(cr) * 0.7 / 5), 5); }
int TemplateData::getB3(int cr) const { return wrapMul(decimalTruncate(seriesBase(cr) * 1.1 / 5), 5); }
// The C series skips the step to a multiple of 5: at rank 10, C1 is trunc(32 × 0.3) = 9 and C3 is
// 32.
int TemplateData::getC1(int cr) const { return decimalTruncate(seriesBase(cr) * 0.3); }
int TemplateData::getC2(int cr) const { return decimalTruncate(seriesBase(cr) * 0.6); }
int TemplateData::getC3(int cr) const { return decimalTruncate(seriesBase(cr)); }
int TemplateData::getD1(int cr) const { return wrapAdd(cr, 3); }
// Rank 10 gives 32 × 0.12 ≈ 3.84, which truncates to 3, plus 2 for 5.
int TemplateData::getD2(int cr) const { return wrapAdd(decimalTruncate(seriesBase(cr) * 0.12), 2); }

int TemplateData::getD3(int cr) const
{
    // Halved in single precision: rank 10 gives 13 / 2 = 6.5, cut to 6.
    const float quotient = static_cast<float>(wrapAdd(cr, 3)) / 2.0f;
    return decimalTruncate(quotient);
}

int TemplateData::getE(int cr) const
{
    const float product = static_cast<float>(cr) * 0.4f;
    // Rank 10 gives 4 + 11 = 15.
    return wrapAdd(decimalTruncate(product), 11);
}

int TemplateData::getForceHate(int cr) const
{
    // Rank 10 gives 10 / 5 = 2, plus 1 for 3.
    const float quotient = static_cast<float>(cr) / 5.0f;
    return wrapAdd(decimalTruncate(quotient), 1);
}

} // namespace qel::enemy::model
