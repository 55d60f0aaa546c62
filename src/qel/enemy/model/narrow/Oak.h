#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 醜豚鬼: the two orc variants share name, tag and numbers; each has its own
// skills, the warrior's for melee types and the shaman's for magic types.
class Oak : public NarrowRace {
public:
    int getHitPoint(const Enemy& enemy, int value) const override;
    int getMagicDefense(const Enemy& enemy) const override;
    int getPhysicalDefense(const Enemy& enemy) const override;

protected:
    using NarrowRace::getMagicDefense;
    using NarrowRace::getPhysicalDefense;

    Oak();
};

class Oak1 final : public Oak {
public:
    static const Oak1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;

private:
    Oak1() = default;
};

class Oak2 final : public Oak {
public:
    static const Oak2& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;

private:
    Oak2() = default;
};

} // namespace qel::enemy::model::narrow
