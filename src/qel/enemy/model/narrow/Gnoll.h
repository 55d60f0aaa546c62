#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 灰斑犬鬼: the two gnoll variants behave alike and differ only in the enemy
// types they fit.
class Gnoll : public NarrowRace {
public:
    void enlargeSkills(const Enemy& enemy, SkillList& skills) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

protected:
    Gnoll();
};

class Gnoll1 final : public Gnoll {
public:
    static const Gnoll1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;

private:
    Gnoll1() = default;
};

class Gnoll2 final : public Gnoll {
public:
    static const Gnoll2& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;

private:
    Gnoll2() = default;
};

} // namespace qel::enemy::model::narrow
