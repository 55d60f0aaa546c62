// Full clipboard text of every template enemy without a small race:
// 9 types × CR 1–30 × 5 ranks × 7 notorieties × 8 races = 75,600 texts per
// iteration. The counter "texts" is reported per second.
#include "qel/enemy/model/Enemy.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace qel::enemy::model;

// Builds one Enemy per combination of template type, character rank 1 to 30, rank, notoriety and
// race. The reserve fits the 75,600 combinations so the vector does not reallocate while filling.
std::vector<Enemy> everyCombination()
{
    std::vector<Enemy> enemies;
    enemies.reserve(75600);
    for (const EnemyType* type : EnemyType::values()) {
        for (int cr = 1; cr <= 30; ++cr) {
            for (const EnemyRank* rank : EnemyRank::values()) {
                for (const Notoriety* notoriety : Notoriety::values()) {
                    for (const Race* race : Race::values()) {
                        Enemy enemy;
                        enemy.setTemplate(TemplateData::get(type));
                        enemy.setCharacterRank(cr);
                        enemy.setRank(rank);
                        enemy.setNotoriety(notoriety);
                        enemy.setRace(race);
                        enemies.push_back(enemy);
                    }
                }
            }
        }
    }
    return enemies;
}

void BM_ClipboardTextOfEveryCombination(benchmark::State& state)
{
    const std::vector<Enemy> enemies = everyCombination();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const Enemy& enemy : enemies) {
            // Each text's size is added to bytes, which feeds the throughput figure.
            std::string text = enemy.createClipboardData();
            bytes += text.size();
            benchmark::DoNotOptimize(text);
        }
    }
    // The total texts made is combinations times iterations; kIsRate divides it by the elapsed
    // time, so the counter reads as texts per second.
    const double texts = static_cast<double>(enemies.size()) * static_cast<double>(state.iterations());
    state.counters["texts"] = benchmark::Counter(texts, benchmark::Counter::kIsRate);
    state.counters["combinations"] = static_cast<double>(enemies.size());
    // The bytes summed over all iterations let the library report text throughput per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

BENCHMARK(BM_ClipboardTextOfEveryCombination)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
