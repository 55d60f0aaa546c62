#pragma once

// Shared by the two catalogue records; not part of their interface.

#include <string>
#include <string_view>

#include "qel/enemy/ListTree.h"

namespace qel::enemy::ver01::list {

// A value as the records show it: text unchanged, an integer as its decimal
// digits, anything else (absent, null, list, map) as "".
std::string valueText(const ListValue* value);

// The value under `key` of `data` as valueText shows it.
std::string mapText(const ListMap& data, std::string_view key);

// The key in double quotes, as the diagnostics name it.
std::string quoted(std::string_view key);

// Why the value under `key` is not a list of texts, or "" when it is.
std::string tagsProblem(const ListMap& data, std::string_view key);

// Each element of a list of texts in full-width brackets, joined.
std::string tagRun(const ListList& tags);

} // namespace qel::enemy::ver01::list
