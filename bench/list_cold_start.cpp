// The catalogue's cost in a fresh process: loads the embedded catalogue once
// from main and prints the time taken and the minor page faults it caused,
// as "<microseconds> <faults> <records>". Only a fresh process shows what
// start-up pays (first touches of heap and parser pages); run it many times
// and take the median, e.g.:
//   for i in $(seq 30); do build/bench/list_cold_start; done | sort -n | sed -n 15p

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "qel/enemy/ver01/list/JsonEnemy.h"

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace

int main()
{
    const long faultsBefore = minorFaults();
    const auto start = std::chrono::steady_clock::now();
    const auto records = qel::enemy::ver01::list::JsonEnemy::loadCatalogue();
    const auto end = std::chrono::steady_clock::now();
    const long faults = minorFaults() - faultsBefore;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(end - start).count();
    std::printf("%lld %ld %zu\n", static_cast<long long>(micros), faults, records.size());
    return records.empty() ? 1 : 0;
}
