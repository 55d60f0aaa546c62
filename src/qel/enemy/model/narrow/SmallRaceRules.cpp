/*
 * Holds helpers that the small-race templates share: stubborn-scaled bonuses whose factor is
 * chosen by CR thresholds, edits to an already built skill list, record adjustments with fixed
 * rounding, and builders that give a skill its effect text. Nothing is kept between calls.
 */
#include "qel/enemy/model/narrow/SmallRaceRules.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"

#include <algorithm>
#include <string>

namespace qel::enemy::model::narrow {

int steppedStubborn(const Enemy& enemy, std::initializer_list<StubbornStep> steps,
                    double otherwise)
{
    // A factor of one stands for the plain stubborn value, which is never
    // put through the decimal truncation.
    const auto scaled = [&](double factor) {
        return factor == 1.0 ? enemy.getStubborn() : enemy.getStubborn(factor);
    };
    const int cr = enemy.getCharacterRank();
    // Steps are tried in the order given, and the first whose threshold the CR exceeds wins, so
    // higher thresholds must come first: with {15, 0.3} then {5, 0.25}, CR 10 skips the first step
    // and takes 0.25.
    for (const StubbornStep& step : steps) {
        if (cr > step.above) return scaled(step.factor);
    }
    return scaled(otherwise);
}

int stubbornByTenths(const Enemy& enemy, int above, double factor)
{
    // CR 7 gives 0.7, and CR 10 gives exactly 1.0, which the factor check above turns into the
    // plain stubborn value.
    const double tenths = static_cast<double>(enemy.getCharacterRank()) / 10.0;
    return steppedStubborn(enemy, {{above, factor}}, tenths);
}

void appendToMajorAttacks(SkillList& skills, std::initializer_list<std::string_view> attackTags,
                          std::string_view clauseFormat, int value)
{
    std::string clause(clauseFormat);
    clause.replace(clause.find("%d"), 2, std::to_string(value));
    for (EnemySkill& skill : skills) {
        // Only skills whose timing is exactly the major action are touched, and a skill without a
        // tag list is skipped.
        if (skill.getTiming() != "メジャー") continue;
        const auto& tags = skill.getTags();
        if (!tags) continue;
        const bool attack = std::any_of(tags->begin(), tags->end(), [&](const std::string& tag) {
            return std::find(attackTags.begin(), attackTags.end(), tag) != attackTags.end();
        });
        if (!attack) continue;
        skill.setFunction(skill.getFunction().value_or(std::string()) + clause);
    }
}

int lowerByTwo(int recordValue)
{
    // 5 becomes 3, while 2, 1 and 0 all become 0.
    return recordValue > 2 ? wrapSub(recordValue, 2) : 0;
}

int nineTenthsOfDamage(int damageFix)
{
    // A fix of 15 gives 13.5, truncated to 13.
    const float product = static_cast<float>(static_cast<double>(damageFix) * 0.9);
    return truncateToInt(product);
}

SkillList setupHealSkills(const Enemy& enemy, std::string_view name, std::string_view format)
{
    const int heal = steppedStubborn(enemy, {{15, 0.3}}, 0.2);
    return {withFunction(EnemySkill(std::string(name), "セットアップ", std::nullopt, "単体", "2Sq"),
                         format, {heal})};
}

EnemySkill withFunction(EnemySkill skill, std::string_view text)
{
    skill.setFunction(std::string(text));
    return skill;
}

EnemySkill withFunction(EnemySkill skill, std::string_view format, std::initializer_list<int> args)
{
    skill.createFunction(format, args);
    return skill;
}

EnemySkill textSkill(std::string_view name, std::string_view timing, std::string_view text)
{
    return withFunction(EnemySkill(std::string(name), std::string(timing)), text);
}

EnemySkill textSkill(std::string_view name, std::string_view timing, std::string_view format,
                     std::initializer_list<int> args)
{
    return withFunction(EnemySkill(std::string(name), std::string(timing)), format, args);
}

} // namespace qel::enemy::model::narrow
