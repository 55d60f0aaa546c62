// The shipped enemy list, checked against the list file's format by a reader
// of its own (catalogue_support.h).

#include "Catalogue.h"
#include "catalogue_support.h"

#include <gtest/gtest.h>

#include <map>

using namespace catalogue_test;

namespace {

// The sample table whose generated list the tests below expect to hold eight entries.
const std::string sampleTable = ENEMYBOOK_TEST_DATA "/catalogue/sample.tsv";

std::string sampleList()
{
    return inChild([] { return catalogue::generate({sampleTable}, true); });
}

// Replaces only the first occurrence and returns the text unchanged when `from` is absent, which
// the fault loop below detects.
std::string replacedOnce(std::string s, std::string_view from, std::string_view to)
{
    const std::size_t at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

} // namespace

TEST(CatalogueListFile, ShippedListFollowsTheFormat)
{
    const std::string bytes = readBytes(shippedList);
    ASSERT_FALSE(bytes.empty()) << shippedList;

    // Both the problems and the collected names are checked; names counts each entry whose name is
    // text.
    const ListCheck c = checkListFile(bytes, 230);
    EXPECT_TRUE(c.problems.empty()) << joined(c.problems);
    EXPECT_EQ(c.names.size(), 230u);
}

TEST(CatalogueListFile, ShippedListHoldsEveryRank)
{
    const std::string bytes = readBytes(shippedList);
    std::map<std::string, int> ranks;
    for (const std::string& line : lines(bytes)) {
        // Counts lines, not occurrences. Each rank is searched as the list writes it, with no
        // blank after the colon.
        for (std::string_view rank : {"ノーマル", "ボス", "モブ", "レイド"}) {
            if (line.find("\"rank\":\"" + std::string(rank) + "\"") != std::string::npos) ++ranks[std::string(rank)];
        }
    }
    // All four ranks appear, and normal enemies outnumber both bosses and mobs.
    EXPECT_EQ(ranks.size(), 4u);
    EXPECT_GT(ranks["ノーマル"], ranks["ボス"]);
    EXPECT_GT(ranks["ノーマル"], ranks["モブ"]);
}

TEST(CatalogueListFile, GeneratedSampleFollowsTheFormat)
{
    const ListCheck c = checkListFile(sampleList(), 8);
    EXPECT_TRUE(c.problems.empty()) << joined(c.problems);
}

// The check is what guards the shipped file, so it must see each fault.
TEST(CatalogueListFile, CheckFindsEachFault)
{
    const std::string good = sampleList();
    // The unaltered sample must pass first, or the cases below could fail the check for an
    // unrelated reason.
    ASSERT_TRUE(checkListFile(good, 8).problems.empty());

    std::string crlf;
    // Every LF becomes CR LF, which the byte scan reports.
    for (char ch : good) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);

    const struct {
        const char* fault;
        std::string bytes;
    } cases[] = {
        {"CR LF line ends", crlf},
        {"byte-order mark", "\xEF\xBB\xBF" + good},
        {"no final line end", good.substr(0, good.size() - 1)},
        {"blank between tokens", replacedOnce(good, "\"name\":", "\"name\": ")},
        {"\\u escape", replacedOnce(good, "エネミー", "\\u30a8ネミー")},
        {"line break in a skill", replacedOnce(good, "\"function\":\"", "\"function\":\"\\r\\n")},
        {"keys out of order", replacedOnce(good, "\"index_type\":\"エネミー\",\"name\":\"灰牙の小鬼戦士\"",
                                           "\"name\":\"灰牙の小鬼戦士\",\"index_type\":\"エネミー\"")},
        {"number as text", replacedOnce(good, "\"character_rank\":3,", "\"character_rank\":\"3\",")},
        {"empty text for null", replacedOnce(good, "\"limit\":null", "\"limit\":\"\"")},
        {"name used twice", replacedOnce(good, "\"name\":\"炎冠の巨人兵長\"", "\"name\":\"灰牙の小鬼戦士\"")},
        {"two objects on one line", replacedOnce(good, "},\n{", "},{")},
        {"half-width dice", replacedOnce(good, "\"dice\":\"２～６\"", "\"dice\":\"2~6\"")},
        {"dice of four characters", replacedOnce(good, "\"dice\":\"２～６\"", "\"dice\":\"２～１１\"")},
        {"no tags", replacedOnce(good, "\"tags\":[\"人型\",\"ゴブリン\"]", "\"tags\":[]")},
    };
    for (const auto& c : cases) {
        // A case identical to the good text means replacedOnce found nothing to change, so the
        // case would test nothing.
        ASSERT_NE(c.bytes, good) << c.fault << ": the fixture no longer holds the text this case changes";
        EXPECT_FALSE(checkListFile(c.bytes, 8).problems.empty()) << c.fault;
    }
}
