/*
 * Tests the templates that only the catalogue tool uses: the fire giant and the three gimmicks. A
 * global environment registers the offered templates before any test, so the registry starts with
 * those templates in their fixed order, and the four extra templates join only when first used.
 * Parameterised cases compare each template's clipboard text with a fixture file. The remaining
 * tests check the giant's tags, its capped defence bonus, its numbers and its skill ranges, and
 * the gimmicks' defence scaling and race rules.
 */
#include "../model/narrow_support.h"

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/narrow/work/Giant1.h"
#include "qel/enemy/model/work/Gimic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qel::enemy::model {
namespace {

using narrow::work::Giant1;
using testing::ClipboardCase;
using testing::makeEnemy;
using work::GimicMagic;
using work::GimicNature;
using work::GimicPhysical;

// As at start-up, the offered templates are registered before anything else
// runs, whatever order the tests run in.
class StartUp : public ::testing::Environment {
public:
    // Runs once before the first test, so every test sees the 21 offered templates at the front of
    // the registry whatever test runs first.
    void SetUp() override { EtvUtil::loadNarrowRaceClasses(); }
};
::testing::Environment* const startUp = ::testing::AddGlobalTestEnvironment(new StartUp);

// Returns the singleton's address; the function itself is stored in the cases and called only when
// a test runs, after start-up.
template <class T>
const NarrowRace* of()
{
    return &T::instance();
}

class UnregisteredClipboard : public ::testing::TestWithParam<ClipboardCase> {};

TEST_P(UnregisteredClipboard, MatchesTheTextWorkedOutByHand)
{
    const ClipboardCase& c = GetParam();
    // The expected text is read from the fixture named by the case, under the narrow fixtures'
    // directory as readNarrowFixture resolves it.
    const std::string expected = testing::readNarrowFixture(c.file);
    // Stops here on an empty fixture, so an empty clipboard text cannot pass by matching it.
    ASSERT_FALSE(expected.empty()) << c.file;
    EXPECT_EQ(testing::clipboardOf(c), expected) << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Unregistered, UnregisteredClipboard,
    ::testing::Values(
        ClipboardCase{"Giant1.txt", of<Giant1>, EnemyType::FENCER, 20, EnemyRank::BOSS1},
        // The parameters block forces rank NORMAL for race GIMIC.
        ClipboardCase{"GimicMagic.txt", of<GimicMagic>, EnemyType::ARMOROR, 20, EnemyRank::NORMAL, Race::GIMIC},
        ClipboardCase{"GimicPhysical.txt", of<GimicPhysical>, EnemyType::SPEAR, 20, EnemyRank::NORMAL,
                      Race::GIMIC},
        ClipboardCase{"GimicNature.txt", of<GimicNature>, EnemyType::BOMMER, 20, EnemyRank::NORMAL,
                      Race::GIMIC}),
    [](const ::testing::TestParamInfo<ClipboardCase>& info) {
        // The test name is the file name up to the first dot: Giant1.txt gives Giant1.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(UnregisteredTemplates, FirstUseRegistersEachOnceAfterTheOffered)
{
    // The first 21 entries are the offered templates in load order; they are copied before the
    // extra templates are touched here.
    const std::vector<const NarrowRace*> offered(NarrowRace::narrowRaces().begin(),
                                                 NarrowRace::narrowRaces().begin() + 21);
    // Calling instance() creates and registers each extra template if no earlier test has already
    // done so.
    const std::vector<const NarrowRace*> unregistered{&Giant1::instance(), &GimicMagic::instance(),
                                                      &GimicPhysical::instance(), &GimicNature::instance()};
    // Creating again and loading a second time must neither move nor duplicate anything.
    Giant1::instance();
    EtvUtil::loadNarrowRaceClasses();

    const auto& all = NarrowRace::narrowRaces();
    // 25 is the 21 offered plus these 4; any other size means a duplicate or an unexpected
    // template.
    ASSERT_EQ(all.size(), 25u);
    EXPECT_TRUE(std::equal(offered.begin(), offered.end(), all.begin()));
    for (const NarrowRace* narrowRace : unregistered) {
        const auto at = std::find(all.begin(), all.end(), narrowRace);
        ASSERT_NE(at, all.end()) << narrowRace->getName();
        // Index 21 or later: every extra template comes after all offered ones.
        EXPECT_GE(at - all.begin(), 21) << narrowRace->getName();
        EXPECT_EQ(std::count(all.begin(), all.end(), narrowRace), 1) << narrowRace->getName();
    }
}

// --- 火炎巨人 ---

TEST(Giant1, IdentityAndTypes)
{
    const Giant1& giant = Giant1::instance();
    EXPECT_EQ(giant.getName(), "火炎巨人 (ファイアジャイアント)");
    EXPECT_EQ(giant.getParent(), Race::DEMI_HUMAN);
    EXPECT_EQ(giant.getApplyTypes(),
              (std::vector<const EnemyType*>{EnemyType::FENCER, EnemyType::SPEAR, EnemyType::SHOOTER}));
}

TEST(Giant1, GainsHighProtectionFromCr14)
{
    const Giant1& giant = Giant1::instance();
    // The tags stay the same for CR 1 to 13; 高位保護 joins at CR 14 and stays up to CR 30.
    EXPECT_EQ(giant.getTags(1), (TagList{"巨人", "火炎"}));
    EXPECT_EQ(giant.getTags(13), (TagList{"巨人", "火炎"}));
    EXPECT_EQ(giant.getTags(14), (TagList{"巨人", "火炎", "高位保護"}));
    EXPECT_EQ(giant.getTags(30), (TagList{"巨人", "火炎", "高位保護"}));
    // The enemy's list puts 人型 ahead of the template's own tags.
    EXPECT_EQ(makeEnemy(&giant, EnemyType::FENCER, 13).getTags(), (TagList{"人型", "巨人", "火炎"}));
}

// One row of the physical defence check: record and bonus are asserted as inputs, and expected is
// the enemy's final physical defence.
struct GiantDefenseCase {
    const EnemyType* type;
    int cr;
    const EnemyRank* rank;
    int record;  // the record's physical defense
    int bonus;   // stubborn × 0.25
    int expected;
};

TEST(Giant1, PhysicalDefenseBonusIsCappedAtHalfTheRecord)
{
    // Expected is the record plus the bonus capped at half the record, rounded down: 10 with bonus
    // 10 caps at 5 for 15; 11 with bonus 10 caps at 11 / 2 = 5 for 16; 39 with bonus 40 caps at 19
    // for 58.
    const std::vector<GiantDefenseCase> cases{
        {EnemyType::ARMOROR, 1, EnemyRank::NORMAL, 10, 2, 12},
        {EnemyType::ARMOROR, 1, EnemyRank::BOSS2, 10, 5, 15},   // exactly the cap
        {EnemyType::ARMOROR, 1, EnemyRank::BOSS1, 10, 10, 15},  // capped at 5
        {EnemyType::GRAPPLER, 10, EnemyRank::MOB, 11, 10, 16},  // 11 / 2 caps at 5
        {EnemyType::FENCER, 20, EnemyRank::NORMAL, 39, 40, 58},
    };
    for (const GiantDefenseCase& c : cases) {
        const Enemy enemy = makeEnemy(&Giant1::instance(), c.type, c.cr, c.rank);
        // ASSERT ends the test if the inputs differ from the row, so a failure of the last check
        // can only come from the cap rule.
        ASSERT_EQ(enemy.getTemplate().getPhysicalDefense(c.cr), c.record);
        ASSERT_EQ(enemy.getStubborn(0.25), c.bonus);
        EXPECT_EQ(enemy.getPhysicalDefense(), c.expected) << c.type->label() << " CR" << c.cr;
    }
}

TEST(Giant1, NumbersOfABulkyGiant)
{
    const Giant1& giant = Giant1::instance();
    // FENCER avoid: 1 at CR 1, 3 at CR 5, 8 at CR 20; resist 1 at CR 1, 3 at CR 7.
    EXPECT_EQ(giant.getAvoid(makeEnemy(&giant, EnemyType::FENCER, 1)), 0);
    EXPECT_EQ(giant.getAvoid(makeEnemy(&giant, EnemyType::FENCER, 5)), 1);
    EXPECT_EQ(giant.getAvoid(makeEnemy(&giant, EnemyType::FENCER, 20)), 6);
    EXPECT_EQ(giant.getResist(makeEnemy(&giant, EnemyType::FENCER, 1)), 0);
    EXPECT_EQ(giant.getResist(makeEnemy(&giant, EnemyType::FENCER, 7)), 1);
    // v plus the whole stubborn value: 40 × 10 for a BOSS1 at CR 10.
    EXPECT_EQ(giant.getHitPoint(makeEnemy(&giant, EnemyType::SPEAR, 10, EnemyRank::BOSS1), 100), 500);
    // Magic defense and action keep the record's values.
    const Enemy enemy = makeEnemy(&giant, EnemyType::SPEAR, 20);
    EXPECT_EQ(enemy.getMagicDefense(), 33);
    EXPECT_EQ(enemy.getAction(), 17);
}

std::vector<std::string> rangesOf(const SkillList& skills)
{
    std::vector<std::string> ranges;
    // (none) stands for a skill with no range, so that whole lists compare as strings.
    for (const EnemySkill& skill : skills) ranges.push_back(skill.getRange().value_or("(none)"));
    return ranges;
}

TEST(Giant1, MeleeReachIsOneSquareOnEveryRequest)
{
    const Enemy fencer = makeEnemy(&Giant1::instance(), EnemyType::FENCER, 20, EnemyRank::BOSS1);
    // Basic attack, 再行動Ⅰ, 孤高の一撃 (close range but no melee tag), then the
    // giant's three skills.
    const std::vector<std::string> expected{"1Sq", "(none)", "至近", "1Sq", "(none)", "(none)"};
    EXPECT_EQ(rangesOf(fencer.getArrangeSkills()), expected);
    // Asked twice of the same enemy, the ranges must be the same, so enlarging does not build up
    // across requests.
    EXPECT_EQ(rangesOf(fencer.getArrangeSkills()), expected);

    const Enemy spear = makeEnemy(&Giant1::instance(), EnemyType::SPEAR, 20);
    const SkillList spearSkills = spear.getArrangeSkills();
    // A non-boss spearman gets four skills, the second being 串刺しの槍.
    ASSERT_EQ(spearSkills.size(), 4u);
    EXPECT_EQ(spearSkills[1].getName(), "串刺しの槍");
    EXPECT_EQ(rangesOf(spearSkills), (std::vector<std::string>{"1Sq", "1Sq", "(none)", "(none)"}));
    EXPECT_EQ(spearSkills[3].getLimit(), "シーン1回");
}

TEST(Giant1, ShooterKeepsItsRangeAndHasNoExampleSkills)
{
    const SkillList skills = makeEnemy(&Giant1::instance(), EnemyType::SHOOTER, 20).getArrangeSkills();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].getRange(), "4Sq");
}

TEST(Giant1, RangeRuleLooksAtTheMeleeTagAndTheRangeOnly)
{
    EnemySkill noTiming("a");
    noTiming.setRange("至近");
    noTiming.addTag("白兵攻撃");
    EnemySkill shot("b", "メジャー", std::nullopt, "単体", "至近");
    shot.addTag("射撃攻撃");
    EnemySkill far("c", "メジャー", std::nullopt, "単体", "2Sq");
    far.addTag("白兵攻撃");
    EnemySkill noRange("d", "メジャー");
    noRange.addTag("白兵攻撃");
    // a has no timing, b is a shot at 至近, c is melee at 2Sq and d is melee with no range.
    SkillList skills{noTiming, shot, far, noRange};

    Giant1::instance().enlargeSkills(makeEnemy(&Giant1::instance(), EnemyType::FENCER, 20), skills);
    // Only a, at 至近 with the melee tag, becomes 1Sq: timing does not matter, and neither a shot at
    // 至近 nor a melee skill at another range is changed.
    EXPECT_EQ(rangesOf(skills), (std::vector<std::string>{"1Sq", "至近", "2Sq", "(none)"}));
}

// --- gimmicks ---

struct GimicCase {
    // A function returning the template, so the singleton is created only when the case runs.
    const NarrowRace* (*gimic)();
    const char* name;
    const char* tag;
    int magicDefense;     // record 10 (ARMOROR CR 5)
    int physicalDefense;  // record 10 (ARMOROR CR 1)
};

TEST(Gimic, DefensesScaledInFloatingPoint)
{
    // From a record of 10, the magic gimmick gives magic defence 12 and physical defence 8, the
    // machine gimmick the reverse, and the natural one 10 for both.
    const std::vector<GimicCase> cases{
        {of<GimicMagic>, "魔法ギミック", "魔法", 12, 8},
        {of<GimicPhysical>, "機械ギミック", "機械", 8, 12},
        {of<GimicNature>, "天然ギミック", "天然", 10, 10},
    };
    for (const GimicCase& c : cases) {
        const NarrowRace* gimic = c.gimic();
        // ARMOROR has a record value of 10 at CR 5 for magic defence and at CR 1 for physical
        // defence, as the asserts below confirm.
        const Enemy cr5 = makeEnemy(gimic, EnemyType::ARMOROR, 5, EnemyRank::NORMAL, Race::GIMIC);
        const Enemy cr1 = makeEnemy(gimic, EnemyType::ARMOROR, 1, EnemyRank::NORMAL, Race::GIMIC);
        ASSERT_EQ(cr5.getTemplate().getMagicDefense(5), 10);
        ASSERT_EQ(cr1.getTemplate().getPhysicalDefense(1), 10);
        EXPECT_EQ(cr5.getMagicDefense(), c.magicDefense) << c.name;
        EXPECT_EQ(cr1.getPhysicalDefense(), c.physicalDefense) << c.name;
    }
}

TEST(Gimic, CompleteTemplatesOfRaceGimic)
{
    // The two defence fields are unused in this test and set to 0.
    const std::vector<GimicCase> cases{
        {of<GimicMagic>, "魔法ギミック", "魔法", 0, 0},
        {of<GimicPhysical>, "機械ギミック", "機械", 0, 0},
        {of<GimicNature>, "天然ギミック", "天然", 0, 0},
    };
    for (const GimicCase& c : cases) {
        const NarrowRace* gimic = c.gimic();
        const Enemy enemy = makeEnemy(gimic, EnemyType::SPEAR, 12, EnemyRank::NORMAL, Race::GIMIC);
        EXPECT_EQ(gimic->getName(), c.name);
        EXPECT_EQ(gimic->getParent(), Race::GIMIC);
        EXPECT_EQ(gimic->getTags(12), TagList{c.tag});
        // A gimmick template applies to every enemy type.
        EXPECT_EQ(gimic->getApplyTypes(), EnemyType::values());
        EXPECT_TRUE(gimic->getDefaultSkills(enemy).empty());
        EXPECT_TRUE(gimic->getArrangeSkills(enemy).empty());
        // The race's own rules still apply on top of the template.
        EXPECT_EQ(enemy.getAction(), 0) << c.name;
        // Hit points are half the record's, rounded down by integer division.
        EXPECT_EQ(enemy.getHitPoint(), enemy.getTemplate().getHitPoint(12) / 2) << c.name;
        // Avoid is the record's value unchanged.
        EXPECT_EQ(enemy.getAvoid(), enemy.getTemplate().getAvoid(12)) << c.name;
    }
}

} // namespace
} // namespace qel::enemy::model
