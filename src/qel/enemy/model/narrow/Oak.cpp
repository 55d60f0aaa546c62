/*
 * Defines the orc family. Oak sets race, name and tag, and gives both variants the same hit
 * points, a weaker magic defense and a stronger physical defense. Oak1 fits melee types and Oak2
 * magic types; each picks its arrange skills by the enemy's type and returns an empty list for any
 * other type. A file-local helper builds the once-a-scene charge skills used by the spear warrior.
 */
#include "qel/enemy/model/narrow/Oak.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

namespace {

// The orcs' charges: used once a scene, always hitting, and a movement.
EnemySkill chargeSkill(std::string_view name, std::string_view timing, std::string_view text)
{
    // Judgment, target, range and limit are fixed; only name, timing and text vary, and the 移動 tag
    // added next marks the skill as movement.
    EnemySkill skill(std::string(name), std::string(timing), "自動成功", "単体", "至近", "シーン1回");
    skill.addTag("移動");
    return withFunction(std::move(skill), text);
}

} // namespace

Oak::Oak()
    : NarrowRace(Race::DEMI_HUMAN, "醜豚鬼 (オーク)")
{
    tags = {"オーク"};
}

int Oak::getHitPoint(const Enemy& enemy, int value) const
{
    // From CR 10 on the whole stubborn value: the factor never exceeds 1.
    return wrapAdd(value, stubbornByTenths(enemy, 9, 1.0));
}

int Oak::getMagicDefense(const Enemy& enemy) const
{
    // Passes factor 0.8 to the inherited two-argument form, which the using-declarations in Oak
    // keep visible; physical defense uses 1.2.
    return getMagicDefense(enemy, 0.8);
}

int Oak::getPhysicalDefense(const Enemy& enemy) const
{
    return getPhysicalDefense(enemy, 1.2);
}

const Oak1& Oak1::instance()
{
    static const Oak1 instance;
    return instance;
}

std::vector<const EnemyType*> Oak1::getApplyTypes() const
{
    return {EnemyType::FENCER, EnemyType::SPEAR};
}

SkillList Oak1::getDefaultSkills(const Enemy& enemy) const
{
    return {textSkill("オークアーミー", "セットアップ",
                      "同じシーンに［オーク］タグを持つエネミーが自分以外に2体以上いる場合に使用可能。このエネミーは［軽減:%d］を得る。",
                      {enemy.getParameter(8, 1, 10)})};
}

SkillList Oak1::getArrangeSkills(const Enemy& enemy) const
{
    const int d = getDamageFix(enemy);
    // Type checks compare EnemyType pointers, so only the exact SPEAR and FENCER objects match;
    // any other type falls through to the empty list.
    if (enemy.getType() == EnemyType::SPEAR) {
        // Three major melee attacks and two charges; the lance attack's threshold is the enemy's
        // attack role plus 14.
        return {
            withFunction(createMajorMeleeSkill(enemy, "大突撃"),
                         "対象に［%d+2D］の物理ダメージを与える。〔マイナー〕このエネミーとおなじSqにいる［オーク］タグを持つエネミー1体を1Sqまで［即時移動］してもよい。",
                         {d}),
            chargeSkill("体当たりによる撹乱", "本文",
                        "このエネミーが［阻止能力］の対象となった時に使用できる。対象は即座に［放心］を受ける。"),
            withFunction(createMajorMeleeSkill(enemy, "両手斧の一撃"),
                         "対象に［%d+2D］の物理ダメージを与える。対象の【HP】が【最大HP】と等しい場合、ダメージは+%dされる。",
                         {d, enemy.getParameter(3, 2, 5)}),
            withFunction(createMajorMeleeSkill(enemy, "突撃槍による攻撃"),
                         "対象に［%d+2D］の物理ダメージを与える。〔達成値%d〕即座に《弾丸のような突進》の使用回数を回復する。",
                         {d, wrapAdd(enemy.getAttackRole(), 14)}),
            chargeSkill("弾丸のような突進", "ムーブ",
                        "効果発揮前にこのエネミーは4Sqまで［即時移動］をしてもよい。対象が次に行なう［回避判定］を-1Dする。この効果はBSとして扱う。"),
        };
    }
    if (enemy.getType() == EnemyType::FENCER) {
        // The sword's extra effect sits at a fixed threshold of 14, and the rage sets the hate
        // multiplier to the enemy's hate plus two, e.g. hate 3 gives ×5.
        return {
            withFunction(createMajorMeleeSkill(enemy, "鉄の突撃剣"),
                         "対象に［%d+2D］の物理ダメージを与える。〔達成値14〕剣は相手に突き刺さる。対象に［衰弱:%d］を与える。このエネミーは次のセットアッププロセスで［未行動］状態にならない。",
                         {d, enemy.getParameter(4, 1, 10)}),
            textSkill("みなぎる義憤", "クリンナップ",
                      "このエネミーがこのラウンドにHPダメージを1点も受けていない場合、次のラウンド終了時までこのエネミーのヘイト倍率を「×%d」として扱う。",
                      {wrapAdd(enemy.getHate(), 2)}),
        };
    }
    return {};
}

const Oak2& Oak2::instance()
{
    static const Oak2 instance;
    return instance;
}

std::vector<const EnemyType*> Oak2::getApplyTypes() const
{
    return {EnemyType::SHOOTER, EnemyType::BOMMER};
}

SkillList Oak2::getDefaultSkills(const Enemy&) const
{
    return {textSkill("オークコンセントレイト", "セットアップ",
                      "同じシーンに［オーク］タグを持つエネミーが自分以外に2体以上いる場合に使用可能。このエネミーは【因果力】1を得る。この【因果力】は特技のコストにしか使用できず、ラウンド終了時に失われる。")};
}

SkillList Oak2::getArrangeSkills(const Enemy& enemy) const
{
    const int d = getDamageFix(enemy);
    // The bomber gets two area attacks; the net deals nineTenthsOfDamage of the same fixed damage
    // d as the flame thrower.
    if (enemy.getType() == EnemyType::BOMMER) {
        return {
            withFunction(createMajorMagicalSkill(enemy, "火炎放射", "直線2 (選択)", "至近").addTag("火炎"),
                         "対象に［%d+2D］の魔法ダメージを与える。〔因果力1〕対象を「直線4 (選択)」に変更する。",
                         {d}),
            withFunction(createMajorMagicalSkill(enemy, "電光の投網", "広範囲1 (選択)", "2Sq").addTag("電撃"),
                         "対象に［%d+2D］の魔法ダメージを与える。〔因果力1〕対象に［硬直］を与える。",
                         {nineTenthsOfDamage(d)}),
        };
    }
    // Both shooter attacks hit two targets at close range; only the staff adds a second number,
    // from enemy.getParameter(3, 2, 5).
    if (enemy.getType() == EnemyType::SHOOTER) {
        return {
            withFunction(createMajorMagicalSkill(enemy, "汚い悪臭ガス", "2体", "至近").addTag("邪毒"),
                         "対象に［%d+2D］の魔法ダメージを与える。〔因果力1〕対象は目がしみてすべての［命中判定］に-1する。この効果はBSとして扱い、シーン終了時まで持続する。",
                         {d}),
            withFunction(createMajorMagicalSkill(enemy, "炎の渦巻く杖", "2体", "至近").addTag("火炎"),
                         "対象に［%d+2D］の魔法ダメージを与える。〔マイナー＆対象:ヘイトトップ〕対象を1Sqまで［即時移動 (強制)］してよい。このとき対象はこのエネミーに近づくように動かすこと。〔因果力1〕対象に［追撃:%d］を与える。",
                         {d, enemy.getParameter(3, 2, 5)}),
        };
    }
    return {};
}

} // namespace qel::enemy::model::narrow
