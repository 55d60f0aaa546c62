/*
 * Defines the eight large races and what each one adds to an enemy: a tag list for every race and,
 * for GIMIC alone, one skill. The tag lists are built once for all races and indexed by ordinal.
 */
#include "qel/enemy/model/Race.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"

#include <array>

namespace qel::enemy::model {

constinit const Race Race::demiHuman_{0, "人型", 1};
constinit const Race Race::nature_{1, "自然", 2};
constinit const Race Race::spilit_{2, "精霊", 3};
constinit const Race Race::cryptid_{3, "幻獣", 4};
constinit const Race Race::undead_{4, "不死", 5};
constinit const Race Race::artificial_{5, "人造", 6};
constinit const Race Race::human_{6, "人間", 7};
constinit const Race Race::gimic_{7, "ギミック", 99};

const Race* const Race::DEMI_HUMAN = &demiHuman_;
const Race* const Race::NATURE = &nature_;
const Race* const Race::SPILIT = &spilit_;
const Race* const Race::CRYPTID = &cryptid_;
const Race* const Race::UNDEAD = &undead_;
const Race* const Race::ARTIFICIAL = &artificial_;
const Race* const Race::HUMAN = &human_;
const Race* const Race::GIMIC = &gimic_;

const std::vector<const Race*>& Race::values()
{
    static const std::vector<const Race*> all{&demiHuman_, &nature_,    &spilit_, &cryptid_,
                                              &undead_,    &artificial_, &human_,  &gimic_};
    return all;
}

const std::vector<std::string>& Race::getTags() const
{
    // Built on the first call for any race. Each list holds the race's own label, and the race
    // with value 99, GIMIC, gets a second tag. The array has eight slots, so every ordinal must
    // stay below 8.
    static const auto tags = [] {
        std::array<std::vector<std::string>, 8> built;
        for (const Race* race : values()) {
            auto& list = built[static_cast<std::size_t>(race->ordinal())];
            list.emplace_back(race->label());
            if (race->value() == 99) list.emplace_back("物品");
        }
        return built;
    }();
    return tags[static_cast<std::size_t>(ordinal())];
}

std::vector<EnemySkill> Race::getSkills(const Enemy& enemy) const
{
    std::vector<EnemySkill> skills;
    // Compared by pointer, so only the GIMIC object itself takes this branch.
    if (this == GIMIC) {
        // The removal difficulty runs in single precision and is cut by a plain
        // conversion, not by the decimal truncation.
        const float scaled = static_cast<float>(enemy.getCharacterRank()) * 0.4f;
        // At rank 10, 10 × 0.4f rounds to 4.0f and the difficulty is 15. At rank 7 it is about
        // 13.8, cut to 13.
        const float difficulty = scaled + 11.0f;
        skills.emplace_back(std::string("意志なき機構"), std::string("常時"));
        skills.back().createFunction(
            "このエネミーの攻撃ではヘイトダメージが発生せず［ヘイトアンダー］の防御ボーナスも得られない。"
            "また、このエネミーを対象として「解除難易度：%d」の《プロップ解除》に成功すると、"
            "このエネミーは［戦闘不能］となる。さらにこのエネミーはムーブアクションを持たない。",
            {truncateToInt(difficulty)});
    }
    return skills;
}

} // namespace qel::enemy::model
