#pragma once

#include "qel/enemy/model/AttackType.h"
#include "qel/enemy/model/EnemyRank.h"
#include "qel/enemy/model/EnemySkill.h"
#include "qel/enemy/model/EnemyType.h"
#include "qel/enemy/model/Notoriety.h"
#include "qel/enemy/model/Race.h"
#include "qel/enemy/model/Target.h"
#include "qel/enemy/model/TemplateData.h"

#include <string>

namespace qel::enemy::model {

class NarrowRace;

// The enemy the template tab builds. It stores only the six choices; every
// value, label, tag list and skill list is computed afresh on each call.
class Enemy {
public:
    // ARMOROR, CR 1, DEMI_HUMAN, no small race, R3, NORMAL.
    Enemy();

    // Plain stores: nothing is checked, cleared or recomputed.
    void setTemplate(const TemplateData& t) { template_ = &t; }
    void setCharacterRank(int cr) { cr_ = cr; }
    void setRace(const Race* race) { race_ = race; }
    void setNarrowRace(const NarrowRace* narrowRace) { narrowRace_ = narrowRace; }
    void setNotoriety(const Notoriety* notoriety) { notoriety_ = notoriety; }
    void setRank(const EnemyRank* rank) { rank_ = rank; }

    const TemplateData& getTemplate() const { return *template_; }
    int getCharacterRank() const { return cr_; }
    const Race* getRace() const { return race_; }
    const EnemyRank* getRank() const { return rank_; }
    const EnemyType* getType() const { return template_->getType(); }

    // The data sheet.
    int getStr() const;
    int getDex() const;
    int getPow() const;
    int getInt() const;
    int getAvoid() const;
    int getAvoidDice() const;
    int getResist() const;
    int getResistDice() const;
    int getPhysicalDefense() const;
    int getMagicDefense() const;
    int getHitPoint() const;
    int getHate() const;
    int getAction() const;
    int getMove() const;
    int getFate() const;
    int getGold() const;
    int getAttackRole() const;
    const Target* getBasicTarget() const;

    std::string getAvoidLabel() const;
    std::string getResistLabel() const;
    std::string getNotorietyLabel() const;
    std::string getHateLabel() const;
    // "対決 (r+nD / 回避)", or the fixed form for a MOB.
    std::string createBasicAttackRoleLabel(const AttackType* attackType) const;

    // Numbers the rank, race and small-race skills use.
    int getStubborn() const;
    int getStubborn(double factor) const;
    int getAggression() const;
    int getAggression(double factor) const;
    // (CR / a + b) × c in 32-bit integers, the quotient truncated toward
    // zero: b × c growing by c every a ranks. A step a of 0 counts as no
    // step climbed, so the quotient is 0 and the result is the base value
    // b × c at every CR. A division by zero would end the program instead,
    // and the base value is what the ranks below a first step get anyway.
    // The templates pass a of 3 or more.
    int getParameter(int a, int b, int c) const;
    int getA1() const;
    int getA2() const;
    int getA3() const;
    int getB1() const;
    int getB2() const;
    int getB3() const;
    int getC1() const;
    int getC2() const;
    int getC3() const;
    int getD1() const;
    int getD2() const;
    int getD3() const;

    // Tags, skills and text: new lists and new skills on every call.
    TagList getTags() const;
    TagList getBasicAttackTags() const;
    SkillList getDefaultSkills() const;
    SkillList getArrangeSkills() const;
    std::string createClipboardData() const;

private:
    EnemySkill createBasicSkill() const;

    const TemplateData* template_;
    int cr_;
    const Race* race_;
    const NarrowRace* narrowRace_;
    const Notoriety* notoriety_;
    const EnemyRank* rank_;
};

} // namespace qel::enemy::model
