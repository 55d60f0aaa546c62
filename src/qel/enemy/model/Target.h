/*
 * Declares skill targets as a closed set of four objects compared by pointer;
 * TemplateData::getBasicTarget, for one, returns SINGLE or MULTI this way. get finds a target by
 * its number or its label, and converter turns a target into display text and back.
 */
#pragma once

#include "qel/DataTypeEnum.h"
#include "qel/enemy/model/DataTypeConverter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qel::enemy::model {

// The target of a skill.
class Target final : public DataTypeEnum {
public:
    static const Target* const SINGLE;
    static const Target* const SQ1;
    static const Target* const MULTI;
    static const Target* const MULTI1;

    static const std::vector<const Target*>& values();
    static const DataTypeConverter<Target> converter;

    static const Target* get(std::optional<int> value) { return findByValue<Target>(value); }
    static const Target* get(std::optional<std::string_view> label) { return findByLabel<Target>(label); }

private:
    constexpr Target(int ordinal, std::string_view label, int value)
        : DataTypeEnum(ordinal, label, value) {}

    static const Target single_, sq1_, multi_, multi1_;
};

inline const DataTypeConverter<Target> Target::converter{};

} // namespace qel::enemy::model
