/*
 * Defines the kobold family. Kobold sets race, name and tag, and gives all three variants a
 * coordination skill with no numbers and a stepped hit-point bonus through the static helper
 * hitPointAbove. Kobold1 and Kobold2 keep the threshold of 10, Kobold3 raises it to 15, and
 * Kobold2 adds a heal.
 */
#include "qel/enemy/model/narrow/Kobold.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Kobold::Kobold()
    : NarrowRace(Race::DEMI_HUMAN, "小牙竜鬼 (コボルド)")
{
    tags = {"コボルド"};
}

// Static and protected so the base override and Kobold3's share one formula and differ only in the
// threshold passed.
int Kobold::hitPointAbove(const Enemy& enemy, int value, int threshold)
{
    return wrapAdd(value, steppedStubborn(enemy, {{threshold, 0.8}}, 0.25));
}

int Kobold::getHitPoint(const Enemy& enemy, int value) const
{
    return hitPointAbove(enemy, value, 10);
}

// The enemy argument is unnamed because the skill text is the same for every kobold.
SkillList Kobold::getDefaultSkills(const Enemy&) const
{
    return {textSkill("コボルドの連携", "常時",
                      "このエネミーは［コボルド］タグを持つ他のキャラクターと同じSqにいる時、［防御判定］に+1、［解除判定］に+1Dを得る。また［機械］プロップの影響の全体もしくは一部(GMが選択)を受けなくてもよい。")};
}

const Kobold1& Kobold1::instance()
{
    static const Kobold1 instance;
    return instance;
}

std::vector<const EnemyType*> Kobold1::getApplyTypes() const
{
    return {EnemyType::ARMOROR, EnemyType::FENCER, EnemyType::SPEAR};
}

const Kobold2& Kobold2::instance()
{
    static const Kobold2 instance;
    return instance;
}

std::vector<const EnemyType*> Kobold2::getApplyTypes() const
{
    return {EnemyType::HEALER};
}

SkillList Kobold2::getArrangeSkills(const Enemy& enemy) const
{
    return setupHealSkills(enemy, "コボヒール",
                           "対象の【HP】を%d点回復する。〔因果力1〕対象は即座に2Sq［即時移動］をしてよい。");
}

const Kobold3& Kobold3::instance()
{
    static const Kobold3 instance;
    return instance;
}

std::vector<const EnemyType*> Kobold3::getApplyTypes() const
{
    return {EnemyType::SUPPORTER, EnemyType::SHOOTER};
}

int Kobold3::getHitPoint(const Enemy& enemy, int value) const
{
    return hitPointAbove(enemy, value, 15);
}

} // namespace qel::enemy::model::narrow
