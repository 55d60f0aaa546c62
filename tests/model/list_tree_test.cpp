#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "guarded_buffer.h"
#include "list_stderr.h"
#include "qel/enemy/EmbeddedResources.h"
#include "qel/enemy/EtvUtil.h"

using qel::enemy::EtvUtil;
using qel::enemy::findKey;
using qel::enemy::ListList;
using qel::enemy::ListMap;
using qel::enemy::ListValue;
using testing::HasSubstr;

namespace {

std::vector<std::string> keysOf(const ListMap& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(ListMapEntries, KeptInKeyOrderWithMapSemantics)
{
    // As with std::map, a repeated key in a list of entries keeps the first.
    ListMap map{{"b", 1}, {"a", "x"}, {"c", nullptr}, {"a", 2}};
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.at("a"), ListValue("x"));
    EXPECT_THROW(map.at("zz"), std::out_of_range);
    EXPECT_EQ(findKey(map, "zz"), nullptr);

    EXPECT_FALSE(map.emplace("b", 9).second);
    EXPECT_EQ(map.at("b"), ListValue(1));
    EXPECT_FALSE(map.insert_or_assign("b", 9).second);
    EXPECT_EQ(map.at("b"), ListValue(9));
    EXPECT_TRUE(map.insert_or_assign("aa", 3).second);
    EXPECT_TRUE(map.emplace("0", 4).second);
    EXPECT_TRUE(map["d"].isNull());
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"0", "a", "aa", "b", "c", "d"}));

    EXPECT_EQ(map.erase("aa"), 1u);
    EXPECT_EQ(map.erase("aa"), 0u);
    EXPECT_EQ(map.size(), 5u);
    EXPECT_FALSE(map.contains("aa"));
    EXPECT_EQ(map, (ListMap{{"d", nullptr}, {"c", nullptr}, {"b", 9}, {"a", "x"}, {"0", 4}}));
    EXPECT_NE(map, (ListMap{{"d", nullptr}, {"c", nullptr}, {"b", 9}, {"a", "x"}}));
}

TEST(ListMapEntries, FromEntriesKeepsTheLastOfARepeatedKey)
{
    const ListMap map = ListMap::fromEntries({{"k", 1}, {"j", 0}, {"k", 2}, {"i", 5}, {"k", 3}, {"i", 6}});
    EXPECT_EQ(map, (ListMap{{"i", 6}, {"j", 0}, {"k", 3}}));
}

// Without a CR the reader parses the bytes in place; with one it parses a
// normalised copy. A fault must be placed alike whatever the line ends.
TEST(ListLineEnds, FaultPositionIsTheSameForEachLineEnd)
{
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string bytes;
        for (const char* line : {"(", "{\"list\":[", "{\"a\":1},", "{\"b\":2,},", "{}]})"}) {
            bytes += line;
            bytes += end;
        }
        CapturedStderr err;
        EXPECT_TRUE(EtvUtil::getEnemyListFromBytes("/bad.json", bytes).empty());
        EXPECT_THAT(err.text(), HasSubstr("at line 4, column 8")) << testing::PrintToString(end);
    }
}

// The diagnostic names the line and column as readText's lines have them and
// the byte of the text as given; all three must point at the same character
// whatever the line ends, each CR LF counting two bytes.
TEST(ListLineEnds, FaultIsPlacedAtItsCharacterInTheGivenBytes)
{
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::size_t line, column; // of the fault, from 1
        char at;
    } cases[] = {
        {"first line", {"({\"list\":[1 2]})"}, 1, 13, '2'},
        {"trailing comma in an object", {"(", "{\"list\":[", "{\"a\":1},", "{\"b\":2,},", "{}]})"}, 4, 8, '}'},
        {"missing comma between lines", {"(", "{\"list\":[", "{\"a\":1}", "{\"b\":2}]})"}, 4, 1, '{'},
        {"after empty lines", {"(", "", "{\"list\":[", "", "tru]})"}, 5, 1, 't'},
        {"key in an array", {"(", "{\"list\":[", "\"x\":1]})"}, 3, 4, ':'},
        {"number out of range", {"(", "{\"list\":[1e400]})"}, 2, 10, '1'},
        {"invalid UTF-8", {"(", "{\"list\":[\"\xff\"]})"}, 2, 11, '\xff'},
        {"after twenty lines", [] {
             std::vector<std::string> lines{"({\"list\":["};
             lines.insert(lines.end(), 20, "1,");
             lines.push_back("  -]})");
             return lines;
         }(), 22, 3, '-'},
    };
    const struct {
        const char* name;
        std::vector<std::string> ends; // used in turn
    } lineEnds[] = {{"LF", {"\n"}}, {"CR LF", {"\r\n"}}, {"CR", {"\r"}}, {"mixed", {"\r\n", "\r", "\n"}}};
    for (const auto& c : cases) {
        for (const auto& ends : lineEnds) {
            std::string bytes;
            std::size_t byte = 0;
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                if (i + 1 == c.line) byte = bytes.size() + c.column - 1;
                bytes += c.lines[i] + ends.ends[i % ends.ends.size()];
            }
            const std::string what = std::string(c.name) + " with " + ends.name;
            ASSERT_EQ(bytes.at(byte), c.at) << what << ": the case itself is wrong";
            CapturedStderr err;
            EXPECT_TRUE(EtvUtil::getEnemyListFromBytes("/bad.json", bytes).empty()) << what;
            const auto lines = err.lines();
            ASSERT_EQ(lines.size(), 1u) << what << ": " << err.text();
            EXPECT_THAT(lines[0], HasSubstr("at line " + std::to_string(c.line) + ", column " + std::to_string(c.column)
                                            + " (byte " + std::to_string(byte) + ")"))
                << what;
        }
    }
}

// With room after the text the reader parses it in place, otherwise a copy;
// the room's bytes may hold anything and must change nothing. The room ends
// at a guard page, so a read past `capacity` (one the parser makes because
// the reader claimed more room than it was given) faults in any build. The
// sanitizers would not see it: the parser is a shared library they do not
// instrument.
TEST(ListInPlace, RoomAfterTheBytesChangesNothing)
{
    const std::string documents[] = {
        "({\"list\":[{\"name\":\"a\",\"n\":-1,\"x\":null},[true],\"tail\"]})",
        "({\"list\":[1,\"abc\",tru]})",
        "\r\n(\r\n{\"list\":[\r\n{\"a\":1},\r\n{\"b\":2,}]})\r\n",
        "({\"list\":[1]})\n\n\n",
        "({\"list\":[\"unterminated]})",
    };
    GuardedBuffer buffer;
    for (const std::string& text : documents) {
        CapturedStderr copyErr;
        const ListList copied = EtvUtil::getEnemyListFromBytes("/room.json", text);
        const std::string copyDiagnostic = copyErr.text();
        for (const std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{200}}) {
            const std::size_t capacity = text.size() + room;
            const std::string_view placed = buffer.place(text, capacity, '"');
            CapturedStderr err;
            const ListList list = EtvUtil::getEnemyListFromBytes("/room.json", placed, capacity);
            EXPECT_EQ(list, copied) << text << " with room " << room;
            EXPECT_EQ(err.text(), copyDiagnostic) << text << " with room " << room;
        }
    }
}

TEST(ListLineEnds, EmbeddedListParsedInPlaceEqualsTheParsedCopy)
{
    const auto bytes = qel::enemy::findEmbeddedResource(EtvUtil::enemyListPath);
    ASSERT_TRUE(bytes);
    CapturedStderr err;
    const ListList inPlace = EtvUtil::getEnemyList();
    const ListList copied = EtvUtil::getEnemyListFromBytes("/copy.json", std::string(*bytes) + "\r\n");
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(inPlace.size(), 230u);
    EXPECT_EQ(inPlace, copied);
}

} // namespace
