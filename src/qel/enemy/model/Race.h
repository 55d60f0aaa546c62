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

// The large race. GIMIC brings a skill of its own.
class Race final : public DataTypeEnum {
public:
    static const Race* const DEMI_HUMAN;
    static const Race* const NATURE;
    static const Race* const SPILIT;
    static const Race* const CRYPTID;
    static const Race* const UNDEAD;
    static const Race* const ARTIFICIAL;
    static const Race* const HUMAN;
    static const Race* const GIMIC;

    static const std::vector<const Race*>& values();
    static const DataTypeConverter<Race> converter;

    static const Race* get(std::optional<int> value) { return findByValue<Race>(value); }
    static const Race* get(std::optional<std::string_view> label) { return findByLabel<Race>(label); }

    // The same list on every call; callers copy from it.
    const std::vector<std::string>& getTags() const;
    // New skills for the enemy; empty for every race but GIMIC.
    std::vector<EnemySkill> getSkills(const Enemy& enemy) const;

private:
    constexpr Race(int ordinal, std::string_view label, int value)
        : DataTypeEnum(ordinal, label, value) {}

    static const Race demiHuman_, nature_, spilit_, cryptid_, undead_, artificial_, human_, gimic_;
};

inline const DataTypeConverter<Race> Race::converter{};

} // namespace qel::enemy::model
