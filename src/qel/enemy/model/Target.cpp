/*
 * Fixes the four skill targets at compile time, with ordinals 0 to 3 in the listed order. Their
 * values are 1, 11, 20 and 21, not the ordinals.
 */
#include "qel/enemy/model/Target.h"

namespace qel::enemy::model {

constinit const Target Target::single_{0, "単体", 1};
constinit const Target Target::sq1_{1, "1Sq", 11};
constinit const Target Target::multi_{2, "範囲（選択）", 20};
constinit const Target Target::multi1_{3, "広範囲1（選択）", 21};

const Target* const Target::SINGLE = &single_;
const Target* const Target::SQ1 = &sq1_;
const Target* const Target::MULTI = &multi_;
const Target* const Target::MULTI1 = &multi1_;

const std::vector<const Target*>& Target::values()
{
    static const std::vector<const Target*> all{&single_, &sq1_, &multi_, &multi1_};
    return all;
}

} // namespace qel::enemy::model
