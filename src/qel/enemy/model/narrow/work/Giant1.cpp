/*
 * Defines the fire-giant template, a lazily built singleton. It adjusts the record: avoid and
 * resist are lowered by two, hit points are raised by the full stubborn value, and physical
 * defence is raised by a capped bonus. enlargeSkills widens close-range melee skills to 1Sq. The
 * arranged skills depend on the enemy's type: one set for fencers, another for spearmen, and none
 * for any other type.
 */
#include "qel/enemy/model/narrow/work/Giant1.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

#include <algorithm>

namespace qel::enemy::model::narrow::work {

Giant1::Giant1()
    : NarrowRace(Race::DEMI_HUMAN, "火炎巨人 (ファイアジャイアント)")
{
}

const Giant1& Giant1::instance()
{
    static const Giant1 instance;
    return instance;
}

std::vector<const EnemyType*> Giant1::getApplyTypes() const
{
    return {EnemyType::FENCER, EnemyType::SPEAR, EnemyType::SHOOTER};
}

const TagList& Giant1::getTags(int cr) const
{
    static const TagList young{"巨人", "火炎"};
    static const TagList elder{"巨人", "火炎", "高位保護"};
    // CR 13 and below gives the first list, and CR 14 and above the second; both are statics, so
    // the returned reference stays valid.
    return cr < 14 ? young : elder;
}

int Giant1::getAvoid(const Enemy& enemy) const
{
    return lowerByTwo(enemy.getTemplate().getAvoid(enemy.getCharacterRank()));
}

int Giant1::getResist(const Enemy& enemy) const
{
    return lowerByTwo(enemy.getTemplate().getResist(enemy.getCharacterRank()));
}

int Giant1::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, enemy.getStubborn());
}

int Giant1::getPhysicalDefense(const Enemy& enemy) const
{
    // The bonus from its bulk is capped at half the record's defence.
    const int record = enemy.getTemplate().getPhysicalDefense(enemy.getCharacterRank());
    const int bonus = enemy.getStubborn(0.25);
    const int cap = record / 2;
    // With a record of 10 the cap is 5, so a bonus of 7 gives 15; an odd record of 9 caps at 4 by
    // integer division.
    return wrapAdd(record, bonus <= cap ? bonus : cap);
}

void Giant1::enlargeSkills(const Enemy&, SkillList& skills) const
{
    for (EnemySkill& skill : skills) {
        const auto& tags = skill.getTags();
        // Only skills tagged as melee attacks are looked at, and only a range of exactly 至近
        // changes; any other range stays as it is.
        if (!tags || std::find(tags->begin(), tags->end(), "白兵攻撃") == tags->end()) continue;
        if (skill.getRange() == "至近") skill.setRange("1Sq");
    }
}

SkillList Giant1::getDefaultSkills(const Enemy&) const
{
    return {textSkill("炎熱の巨人", "常時",
                      "このエネミーは［火炎］タグを持つプロップの影響の全体もしくは一部 (GMが選択) を受けなくても良い。また、［即時移動］するときは［高さ］タグの影響を受けず、《ダッシュ》を行なうことができない。")};
}

SkillList Giant1::getArrangeSkills(const Enemy& enemy) const
{
    const int d = getDamageFix(enemy);
    if (enemy.getType() == EnemyType::FENCER) {
        return {
            withFunction(createMajorMeleeSkill(enemy, "燃えさかる大斧").addTag("火炎"),
                         "対象に［%d+2D］の物理ダメージを与える。〔対象：衰弱〕対象に直接ダメージを与える。その点数は対象の持つ［衰弱］の強度と等しい。",
                         {d}),
            textSkill("大股歩き", "ムーブ",
                      "コストとして直後のマイナーを失う。このエネミーは3Sqまで［通常移動］して良い。〔因果力1〕移動は［即時移動］となり、「移動時に1回でも同じSqにいたキャラクター(選択)」を二次対象として［放心］を与える。"),
            textSkill("復讐の反撃", "ダメージ適用直後",
                      "あなたから見て2Sq以内にいる味方がダメージを受けた時使用する。ダメージを与えた対象に直接ダメージ%d点を与える。",
                      {wrapAdd(wrapMul(enemy.getStr(), 2), 5)}),
        };
    }
    if (enemy.getType() == EnemyType::SPEAR) {
        // The charge is limited to once a scene and is moved into the builder, which sets its
        // effect and returns it.
        EnemySkill charge("巨人の突撃", "ムーブ", std::nullopt, std::nullopt, std::nullopt, "シーン1回");
        return {
            withFunction(createMajorMeleeSkill(enemy, "串刺しの槍").addTag("火炎"),
                         "対象に［%d+2D］の物理ダメージと［追撃:%d］を与える。この［追撃］は対象が現在のSqを離れないかぎり解除出来ない。",
                         {d, enemy.getParameter(6, 1, 5)}),
            textSkill("武器の振り回し", "ムーブ",
                      "コストとして直後のマイナーを失う。直後に行う《★》を「対象：3体」にしてよい。\n"
                      "★:このエネミーの持つ「タイミング:メジャー / 対象:単体」の［白兵攻撃］の特技名称"),
            withFunction(std::move(charge),
                         "コストとして直後のマイナーを失う。このエネミーは4Sqまで現在位置から直線上のSqに［通常移動］を行う。「移動時に1回でも同じSqにいたキャラクター(無差別・このエネミーをのぞく)」を二次対象として1Sqまでの［即時移動（強制）］を行わなければならない。この時二次対象の移動先として、このエネミーの移動経路に含まれるSqは選択できない。"),
        };
    }
    return {};
}

} // namespace qel::enemy::model::narrow::work
