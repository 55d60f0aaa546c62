#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qel::enemy {

// The bytes of a resource compiled into the program, by its path: a leading
// slash names the root of the resources, as in "/enemy_list.json". nullopt
// when there is no such resource. The table is generated at build time from
// the files under resources/.
std::optional<std::string_view> findEmbeddedResource(std::string_view path);

// At least this many readable bytes (zeros) follow each resource's bytes, so
// that the JSON parser can read its look-ahead past the end in place instead
// of parsing a padded copy; the generated table checks that it has them.
inline constexpr std::size_t embeddedResourcePadding = 64;

} // namespace qel::enemy
