/*
 * Defines the troll template, a lazily built singleton that applies to fencers. It lowers the
 * record's avoid and resist at the enemy's CR by two and adds a hit-point bonus computed in single
 * precision. It also regenerates at cleanup and arranges two grappling attacks whose numbers come
 * from the damage fix.
 */
#include "qel/enemy/model/narrow/Troll.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Troll1::Troll1()
    : NarrowRace(Race::DEMI_HUMAN, "灰色大鬼 (トロウル)")
{
    tags = {"巨人", "暗視"};
}

const Troll1& Troll1::instance()
{
    static const Troll1 instance;
    return instance;
}

std::vector<const EnemyType*> Troll1::getApplyTypes() const
{
    return {EnemyType::FENCER};
}

int Troll1::getAvoid(const Enemy& enemy) const
{
    return lowerByTwo(enemy.getTemplate().getAvoid(enemy.getCharacterRank()));
}

int Troll1::getResist(const Enemy& enemy) const
{
    return lowerByTwo(enemy.getTemplate().getResist(enemy.getCharacterRank()));
}

int Troll1::getHitPoint(const Enemy& enemy, int value) const
{
    // Single precision throughout, rounded after each step: 0.2f, 0.4f, 0.6f,
    // 0.8f for CR 1 to 4, then 0.6f.
    const int cr = enemy.getCharacterRank();
    float factor = 0.6f;
    if (cr <= 4) {
        // CR 1 gives 20 / 100 = 0.2f, so a value of 33 gains 6.6, truncated to 6, for 39. From CR
        // 5 on, the factor stays at 0.6f.
        const float scaled = static_cast<float>(wrapMul(cr, 20));
        factor = scaled / 100.0f;
    }
    const float bonus = static_cast<float>(value) * factor;
    return wrapAdd(value, truncateToInt(bonus));
}

SkillList Troll1::getDefaultSkills(const Enemy& enemy) const
{
    return {textSkill("灰色大鬼の生命力", "クリンナップ",
                      "このエネミーは【HP】を%d点回復する。この特技はエネミーがこのラウンドに［火炎］［光輝］タグを持つダメージを受けていた場合は使用できない。",
                      {enemy.getStubborn(0.25)})};
}

SkillList Troll1::getArrangeSkills(const Enemy& enemy) const
{
    // The damage fix is read once and used by both attacks. The first deals nine tenths of it, so
    // a fix of 15 becomes 13, and the second sets its threshold at the attack role plus 9.
    const int d = getDamageFix(enemy);
    return {
        withFunction(createMajorMeleeSkill(enemy, "捕獲する腕"),
                     "対象に［%d+2D］の物理ダメージと［硬直］を与える。この［硬直］は通常の方法では解除されず、対象とこのエネミーが別のSqに離れた時のみ解除される。〔対象:硬直〕このエネミーの攻撃に対する対象の【物理防御力】は、対象の【STR】の値に等しいものとして扱う。",
                     {nineTenthsOfDamage(d)}),
        withFunction(createMajorMeleeSkill(enemy, "引き裂く豪腕"),
                     "対象に［%d+2D］の物理ダメージを与える。〔達成値:%d〕対象に［硬直］と［追撃:%d］を与える。このふたつのBSはひとつとして扱い、どちらかを解除すれば両方解除される。〔対象:硬直〕この特技の［攻撃判定］に+2。",
                     {d, wrapAdd(enemy.getAttackRole(), 9), enemy.getParameter(4, 1, 10)}),
    };
}

} // namespace qel::enemy::model::narrow
