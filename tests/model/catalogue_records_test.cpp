// Every catalogue entry makes a record and a catalogue text without a word on
// standard error, and the record shows what the template tab shows for the
// same six choices.

#include "Catalogue.h"
#include "catalogue_support.h"
#include "list_stderr.h"

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/TemplateData.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"
#include "qel/enemy/ver01/list/JsonSkill.h"

#include <gtest/gtest.h>

using namespace catalogue_test;
using qel::enemy::EtvUtil;
using qel::enemy::ListList;
using qel::enemy::ListValue;
using qel::enemy::ver01::list::JsonEnemy;
using qel::enemy::ver01::list::JsonSkill;

namespace {

const std::string sampleTable = ENEMYBOOK_TEST_DATA "/catalogue/sample.tsv";

std::vector<catalogue::Row> rowsOf(const std::vector<std::filesystem::path>& tables)
{
    std::vector<std::string> problems;
    std::vector<catalogue::Row> rows;
    for (const auto& t : tables) {
        for (catalogue::Row& r : catalogue::readTable(t, problems)) rows.push_back(std::move(r));
    }
    if (!problems.empty()) throw std::runtime_error(joined(problems));
    return rows;
}

qel::enemy::model::Enemy enemyOf(const catalogue::Row& row)
{
    qel::enemy::model::Enemy e;
    e.setTemplate(qel::enemy::model::TemplateData::get(row.type));
    e.setCharacterRank(row.cr);
    e.setRace(row.race);
    e.setNarrowRace(row.narrow);
    e.setNotoriety(row.notoriety);
    e.setRank(row.rank);
    return e;
}

std::vector<std::string> textLines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        out.push_back(text.substr(from, at - from));
    }
    return out;
}

// Where the records differ from the template tab's sheet for the rows' six
// choices. Lines 3 to 17 of both texts (CR to fate) agree, except that the
// catalogue writes the fixed form as the number and " [固定]" where the
// template text writes "［固定］".
std::string sheetProblems(const std::vector<JsonEnemy>& records, const std::vector<catalogue::Row>& rows)
{
    std::string problems;
    if (records.size() != rows.size()) return "records and rows differ in number\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const catalogue::Row& row = rows[r];
        const auto catalogueText = textLines(records[r].createClipboardData());
        const auto templateText = textLines(enemyOf(row).createClipboardData());
        for (std::size_t i = 2; i < 17; ++i) {
            std::string expected = templateText.at(i);
            if (const std::size_t at = expected.find("［固定］"); at != std::string::npos) {
                expected.replace(at, std::string("［固定］").size(), " [固定]");
            }
            if (catalogueText.at(i) != expected) {
                problems += row.where() + " " + row.name + ": " + catalogueText.at(i) + " instead of " + expected + "\n";
            }
        }
        if (records[r].getName() != row.name + " 《" + row.ruby + "》") {
            problems += row.where() + ": record name " + records[r].getName() + "\n";
        }
    }
    return problems;
}

// Every list entry makes a record, and every record a catalogue text and
// skill lines, without a word on standard error.
std::vector<JsonEnemy> recordsAndTexts(const ListList& list)
{
    CapturedStderr err;
    std::vector<JsonEnemy> records = JsonEnemy::fromList(list);
    EXPECT_EQ(records.size(), list.size());
    for (const JsonEnemy& r : records) {
        const std::string text = r.createClipboardData();
        EXPECT_TRUE(text.starts_with(r.getName() + "\n" + r.getTags() + "\n【ランク】CR")) << r.getName();
        EXPECT_TRUE(text.ends_with("▼解説\n" + r.map("contents") + "\n")) << r.getName();
        EXPECT_EQ(text.find("null"), std::string::npos) << r.getName();
        for (const ListValue& s : r.getSkills()) {
            const std::string line = JsonSkill(s.mapPtr()).createClipboardData();
            EXPECT_EQ(line.find('\n'), std::string::npos) << r.getName();
            EXPECT_NE(text.find(line + "\n\n"), std::string::npos) << r.getName();
        }
    }
    EXPECT_EQ(err.text(), "");
    return records;
}

} // namespace

TEST(CatalogueRecords, EveryShippedEntryMakesARecordAndATextQuietly)
{
    CapturedStderr err;
    const ListList list = EtvUtil::getEnemyList();
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(list.size(), static_cast<std::size_t>(catalogue::entryCount));
    const std::vector<JsonEnemy> records = recordsAndTexts(list);
    EXPECT_EQ(inChild([&] { return sheetProblems(records, rowsOf(catalogue::shippedTables(sourceRoot))); }), "");
}

TEST(CatalogueRecords, SampleEntriesShowTheTemplateTabsSheet)
{
    const auto top = EtvUtil::parseJson(inChild([] { return catalogue::generate({sampleTable}, true); }));
    const std::vector<JsonEnemy> records = recordsAndTexts(*top.at("list").list());
    EXPECT_EQ(records.size(), 8u);
    EXPECT_EQ(inChild([&] { return sheetProblems(records, rowsOf({sampleTable})); }), "");
}
