#pragma once

#include <functional>
#include <span>
#include <string_view>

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
};

} // namespace qel::enemy
