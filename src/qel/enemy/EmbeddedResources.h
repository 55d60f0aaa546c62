#pragma once

#include <optional>
#include <string_view>

namespace qel::enemy {

// The bytes of a resource compiled into the program, by its path: a leading
// slash names the root of the resources, as in "/enemy_list.json". nullopt
// when there is no such resource. The table is generated at build time from
// the files under resources/.
std::optional<std::string_view> findEmbeddedResource(std::string_view path);

} // namespace qel::enemy
