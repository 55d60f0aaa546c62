#pragma once

#include "qel/enemy/model/EnemySkill.h"

#include <initializer_list>
#include <string_view>

namespace qel::enemy::model {
class Enemy;
}

namespace qel::enemy::model::narrow {

// One step of a bonus that grows with CR: when the CR is above `above`, the
// stubborn value is scaled by `factor`.
struct StubbornStep {
    int above;
    double factor;
};

// stubborn × factor of the first step whose threshold the CR exceeds, or
// stubborn × otherwise when none does. A factor of 1 gives the stubborn value
// itself, untruncated.
int steppedStubborn(const Enemy& enemy, std::initializer_list<StubbornStep> steps,
                    double otherwise);

// The common hit-point bonus: stubborn × factor above the threshold, and at
// or below it stubborn × (CR / 10), the quotient taken in double precision.
int stubbornByTenths(const Enemy& enemy, int above, double factor);

// Appends the clause, its one "%d" filled with the value, to the effect of
// every skill of the major action that carries one of the attack tags. The
// enemy rebuilds its lists on every request, so the clause appears once per
// request.
void appendToMajorAttacks(SkillList& skills, std::initializer_list<std::string_view> attackTags,
                          std::string_view clauseFormat, int value);

// A record's avoid or resist lowered by two for a lumbering race, never
// below zero.
int lowerByTwo(int recordValue);

// D × 0.9 as the rules take it: the product in double precision, then to
// single precision, then truncated.
int nineTenthsOfDamage(int damageFix);

// A supporting heal at setup (the kobold and goblin healers): stubborn × 0.3
// above CR 15, stubborn × 0.2 up to it.
SkillList setupHealSkills(const Enemy& enemy, std::string_view name, std::string_view format);

// The skill with its effect set: the fixed text as it stands, or the format
// filled with the values in order.
EnemySkill withFunction(EnemySkill skill, std::string_view text);
EnemySkill withFunction(EnemySkill skill, std::string_view format, std::initializer_list<int> args);

// A skill built by hand with only a name, a timing and an effect: the fixed
// text as it stands, or the format filled with the values in order.
EnemySkill textSkill(std::string_view name, std::string_view timing, std::string_view text);
EnemySkill textSkill(std::string_view name, std::string_view timing, std::string_view format,
                     std::initializer_list<int> args);

} // namespace qel::enemy::model::narrow
