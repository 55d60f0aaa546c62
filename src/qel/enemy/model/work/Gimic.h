#pragma once

#include "qel/enemy/model/NarrowRace.h"

namespace qel::enemy::model::work {

// The three gimmick templates of race GIMIC. Finished but not offered: each
// registers itself only when first used.

// 魔法ギミック: resists magic, gives way to blows.
class GimicMagic final : public NarrowRace {
public:
    static const GimicMagic& instance();
    int getMagicDefense(const Enemy& enemy) const override;
    int getPhysicalDefense(const Enemy& enemy) const override;

private:
    GimicMagic();
};

// 機械ギミック: withstands blows, gives way to magic.
class GimicPhysical final : public NarrowRace {
public:
    static const GimicPhysical& instance();
    int getMagicDefense(const Enemy& enemy) const override;
    int getPhysicalDefense(const Enemy& enemy) const override;

private:
    GimicPhysical();
};

// 天然ギミック: the record's numbers as they are.
class GimicNature final : public NarrowRace {
public:
    static const GimicNature& instance();

private:
    GimicNature();
};

} // namespace qel::enemy::model::work
