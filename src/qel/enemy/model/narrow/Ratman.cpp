/*
 * Defines the ratman family. Ratman sets race, name and tags, and adds a weakening effect to melee
 * attacks, a movement skill, a stubborn-based hit-point bonus and defenses of 0.8 on both sides.
 * The three variants differ only in enemy types, and Ratman3, the healer, builds its own group
 * heal.
 */
#include "qel/enemy/model/narrow/Ratman.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/narrow/SmallRaceRules.h"

namespace qel::enemy::model::narrow {

Ratman::Ratman()
    : NarrowRace(Race::DEMI_HUMAN, "鼠人間 (ラットマン)")
{
    tags = {"ラットマン", "暗視"};
}

void Ratman::enlargeSkills(const Enemy& enemy, SkillList& skills) const
{
    // Only skills in the 白兵攻撃 category get the text, unlike the gnoll, which adds to three
    // categories.
    appendToMajorAttacks(skills, {"白兵攻撃"}, "〔確定効果〕［衰弱:%d］を与える。",
                         enemy.getParameter(5, 1, 5));
}

SkillList Ratman::getDefaultSkills(const Enemy&) const
{
    return {textSkill("鼠の体術", "セットアップ",
                      "このエネミーの行なう［通常移動］は常に［即時移動］になる。この効果はラウンド終了時まで持続する。〔因果力1〕シーンが屋内や洞窟内であれば［飛行］状態となる。この効果はラウンド終了時まで持続する。")};
}

int Ratman::getHitPoint(const Enemy& enemy, int value) const
{
    return wrapAdd(value, stubbornByTenths(enemy, 10, 1.1));
}

int Ratman::getMagicDefense(const Enemy& enemy) const
{
    return getMagicDefense(enemy, 0.8);
}

int Ratman::getPhysicalDefense(const Enemy& enemy) const
{
    return getPhysicalDefense(enemy, 0.8);
}

const Ratman1& Ratman1::instance()
{
    static const Ratman1 instance;
    return instance;
}

std::vector<const EnemyType*> Ratman1::getApplyTypes() const
{
    return {EnemyType::ARMOROR, EnemyType::GRAPPLER};
}

const Ratman2& Ratman2::instance()
{
    static const Ratman2 instance;
    return instance;
}

std::vector<const EnemyType*> Ratman2::getApplyTypes() const
{
    return {EnemyType::ARCHER, EnemyType::SPEAR, EnemyType::SHOOTER, EnemyType::SUPPORTER};
}

const Ratman3& Ratman3::instance()
{
    static const Ratman3 instance;
    return instance;
}

std::vector<const EnemyType*> Ratman3::getApplyTypes() const
{
    return {EnemyType::HEALER};
}

SkillList Ratman3::getArrangeSkills(const Enemy& enemy) const
{
    // Built by hand rather than with setupHealSkills as the goblin and kobold healers are; the
    // heal is enemy.getStubborn(0.2) and needs three ratmen in the scene.
    EnemySkill skill("ラットマンフィーバー", "クリンナップ", std::nullopt, "広範囲20(選択)", "至近",
                     "シーン1回");
    skill.createFunction(
        "同じシーンに［ラットマン］タグを持つキャラクターが3体以上いる場合に使用可能。対象の【HP】を%d点回復する。",
        {enemy.getStubborn(0.2)});
    return {skill};
}

} // namespace qel::enemy::model::narrow
