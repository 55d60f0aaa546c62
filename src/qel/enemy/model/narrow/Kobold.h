#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::narrow {

// 小牙竜鬼: the three kobold variants share name, tag, automatic skill and the
// shape of their hit-point bonus.
class Kobold : public NarrowRace {
public:
    int getHitPoint(const Enemy& enemy, int value) const override;
    SkillList getDefaultSkills(const Enemy& enemy) const override;

protected:
    Kobold();
    // v + stubborn × 0.8 above the threshold, v + stubborn × 0.25 up to it.
    static int hitPointAbove(const Enemy& enemy, int value, int threshold);
};

class Kobold1 final : public Kobold {
public:
    static const Kobold1& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;

private:
    Kobold1() = default;
};

class Kobold2 final : public Kobold {
public:
    static const Kobold2& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    SkillList getArrangeSkills(const Enemy& enemy) const override;

private:
    Kobold2() = default;
};

class Kobold3 final : public Kobold {
public:
    static const Kobold3& instance();
    std::vector<const EnemyType*> getApplyTypes() const override;
    int getHitPoint(const Enemy& enemy, int value) const override;

private:
    Kobold3() = default;
};

} // namespace qel::enemy::model::narrow
