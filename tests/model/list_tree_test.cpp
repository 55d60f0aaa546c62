#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
