/*
 * Gives the nine enemy types their fixed data at compile time and exposes them through the public
 * pointers and one ordered list. Each type's ordinal runs from 0 to 8 and its value is the ordinal
 * plus one. TemplateData indexes its rows and its instances by the ordinal.
 */
#include "qel/enemy/model/EnemyType.h"

namespace qel::enemy::model {

constinit const EnemyType EnemyType::armoror_{0, "Type-1 アーマラー", 1};
constinit const EnemyType EnemyType::fencer_{1, "Type-2 フェンサー", 2};
constinit const EnemyType EnemyType::grappler_{2, "Type-3 グラップラー", 3};
constinit const EnemyType EnemyType::supporter_{3, "Type-4 サポーター", 4};
constinit const EnemyType EnemyType::healer_{4, "Type-5 ヒーラー", 5};
constinit const EnemyType EnemyType::spear_{5, "Type-6 スピア", 6};
constinit const EnemyType EnemyType::archer_{6, "Type-7 アーチャー", 7};
constinit const EnemyType EnemyType::shooter_{7, "Type-8 シューター", 8};
constinit const EnemyType EnemyType::bommer_{8, "Type-9 ボマー", 9};

const EnemyType* const EnemyType::ARMOROR = &armoror_;
const EnemyType* const EnemyType::FENCER = &fencer_;
const EnemyType* const EnemyType::GRAPPLER = &grappler_;
const EnemyType* const EnemyType::SUPPORTER = &supporter_;
const EnemyType* const EnemyType::HEALER = &healer_;
const EnemyType* const EnemyType::SPEAR = &spear_;
const EnemyType* const EnemyType::ARCHER = &archer_;
const EnemyType* const EnemyType::SHOOTER = &shooter_;
const EnemyType* const EnemyType::BOMMER = &bommer_;

const std::vector<const EnemyType*>& EnemyType::values()
{
    static const std::vector<const EnemyType*> all{&armoror_, &fencer_,  &grappler_,
                                                   &supporter_, &healer_, &spear_,
                                                   &archer_,  &shooter_, &bommer_};
    return all;
}

} // namespace qel::enemy::model
