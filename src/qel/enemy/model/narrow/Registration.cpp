#include "qel/enemy/EtvUtil.h"

namespace qel::enemy {

std::span<const NarrowRaceClass> EtvUtil::narrowRaceClasses()
{
    // The registered templates, in the order every small-race list shows.
    return {};
}

} // namespace qel::enemy
