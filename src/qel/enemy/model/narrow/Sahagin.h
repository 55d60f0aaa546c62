#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 水棲緑鬼: the four sahagin variants share name, tags, the hit-point bonus of
// the warriors and the weakness to lightning.
class Sahagin : public NarrowRace {
public:
    int getHitPoint(const Enemy& enemy, int value) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;

protected:
    Sahagin();
    // The weakness grows by `step` every five CR.
    static SkillList weaknessSkills(const Enemy& enemy, int step);
};

class Sahagin1 final : public Sahagin {
public:
    static const Sahagin1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;

private:
    Sahagin1() = default;
};

class Sahagin2 final : public Sahagin {
public:
    static const Sahagin2& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Sahagin2() = default;
};

class Sahagin3 final : public Sahagin {
public:
    static const Sahagin3& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;

private:
    Sahagin3() = default;
};

class Sahagin4 final : public Sahagin {
public:
    static const Sahagin4& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;

private:
    Sahagin4() = default;
};

} // namespace qel::enemy::model::narrow
