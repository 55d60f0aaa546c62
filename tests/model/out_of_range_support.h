#pragma once

// Shared by the out-of-range tests of the core model and of the small-race
// templates: the ranks no list offers, and an enemy asked for every number
// and its whole text. No assertion here can see undefined behaviour; the
// sanitizer build, which traps signed overflow and out-of-range float-to-int
// conversions, is what turns such a fault into a failure.

#include "narrow_support.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace qel::enemy::model::testing {

// Zero and below, a rank far above 30, the rank from which a boss's stubborn
// value (40 × CR) nears the int range, and both ends of the int range.
inline constexpr int kOutOfRangeRanks[] = {
    0,          -5,          1000, -1000, 50'000'000, -50'000'000, std::numeric_limits<int>::max(),
    std::numeric_limits<int>::min()};

// Every number the enemy offers, its labels and its whole text, which is
// returned. The text must show the same numbers as the getters, whatever the
// rank.
inline std::string runThroughEveryValue(const Enemy& enemy)
{
    // Asked only so that every formula runs; the sanitizer judges them, and
    // the text below must agree with those it shows.
    const int values[] = {
        enemy.getStr(),           enemy.getDex(),          enemy.getPow(),           enemy.getInt(),
        enemy.getAvoid(),         enemy.getAvoidDice(),    enemy.getResist(),        enemy.getResistDice(),
        enemy.getPhysicalDefense(), enemy.getMagicDefense(), enemy.getHitPoint(),    enemy.getHate(),
        enemy.getAction(),        enemy.getMove(),         enemy.getFate(),          enemy.getGold(),
        enemy.getAttackRole(),    enemy.getStubborn(),     enemy.getStubborn(0.8),   enemy.getAggression(),
        enemy.getAggression(1.5), enemy.getParameter(3, 1, 5), enemy.getParameter(0, 2, 5),
        enemy.getA1(),            enemy.getA2(),           enemy.getA3(),            enemy.getB1(),
        enemy.getB2(),            enemy.getB3(),           enemy.getC1(),            enemy.getC2(),
        enemy.getC3(),            enemy.getD1(),           enemy.getD2(),            enemy.getD3()};
    const int cr = enemy.getCharacterRank();
    const TemplateData& record = enemy.getTemplate();
    const int recordValues[] = {record.getE(cr),         record.getForceHate(cr),     record.getBossHate(cr),
                                record.getMagicDamage1(cr), record.getPhysicalDamage2(cr)};
    static_cast<void>(values);
    static_cast<void>(recordValues);
    EXPECT_NE(enemy.getBasicTarget(), nullptr);
    EXPECT_FALSE(enemy.getTags().empty());

    const std::string text = enemy.createClipboardData();
    EXPECT_EQ(text.rfind(enemy.getType()->label(), 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    const auto shows = [&text](const std::string& line) { return text.find(line) != std::string::npos; };
    EXPECT_TRUE(shows("\n【ランク】CR" + std::to_string(cr) + "\n"));
    EXPECT_TRUE(shows("\n【識別難易度】" + enemy.getNotorietyLabel() + "\n"));
    EXPECT_TRUE(shows("\n【回避】" + enemy.getAvoidLabel() + "\n"));
    EXPECT_TRUE(shows("\n【抵抗】" + enemy.getResistLabel() + "\n"));
    EXPECT_TRUE(shows("\n【物理防御力】" + std::to_string(enemy.getPhysicalDefense()) + "\n"));
    EXPECT_TRUE(shows("\n【魔法防御力】" + std::to_string(enemy.getMagicDefense()) + "\n"));
    EXPECT_TRUE(shows("\n【最大HP】" + std::to_string(enemy.getHitPoint()) + "\n"));
    EXPECT_TRUE(shows("\n【ヘイト倍率】" + enemy.getHateLabel() + "\n"));
    EXPECT_TRUE(shows("\n【行動力】" + std::to_string(enemy.getAction()) + "\n"));
    EXPECT_TRUE(shows("\nドロップ期待値：" + std::to_string(enemy.getGold()) + "G\n"));
    return text;
}

// A template put through every enemy type, every enemy rank (RAID too) and
// every CR above, as a demi-human and as a gimmick, so that the GIMIC rules (halved
// HP, no action) meet the template's hooks as well.
inline void runTemplateOutOfRange(const NarrowRace* narrowRace)
{
    for (int cr : kOutOfRangeRanks) {
        for (const EnemyType* type : EnemyType::values()) {
            for (const EnemyRank* rank : EnemyRank::values()) {
                for (const Race* race : {Race::DEMI_HUMAN, Race::GIMIC}) {
                    SCOPED_TRACE(std::string(type->label()) + " " + std::string(rank->label()) + " " +
                                 std::string(race->label()) + " CR " + std::to_string(cr));
                    const Enemy enemy = makeEnemy(narrowRace, type, cr, rank, race);
                    const std::string text = runThroughEveryValue(enemy);
                    EXPECT_EQ(text.substr(0, text.find('\n')),
                              std::string(type->label()) + "［" + narrowRace->getName() + "］");
                }
            }
        }
    }
}

// One value pinned at a rank outside 1 to 30, worked out from the formulas
// with 32-bit wrap-around and saturating conversions.
struct OutOfRangeSpot {
    const char* what;
    const NarrowRace* (*narrowRace)();
    const EnemyType* type;
    int cr;
    const EnemyRank* rank;
    const Race* race;
    int (*value)(const Enemy&);
    int expected;
};

inline void expectSpot(const OutOfRangeSpot& s)
{
    EXPECT_EQ(s.value(makeEnemy(s.narrowRace(), s.type, s.cr, s.rank, s.race)), s.expected) << s.what;
}

// A template named for the test's name, reached through its instance() so
// that using an unregistered one registers it only when its test runs.
struct TemplateCase {
    const char* name;
    const NarrowRace* (*narrowRace)();
};

inline void PrintTo(const TemplateCase& c, std::ostream* out)
{
    *out << c.name;
}

template <class T>
const NarrowRace* of()
{
    return &T::instance();
}

} // namespace qel::enemy::model::testing
