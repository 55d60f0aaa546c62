/*
 * Lists the small-race templates by name, each paired with a callback that calls the template's
 * instance(), so running a callback constructs that singleton if it does not exist yet. The list
 * is a function-local static built on the first call. Every call therefore returns a view of the
 * same 21 entries in the same order, and that view stays valid for the rest of the program.
 */
#include "qel/enemy/EtvUtil.h"

#include "qel/enemy/model/narrow/Gnoll.h"
#include "qel/enemy/model/narrow/Goblin.h"
#include "qel/enemy/model/narrow/Kobold.h"
#include "qel/enemy/model/narrow/Lizardman.h"
#include "qel/enemy/model/narrow/Oak.h"
#include "qel/enemy/model/narrow/Ogre.h"
#include "qel/enemy/model/narrow/Ratman.h"
#include "qel/enemy/model/narrow/Sahagin.h"
#include "qel/enemy/model/narrow/Troll.h"

#include <array>

namespace qel::enemy {

std::span<const NarrowRaceClass> EtvUtil::narrowRaceClasses()
{
    using namespace model::narrow;
    // The registered templates, in the order every small-race list shows.
    // The fire giant and the gimmicks are finished but deliberately absent.
    static const std::array<NarrowRaceClass, 21> classes{{
        {"Gnoll1", [] { Gnoll1::instance(); }},
        {"Oak2", [] { Oak2::instance(); }},
        {"Ratman3", [] { Ratman3::instance(); }},
        {"Sahagin2", [] { Sahagin2::instance(); }},
        {"Ratman1", [] { Ratman1::instance(); }},
        {"Troll1", [] { Troll1::instance(); }},
        {"Lizardman2", [] { Lizardman2::instance(); }},
        {"Sahagin3", [] { Sahagin3::instance(); }},
        {"Kobold2", [] { Kobold2::instance(); }},
        {"Goblin2", [] { Goblin2::instance(); }},
        {"Oak1", [] { Oak1::instance(); }},
        {"Ratman2", [] { Ratman2::instance(); }},
        {"Sahagin1", [] { Sahagin1::instance(); }},
        {"Gnoll2", [] { Gnoll2::instance(); }},
        {"Ogre1", [] { Ogre1::instance(); }},
        {"Kobold1", [] { Kobold1::instance(); }},
        {"Lizardman1", [] { Lizardman1::instance(); }},
        {"Goblin3", [] { Goblin3::instance(); }},
        {"Goblin1", [] { Goblin1::instance(); }},
        {"Sahagin4", [] { Sahagin4::instance(); }},
        {"Kobold3", [] { Kobold3::instance(); }},
    }};
    // The array converts to a span over its own storage, so no entries are copied and callers read
    // the static array directly.
    return classes;
}

} // namespace qel::enemy
