#pragma once

#include "qel/enemy/model/AttackType.h"
#include "qel/enemy/model/EnemySkill.h"
#include "qel/enemy/model/EnemyType.h"
#include "qel/enemy/model/Race.h"
#include "qel/enemy/model/Target.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::enemy::model {

class Enemy;

class NarrowRace;

// Display text of a small race in its choice box, and back.
struct NarrowRaceConverter {
    std::string toString(const NarrowRace* narrowRace) const;
    const NarrowRace* fromString(std::optional<std::string_view> text) const;
};

// A small race: the single object of one derived class. While an enemy has
// one, the enemy asks these hooks for the values a small race can change.
// Creating a template appends it to the registry (once).
class NarrowRace {
public:
    NarrowRace(const NarrowRace&) = delete;
    NarrowRace& operator=(const NarrowRace&) = delete;
    // Leaves the registry, so a template whose construction fails part way
    // never stays behind there as a dead object.
    virtual ~NarrowRace();

    virtual void addBasicAttackTag(TagList& tags) const;
    virtual void enlargeSkills(const Enemy& enemy, SkillList& skills) const;
    virtual int getAction(const Enemy& enemy) const;
    virtual std::vector<const EnemyType*> getApplyTypes() const;
    virtual SkillList getArrangeSkills(const Enemy& enemy) const;
    virtual int getAttackRole(const Enemy& enemy) const;
    virtual int getAvoid(const Enemy& enemy) const;
    virtual const Target* getBasicTarget(const AttackType* attackType, const Target* target,
                                         int stubborn) const;
    virtual int getDamageFix(const Enemy& enemy) const;
    virtual SkillList getDefaultSkills(const Enemy& enemy) const;
    virtual int getGold(const Enemy& enemy, int value) const;
    virtual int getHitPoint(const Enemy& enemy, int value) const;
    virtual int getMagicDefense(const Enemy& enemy) const;
    virtual int getMove(const Enemy& enemy) const;
    virtual const std::string& getName() const;
    virtual const Race* getParent() const;
    virtual int getPhysicalDefense(const Enemy& enemy) const;
    virtual int getResist(const Enemy& enemy) const;
    virtual const TagList& getTags(int cr) const;

    // Templates offered for the enemy's race and type, in registry order.
    static std::vector<const NarrowRace*> getList(const Enemy& enemy);
    // Every registered template, in registration order. One thread only,
    // like every use of the registry (see registry()).
    static const std::vector<const NarrowRace*>& narrowRaces();
    // All nine types: the default of getApplyTypes.
    static const std::vector<const EnemyType*>& applyList();
    static const NarrowRaceConverter converter;

protected:
    // Stores parent and name, starts with no tags and registers this object.
    NarrowRace(const Race* parent, std::string name);

    EnemySkill createMajorMagicalSkill(const Enemy& enemy, std::string name, std::string target,
                                       std::string range) const;
    EnemySkill createMajorMeleeSkill(const Enemy& enemy, std::string name) const;
    EnemySkill createMajorShotSkill(const Enemy& enemy, std::string name, std::string range) const;

    // The record's defence times factor, by decimal truncation. Templates that
    // replace the one-argument hooks bring these in with a using-declaration.
    int getMagicDefense(const Enemy& enemy, double factor) const;
    int getPhysicalDefense(const Enemy& enemy, double factor) const;

    const Race* parent;
    std::string name;
    TagList tags;

private:
    // The registry: a plain vector without a lock. Like the rest of the
    // model it belongs to the one thread that uses the model, the user-
    // interface thread, and only that thread may touch it: constructing a
    // template (which appends, including the first use of an unoffered one),
    // destroying one (which erases) and reading the list. A mutex here could
    // not help, as narrowRaces() hands out a reference that callers walk
    // without holding it.
    static std::vector<const NarrowRace*>& registry();
};

inline const NarrowRaceConverter NarrowRace::converter{};

} // namespace qel::enemy::model
