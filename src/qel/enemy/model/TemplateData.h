#pragma once

#include "qel/enemy/model/AttackType.h"
#include "qel/enemy/model/EnemyRank.h"
#include "qel/enemy/model/EnemyType.h"
#include "qel/enemy/model/Target.h"

#include <array>

namespace qel::enemy::model {

// The rule record of one enemy type: turns a character rank (CR) into the
// enemy's base numbers. Nine immutable records, one per type.
class TemplateData {
public:
    TemplateData(const TemplateData&) = delete;
    TemplateData& operator=(const TemplateData&) = delete;

    static const TemplateData& get(const EnemyType* type);

    const EnemyType* getType() const { return type; }
    const AttackType* getBasicAttackType() const;
    const Target* getBasicTarget() const;
    int getBasicRange() const;
    float getDummy() const;

    int getStr(int cr) const;
    int getDex(int cr) const;
    int getPow(int cr) const;
    int getInt(int cr) const;
    int getAvoid(int cr) const;
    int getAvoidDice() const;
    int getResist(int cr) const;
    int getResistDice() const;
    int getPhysicalDefense(int cr) const;
    int getMagicDefense(int cr) const;
    int getHitPoint(int cr) const;
    int getAction(int cr) const;
    int getMove(int cr) const;
    int getHate(int cr) const;
    int getBossHate(int cr) const;
    int getGold(int cr) const;
    int getRole(int cr) const;
    int getRoleDice() const;
    int getMagicDamage1(int cr) const;
    int getMagicDamage2(int cr) const;
    int getPhysicalDamage1(int cr) const;
    int getPhysicalDamage2(int cr) const;
    int getDamage(int cr) const;
    int getDamageFix(int cr) const;
    int getDamageDice() const;
    int getAggression(int cr) const;
    int getStubborn(const EnemyRank* rank, int cr) const;
    int getA1(int cr) const;
    int getA2(int cr) const;
    int getA3(int cr) const;
    int getB1(int cr) const;
    int getB2(int cr) const;
    int getB3(int cr) const;
    int getC1(int cr) const;
    int getC2(int cr) const;
    int getC3(int cr) const;
    int getD1(int cr) const;
    int getD2(int cr) const;
    int getD3(int cr) const;
    int getE(int cr) const;
    int getForceHate(int cr) const;

private:
    // One line of the rule table. Every getter reads its numbers from the
    // record's row, so a number lives in the table and nowhere else.
    struct Row;
    static const Row rows[9];

    explicit TemplateData(const EnemyType* type);
    static const std::array<TemplateData, 9>& instances();

    const EnemyType* type;
    const Row& row;
};

} // namespace qel::enemy::model
