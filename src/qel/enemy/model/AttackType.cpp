/*
 * Defines the three attack kinds as constant-initialized statics, reachable through pointer
 * constants and listed in one fixed order for the value and label lookups.
 */
#include "qel/enemy/model/AttackType.h"

namespace qel::enemy::model {

constinit const AttackType AttackType::melee_{0, "白兵攻撃", 1, "回避"};
constinit const AttackType AttackType::shooting_{1, "射撃攻撃", 2, "回避"};
constinit const AttackType AttackType::magical_{2, "魔法攻撃", 3, "抵抗"};

const AttackType* const AttackType::MELEE = &melee_;
const AttackType* const AttackType::SHOOTING = &shooting_;
const AttackType* const AttackType::MAGICAL = &magical_;

const std::vector<const AttackType*>& AttackType::values()
{
    // Built on the first call; this order is the order the lookups search, so the first match
    // wins.
    static const std::vector<const AttackType*> all{&melee_, &shooting_, &magical_};
    return all;
}

} // namespace qel::enemy::model
