/*
 * Declares the ratman hierarchy. Ratman holds every shared override behind a protected
 * constructor. The three final variants each hide their constructor and expose one static
 * instance(), and only Ratman3 adds arrange skills.
 */
#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 鼠人間: the three ratman variants behave alike; they differ in the enemy
// types they fit, and the healer brings one example skill.
class Ratman : public NarrowRace {
public:
    void enlargeSkills(const Enemy& enemy, SkillList& skills) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    int getHitPoint(const Enemy& enemy, int value) const override;
    // Overriding the one-argument defense getters hides NarrowRace's two-argument forms; the
    // using-declarations below keep them callable with a factor.
    int getMagicDefense(const Enemy& enemy) const override;
    int getPhysicalDefense(const Enemy& enemy) const override;

protected:
    using NarrowRace::getMagicDefense;
    using NarrowRace::getPhysicalDefense;

    Ratman();
};

class Ratman1 final : public Ratman {
public:
    // Returns a function-local static, created on the first call and the same object afterwards.
    static const Ratman1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;

private:
    Ratman1() = default;
};

class Ratman2 final : public Ratman {
public:
    static const Ratman2& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;

private:
    Ratman2() = default;
};

class Ratman3 final : public Ratman {
public:
    static const Ratman3& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;

private:
    Ratman3() = default;
};

} // namespace qel::enemy::model::narrow
