# Script mode: writes OUTPUT, a C++ source that holds the bytes of FILES (a
# list of files below ROOT) and defines qel::enemy::findEmbeddedResource.
# Usage: cmake -DROOT=dir -DFILES=a|b -DOUTPUT=out.cpp -P embed-resources.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
list(SORT FILES)
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH name ${ROOT} ${file})
  file(READ ${file} hex HEX)
  file(SIZE ${file} size)
  # Sixteen bytes per line keep the generated file easy on editors.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  # Zero bytes follow the content and the size excludes them: they keep an
  # empty file's array legal and let the JSON parser read its 64 bytes of
  # look-ahead past the end in place, without first copying the file into a
  # padded buffer (the list reader relies on embeddedResourcePadding of them,
  # which the static_assert checks).
  string(REPEAT "0," 64 padding)
  string(APPEND arrays "// ${name}\nconst unsigned char resource${index}[] = {\n${bytes}${padding}0};\n"
    "static_assert(sizeof resource${index} >= ${size} + embeddedResourcePadding);\n\n")
  string(APPEND entries "    {\"/${name}\", resource${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(content "// Generated from resources/ at build time; do not edit.
#include \"qel/enemy/EmbeddedResources.h\"

#include <cstddef>

namespace qel::enemy {

namespace {

${arrays}struct Resource {
    std::string_view path;
    const unsigned char* bytes;
    std::size_t size;
};

const Resource resources[] = {
${entries}    {{}, nullptr, 0},
};

} // namespace

std::optional<std::string_view> findEmbeddedResource(std::string_view path)
{
    for (const Resource& resource : resources) {
        if (resource.bytes && resource.path == path) {
            return std::string_view(reinterpret_cast<const char*>(resource.bytes), resource.size);
        }
    }
    return std::nullopt;
}

} // namespace qel::enemy
")
file(WRITE ${OUTPUT} "${content}")
