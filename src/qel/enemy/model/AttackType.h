/*
 * Declares the attack-kind category. It has three fixed instances, reached by pointer and found by
 * value or label through the shared lookup templates. Each instance carries the name of the check
 * that opposes it. The constructor is private and the class final, so only these three statics
 * exist, and callers compare pointers.
 */
#pragma once

#include "qel/DataTypeEnum.h"
#include "qel/enemy/model/DataTypeConverter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qel::enemy::model {

// The kind of an attack, with the check that opposes it.
class AttackType final : public DataTypeEnum {
public:
    static const AttackType* const MELEE;
    static const AttackType* const SHOOTING;
    static const AttackType* const MAGICAL;

    static const std::vector<const AttackType*>& values();
    static const DataTypeConverter<AttackType> converter;

    // Returns nullptr for an empty optional or for a value no constant has, such as get(4).
    static const AttackType* get(std::optional<int> value) { return findByValue<AttackType>(value); }
    static const AttackType* get(std::optional<std::string_view> label) { return findByLabel<AttackType>(label); }

    // "回避" or "抵抗".
    std::string_view role() const { return role_; }

private:
    constexpr AttackType(int ordinal, std::string_view label, int value, std::string_view role)
        : DataTypeEnum(ordinal, label, value), role_(role) {}

    std::string_view role_;
    static const AttackType melee_, shooting_, magical_;
};

// Stateless, so one shared instance serves every caller.
inline const DataTypeConverter<AttackType> AttackType::converter{};

} // namespace qel::enemy::model
