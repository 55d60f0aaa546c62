/*
 * Fixes the seven notoriety levels at compile time, with ordinals 0 to 6 in the listed order.
 * Their values climb unevenly from 0 up to 12, so a lookup by value needs the table's number, not
 * the ordinal.
 */
#include "qel/enemy/model/Notoriety.h"

namespace qel::enemy::model {

constinit const Notoriety Notoriety::r1_{0, "超有名", 0};
constinit const Notoriety Notoriety::r2_{1, "有名", 2};
constinit const Notoriety Notoriety::r3_{2, "一般的", 4};
constinit const Notoriety Notoriety::r4_{3, "普通", 6};
constinit const Notoriety Notoriety::r5_{4, "珍しい", 7};
constinit const Notoriety Notoriety::r6_{5, "無名", 9};
constinit const Notoriety Notoriety::r7_{6, "秘密", 12};

const Notoriety* const Notoriety::R1 = &r1_;
const Notoriety* const Notoriety::R2 = &r2_;
const Notoriety* const Notoriety::R3 = &r3_;
const Notoriety* const Notoriety::R4 = &r4_;
const Notoriety* const Notoriety::R5 = &r5_;
const Notoriety* const Notoriety::R6 = &r6_;
const Notoriety* const Notoriety::R7 = &r7_;

const std::vector<const Notoriety*>& Notoriety::values()
{
    static const std::vector<const Notoriety*> all{&r1_, &r2_, &r3_, &r4_, &r5_, &r6_, &r7_};
    return all;
}

} // namespace qel::enemy::model
