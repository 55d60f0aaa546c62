/*
 * Declares the enemy types as a closed set: the constructor is private, so only the nine static
 * objects exist, and code compares types by pointer, as NarrowRace::getList does. get finds a type
 * by its number or its label through the DataTypeEnum helpers, and converter turns a type into
 * display text and back.
 */
#pragma once

#include "qel/DataTypeEnum.h"
#include "qel/enemy/model/DataTypeConverter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qel::enemy::model {

// The nine enemy types. The rule record of each lives in TemplateData.
class EnemyType final : public DataTypeEnum {
public:
    static const EnemyType* const ARMOROR;
    static const EnemyType* const FENCER;
    static const EnemyType* const GRAPPLER;
    static const EnemyType* const SUPPORTER;
    static const EnemyType* const HEALER;
    static const EnemyType* const SPEAR;
    static const EnemyType* const ARCHER;
    static const EnemyType* const SHOOTER;
    static const EnemyType* const BOMMER;

    static const std::vector<const EnemyType*>& values();
    static const DataTypeConverter<EnemyType> converter;

    static const EnemyType* get(std::optional<int> value) { return findByValue<EnemyType>(value); }
    static const EnemyType* get(std::optional<std::string_view> label) { return findByLabel<EnemyType>(label); }

private:
    // constexpr, so that the constinit definitions can build each object at compile time.
    constexpr EnemyType(int ordinal, std::string_view label, int value)
        : DataTypeEnum(ordinal, label, value) {}

    static const EnemyType armoror_, fencer_, grappler_, supporter_, healer_, spear_, archer_, shooter_, bommer_;
};

inline const DataTypeConverter<EnemyType> EnemyType::converter{};

} // namespace qel::enemy::model
