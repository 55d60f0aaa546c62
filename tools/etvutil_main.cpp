// Developer entry point of EtvUtil: parses the embedded enemy list and
// prints its top-level map, then the working directory.

#include <filesystem>
#include <iostream>
#include <string>

#include "qel/enemy/EtvUtil.h"

namespace {

using qel::enemy::ListList;
using qel::enemy::ListMap;
using qel::enemy::ListValue;

// Declared ahead so the map and list printers can recurse into nested values before this
// definition.
void print(std::ostream& out, const ListValue& value);

void print(std::ostream& out, const ListMap& map)
{
    out << '{';
    // The separator stays empty for the first entry only, so a map with keys a and b prints as
    // {a=1, b=2} with no leading comma.
    const char* separator = "";
    for (const auto& [key, value] : map) {
        out << separator << key << '=';
        print(out, value);
        separator = ", ";
    }
    out << '}';
}

void print(std::ostream& out, const ListList& list)
{
    out << '[';
    const char* separator = "";
    for (const ListValue& value : list) {
        out << separator;
        print(out, value);
        separator = ", ";
    }
    out << ']';
}

void print(std::ostream& out, const ListValue& value)
{
    // Text is written without quotes, and a value that holds none of the four kinds prints as
    // null.
    if (const std::string* text = value.text()) out << *text;
    else if (const std::int32_t* integer = value.integer()) out << *integer;
    else if (const ListList* list = value.list()) print(out, *list);
    else if (const ListMap* map = value.map()) print(out, *map);
    else out << "null";
}

} // namespace

int main()
{
    using qel::enemy::EtvUtil;
    try {
        print(std::cout, EtvUtil::parseJson(EtvUtil::readText(EtvUtil::enemyListPath)));
        std::cout << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "etvutil: " << EtvUtil::enemyListPath << ": " << failure.what() << '\n';
        std::cout << std::filesystem::current_path().string() << '\n';
        return 1;
    }
    std::cout << std::filesystem::current_path().string() << '\n';
    return 0;
}
