/*
 * Checks the registry of small-race templates that start-up fills. After the fixture's load,
 * NarrowRace::narrowRaces() must hold twenty-one singletons in one fixed order, each with the
 * demi-human parent and an expected name. The tests also check that loading again or touching an
 * instance adds nothing, and that NarrowRace::getList gives demi-humans an ordered sublist per
 * enemy type and every other race nothing. No list may repeat a name, and the converter must map a
 * shared name to the first registered variant. Each test runs under RegisteredNarrowRaces, so the
 * load happens before any instance() call in a test body could register a template out of order.
 */
#include "narrow_support.h"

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

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qel::enemy::model::narrow {
namespace {

using testing::makeEnemy;
using List = std::vector<const NarrowRace*>;

using NarrowRegistry = testing::RegisteredNarrowRaces;

// The expected registry: variants of one race are spread through it (Ratman3, Ratman1, Ratman2
// come 3rd, 5th and 12th), so only this order, not the numbering, is what the registry must match.
List registrationOrder()
{
    return {&Gnoll1::instance(),   &Oak2::instance(),       &Ratman3::instance(),
            &Sahagin2::instance(), &Ratman1::instance(),    &Troll1::instance(),
            &Lizardman2::instance(), &Sahagin3::instance(), &Kobold2::instance(),
            &Goblin2::instance(),  &Oak1::instance(),       &Ratman2::instance(),
            &Sahagin1::instance(), &Gnoll2::instance(),     &Ogre1::instance(),
            &Kobold1::instance(),  &Lizardman1::instance(), &Goblin3::instance(),
            &Goblin1::instance(),  &Sahagin4::instance(),   &Kobold3::instance()};
}

TEST_F(NarrowRegistry, HoldsTheTwentyOneInTheirFixedOrder)
{
    // The vectors hold pointers, so both the order and the identity of every singleton must agree.
    EXPECT_EQ(NarrowRace::narrowRaces(), registrationOrder());
}

TEST_F(NarrowRegistry, RegisteringAgainAddsNothing)
{
    // A second load, then an instance() of a template that is already in the registry; equality
    // afterwards shows neither appends a duplicate.
    EtvUtil::loadNarrowRaceClasses();
    Kobold2::instance();
    EXPECT_EQ(NarrowRace::narrowRaces(), registrationOrder());
}

TEST_F(NarrowRegistry, EveryRegisteredTemplateIsDemiHuman)
{
    for (const NarrowRace* narrowRace : NarrowRace::narrowRaces()) {
        // The name is streamed so a failure shows which template has the wrong parent.
        EXPECT_EQ(narrowRace->getParent(), Race::DEMI_HUMAN) << narrowRace->getName();
    }
}

TEST_F(NarrowRegistry, NamesFollowTheTable)
{
    // Entry i is the name of the i-th template in registrationOrder(); variants share a name, so
    // the same rat-man name appears for Ratman3, Ratman1 and Ratman2.
    const std::vector<std::string> names{
        "灰斑犬鬼 (ノール)",     "醜豚鬼 (オーク)",       "鼠人間 (ラットマン)",   "水棲緑鬼 (サファギン)",
        "鼠人間 (ラットマン)",   "灰色大鬼 (トロウル)",   "蜥蜴人 (リザードマン)", "水棲緑鬼 (サファギン)",
        "小牙竜鬼 (コボルド)",   "緑小鬼 (ゴブリン)",     "醜豚鬼 (オーク)",       "鼠人間 (ラットマン)",
        "水棲緑鬼 (サファギン)", "灰斑犬鬼 (ノール)",     "人食い鬼 (オーガ)",     "小牙竜鬼 (コボルド)",
        "蜥蜴人 (リザードマン)", "緑小鬼 (ゴブリン)",     "緑小鬼 (ゴブリン)",     "水棲緑鬼 (サファギン)",
        "小牙竜鬼 (コボルド)"};
    std::vector<std::string> actual;
    for (const NarrowRace* narrowRace : NarrowRace::narrowRaces()) actual.push_back(narrowRace->getName());
    EXPECT_EQ(actual, names);
}

TEST_F(NarrowRegistry, UnregisteredTemplatesStayOutOfTheRegistry)
{
    // The fire giant and the gimmicks are never created at start-up.
    const std::set<std::string> unregistered{"火炎巨人 (ファイアジャイアント)", "魔法ギミック",
                                             "機械ギミック", "天然ギミック"};
    for (const NarrowRace* narrowRace : NarrowRace::narrowRaces()) {
        // count yields 0 or 1 and is read as a bool, so any registered template whose name is in
        // the set fails.
        EXPECT_FALSE(unregistered.count(narrowRace->getName())) << narrowRace->getName();
        // Also rules out any registered template whose parent is GIMIC, whatever its name.
        EXPECT_NE(narrowRace->getParent(), Race::GIMIC);
    }
}

// One expected offer: the enemy type and the exact ordered list getList must return for a
// demi-human of that type.
struct ListCase {
    const EnemyType* type;
    List offered;
};

TEST_F(NarrowRegistry, DemiHumanListsFollowTheTypeTable)
{
    // Each list keeps the registry's relative order, e.g. ARMOROR keeps Ratman1, Sahagin1, Ogre1,
    // Kobold1 and Goblin1, which stand 5th, 13th, 15th, 16th and 19th.
    const std::vector<ListCase> cases{
        {EnemyType::ARMOROR, {&Ratman1::instance(), &Sahagin1::instance(), &Ogre1::instance(),
                              &Kobold1::instance(), &Goblin1::instance()}},
        {EnemyType::FENCER, {&Troll1::instance(), &Oak1::instance(), &Sahagin1::instance(),
                             &Kobold1::instance()}},
        {EnemyType::GRAPPLER, {&Ratman1::instance(), &Goblin1::instance()}},
        {EnemyType::SUPPORTER, {&Goblin2::instance(), &Ratman2::instance(), &Gnoll2::instance(),
                                &Sahagin4::instance(), &Kobold3::instance()}},
        {EnemyType::HEALER, {&Ratman3::instance(), &Sahagin2::instance(), &Lizardman2::instance(),
                             &Kobold2::instance(), &Goblin2::instance()}},
        {EnemyType::SPEAR, {&Gnoll1::instance(), &Sahagin3::instance(), &Oak1::instance(),
                            &Ratman2::instance(), &Ogre1::instance(), &Kobold1::instance(),
                            &Goblin3::instance()}},
        {EnemyType::ARCHER, {&Gnoll1::instance(), &Sahagin3::instance(), &Ratman2::instance(),
                             &Ogre1::instance(), &Lizardman1::instance(), &Goblin3::instance()}},
        {EnemyType::SHOOTER, {&Oak2::instance(), &Ratman2::instance(), &Gnoll2::instance(),
                              &Sahagin4::instance(), &Kobold3::instance()}},
        {EnemyType::BOMMER, {&Oak2::instance(), &Goblin3::instance()}},
    };
    // Stops the test when EnemyType gains a value that has no case here, instead of leaving that
    // type unchecked.
    ASSERT_EQ(cases.size(), EnemyType::values().size());
    for (const ListCase& c : cases) {
        // The enemy is built with no template and CR 10, so the list depends only on its race and
        // type.
        EXPECT_EQ(NarrowRace::getList(makeEnemy(nullptr, c.type, 10)), c.offered) << c.type->label();
    }
}

TEST_F(NarrowRegistry, OtherRacesOfferNothing)
{
    for (const Race* race : Race::values()) {
        // Demi-humans are covered by the previous test; every other race must get an empty list
        // for every type.
        if (race == Race::DEMI_HUMAN) continue;
        for (const EnemyType* type : EnemyType::values()) {
            EXPECT_TRUE(NarrowRace::getList(makeEnemy(nullptr, type, 10, EnemyRank::NORMAL, race)).empty())
                << race->label() << " " << type->label();
        }
    }
}

// Variants share names, so a list that held two of them would show one name twice; this guards
// each type's list against that.
TEST_F(NarrowRegistry, NoListShowsANameTwice)
{
    for (const EnemyType* type : EnemyType::values()) {
        // The set is rebuilt per type, so a name may recur across different types' lists.
        std::set<std::string> seen;
        for (const NarrowRace* narrowRace : NarrowRace::getList(makeEnemy(nullptr, type, 10))) {
            // insert's second member is false when the name was already in the set.
            EXPECT_TRUE(seen.insert(narrowRace->getName()).second)
                << type->label() << " offers " << narrowRace->getName() << " twice";
        }
    }
}

TEST_F(NarrowRegistry, ConverterFindsTheFirstRegisteredVariant)
{
    // Kobold2 stands 9th, ahead of Kobold1 (16th) and Kobold3 (21st), so a lookup by their shared
    // name yields Kobold2.
    EXPECT_EQ(NarrowRace::converter.fromString("小牙竜鬼 (コボルド)"), &Kobold2::instance());
    // Ratman3 (3rd) comes before Ratman1 (5th) and Ratman2 (12th), so it wins the shared name.
    EXPECT_EQ(NarrowRace::converter.fromString("鼠人間 (ラットマン)"), &Ratman3::instance());
    // The reverse direction gives the template's name, which is not unique among variants but is
    // for Troll1.
    EXPECT_EQ(NarrowRace::converter.toString(&Troll1::instance()), "灰色大鬼 (トロウル)");
}

} // namespace
} // namespace qel::enemy::model::narrow
