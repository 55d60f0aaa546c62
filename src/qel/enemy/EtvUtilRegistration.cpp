#include "qel/enemy/EtvUtil.h"

#include <exception>
#include <iostream>
#include <string>

namespace qel::enemy {

namespace {

// The diagnostic must stay on one line whatever the exception says.
std::string oneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

} // namespace

void EtvUtil::loadNarrowRaceClasses()
{
    loadNarrowRaceClasses(narrowRaceClasses());
}

void EtvUtil::loadNarrowRaceClasses(std::span<const NarrowRaceClass> classes)
{
    // Each entry creates its template as a function-local static, so a
    // second run finds them made and the registry's own check adds nothing.
    for (const NarrowRaceClass& entry : classes) {
        std::string error;
        try {
            if (entry.load) entry.load();
            continue;
        } catch (const std::exception& e) {
            error = oneLine(e.what());
        } catch (...) {
            error = "unknown error";
        }
        std::cerr << "enemybook: small race " << entry.name << " could not be registered: " << error
                  << "; the small races after it are not offered\n";
        return;
    }
}

} // namespace qel::enemy
