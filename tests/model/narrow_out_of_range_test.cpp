#include "narrow_support.h"
#include "out_of_range_support.h"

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

#include <vector>

namespace qel::enemy::model::narrow {
namespace {

using testing::of;
using testing::TemplateCase;

const TemplateCase kRegistered[] = {
    {"Gnoll1", of<Gnoll1>},         {"Oak2", of<Oak2>},         {"Ratman3", of<Ratman3>},
    {"Sahagin2", of<Sahagin2>},     {"Ratman1", of<Ratman1>},   {"Troll1", of<Troll1>},
    {"Lizardman2", of<Lizardman2>}, {"Sahagin3", of<Sahagin3>}, {"Kobold2", of<Kobold2>},
    {"Goblin2", of<Goblin2>},       {"Oak1", of<Oak1>},         {"Ratman2", of<Ratman2>},
    {"Sahagin1", of<Sahagin1>},     {"Gnoll2", of<Gnoll2>},     {"Ogre1", of<Ogre1>},
    {"Kobold1", of<Kobold1>},       {"Lizardman1", of<Lizardman1>}, {"Goblin3", of<Goblin3>},
    {"Goblin1", of<Goblin1>},       {"Sahagin4", of<Sahagin4>}, {"Kobold3", of<Kobold3>},
};

class NarrowOutOfRange : public ::testing::TestWithParam<TemplateCase> {
protected:
    void SetUp() override { EtvUtil::loadNarrowRaceClasses(); }
};

// Ranks outside 1 to 30 run through every hook of every registered template:
// no crash, and no undefined behaviour in the sanitizer build.
TEST_P(NarrowOutOfRange, EveryValueAndTheWholeText)
{
    testing::runTemplateOutOfRange(GetParam().narrowRace());
}

INSTANTIATE_TEST_SUITE_P(Registered, NarrowOutOfRange, ::testing::ValuesIn(kRegistered),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

TEST(NarrowOutOfRangeTable, HoldsEveryRegisteredTemplate)
{
    EtvUtil::loadNarrowRaceClasses();
    std::vector<const NarrowRace*> listed;
    for (const TemplateCase& c : kRegistered) listed.push_back(c.narrowRace());
    EXPECT_EQ(listed, NarrowRace::narrowRaces());
}

int hitPoint(const Enemy& enemy)
{
    return enemy.getHitPoint();
}

// The template's own steps wrap like the record's, and a fraction cut
// beyond the int range saturates.
TEST(NarrowOutOfRangeSpots, WrapAndSaturateAsTheRecordDoes)
{
    EtvUtil::loadNarrowRaceClasses();
    const testing::OutOfRangeSpot spots[] = {
        // Record HP 300000000 × 4 = 1200000000, plus stubborn 2000000000 × 1.1,
        // which saturates at 2147483647: the sum wraps to -947483649.
        {"Gnoll1 BOSS1 HP", of<Gnoll1>, EnemyType::SPEAR, 50'000'000, EnemyRank::BOSS1, Race::DEMI_HUMAN,
         hitPoint, -947483649},
        // Record HP -419999900; at CR 4 or below the factor is CR × 20 / 100,
        // here -10000000, so the bonus (4.2e15) saturates at 2147483647.
        {"Troll1 NORMAL HP", of<Troll1>, EnemyType::FENCER, -50'000'000, EnemyRank::NORMAL, Race::DEMI_HUMAN,
         hitPoint, 1727483747},
    };
    for (const testing::OutOfRangeSpot& spot : spots) testing::expectSpot(spot);
}

} // namespace
} // namespace qel::enemy::model::narrow
