#pragma once

#include "qel/DataTypeEnum.h"
#include "qel/enemy/model/DataTypeConverter.h"
#include "qel/enemy/model/EnemySkill.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::enemy::model {

class Enemy;

// The enemy's rank. BOSS1 and BOSS2 bring skills of their own.
class EnemyRank final : public DataTypeEnum {
public:
    static const EnemyRank* const MOB;
    static const EnemyRank* const NORMAL;
    static const EnemyRank* const BOSS1;
    static const EnemyRank* const BOSS2;
    static const EnemyRank* const RAID;

    // All five, in declaration order.
    static const std::vector<const EnemyRank*>& values();
    // The ranks the template tab offers: MOB, NORMAL, BOSS1, BOSS2.
    static const std::vector<const EnemyRank*>& test();
    static const DataTypeConverter<EnemyRank> converter;

    static const EnemyRank* get(std::optional<int> value) { return findByValue<EnemyRank>(value); }
    static const EnemyRank* get(std::optional<std::string_view> label) { return findByLabel<EnemyRank>(label); }

    // The same list on every call; callers copy from it.
    const std::vector<std::string>& getTags() const;
    // New skills for the enemy; empty for every rank but BOSS1 and BOSS2.
    std::vector<EnemySkill> getSkills(const Enemy& enemy) const;

private:
    constexpr EnemyRank(int ordinal, std::string_view label, int value)
        : DataTypeEnum(ordinal, label, value) {}

    static const EnemyRank mob_, normal_, boss1_, boss2_, raid_;
};

inline const DataTypeConverter<EnemyRank> EnemyRank::converter{};

} // namespace qel::enemy::model
