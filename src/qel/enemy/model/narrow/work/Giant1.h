#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow::work {

// 火炎巨人: a fire giant whose reach turns its melee attacks into 1Sq attacks.
// Finished but not offered: it registers itself only when first used.
class Giant1 final : public NarrowRace {
public:
    static const Giant1& instance();
    void enlargeSkills(const Enemy& enemy, SkillList& skills) const override;
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;
    int getAvoid(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    int getHitPoint(const Enemy& enemy, int value) const override;
    int getPhysicalDefense(const Enemy& enemy) const override;
    int getResist(const Enemy& enemy) const override;
    // Its tags grow with CR; the template's own list stays empty.
    const TagList& getTags(int cr) const override;

private:
    Giant1();
};

} // namespace qel::enemy::model::narrow::work
