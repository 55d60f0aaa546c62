#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "qel/enemy/ListTree.h"

namespace qel::enemy {

// One entry of the small-race registration table: the class name (for the
// diagnostic) and the function that creates its single instance.
struct NarrowRaceClass {
    std::string_view name;
    std::function<void()> load;
};

class EtvUtil {
public:
    // Creates the registered small-race templates once each, in their fixed
    // order. A failure is written to standard error and ends the registration
    // there; the templates registered so far stay. Calling it again adds
    // nothing.
    static void loadNarrowRaceClasses();
    // The same over a given table (tests use their own).
    static void loadNarrowRaceClasses(std::span<const NarrowRaceClass> classes);
    // The fixed table of the 21 registered templates.
    static std::span<const NarrowRaceClass> narrowRaceClasses();

    // The path of the embedded enemy list.
    static constexpr std::string_view enemyListPath = "/enemy_list.json";

    // The enemies of the embedded list, one map per enemy in file order.
    // Never throws: a missing resource, a decoding error, text without the
    // enclosing parentheses, malformed JSON, a top-level value that is not an
    // object, and a top-level object without a `list` array each write one
    // line to standard error and give an empty list. The entries themselves
    // are not checked; JsonEnemy::fromList skips those it cannot use.
    static ListList getEnemyList();
    // The same for the embedded resource `path`.
    static ListList getEnemyList(std::string_view path);
    // The same as if the resource `path` held `bytes` (a seam for tests and
    // the fuzzer; `path` only names the source in diagnostics).
    static ListList getEnemyListFromBytes(std::string_view path, std::string_view bytes);

    // The embedded resource `path` ("/name" names the root of the
    // resources) as UTF-8 text: each line followed by one LF, whether it
    // ended with LF, CR, CR LF or nothing. Throws ListReadError when there
    // is no such resource or it is not valid UTF-8.
    static std::string readText(std::string_view path);
    // The same rules over given bytes, as if they were the resource `path`.
    static std::string readTextFromBytes(std::string_view path, std::string_view bytes);

    // The top-level map of a text of the list file's form: optional
    // whitespace, "(", one JSON object, ")", optional whitespace. Throws
    // ListReadError when the parentheses are missing, the JSON is malformed
    // or nested deeper than maxDepth, or its value is not an object.
    // Numbers that are not 32-bit integers are kept as text (the digits of
    // a larger integer, the shortest form of a fraction: 1.50 as "1.5"), and
    // true and false as "true" and "false", so that no reader takes them for
    // integers. A key repeated in one object keeps its last value.
    static ListMap parseJson(std::string_view text);

    // The deepest nesting of arrays and objects that parseJson accepts.
    static constexpr std::size_t maxDepth = 64;

private:
    // The embedded resources are followed by at least this many readable
    // bytes (zeros), enough for the JSON parser's look-ahead.
    static constexpr std::size_t embeddedPadding = 64;
    // getEnemyListFromBytes and parseJson, told whether `padded` bytes of
    // embeddedPadding follow the given ones, so that the parser may read
    // them in place instead of copying them first.
    static ListList listFromBytes(std::string_view path, std::string_view bytes, bool padded);
    static ListMap parseListText(std::string_view text, bool padded);

    // Views of the parser's values; defined where the parser is used, so
    // that the parser stays out of this header.
    struct JsonObject;
    struct JsonArray;
    static ListMap jsonToMap(const JsonObject& object, std::size_t depth);
    static ListList jsonToList(const JsonArray& array, std::size_t depth);
};

// A failure to read or parse a list file; the message names what is wrong
// and, where known, where.
class ListReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qel::enemy
