/*
 * Declares the troll template as a final race whose one instance is reached through instance().
 * The private constructor keeps other code from making more, and each override changes one value
 * or skill list.
 */
#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 灰色大鬼: a slow, regenerating giant that grapples its prey.
class Troll1 final : public NarrowRace {
public:
    static const Troll1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;
    int getAvoid(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    int getHitPoint(const Enemy& enemy, int value) const override;
    int getResist(const Enemy& enemy) const override;

private:
    Troll1();
};

} // namespace qel::enemy::model::narrow
