/*
 * Declares the goblin hierarchy. Goblin holds the shared overrides behind a protected constructor.
 * The three final variants each add a private defaulted constructor, a static instance() as the
 * only way to obtain them, their enemy types and their hit-point rule.
 */
#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 緑小鬼: the three goblin variants share name, tag, the extra action, the
// weaker magic defense and (but for the healer) the rage skill.
class Goblin : public NarrowRace {
public:
    int getAction(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    // Overriding this one-argument form would hide NarrowRace's two-argument getMagicDefense; the
    // using-declaration below brings it back so the .cpp can call it with a factor.
    int getMagicDefense(const Enemy& enemy) const override;

protected:
    using NarrowRace::getMagicDefense;

    Goblin();
};

class Goblin1 final : public Goblin {
public:
    static const Goblin1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Goblin1() = default;
};

class Goblin2 final : public Goblin {
public:
    static const Goblin2& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Goblin2() = default;
};

class Goblin3 final : public Goblin {
public:
    static const Goblin3& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Goblin3() = default;
};

} // namespace qel::enemy::model::narrow
