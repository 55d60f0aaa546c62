#pragma once

#include <initializer_list>
#include <string_view>

namespace qel {

// A constant of one of the game's closed categories. Every constant is one
// object for the whole run and is compared by address.
class DataTypeEnum {
public:
    DataTypeEnum(const DataTypeEnum&) = delete;
    DataTypeEnum& operator=(const DataTypeEnum&) = delete;

    // True when one of the given constants is this very object. Constants of
    // another category never are.
    bool contains(std::initializer_list<const DataTypeEnum*> constants) const
    {
        for (const DataTypeEnum* c : constants) {
            if (c == this) return true;
        }
        return false;
    }

    std::string_view label() const { return label_; }
    int value() const { return value_; }
    // Position in the category's declaration order (0 for the first).
    int ordinal() const { return ordinal_; }

protected:
    constexpr DataTypeEnum(int ordinal, std::string_view label, int value)
        : ordinal_(ordinal), label_(label), value_(value) {}
    ~DataTypeEnum() = default;

private:
    int ordinal_;
    std::string_view label_;
    int value_;
};

} // namespace qel
