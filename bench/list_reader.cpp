// The catalogue's start-up cost: reading and parsing the enemy list and
// building the 230 catalogue records, for the embedded list and for a
// generated list of the catalogue's full size and shape (about 570 KB, 230
// enemies, about 790 skills and 490 drops).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"

namespace {

using qel::enemy::EtvUtil;
using qel::enemy::ver01::list::JsonEnemy;

// Both benchmarks rely on this count: the generated list holds exactly this many enemies, and the
// embedded list is only measured when its size matches it.
constexpr int enemyCount = 230;

// Builds a list file's text in memory: one JSON object with a "list" array of enemy objects,
// wrapped in parentheses, with the values drawn from a seeded generator.
class ListWriter {
public:
    std::string write()
    {
        std::string out = "({\"list\":[\n";
        // About 790 skills and 490 drops spread over the 230 enemies, as in
        // the real catalogue.
        for (int i = 0; i < enemyCount; ++i) {
            // Skills per enemy are 8 when i % 10 == 0, 2 when i % 10 == 5, and 3 otherwise, so the
            // 230 enemies get 23 × 8 + 23 × 2 + 184 × 3 = 782 skills.
            const int skills = i % 10 == 0 ? 8 : i % 10 == 5 ? 2 : 3;
            const int items = i % 8 == 0 ? 5 : 1 + i % 3;
            enemy(out, i, skills, items);
            // Closes each enemy's object. The last one also closes the array, the top object and
            // the parenthesis, so no comma trails the final enemy.
            out += i + 1 < enemyCount ? "},\n" : "}]})\n";
        }
        return out;
    }

private:
    // A fixed seed makes every run write byte-identical text, so timings from different runs parse
    // the same input.
    std::mt19937 random{20240601};

    // Both bounds are inclusive.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // Japanese text of `length` characters (three bytes each in UTF-8).
    std::string japanese(int length, bool lineBreaks = false)
    {
        static constexpr std::string_view characters[] = {
            "あ", "い", "う", "え", "お", "か", "き", "く", "敵", "攻", "撃", "対", "象", "効", "果",
            "ダ", "メ", "ー", "ジ", "を", "与", "え", "る", "。", "、", "魔", "法", "物", "理", "防",
        };
        std::string text;
        for (int i = 0; i < length; ++i) {
            // Writes the two-character JSON escapes for CR and LF every 90 characters, so the
            // parsed string holds line breaks while the raw text stays on one line.
            if (lineBreaks && i > 0 && i % 90 == 0) text += "\\r\\n";
            text += characters[between(0, std::size(characters) - 1)];
        }
        return text;
    }

    void field(std::string& out, std::string_view key, const std::string& value, bool text)
    {
        // Puts a comma before every field except the first of an object, which is recognised by
        // the object's opening brace being the last character written; out must already hold that
        // brace.
        if (out.back() != '{') out += ',';
        out += '"';
        out += key;
        out += "\":";
        // The value goes in verbatim, so a non-text value must already be valid JSON, such as a
        // number, null or a string quoted by maybe.
        if (text) out += '"';
        out += value;
        if (text) out += '"';
    }

    std::string maybe(int length, int nullPercent)
    {
        // Gives the literal null with roughly nullPercent percent chance; for example, 53 gives
        // null when the draw from 1 to 100 is 53 or less. Otherwise it gives a quoted string,
        // which is why callers pass text = false.
        if (between(1, 100) <= nullPercent) return "null";
        std::string text = "\"";
        text += japanese(length);
        text += '"';
        return text;
    }

    void enemy(std::string& out, int i, int skills, int items)
    {
        out += '{';
        field(out, "index_type", "エネミー", true);
        field(out, "name", japanese(between(1, 12)), true);
        field(out, "ruby", japanese(between(3, 21)), true);
        field(out, "rank", "ノーマル", true);
        for (std::string_view key : {"character_rank", "identification", "strength", "dexterity", "power",
                                     "intelligence", "avoid", "avoid_dice", "resist", "resist_dice",
                                     "physical_defense", "magic_defense", "hit_point", "hate", "action",
                                     "move", "fate"}) {
            // Resist is -1 for i = 0, 50, 100, 150 and 200. Every other stat is a random number
            // from 0 to 20.
            field(out, key, std::to_string(key == "resist" && i % 50 == 0 ? -1 : between(0, 20)), false);
        }
        field(out, "contents", japanese(between(48, 378), i % 2 == 0), true);
        out += ",\"tags\":[\"";
        out += japanese(3);
        out += "\",\"";
        out += japanese(2);
        out += "\"]";
        out += ",\"skills\":[";
        for (int s = 0; s < skills; ++s) {
            out += s ? ",{" : "{";
            field(out, "name", japanese(between(2, 14)), true);
            field(out, "timing", maybe(4, 1), false);
            field(out, "role", maybe(6, 53), false);
            field(out, "target", maybe(4, 48), false);
            field(out, "range", maybe(2, 49), false);
            field(out, "limit", maybe(5, 79), false);
            field(out, "function", japanese(between(14, 110)), true);
            // Skills 0, 3, 6 of each enemy get a one-element tag array and the rest an empty one.
            // Both branches also close the skill's object.
            if (s % 3 == 0) {
                out += ",\"tags\":[\"";
                out += japanese(3);
                out += "\"]}";
            } else {
                out += ",\"tags\":[]}";
            }
        }
        out += "],\"items\":[";
        for (int d = 0; d < items; ++d) {
            out += d ? ",{" : "{";
            field(out, "dice", "１～３", true);
            field(out, "item", japanese(between(4, 40)), true);
            out += '}';
        }
        out += ']';
    }
};

// The embedded list, as the catalogue tab reads it at start-up.
void BM_EmbeddedList(benchmark::State& state)
{
    // Returns after SkipWithError, before the loop, because the results are only comparable with
    // the generated list when both hold the same number of enemies.
    if (EtvUtil::getEnemyList().size() != enemyCount) {
        state.SkipWithError("the embedded list does not hold the full catalogue yet");
        return;
    }
    std::size_t records = 0;
    for (auto _ : state) {
        // The timed work is the getEnemyList call plus record construction on each iteration.
        const auto enemies = JsonEnemy::fromList(EtvUtil::getEnemyList());
        records = enemies.size();
        benchmark::DoNotOptimize(enemies.data());
    }
    // Set after the loop, so reading the file for its size is not timed.
    state.counters["bytes"] = static_cast<double>(EtvUtil::readText(EtvUtil::enemyListPath).size());
    state.counters["records"] = static_cast<double>(records);
}

// A generated list of the catalogue's full size and shape.
void BM_GeneratedList(benchmark::State& state)
{
    // Written once before the loop, so generation is not timed; each iteration parses these same
    // bytes.
    const std::string bytes = ListWriter().write();
    std::size_t records = 0;
    for (auto _ : state) {
        const auto enemies = JsonEnemy::fromList(EtvUtil::getEnemyListFromBytes("/bench", bytes));
        records = enemies.size();
        benchmark::DoNotOptimize(enemies.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["records"] = static_cast<double>(records);
}

// Each benchmark runs 15 times, and only the aggregate rows are reported.
BENCHMARK(BM_EmbeddedList)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_GeneratedList)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
