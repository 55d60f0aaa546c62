/*
 * Defines the five enemy ranks as constant-initialized statics with pointer constants, the full
 * list and the offered subset. It also supplies each rank's tag and skill lists. Tags are built
 * once into a table indexed by ordinal. Skills are built new on each call and read the enemy's
 * template record at its CR for their numbers.
 */
#include "qel/enemy/model/EnemyRank.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/TemplateData.h"

#include <array>

namespace qel::enemy::model {

constinit const EnemyRank EnemyRank::mob_{0, "モブ", 1};
constinit const EnemyRank EnemyRank::normal_{1, "ノーマル", 2};
constinit const EnemyRank EnemyRank::boss1_{2, "ソロボス", 3};
constinit const EnemyRank EnemyRank::boss2_{3, "群れボス", 4};
constinit const EnemyRank EnemyRank::raid_{4, "レイド", 5};

const EnemyRank* const EnemyRank::MOB = &mob_;
const EnemyRank* const EnemyRank::NORMAL = &normal_;
const EnemyRank* const EnemyRank::BOSS1 = &boss1_;
const EnemyRank* const EnemyRank::BOSS2 = &boss2_;
const EnemyRank* const EnemyRank::RAID = &raid_;

const std::vector<const EnemyRank*>& EnemyRank::values()
{
    // Declaration order; the value and label lookups search in this order and return the first
    // match.
    static const std::vector<const EnemyRank*> all{&mob_, &normal_, &boss1_, &boss2_, &raid_};
    return all;
}

const std::vector<const EnemyRank*>& EnemyRank::test()
{
    // RAID has rules of its own but is not offered for choice.
    static const std::vector<const EnemyRank*> offered{&mob_, &normal_, &boss1_, &boss2_};
    return offered;
}

const std::vector<std::string>& EnemyRank::getTags() const
{
    // Built from the value, not the identity, so a rank's tags follow its code.
    static const auto tags = [] {
        std::array<std::vector<std::string>, 5> built;
        for (const EnemyRank* rank : values()) {
            // The table has five slots, so every ordinal must be distinct and in 0 to 4.
            auto& list = built[static_cast<std::size_t>(rank->ordinal())];
            // Value 1 tags "モブ" and values 3 and 4 tag "ボス"; values 2 and 5, NORMAL and RAID, get
            // empty lists.
            if (rank->value() == 1) list.emplace_back("モブ");
            if (rank->value() == 3 || rank->value() == 4) list.emplace_back("ボス");
        }
        return built;
    }();
    return tags[static_cast<std::size_t>(ordinal())];
}

std::vector<EnemySkill> EnemyRank::getSkills(const Enemy& enemy) const
{
    std::vector<EnemySkill> skills;
    // Chosen by identity, unlike getTags, which goes by value.
    if (this == BOSS1) {
        skills.reserve(2);
        // Role, target and range stay unset, so the clipboard line leaves them out; only the limit
        // is set.
        skills.emplace_back(std::string("再行動Ⅰ"), std::string("本文"), std::nullopt, std::nullopt,
                            std::nullopt, std::string("ラウンド1回"));
        skills.back().setFunction(
            "このエネミーが［行動済］になった時に使用する。即座に［未行動］となり、その後ラウンド終了時まで【行動力】が0となる。");

        skills.emplace_back(std::string("孤高の一撃"), std::string("クリンナップ"), std::string("自動成功"),
                            std::string(Target::MULTI1->label()), std::string("至近"));
        // The template's A2 at the enemy's CR fills the single %d, e.g. 30 gives "30点の直接ダメージ…".
        skills.back().createFunction(
            "%d点の直接ダメージを与える。このエネミーは自身のBSを1つ解除しても良い。\n"
            "※ シューター、ボマー以外に適用する場合、威力を上げる、［追撃］の強度を上げる等、火力不足を補うこと。",
            {enemy.getTemplate().getA2(enemy.getCharacterRank())});
    } else if (this == BOSS2) {
        skills.reserve(2);
        skills.emplace_back(std::string("再行動Ⅱ"), std::string("本文"), std::nullopt,
                            std::string(Target::SINGLE->label()), std::nullopt, std::string("ラウンド1回"));
        skills.back().setFunction(
            "対象が［行動済］になった時に使用する。対象は即座に［未行動］となり、その後ラウンド終了時まで【行動力】が0となる。");

        // The two-argument form sets only name and timing; the effect is set next.
        skills.emplace_back(std::string("近衛兵配置"), std::string("常時"));
        skills.back().setFunction(
            "このエネミーはシーン登場時に、〈通常エネミー名〉2体を任意の位置に配置できる。〈通常エネミー名〉1体は〈モブエネミー名〉2体に置き換えても良い。");
    }
    return skills;
}

} // namespace qel::enemy::model
