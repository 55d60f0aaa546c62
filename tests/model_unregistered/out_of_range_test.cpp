#include "../model/narrow_support.h"
#include "../model/out_of_range_support.h"

#include "qel/enemy/model/narrow/work/Giant1.h"
#include "qel/enemy/model/work/Gimic.h"

#include <gtest/gtest.h>

#include <limits>

namespace qel::enemy::model {
namespace {

using narrow::work::Giant1;
using work::GimicMagic;
using work::GimicNature;
using work::GimicPhysical;

using testing::of;
using testing::TemplateCase;

class UnregisteredOutOfRange : public ::testing::TestWithParam<TemplateCase> {};

// The same run as for the registered templates: every hook of the fire giant
// and the gimmicks at ranks outside 1 to 30.
TEST_P(UnregisteredOutOfRange, EveryValueAndTheWholeText)
{
    testing::runTemplateOutOfRange(GetParam().narrowRace());
}

INSTANTIATE_TEST_SUITE_P(Unregistered, UnregisteredOutOfRange,
                         ::testing::Values(TemplateCase{"Giant1", of<Giant1>},
                                           TemplateCase{"GimicMagic", of<GimicMagic>},
                                           TemplateCase{"GimicPhysical", of<GimicPhysical>},
                                           TemplateCase{"GimicNature", of<GimicNature>}),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

// A gimmick's defence beyond the int range saturates instead of taking
// whatever value the processor's conversion happens to give.
TEST(UnregisteredOutOfRangeSpots, GimmickDefenceSaturates)
{
    // The record's physical defense saturates at 2147483647; × 1.25 is
    // 2684354560 in single precision, beyond the int range again.
    testing::expectSpot({"GimicPhysical PD", of<GimicPhysical>, EnemyType::ARMOROR,
                         std::numeric_limits<int>::max(), EnemyRank::NORMAL, Race::GIMIC,
                         [](const Enemy& enemy) { return enemy.getPhysicalDefense(); }, 2147483647});
    testing::expectSpot({"GimicMagic MD", of<GimicMagic>, EnemyType::ARMOROR,
                         std::numeric_limits<int>::max(), EnemyRank::NORMAL, Race::GIMIC,
                         [](const Enemy& enemy) { return enemy.getMagicDefense(); }, 2147483647});
}

} // namespace
} // namespace qel::enemy::model
