#pragma once

// Shared by the small-race tests: building an enemy with a template, and
// reading the expected clipboard texts.

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace qel::enemy::model::testing {

inline Enemy makeEnemy(const NarrowRace* narrowRace, const EnemyType* type, int cr,
                       const EnemyRank* rank = EnemyRank::NORMAL,
                       const Race* race = Race::DEMI_HUMAN)
{
    Enemy enemy;
    enemy.setTemplate(TemplateData::get(type));
    enemy.setCharacterRank(cr);
    enemy.setRank(rank);
    enemy.setRace(race);
    enemy.setNarrowRace(narrowRace);
    return enemy;
}

// Registers the offered templates first, as start-up does, so that naming a
// template in a test never changes the registry's order.
class RegisteredNarrowRaces : public ::testing::Test {
protected:
    void SetUp() override { EtvUtil::loadNarrowRaceClasses(); }
};

// What the template adds to the enemy's maximum HP, after the rank's rules.
inline int hitPointBonus(const NarrowRace* narrowRace, const EnemyType* type, int cr,
                         const EnemyRank* rank = EnemyRank::NORMAL)
{
    return makeEnemy(narrowRace, type, cr, rank).getHitPoint() -
           makeEnemy(nullptr, type, cr, rank).getHitPoint();
}

// How often the text occurs in the skill's effect.
inline int occurrences(const EnemySkill& skill, const std::string& text)
{
    const std::string function = skill.getFunction().value_or(std::string());
    int count = 0;
    for (auto at = function.find(text); at != std::string::npos; at = function.find(text, at + 1)) ++count;
    return count;
}

// The file's bytes exactly as stored; empty with a failure when it is missing.
inline std::string readNarrowFixture(const std::string& name)
{
    std::ifstream in(std::string(ENEMYBOOK_TEST_DATA) + "/narrow/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One clipboard text to compare: the template, the enemy's choices and the
// file holding the text worked out by hand.
struct ClipboardCase {
    const char* file;
    const NarrowRace* (*narrowRace)();
    const EnemyType* type;
    int cr;
    const EnemyRank* rank;
    const Race* race = Race::DEMI_HUMAN;
};

inline std::string clipboardOf(const ClipboardCase& c)
{
    return makeEnemy(c.narrowRace(), c.type, c.cr, c.rank, c.race).createClipboardData();
}

} // namespace qel::enemy::model::testing
