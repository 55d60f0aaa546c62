/*
 * Defines the lizardman family. Lizardman sets race, name and two tags, and raises attack role and
 * resist by one over the template at the enemy's CR. The archer variant and the healer variant
 * each turn stubborn into extra hit points by their own amount.
 */
#include "qel/enemy/model/narrow/Lizardman.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Lizardman::Lizardman()
    : NarrowRace(Race::DEMI_HUMAN, "蜥蜴人 (リザードマン)")
{
    tags = {"リザードマン", "水棲"};
}

int Lizardman::getAttackRole(const Enemy& enemy) const
{
    return wrapAdd(enemy.getTemplate().getRole(enemy.getCharacterRank()), 1);
}

int Lizardman::getResist(const Enemy& enemy) const
{
    return wrapAdd(enemy.getTemplate().getResist(enemy.getCharacterRank()), 1);
}

SkillList Lizardman::getDefaultSkills(const Enemy& enemy) const
{
    return {textSkill("湿地の蜥蜴人", "常時", "このエネミーは常に［弱点 (冷気):%d］を持つ。",
                      {enemy.getParameter(8, 1, 10)})};
}

const Lizardman1& Lizardman1::instance()
{
    static const Lizardman1 instance;
    return instance;
}

std::vector<const EnemyType*> Lizardman1::getApplyTypes() const
{
    return {EnemyType::ARCHER};
}

int Lizardman1::getHitPoint(const Enemy& enemy, int value) const
{
    // In every stubbornByTenths call in these files the cap is one tenth above the tenths
    // argument: 7 with 0.8 here, and 3 with 0.4 for the healer.
    return wrapAdd(value, stubbornByTenths(enemy, 7, 0.8));
}

const Lizardman2& Lizardman2::instance()
{
    static const Lizardman2 instance;
    return instance;
}

std::vector<const EnemyType*> Lizardman2::getApplyTypes() const
{
    return {EnemyType::HEALER};
}

int Lizardman2::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, stubbornByTenths(enemy, 3, 0.4));
}

} // namespace qel::enemy::model::narrow
