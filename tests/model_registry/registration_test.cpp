/*
 * Tests EtvUtil::loadNarrowRaceClasses, which walks a table of named entries and calls each
 * entry's function to create a template singleton. The NarrowRace base constructor of that
 * singleton appends it to the process-wide NarrowRace::narrowRaces() list. Numbered<N> templates
 * construct normally, while Failing<N> templates throw after the base constructor has run. With
 * these the tests check order, repeated loading, the one-line diagnostic on standard error, that a
 * failure halts the table, and that any thrown value is caught. Each test takes the list size
 * first and compares only what was appended after it.
 */
#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/NarrowRace.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// The registry is one list for the whole process and these test templates
// stay in it, so each test uses templates of its own and looks only at what
// its own calls add.

namespace qel::enemy {
namespace {

using model::NarrowRace;
using model::Race;

// Each N is a class of its own with its own function-local singleton, so every test gets templates
// that no other test has created.
template <int N>
class Numbered final : public NarrowRace {
public:
    static const Numbered& instance()
    {
        // A function-local static is built on the first call only and later calls return the same
        // object, which is why loading a table twice appends nothing the second time.
        static const Numbered one;
        return one;
    }

private:
    Numbered()
        : NarrowRace(Race::DEMI_HUMAN, "番号" + std::to_string(N))
    {
    }
};

// Registered by the base constructor, then fails in its own.
template <int N>
class Failing final : public NarrowRace {
public:
    static const Failing& instance()
    {
        // When the constructor throws, the static counts as not initialized and the next call
        // tries again, so each load of a table holding this entry fails anew and prints again.
        static const Failing one;
        return one;
    }

private:
    Failing()
        : NarrowRace(Race::DEMI_HUMAN, "失敗" + std::to_string(N))
    {
        throw std::runtime_error("tag list missing\nsecond line");
    }
};

template <class T>
NarrowRaceClass entry(std::string_view name)
{
    // The lambda discards the reference; only the side effect of creating, and so registering, the
    // singleton matters.
    return {name, [] { T::instance(); }};
}

std::vector<std::string> namesAddedSince(std::size_t before)
{
    std::vector<std::string> names;
    const auto& all = NarrowRace::narrowRaces();
    // Indices from before onward are exactly what this test's calls appended, since earlier tests'
    // templates stay in front.
    for (std::size_t i = before; i < all.size(); ++i) names.push_back(all[i]->getName());
    return names;
}

std::size_t lineCount(const std::string& text)
{
    std::size_t lines = 0;
    // Counts LF characters only, so a diagnostic of one line ending in LF gives 1.
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

TEST(Registration, CreatesEachTemplateOnceInTableOrder)
{
    const NarrowRaceClass table[] = {entry<Numbered<2>>("Numbered2"), entry<Numbered<1>>("Numbered1"),
                                     entry<Numbered<3>>("Numbered3")};
    const std::size_t before = NarrowRace::narrowRaces().size();
    testing::internal::CaptureStderr();
    EtvUtil::loadNarrowRaceClasses(table);
    // The second load must neither append nor print, because every singleton in the table already
    // exists.
    EtvUtil::loadNarrowRaceClasses(table);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(namesAddedSince(before), (std::vector<std::string>{"番号2", "番号1", "番号3"}));
    // The first appended entry is the very object that instance() returns.
    EXPECT_EQ(NarrowRace::narrowRaces()[before], &Numbered<2>::instance());
}

TEST(Registration, FailureIsReportedOnceAndStopsTheRest)
{
    const NarrowRaceClass table[] = {entry<Numbered<10>>("Numbered10"), entry<Numbered<11>>("Numbered11"),
                                     entry<Failing<1>>("Failing1"), entry<Numbered<12>>("Numbered12")};
    const std::size_t before = NarrowRace::narrowRaces().size();
    testing::internal::CaptureStderr();
    EtvUtil::loadNarrowRaceClasses(table);
    const std::string diagnostic = testing::internal::GetCapturedStderr();

    // One line means the LF inside the exception message was not written out; the checks below
    // expect it as a blank instead.
    EXPECT_EQ(lineCount(diagnostic), 1u) << diagnostic;
    EXPECT_EQ(diagnostic.back(), '\n');
    EXPECT_NE(diagnostic.find("Failing1"), std::string::npos) << diagnostic;
    EXPECT_NE(diagnostic.find("tag list missing second line"), std::string::npos) << diagnostic;
    // The ones before stay; the failed one left no dead object; the rest never ran.
    EXPECT_EQ(namesAddedSince(before), (std::vector<std::string>{"番号10", "番号11"}));
}

TEST(Registration, RunningAgainAddsNothingNew)
{
    const NarrowRaceClass table[] = {entry<Numbered<20>>("Numbered20"), entry<Failing<2>>("Failing2"),
                                     entry<Numbered<21>>("Numbered21")};
    const std::size_t before = NarrowRace::narrowRaces().size();
    testing::internal::CaptureStderr();
    EtvUtil::loadNarrowRaceClasses(table);
    EtvUtil::loadNarrowRaceClasses(table);
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(diagnostic), 2u) << diagnostic; // one per run
    EXPECT_EQ(namesAddedSince(before), std::vector<std::string>{"番号20"});
}

TEST(Registration, ExceptionOfAnyKindIsCaught)
{
    // A thrown int is no std::exception, so this checks that the loader catches any value; the
    // entry name Odd is what the diagnostic must mention.
    const NarrowRaceClass table[] = {{"Odd", [] { throw 42; }}, entry<Numbered<30>>("Numbered30")};
    const std::size_t before = NarrowRace::narrowRaces().size();
    testing::internal::CaptureStderr();
    EtvUtil::loadNarrowRaceClasses(table);
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(diagnostic), 1u);
    EXPECT_NE(diagnostic.find("Odd"), std::string::npos);
    // Size unchanged: the throwing entry registered nothing, and the failure stopped the table
    // before Numbered30 was created.
    EXPECT_EQ(NarrowRace::narrowRaces().size(), before);
}

TEST(Registration, EmptyTableDoesNothing)
{
    const std::size_t before = NarrowRace::narrowRaces().size();
    testing::internal::CaptureStderr();
    // An empty span runs no entry and prints nothing.
    EtvUtil::loadNarrowRaceClasses(std::span<const NarrowRaceClass>());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(NarrowRace::narrowRaces().size(), before);
}

} // namespace
} // namespace qel::enemy
