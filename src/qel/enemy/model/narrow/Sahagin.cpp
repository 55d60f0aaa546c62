/*
 * Defines the four sahagin templates. The shared Sahagin base sets race, name and tags, and
 * supplies a hit-point bonus and a lightning-weakness skill. Each final variant picks the enemy
 * types it applies to and overrides only what differs: Sahagin2 replaces the hit-point bonus and
 * adds a heal, and Sahagin3 builds the weakness with a larger step. Each variant is reached only
 * through instance(), which constructs it on the first call.
 */
#include "qel/enemy/model/narrow/Sahagin.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Sahagin::Sahagin()
    : NarrowRace(Race::DEMI_HUMAN, "水棲緑鬼 (サファギン)")
{
    tags = {"サファギン", "水棲", "暗視"};
}

int Sahagin::getHitPoint(const Enemy& enemy, int value) const
{
    // Above CR 10 the bonus is stubborn × 1.1; at CR 10 the factor is exactly 1.0, the plain
    // stubborn value; at CR 4 it is stubborn × 0.4.
    return wrapAdd(value, stubbornByTenths(enemy, 10, 1.1));
}

SkillList Sahagin::getDefaultSkills(const Enemy& enemy) const
{
    return weaknessSkills(enemy, 5);
}

SkillList Sahagin::weaknessSkills(const Enemy& enemy, int step)
{
    return {textSkill("魚人の宿命", "常時", "このエネミーは常に［弱点 (電撃):%d］を持つ。",
                      {enemy.getParameter(5, 1, step)})};
}

const Sahagin1& Sahagin1::instance()
{
    // A function-local static is built once, on the first call, and the private constructor leaves
    // this the only instance.
    static const Sahagin1 instance;
    return instance;
}

std::vector<const EnemyType*> Sahagin1::getApplyTypes() const
{
    return {EnemyType::ARMOROR, EnemyType::FENCER};
}

const Sahagin2& Sahagin2::instance()
{
    static const Sahagin2 instance;
    return instance;
}

std::vector<const EnemyType*> Sahagin2::getApplyTypes() const
{
    return {EnemyType::HEALER};
}

SkillList Sahagin2::getArrangeSkills(const Enemy& enemy) const
{
    // Above CR 10 the healer is stronger and frees the target of one more
    // bad status.
    const bool veteran = enemy.getCharacterRank() > 10;
    // CR 11 heals stubborn × 0.35 and lets two statuses be cleared, while CR 10 heals stubborn ×
    // 0.2 and clears one.
    EnemySkill skill("サファヒール", "クリンナップ", std::nullopt, "広範囲1(選択)", "至近");
    skill.createFunction("対象の【HP】を%d点回復する。〔因果力1〕対象はBS%dつを解除してもよい。",
                         {enemy.getStubborn(veteran ? 0.35 : 0.2), veteran ? 2 : 1});
    return {skill};
}

int Sahagin2::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, stubbornByTenths(enemy, 5, 0.6));
}

const Sahagin3& Sahagin3::instance()
{
    static const Sahagin3 instance;
    return instance;
}

std::vector<const EnemyType*> Sahagin3::getApplyTypes() const
{
    return {EnemyType::SPEAR, EnemyType::ARCHER};
}

SkillList Sahagin3::getDefaultSkills(const Enemy& enemy) const
{
    return weaknessSkills(enemy, 10);
}

const Sahagin4& Sahagin4::instance()
{
    static const Sahagin4 instance;
    return instance;
}

std::vector<const EnemyType*> Sahagin4::getApplyTypes() const
{
    return {EnemyType::SUPPORTER, EnemyType::SHOOTER};
}

} // namespace qel::enemy::model::narrow
