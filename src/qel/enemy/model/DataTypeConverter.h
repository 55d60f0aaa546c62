#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qel::enemy::model {

// Display converter of a category: a constant shown as its label, and a label
// found again as the first constant, in declaration order, that bears it.
// E must offer `static const std::vector<const E*>& values()`.
template <class E>
struct DataTypeConverter {
    std::string toString(const E* constant) const
    {
        return constant ? std::string(constant->label()) : std::string();
    }

    const E* fromString(std::optional<std::string_view> text) const
    {
        if (!text) return nullptr;
        for (const E* c : E::values()) {
            if (c->label() == *text) return c;
        }
        return nullptr;
    }
};

// The two lookups every category offers: by value and by label.
template <class E>
const E* findByValue(std::optional<int> value)
{
    if (!value) return nullptr;
    for (const E* c : E::values()) {
        if (c->value() == *value) return c;
    }
    return nullptr;
}

template <class E>
const E* findByLabel(std::optional<std::string_view> label)
{
    return DataTypeConverter<E>{}.fromString(label);
}

} // namespace qel::enemy::model
