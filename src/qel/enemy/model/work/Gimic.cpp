/*
 * Defines three gimmick templates of race GIMIC, each a lazily built singleton that appends one
 * tag of its own. The magic and machine kinds scale the record's defences at the enemy's CR
 * through the helpers in the anonymous namespace. Each of the two uses 1.25 for one defence and
 * 0.8 for the other, in opposite directions, and the natural kind overrides neither.
 */
#include "qel/enemy/model/work/Gimic.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/Int32.h"

namespace qel::enemy::model::work {

namespace {

// Gimmicks scale a defence in floating point rather than by the decimal
// truncation: the product in double precision, narrowed to single, then
// truncated.
int scaled(int recordValue, double factor)
{
    // Under 1.25 a record of 10 gives 12.5, truncated to 12; under 0.8 a record of 7 gives 5.6,
    // truncated to 5.
    const float product = static_cast<float>(static_cast<double>(recordValue) * factor);
    return truncateToInt(product);
}

int recordMagicDefense(const Enemy& enemy)
{
    return enemy.getTemplate().getMagicDefense(enemy.getCharacterRank());
}

int recordPhysicalDefense(const Enemy& enemy)
{
    return enemy.getTemplate().getPhysicalDefense(enemy.getCharacterRank());
}

} // namespace

GimicMagic::GimicMagic()
    : NarrowRace(Race::GIMIC, "魔法ギミック")
{
    // The tag is appended, so the list the base constructor leaves is kept.
    tags.push_back("魔法");
}

const GimicMagic& GimicMagic::instance()
{
    static const GimicMagic instance;
    return instance;
}

int GimicMagic::getMagicDefense(const Enemy& enemy) const
{
    return scaled(recordMagicDefense(enemy), 1.25);
}

int GimicMagic::getPhysicalDefense(const Enemy& enemy) const
{
    return scaled(recordPhysicalDefense(enemy), 0.8);
}

GimicPhysical::GimicPhysical()
    : NarrowRace(Race::GIMIC, "機械ギミック")
{
    tags.push_back("機械");
}

const GimicPhysical& GimicPhysical::instance()
{
    static const GimicPhysical instance;
    return instance;
}

int GimicPhysical::getMagicDefense(const Enemy& enemy) const
{
    return scaled(recordMagicDefense(enemy), 0.8);
}

int GimicPhysical::getPhysicalDefense(const Enemy& enemy) const
{
    return scaled(recordPhysicalDefense(enemy), 1.25);
}

GimicNature::GimicNature()
    : NarrowRace(Race::GIMIC, "天然ギミック")
{
    tags.push_back("天然");
}

const GimicNature& GimicNature::instance()
{
    static const GimicNature instance;
    return instance;
}

} // namespace qel::enemy::model::work
