#pragma once

#include <cstddef>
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
    // line to standard error and give an empty list; success writes nothing.
    // A diagnostic places a fault by line and column, the lines ending as
    // readText ends them, and by its byte offset in the resource as stored.
    // The entries themselves are not checked; JsonEnemy::fromList skips those
    // it cannot use.
    static ListList getEnemyList();
    // The same for the embedded resource `path`.
    static ListList getEnemyList(std::string_view path);
    // The same as if the resource `path` held `bytes` (a seam for tests and
    // the fuzzer; `path` only names the source in diagnostics).
    static ListList getEnemyListFromBytes(std::string_view path, std::string_view bytes);
    // The same, where `capacity` bytes from the first of `bytes` on may be
    // read, whatever their value (as simdjson::padded_string_view has it).
    // When enough of them follow the text for the JSON parser's look-ahead,
    // the text is parsed in place instead of being copied first, as the
    // embedded resources are; a capacity below bytes.size() counts as none.
    static ListList getEnemyListFromBytes(std::string_view path, std::string_view bytes, std::size_t capacity);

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
    // Numbers that are not 32-bit integers are kept as text, so that no
    // reader takes them for integers: an integer of up to 64 bits (from
    // -2^63 to 2^64-1) as its decimal digits, a number with a fraction or an
    // exponent as the shortest text that reads back as the same double (1.50
    // as "1.5", 1.0 as "1", 1e2 as "100", 1e308 as "1e+308", 1e-400 as "0").
    // An integer beyond 64 bits, or a number beyond the range of a double
    // (1e400), is refused by the parser: the whole text is malformed JSON.
    // true and false are kept as "true" and "false". A key repeated in one
    // object keeps its last value.
    static ListMap parseJson(std::string_view text);

    // The deepest nesting of arrays and objects that parseJson accepts.
    static constexpr std::size_t maxDepth = 64;

private:
    // Views of the parser's texts and values; defined where the parser is
    // used, so that the parser stays out of this header. A JsonText is a
    // text with the number of bytes that may be read from its start (a
    // simdjson::padded_string_view): the parser reads it in place when enough
    // of them follow it, and copies it first otherwise.
    struct JsonText;
    struct JsonObject;
    struct JsonArray;
    static ListMap parseListText(const JsonText& text);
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
