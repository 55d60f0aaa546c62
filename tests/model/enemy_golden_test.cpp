#include "qel/enemy/model/Enemy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace qel::enemy::model {
namespace {

// One enemy per file under tests/data/enemy, compared byte for byte.
struct GoldenCase {
    const char* file;
    const EnemyType* const* type;
    int cr;
    const EnemyRank* const* rank;
    const Race* const* race;
    const Notoriety* const* notoriety;
};

const GoldenCase kCases[] = {
    // Both skill sections, rank and race skills, fixed checks, no hate.
    {"gimic_boss2_shooter_cr7.txt", &EnemyType::SHOOTER, 7, &EnemyRank::BOSS2, &Race::GIMIC, &Notoriety::R5},
    // A GIMIC mob is halved once, and its attack check is fixed by the rank.
    {"gimic_mob_fencer_cr25.txt", &EnemyType::FENCER, 25, &EnemyRank::MOB, &Race::GIMIC, &Notoriety::R2},
    // Area target, automatic identification.
    {"mob_bommer_cr30.txt", &EnemyType::BOMMER, 30, &EnemyRank::MOB, &Race::NATURE, &Notoriety::R1},
    // Boss numbers and the two-line effect.
    {"boss1_supporter_cr25.txt", &EnemyType::SUPPORTER, 25, &EnemyRank::BOSS1, &Race::UNDEAD, &Notoriety::R7},
    // RAID: fate 4, ordinary hate, HP and gold as the record gives them.
    {"raid_grappler_cr12.txt", &EnemyType::GRAPPLER, 12, &EnemyRank::RAID, &Race::HUMAN, &Notoriety::R6},
};

std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(ENEMYBOOK_TEST_DATA) + "/enemy/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class EnemyGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(EnemyGolden, TextMatchesFile)
{
    const GoldenCase& c = GetParam();
    Enemy enemy;
    enemy.setTemplate(TemplateData::get(*c.type));
    enemy.setCharacterRank(c.cr);
    enemy.setRank(*c.rank);
    enemy.setRace(*c.race);
    enemy.setNotoriety(*c.notoriety);
    EXPECT_EQ(enemy.createClipboardData(), readFixture(c.file));
}

INSTANTIATE_TEST_SUITE_P(Texts, EnemyGolden, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

} // namespace
} // namespace qel::enemy::model
