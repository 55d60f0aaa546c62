#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 蜥蜴人: the two lizardman variants share name, tags, the sharper attack and
// resist and the weakness to cold; they differ in the hit-point bonus.
class Lizardman : public NarrowRace {
public:
    int getAttackRole(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    int getResist(const Enemy& enemy) const override;

protected:
    Lizardman();
};

class Lizardman1 final : public Lizardman {
public:
    static const Lizardman1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Lizardman1() = default;
};

class Lizardman2 final : public Lizardman {
public:
    static const Lizardman2& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Lizardman2() = default;
};

} // namespace qel::enemy::model::narrow
