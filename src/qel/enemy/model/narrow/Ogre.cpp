/*
 * Defines the single ogre variant, which derives straight from NarrowRace and so sets race, name
 * and both tags in its own constructor. It raises the attack role by one and grows its hit-point
 * bonus with CR. It picks arrange skills by type for the armoror, spear and archer types it fits,
 * and returns an empty list otherwise.
 */
#include "qel/enemy/model/narrow/Ogre.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Ogre1::Ogre1()
    : NarrowRace(Race::DEMI_HUMAN, "人食い鬼 (オーガ)")
{
    tags = {"巨人", "オーガ"};
}

const Ogre1& Ogre1::instance()
{
    static const Ogre1 instance;
    return instance;
}

std::vector<const EnemyType*> Ogre1::getApplyTypes() const
{
    return {EnemyType::ARMOROR, EnemyType::SPEAR, EnemyType::ARCHER};
}

int Ogre1::getAttackRole(const Enemy& enemy) const
{
    return wrapAdd(enemy.getTemplate().getRole(enemy.getCharacterRank()), 1);
}

int Ogre1::getHitPoint(const Enemy& enemy, int value) const
{
    // Up to CR 15 the factor grows by 0.08 a rank (1.2 at CR 15), then jumps
    // to 1.25.
    const double growing = static_cast<double>(enemy.getCharacterRank()) * 0.08;
    // Example: CR 10 gives a fallback factor of 10 × 0.08 = 0.8; the cast keeps the product in
    // double.
    return wrapAdd(value, steppedStubborn(enemy, {{15, 1.25}}, growing));
}

SkillList Ogre1::getDefaultSkills(const Enemy& enemy) const
{
    return {textSkill("野蛮な魂", "常時",
                      "このエネミーが［追撃］［衰弱］を受ける時、その強度は-%dされる。強度が0以下になった場合は［追撃］［衰弱］を受けない。また［放心］［萎縮］を受ける時、それらの代わりに［惑乱］を受ける。",
                      {enemy.getParameter(8, 1, 10)})};
}

SkillList Ogre1::getArrangeSkills(const Enemy& enemy) const
{
    const int d = getDamageFix(enemy);
    if (enemy.getType() == EnemyType::ARMOROR) {
        // The trample threshold is this class's getAttackRole, the template role plus one, plus
        // 14; the anger bonus is the enemy's strength times five via wrapMul.
        return {
            withFunction(createMajorMeleeSkill(enemy, "打ち倒しての踏みにじり"),
                         "対象に［%d+2D］の物理ダメージを与える。〔マイナー〕この特技の［攻撃判定］に+1D。〔達成値:%d〕このエネミーは対象を踏みつける。対象は［移動］タグを持つ行動と［武器攻撃］を実行できなくなり［阻止能力］を失う。この効果は対象がこのエネミーと異なるSqに離れるか、このエネミーが何らかのダメージを受けるまで持続する。",
                         {d, wrapAdd(getAttackRole(enemy), 14)}),
            withFunction(EnemySkill("怒り出す", "ダメージ適用直後", std::nullopt, "単体", "4Sq", "シーン1回"),
                         "このエネミー以外のエネミーのみ対象にできる。対象がダメージを受けた時に使用する。このエネミーが次に行なうダメージロールに+%d (この効果はCSとして扱い、効果が一度発揮されると解除される)。〔因果力1〕再利用可能。",
                         {wrapMul(enemy.getStr(), 5)}),
        };
    }
    // Spear and archer use only the fixed damage d; the thrown rock adds ten per 鬼の標的 tag, which
    // the archer's taunt skill hands out.
    if (enemy.getType() == EnemyType::SPEAR) {
        return {
            withFunction(createMajorMeleeSkill(enemy, "棍棒を振り回す"),
                         "対象に［%d+2D］の物理ダメージを与える。〔マイナー〕対象に［放心］を与える。〔自身：惑乱〕この特技は「対象:範囲(選択)」になる。",
                         {d}),
        };
    }
    if (enemy.getType() == EnemyType::ARCHER) {
        return {
            withFunction(createMajorShotSkill(enemy, "岩を投げる", "3Sq"),
                         "対象に［%d+2D］の物理ダメージを与える。〔マイナー〕対象に［鬼の標的］タグがある場合、(そのタグの数ｘ10)をダメージに追加する。",
                         {d}),
            withFunction(EnemySkill("はやし立て", "ムーブ", "自動成功", "単体", "6Sq", "シーン1回"),
                         "対象に［鬼の標的］タグ1つを与える。〔対象：ヘイトアンダー〕対象の【ヘイト】+1。〔因果力1〕再使用可能。"),
        };
    }
    return {};
}

} // namespace qel::enemy::model::narrow
