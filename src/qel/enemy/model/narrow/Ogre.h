#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 人食い鬼: a giant that hits harder and grows tougher with CR.
class Ogre1 final : public NarrowRace {
public:
    static const Ogre1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;
    int getAttackRole(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Ogre1();
};

} // namespace qel::enemy::model::narrow
