#pragma once

// Shared by the small-race tests: building an enemy with a template, and
// reading the expected clipboard texts.

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"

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
