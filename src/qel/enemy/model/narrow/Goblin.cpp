/*
 * Defines the goblin family. Goblin sets the demi-human race, name and tag, and gives every
 * variant one extra action, a lower magic defense and the rage skill. Each subclass adds its enemy
 * types and its own stepped hit-point bonus. Goblin2 also replaces the rage skill with a bolt
 * version and brings a heal built by setupHealSkills.
 */
#include "qel/enemy/model/narrow/Goblin.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Goblin::Goblin()
    : NarrowRace(Race::DEMI_HUMAN, "緑小鬼 (ゴブリン)")
{
    tags = {"ゴブリン"};
}

int Goblin::getAction(const Enemy& enemy) const
{
    // Starts from the template's action count at the enemy's CR, not from a passed-in value, then
    // adds one.
    return wrapAdd(enemy.getTemplate().getAction(enemy.getCharacterRank()), 1);
}

int Goblin::getMagicDefense(const Enemy& enemy) const
{
    return getMagicDefense(enemy, 0.8);
}

SkillList Goblin::getDefaultSkills(const Enemy& enemy) const
{
    return {textSkill("ゴブリンレイジ", "ダメージ適用直後",
                      "このエネミーが［精神］ダメージを受けた時に使用する。このエネミーは即座に《★》を使用してもよい。この時、ダメージロールに+%dを得る。\n"
                      "※ ★:このエネミーの持つメジャーアクションのダメージロールがある特技名称",
                      {enemy.getAggression()})};
}

const Goblin1& Goblin1::instance()
{
    static const Goblin1 instance;
    return instance;
}

std::vector<const EnemyType*> Goblin1::getApplyTypes() const
{
    return {EnemyType::ARMOROR, EnemyType::GRAPPLER};
}

// The stepped pairs list thresholds from high to low; each variant tunes only these numbers and
// the fallback factor.
int Goblin1::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, steppedStubborn(enemy, {{16, 1.0}, {8, 0.6}}, 0.3));
}

const Goblin2& Goblin2::instance()
{
    static const Goblin2 instance;
    return instance;
}

std::vector<const EnemyType*> Goblin2::getApplyTypes() const
{
    return {EnemyType::HEALER, EnemyType::SUPPORTER};
}

SkillList Goblin2::getArrangeSkills(const Enemy& enemy) const
{
    return setupHealSkills(enemy, "ゴブリンヒール",
                           "対象の【HP】を%d点回復する。〔因果力1〕対象のBSすべてを解除する。");
}

// Overrides Goblin's rage skill, so Goblin2 enemies get only this bolt, whose damage is the
// enemy's aggression.
SkillList Goblin2::getDefaultSkills(const Enemy& enemy) const
{
    return {textSkill("ゴブリンレイジボルト", "ダメージ適用直後",
                      "このエネミーが［精神］ダメージを受けた時に使用する。このエネミーは即座に「対象:広範囲1(選択) / 距離:至近」の対象に%d点の直接ダメージを与える。",
                      {enemy.getAggression()})};
}

int Goblin2::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, steppedStubborn(enemy, {{15, 0.4}, {10, 0.2}}, 0.1));
}

const Goblin3& Goblin3::instance()
{
    static const Goblin3 instance;
    return instance;
}

std::vector<const EnemyType*> Goblin3::getApplyTypes() const
{
    return {EnemyType::SPEAR, EnemyType::ARCHER, EnemyType::BOMMER};
}

int Goblin3::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, steppedStubborn(enemy, {{15, 1.0}, {10, 0.5}}, 0.25));
}

} // namespace qel::enemy::model::narrow
