/*
 * Tests the enemy-list reader in EtvUtil at three stages. readText and readTextFromBytes turn
 * bytes into UTF-8-checked text with LF line ends. getEnemyListFromBytes and parseJson turn the
 * parenthesised JSON into a tree of ListValue, ListMap and ListList. The failure paths are
 * expected to give an empty list and exactly one std::cerr line, which CapturedStderr collects.
 * Each case table is walked in a loop that streams the case name into failures, so a failing row
 * can be told apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "list_stderr.h"
#include "qel/enemy/EtvUtil.h"

using namespace std::string_literals;
using qel::enemy::EtvUtil;
using qel::enemy::findKey;
using qel::enemy::ListList;
using qel::enemy::ListMap;
using qel::enemy::ListReadError;
using qel::enemy::ListValue;
using testing::HasSubstr;

namespace {

// Reads the whole file in binary mode, so no line-end translation happens and the embedded
// resource can be compared byte for byte. A failed open is recorded as a test failure, but an
// empty string is still returned.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// ENEMYBOOK_TEST_DATA must expand to a string literal, since it is joined to the relative path by
// adjacent-literal concatenation.
const std::string resourceFile = ENEMYBOOK_TEST_DATA "/../../resources/enemy_list.json";
const std::string twoEnemies = ENEMYBOOK_TEST_DATA "/list/two_enemies.json";

// at() throws std::out_of_range past the end; the map() result is dereferenced unchecked, so
// callers must know element i is a map.
const ListMap& mapAt(const ListList& list, std::size_t i)
{
    return *list.at(i).map();
}

// --- readText

struct LineCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(ListReadText, LineEndsBecomeLfAndTheLastLineGetsOne)
{
    // The "mixed" case is traced as "a\r\r\nb\nc\r": the lone CR after a becomes LF, CR LF becomes
    // one LF, and the final CR becomes LF, giving "a\n\nb\nc\n". In the escaped case the
    // backslash-r is two ordinary characters, not a CR byte. The s suffix on the NUL case keeps
    // the literal from ending at the NUL.
    const LineCase cases[] = {
        {"LF kept", "a\nb\n", "a\nb\n"},
        {"CR LF", "a\r\nb\r\n", "a\nb\n"},
        {"lone CR", "a\rb\r", "a\nb\n"},
        {"mixed", "a\r\r\nb\nc\r", "a\n\nb\nc\n"},
        {"no final end", "a\nb", "a\nb\n"},
        {"one line without end", "x", "x\n"},
        {"empty", "", ""},
        {"only CR LF", "\r\n", "\n"},
        {"empty lines", "\n\n", "\n\n"},
        {"escaped CR LF is no line end", "\"a\\r\\nb\"", "\"a\\r\\nb\"\n"},
        {"NUL is a character", "a\0b"s, "a\0b\n"s},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(EtvUtil::readTextFromBytes("/t", c.bytes), c.text) << c.name;
    }
}

TEST(ListReadText, EmbeddedListComesBackByteForByte)
{
    EXPECT_EQ(EtvUtil::readText("/enemy_list.json"), readFile(resourceFile));
}

TEST(ListReadText, MissingResourceThrows)
{
    EXPECT_THROW(EtvUtil::readText("/no_such.json"), ListReadError);
    // A name without the leading slash is not found either.
    EXPECT_THROW(EtvUtil::readText("enemy_list.json"), ListReadError);
}

TEST(ListReadText, InvalidUtf8ThrowsWithItsPosition)
{
    const struct {
        std::string bytes;
        const char* where;
    } cases[] = {
        {"ab\n\xff", "line 2, column 1"},
        {"\xc0\xaf", "line 1, column 1"},              // overlong "/"
        {"ok\xed\xa0\x80", "line 1, column 3"},        // surrogate
        {"\xe3\x81", "line 1, column 1"},              // cut short
        {"\xf4\x90\x80\x80", "line 1, column 1"},      // beyond U+10FFFF
        {"x\r\ny\xe3(", "line 2, column 2"},
    };
    for (const auto& c : cases) {
        try {
            EtvUtil::readTextFromBytes("/t", c.bytes);
            // ADD_FAILURE records the failure and lets the loop go on to the next case.
            ADD_FAILURE() << "no error for " << c.where;
        } catch (const ListReadError& e) {
            EXPECT_THAT(e.what(), HasSubstr("invalid UTF-8"));
            EXPECT_THAT(e.what(), HasSubstr(c.where));
        }
    }
}

// --- the tree

TEST(ListTree, EmbeddedListGivesOneMapPerEnemyWithAll25Keys)
{
    const ListList list = EtvUtil::getEnemyList();
    ASSERT_FALSE(list.empty());
    for (const ListValue& enemy : list) {
        // ASSERT stops the test at the first enemy that is not a map, before map() is
        // dereferenced.
        ASSERT_TRUE(enemy.isMap());
        EXPECT_EQ(enemy.map()->size(), 25u);
        EXPECT_TRUE(findKey(*enemy.map(), "index_type"));
        EXPECT_TRUE(findKey(*enemy.map(), "rank"));
    }
}

TEST(ListTree, ValuesKeepTheirKindsAndFileOrder)
{
    // Created before the call so any diagnostic is captured; empty text means the parse raised
    // nothing.
    CapturedStderr err;
    const ListList list = EtvUtil::getEnemyListFromBytes("/two", readFile(twoEnemies));
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*findKey(mapAt(list, 0), "name"), ListValue("甲"));
    EXPECT_EQ(*findKey(mapAt(list, 1), "name"), ListValue("乙"));

    const ListList& skills = *findKey(mapAt(list, 0), "skills")->list();
    const ListMap& bare = *skills.at(1).map();
    const ListValue* limit = findKey(bare, "limit");
    ASSERT_NE(limit, nullptr) << "a null value keeps its key";
    EXPECT_TRUE(limit->isNull());
    ASSERT_NE(findKey(bare, "tags"), nullptr);
    ASSERT_TRUE(findKey(bare, "tags")->isList());
    EXPECT_TRUE(findKey(bare, "tags")->list()->empty());

    EXPECT_EQ(*findKey(mapAt(list, 1), "resist"), ListValue(-1));
    // The value keeps its CR LF: only raw line ends of the text are normalised, not characters
    // inside a string.
    EXPECT_EQ(*findKey(mapAt(list, 0), "contents"), ListValue("一行目\r\n二行目"));
    EXPECT_EQ(*findKey(mapAt(list, 0), "tags"), ListValue(ListList{"人型", "鬼"}));
}

// Numbers that are not 32-bit integers become text: the digits of an integer
// of up to 64 bits, the shortest text of the double for anything with a
// fraction or an exponent (so not always the spelling in the file).
TEST(ListTree, ValuesOutsideTheFormatAreKeptAsText)
{
    // Each raw literal's own "(" and ")" are delimiters, so the joined text itself starts with "("
    // and ends with ")".
    const ListMap top = EtvUtil::parseJson(
        R"(({"t":true,"f":false,"half":1.50,"one":1.0,"big":2147483648,"low":-2147483649,)"
        R"("max":2147483647,"min":-2147483648,"huge":18446744073709551615,"lowest":-9223372036854775808,)"
        R"("e":1e2,"large":1e308,"tiny":1e-400,"negzero":-0,"u":"\u00e9\ud83d\ude00",)"
        R"("dup":1,"dup":2,"nested":{"a":[[],{}]}}))");
    // A repeated key keeps its last value (dup is 2). 1e-400 underflows to the double 0 and so
    // reads "0". -0 has no fraction and stays the integer 0. INT32_MIN and 2147483647 are the
    // 32-bit bounds that stay integers.
    const struct {
        const char* key;
        ListValue value;
    } cases[] = {
        {"t", "true"}, {"f", "false"}, {"half", "1.5"}, {"one", "1"}, {"big", "2147483648"},
        {"low", "-2147483649"}, {"max", 2147483647}, {"min", INT32_MIN},
        {"huge", "18446744073709551615"}, {"lowest", "-9223372036854775808"},
        {"e", "100"}, {"large", "1e+308"}, {"tiny", "0"}, {"negzero", 0},
        {"u", "é😀"}, {"dup", 2},
        {"nested", ListMap{{"a", ListList{ListList{}, ListMap{}}}}},
    };
    for (const auto& c : cases) {
        const ListValue* value = findKey(top, c.key);
        ASSERT_NE(value, nullptr) << c.key;
        EXPECT_EQ(*value, c.value) << c.key;
    }
}

// Beyond those ranges the parser refuses the number, and with it the whole
// text: the other enemies are lost too.
TEST(ListTree, NumbersBeyondSixtyFourBitsOrADoubleRejectTheWholeText)
{
    // The prefix has 23 characters, so each number starts at column 24.
    for (const std::string number : {"18446744073709551616", "-9223372036854775809",
                                     "123456789012345678901234567890", "1e400", "-1e400"}) {
        const std::string prefix = "({\"list\":[{\"name\":\"a\"},";
        const std::string text = prefix + number + "]})";
        const std::string where = "at line 1, column " + std::to_string(prefix.size() + 1);
        CapturedStderr err;
        EXPECT_TRUE(EtvUtil::getEnemyListFromBytes("/big.json", text).empty()) << number;
        const auto lines = err.lines();
        ASSERT_EQ(lines.size(), 1u) << number << ": " << err.text();
        EXPECT_THAT(lines[0], HasSubstr("/big.json: malformed JSON")) << number;
        EXPECT_THAT(lines[0], HasSubstr(where)) << number;
        // parseJson reports the same fault by throwing rather than by writing to std::cerr.
        EXPECT_THROW(EtvUtil::parseJson(text), ListReadError) << number;
    }
}

// --- failures

struct FailureCase {
    const char* name;
    std::string bytes;
    const char* what;
};

// With depth 2 this gives ({"list":[[]]}): the object plus depth arrays, so depth + 1 levels in
// all.
std::string nested(int depth)
{
    return "({\"list\":" + std::string(depth, '[') + std::string(depth, ']') + "})";
}

TEST(ListFailures, EachGivesAnEmptyListAndOneDiagnostic)
{
    const FailureCase cases[] = {
        {"invalid UTF-8", "({\"list\":[\"\xff\"]})\n", "invalid UTF-8 at line 1, column 12"},
        {"no parentheses", "{\"list\":[]}\n", "does not begin with \"(\""},
        {"no closing parenthesis", "({\"list\":[]}\n", "does not end with \")\""},
        {"only an opening parenthesis", "(", "does not end with \")\""},
        {"empty text", "", "does not begin with \"(\""},
        {"byte-order mark", "\xef\xbb\xbf({\"list\":[]})", "does not begin with \"(\""},
        {"empty parentheses", "()", "malformed JSON"},
        {"missing comma", "({\"list\":[1 2]})", "malformed JSON"},
        {"fault on a later line", "(\n{\"list\":[\n{\"a\":1},\n{\"b\":2,},\n{}]})\n", "at line 4, column 8"},
        {"missing comma between lines", "(\n{\"list\":[\n{\"a\":1}\n{\"b\":2}]})", "at line 4, column 1"},
        {"trailing comma", "({\"list\":[1,]})", "malformed JSON"},
        {"unclosed array", "({\"list\":[})", "malformed JSON"},
        {"two objects", "({\"list\":[]}{})", "malformed JSON"},
        {"bad literal", "({\"list\":[tru]})", "malformed JSON"},
        {"control character in text", "({\"list\":[\"a\tb\"]})", "malformed JSON"},
        {"top-level array", "([])", "the top-level JSON value is not an object"},
        {"top-level text", "(\"x\")", "the top-level JSON value is not an object"},
        {"no list key", "({\"lists\":[]})", "the top-level object has no \"list\""},
        {"list is an object", "({\"list\":{}})", "\"list\" is not an array"},
        {"list is null", "({\"list\":null})", "\"list\" is not an array"},
        {"nested too deep", nested(EtvUtil::maxDepth), "nested deeper than 64"},
        {"nested far too deep", nested(100000), "nested deeper than 64"},
        {"unclosed nesting at the limit", "(" + std::string(EtvUtil::maxDepth, '[') + ")", "malformed JSON"},
        {"unclosed nesting far too deep", "(" + std::string(1000, '[') + ")", "malformed JSON"},
    };
    for (const FailureCase& c : cases) {
        // A fresh capture per case, so each case's diagnostic count is checked on its own.
        CapturedStderr err;
        EXPECT_TRUE(EtvUtil::getEnemyListFromBytes("/bad.json", c.bytes).empty()) << c.name;
        const auto lines = err.lines();
        ASSERT_EQ(lines.size(), 1u) << c.name << ": " << err.text();
        EXPECT_THAT(lines[0], HasSubstr("/bad.json")) << c.name;
        EXPECT_THAT(lines[0], HasSubstr(c.what)) << c.name;
    }
}

TEST(ListFailures, MissingResourceGivesAnEmptyListAndOneDiagnostic)
{
    CapturedStderr err;
    EXPECT_TRUE(EtvUtil::getEnemyList("/missing.json").empty());
    EXPECT_THAT(err.lines(), testing::ElementsAre(HasSubstr("/missing.json: no such resource")));
}

TEST(ListFailures, DeepestAcceptedNestingStillParses)
{
    // The top-level object counts as one level.
    CapturedStderr err;
    // The object plus maxDepth - 1 arrays is exactly maxDepth levels. The outer array holds one
    // nested array, so the list has one element.
    const ListList list = EtvUtil::getEnemyListFromBytes("/deep.json", nested(EtvUtil::maxDepth - 1));
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(list.size(), 1u);
}

TEST(ListFailures, WhitespaceAroundTheParenthesesIsAllowed)
{
    CapturedStderr err;
    // Blank space and CR LF before "(" and blank lines after ")" are accepted without a
    // diagnostic.
    EXPECT_EQ(EtvUtil::getEnemyListFromBytes("/ws.json", " \r\n(\n{\"list\":[1]}\n)\n\n").size(), 1u);
    EXPECT_EQ(err.text(), "");
}

} // namespace
