/*
 * Gives the small-race templates their shared base. Each template registers itself when it is
 * constructed and leaves the registry when it is destroyed, and the enemy calls its virtual hooks.
 * By default a hook either returns the value it was handed or reads the enemy's TemplateData
 * record at the enemy's character rank, so a template changes only what it overrides. The
 * protected helpers let derived templates build standard major-action attack skills and scaled
 * defences.
 */
#include "qel/enemy/model/NarrowRace.h"

#include "qel/enemy/model/DecimalTruncation.h"
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/TemplateData.h"

#include <algorithm>

namespace qel::enemy::model {

std::string NarrowRaceConverter::toString(const NarrowRace* narrowRace) const
{
    // A missing small race shows as an empty string.
    return narrowRace ? narrowRace->getName() : std::string();
}

const NarrowRace* NarrowRaceConverter::fromString(std::optional<std::string_view> text) const
{
    if (!text) return nullptr;
    // Variants share their names; the first registered one is found.
    for (const NarrowRace* narrowRace : NarrowRace::narrowRaces()) {
        if (narrowRace->getName() == *text) return narrowRace;
    }
    return nullptr;
}

NarrowRace::NarrowRace(const Race* parent, std::string name)
    : parent(parent), name(std::move(name))
{
    // The find keeps one entry per address.
    auto& all = registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

NarrowRace::~NarrowRace()
{
    // Removes this pointer, so getList and the converter never reach a destroyed template.
    std::erase(registry(), this);
}

std::vector<const NarrowRace*>& NarrowRace::registry()
{
    // A function-local static is built on its first use, so templates created during static
    // initialisation in other files can still register, whatever the order of initialisation
    // across files.
    static std::vector<const NarrowRace*> all;
    return all;
}

const std::vector<const NarrowRace*>& NarrowRace::narrowRaces()
{
    return registry();
}

const std::vector<const EnemyType*>& NarrowRace::applyList()
{
    return EnemyType::values();
}

std::vector<const NarrowRace*> NarrowRace::getList(const Enemy& enemy)
{
    // A template is offered when its parent is the enemy's race, compared by pointer, and its
    // apply types include the enemy's type. With the default applyList, every type of that race
    // qualifies.
    std::vector<const NarrowRace*> offered;
    const Race* race = enemy.getRace();
    const EnemyType* type = enemy.getType();
    for (const NarrowRace* narrowRace : registry()) {
        if (narrowRace->getParent() != race) continue;
        // getApplyTypes returns by value, so each template's list is copied once per call.
        const std::vector<const EnemyType*> types = narrowRace->getApplyTypes();
        if (std::find(types.begin(), types.end(), type) != types.end()) offered.push_back(narrowRace);
    }
    return offered;
}

void NarrowRace::addBasicAttackTag(TagList& /*tags*/) const {}

void NarrowRace::enlargeSkills(const Enemy& /*enemy*/, SkillList& /*skills*/) const {}

// This hook and the other one-argument stat hooks return the enemy's TemplateData value at its
// character rank unchanged.
int NarrowRace::getAction(const Enemy& enemy) const
{
    return enemy.getTemplate().getAction(enemy.getCharacterRank());
}

std::vector<const EnemyType*> NarrowRace::getApplyTypes() const
{
    return applyList();
}

SkillList NarrowRace::getArrangeSkills(const Enemy& /*enemy*/) const
{
    return {};
}

int NarrowRace::getAttackRole(const Enemy& enemy) const
{
    return enemy.getTemplate().getRole(enemy.getCharacterRank());
}

int NarrowRace::getAvoid(const Enemy& enemy) const
{
    return enemy.getTemplate().getAvoid(enemy.getCharacterRank());
}

// Keeps the caller's target. Attack type and stubbornness matter only to overrides.
const Target* NarrowRace::getBasicTarget(const AttackType* /*attackType*/, const Target* target,
                                         int /*stubborn*/) const
{
    return target;
}

int NarrowRace::getDamageFix(const Enemy& enemy) const
{
    return enemy.getTemplate().getDamageFix(enemy.getCharacterRank());
}

SkillList NarrowRace::getDefaultSkills(const Enemy& /*enemy*/) const
{
    return {};
}

// Gold and hit points arrive already computed and pass through unchanged here.
int NarrowRace::getGold(const Enemy& /*enemy*/, int value) const
{
    return value;
}

int NarrowRace::getHitPoint(const Enemy& /*enemy*/, int value) const
{
    return value;
}

int NarrowRace::getMagicDefense(const Enemy& enemy) const
{
    return enemy.getTemplate().getMagicDefense(enemy.getCharacterRank());
}

int NarrowRace::getMove(const Enemy& enemy) const
{
    return enemy.getTemplate().getMove(enemy.getCharacterRank());
}

const std::string& NarrowRace::getName() const
{
    return name;
}

const Race* NarrowRace::getParent() const
{
    return parent;
}

int NarrowRace::getPhysicalDefense(const Enemy& enemy) const
{
    return enemy.getTemplate().getPhysicalDefense(enemy.getCharacterRank());
}

int NarrowRace::getResist(const Enemy& enemy) const
{
    return enemy.getTemplate().getResist(enemy.getCharacterRank());
}

// The rank is unused here. The list stays empty unless a derived template fills it.
const TagList& NarrowRace::getTags(int /*cr*/) const
{
    return tags;
}

EnemySkill NarrowRace::createMajorMagicalSkill(const Enemy& enemy, std::string name, std::string target,
                                               std::string range) const
{
    // The role text comes from the enemy's label for a magical basic attack. Target and range are
    // the caller's, and one tag marks the attack kind.
    EnemySkill skill(std::move(name), std::string("メジャー"),
                     enemy.createBasicAttackRoleLabel(AttackType::MAGICAL), std::move(target), std::move(range));
    skill.addTag("魔法攻撃");
    return skill;
}

EnemySkill NarrowRace::createMajorMeleeSkill(const Enemy& enemy, std::string name) const
{
    // Target and range are fixed here, and the target text matches the label of Target::SINGLE.
    EnemySkill skill(std::move(name), std::string("メジャー"), enemy.createBasicAttackRoleLabel(AttackType::MELEE),
                     std::string("単体"), std::string("至近"));
    skill.addTag("白兵攻撃");
    return skill;
}

EnemySkill NarrowRace::createMajorShotSkill(const Enemy& enemy, std::string name, std::string range) const
{
    EnemySkill skill(std::move(name), std::string("メジャー"),
                     enemy.createBasicAttackRoleLabel(AttackType::SHOOTING), std::string("単体"), std::move(range));
    skill.addTag("射撃攻撃");
    return skill;
}

int NarrowRace::getMagicDefense(const Enemy& enemy, double factor) const
{
    const int base = enemy.getTemplate().getMagicDefense(enemy.getCharacterRank());
    // The factor is applied in double precision: a record value of 11 and a factor of 1.5 give
    // 16.5, truncated to 16.
    return decimalTruncate(static_cast<double>(base) * factor);
}

int NarrowRace::getPhysicalDefense(const Enemy& enemy, double factor) const
{
    const int base = enemy.getTemplate().getPhysicalDefense(enemy.getCharacterRank());
    return decimalTruncate(static_cast<double>(base) * factor);
}

} // namespace qel::enemy::model
