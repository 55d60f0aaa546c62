/*
 * Parameterised test that builds each narrow race's clipboard text through testing::clipboardOf
 * and compares it with a fixture file read by readNarrowFixture. Each ClipboardCase pairs a
 * fixture name with a function returning the race's instance, an enemy type, character rank 20 and
 * an enemy rank. SetUp calls loadNarrowRaceClasses before every case. Test names are the fixture
 * names without their extension.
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

namespace qel::enemy::model::narrow {
namespace {

using testing::ClipboardCase;

// One template gives a function per race class that can be named in the case table without calling
// it.
template <class T>
const NarrowRace* of()
{
    return &T::instance();
}

class NarrowClipboard : public ::testing::TestWithParam<ClipboardCase> {
protected:
    void SetUp() override { EtvUtil::loadNarrowRaceClasses(); }
};

// Each file holds the text worked out by hand for CR 20, above every
// threshold of the templates; boss ranks where the rank skills meet the
// template's own rules.
TEST_P(NarrowClipboard, MatchesTheTextWorkedOutByHand)
{
    const ClipboardCase& c = GetParam();
    const std::string expected = testing::readNarrowFixture(c.file);
    // An empty string is taken as an unreadable fixture; asserting stops before comparing against
    // it.
    ASSERT_FALSE(expected.empty()) << c.file;
    EXPECT_EQ(testing::clipboardOf(c), expected) << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Registered, NarrowClipboard,
    ::testing::Values(
        ClipboardCase{"Gnoll1.txt", of<Gnoll1>, EnemyType::SPEAR, 20, EnemyRank::BOSS1},
        ClipboardCase{"Gnoll2.txt", of<Gnoll2>, EnemyType::SHOOTER, 20, EnemyRank::BOSS2},
        ClipboardCase{"Oak1.txt", of<Oak1>, EnemyType::SPEAR, 20, EnemyRank::NORMAL},
        ClipboardCase{"Oak2.txt", of<Oak2>, EnemyType::BOMMER, 20, EnemyRank::BOSS2},
        ClipboardCase{"Ratman1.txt", of<Ratman1>, EnemyType::GRAPPLER, 20, EnemyRank::BOSS1},
        ClipboardCase{"Ratman2.txt", of<Ratman2>, EnemyType::ARCHER, 20, EnemyRank::NORMAL},
        ClipboardCase{"Ratman3.txt", of<Ratman3>, EnemyType::HEALER, 20, EnemyRank::BOSS2},
        ClipboardCase{"Sahagin1.txt", of<Sahagin1>, EnemyType::FENCER, 20, EnemyRank::MOB},
        ClipboardCase{"Sahagin2.txt", of<Sahagin2>, EnemyType::HEALER, 20, EnemyRank::BOSS1},
        ClipboardCase{"Sahagin3.txt", of<Sahagin3>, EnemyType::ARCHER, 20, EnemyRank::NORMAL},
        ClipboardCase{"Sahagin4.txt", of<Sahagin4>, EnemyType::SUPPORTER, 20, EnemyRank::BOSS2},
        ClipboardCase{"Lizardman1.txt", of<Lizardman1>, EnemyType::ARCHER, 20, EnemyRank::BOSS1},
        ClipboardCase{"Lizardman2.txt", of<Lizardman2>, EnemyType::HEALER, 20, EnemyRank::MOB},
        ClipboardCase{"Kobold1.txt", of<Kobold1>, EnemyType::ARMOROR, 20, EnemyRank::BOSS1},
        ClipboardCase{"Kobold2.txt", of<Kobold2>, EnemyType::HEALER, 20, EnemyRank::NORMAL},
        ClipboardCase{"Kobold3.txt", of<Kobold3>, EnemyType::SHOOTER, 20, EnemyRank::BOSS2},
        ClipboardCase{"Goblin1.txt", of<Goblin1>, EnemyType::GRAPPLER, 20, EnemyRank::NORMAL},
        ClipboardCase{"Goblin2.txt", of<Goblin2>, EnemyType::SUPPORTER, 20, EnemyRank::BOSS1},
        ClipboardCase{"Goblin3.txt", of<Goblin3>, EnemyType::BOMMER, 20, EnemyRank::MOB},
        ClipboardCase{"Ogre1.txt", of<Ogre1>, EnemyType::ARMOROR, 20, EnemyRank::BOSS2},
        ClipboardCase{"Troll1.txt", of<Troll1>, EnemyType::FENCER, 20, EnemyRank::BOSS1}),
    [](const ::testing::TestParamInfo<ClipboardCase>& info) {
        // "Gnoll1.txt" gives "Gnoll1". If there is no dot, find returns npos and the whole name is
        // kept.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

} // namespace
} // namespace qel::enemy::model::narrow
