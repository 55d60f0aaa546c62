/*
 * Gives the two gnoll variants their shared behaviour. The Gnoll constructor sets race, display
 * name and tags, and the skill and hit-point overrides all live in Gnoll. Gnoll1 and Gnoll2
 * therefore only add a singleton and their own list of enemy types.
 */
#include "qel/enemy/model/narrow/Gnoll.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Gnoll::Gnoll()
    : NarrowRace(Race::DEMI_HUMAN, "灰斑犬鬼 (ノール)")
{
    tags = {"ノール", "暗視"};
}

void Gnoll::enlargeSkills(const Enemy& enemy, SkillList& skills) const
{
    // Adds the same bonus text to the melee, shooting and magic major attacks already in the list,
    // with a number taken from enemy.getParameter.
    appendToMajorAttacks(skills, {"白兵攻撃", "射撃攻撃", "魔法攻撃"},
                         "〔対象:放心、硬直、萎縮、惑乱〕ダメージに+%dする。",
                         enemy.getParameter(4, 1, 5));
}

SkillList Gnoll::getDefaultSkills(const Enemy& enemy) const
{
    return {textSkill("屍肉あさりの犬鬼", "常時",
                      "このエネミーは常に［弱点 (ヘイトトップからの攻撃):%d］を持つ。",
                      {enemy.getParameter(5, 1, 5)})};
}

int Gnoll::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, stubbornByTenths(enemy, 10, 1.1));
}

const Gnoll1& Gnoll1::instance()
{
    static const Gnoll1 instance;
    return instance;
}

std::vector<const EnemyType*> Gnoll1::getApplyTypes() const
{
    return {EnemyType::SPEAR, EnemyType::ARCHER};
}

const Gnoll2& Gnoll2::instance()
{
    static const Gnoll2 instance;
    return instance;
}

std::vector<const EnemyType*> Gnoll2::getApplyTypes() const
{
    return {EnemyType::SHOOTER, EnemyType::SUPPORTER};
}

} // namespace qel::enemy::model::narrow
