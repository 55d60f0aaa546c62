/*
 * Declares notoriety as a closed set of seven objects, reached through R1 to R7 and compared by
 * pointer; the private constructor stops any others from being made. get finds a level by its
 * number or its label through the DataTypeEnum helpers, and converter turns a level into display
 * text and back.
 */
#pragma once

#include "qel/DataTypeEnum.h"
#include "qel/enemy/model/DataTypeConverter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qel::enemy::model {

// How well known the enemy is; the value is the base of the identification
// difficulty.
class Notoriety final : public DataTypeEnum {
public:
    static const Notoriety* const R1;
    static const Notoriety* const R2;
    static const Notoriety* const R3;
    static const Notoriety* const R4;
    static const Notoriety* const R5;
    static const Notoriety* const R6;
    static const Notoriety* const R7;

    static const std::vector<const Notoriety*>& values();
    static const DataTypeConverter<Notoriety> converter;

    static const Notoriety* get(std::optional<int> value) { return findByValue<Notoriety>(value); }
    static const Notoriety* get(std::optional<std::string_view> label) { return findByLabel<Notoriety>(label); }

private:
    constexpr Notoriety(int ordinal, std::string_view label, int value)
        : DataTypeEnum(ordinal, label, value) {}

    static const Notoriety r1_, r2_, r3_, r4_, r5_, r6_, r7_;
};

inline const DataTypeConverter<Notoriety> Notoriety::converter{};

} // namespace qel::enemy::model
