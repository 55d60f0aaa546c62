/*
 * Computes each data-sheet value of an enemy from its template record at the current CR, then
 * adjusts it by rank and race. When a small race is set, it replaces many of the template's
 * figures outright. Labels and skill lists are built on those values, and createClipboardData
 * gathers them all into one text block. Arithmetic goes through the wrap helpers, and numbers are
 * written with std::to_chars, so the digits never depend on the locale.
 */
#include "qel/enemy/model/Enemy.h"

#include "qel/enemy/model/DecimalTruncation.h"
#include "qel/enemy/model/Int32.h"
#include "qel/enemy/model/NarrowRace.h"

#include <charconv>
#include <memory>

namespace qel::enemy::model {

namespace {

// Plain decimal digits whatever the process locale.
void appendInt(std::string& out, int value)
{
    // A 32-bit int needs at most 11 characters with its sign, so 16 leaves room and to_chars
    // cannot run short.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

std::string decimal(int value)
{
    std::string text;
    appendInt(text, value);
    return text;
}

// "%d［固定］" for a fixed check, "%d+%dD" for a rolled one.
std::string checkLabel(int value, int dice, bool fixed)
{
    std::string label;
    if (fixed) {
        // The fixed form adds three per die: a value of 5 with 2 dice prints "11［固定］".
        appendInt(label, wrapAdd(value, wrapMul(3, dice)));
        label += "［固定］";
    } else {
        // The rolled form keeps both numbers: 5 and 2 print "5+2D".
        appendInt(label, value);
        label += '+';
        appendInt(label, dice);
        label += 'D';
    }
    return label;
}

} // namespace

Enemy::Enemy()
    : template_(&TemplateData::get(EnemyType::ARMOROR)),
      cr_(1),
      race_(Race::DEMI_HUMAN),
      narrowRace_(nullptr),
      notoriety_(Notoriety::R3),
      rank_(EnemyRank::NORMAL)
{
}

int Enemy::getStr() const
{
    // GIMIC zeroes STR and DEX only; POW and INT always come from the template.
    return race_ == Race::GIMIC ? 0 : template_->getStr(cr_);
}

int Enemy::getDex() const
{
    return race_ == Race::GIMIC ? 0 : template_->getDex(cr_);
}

int Enemy::getPow() const { return template_->getPow(cr_); }
int Enemy::getInt() const { return template_->getInt(cr_); }

int Enemy::getAvoid() const
{
    // When a small race is set, it supplies the whole value from the enemy; the template figure is
    // used only when none is set.
    return narrowRace_ ? narrowRace_->getAvoid(*this) : template_->getAvoid(cr_);
}

int Enemy::getAvoidDice() const { return template_->getAvoidDice(); }

int Enemy::getResist() const
{
    return narrowRace_ ? narrowRace_->getResist(*this) : template_->getResist(cr_);
}

int Enemy::getResistDice() const { return template_->getResistDice(); }

int Enemy::getPhysicalDefense() const
{
    return narrowRace_ ? narrowRace_->getPhysicalDefense(*this) : template_->getPhysicalDefense(cr_);
}

int Enemy::getMagicDefense() const
{
    return narrowRace_ ? narrowRace_->getMagicDefense(*this) : template_->getMagicDefense(cr_);
}

int Enemy::getHitPoint() const
{
    int v = template_->getHitPoint(cr_);
    // The steps are independent: a GIMIC boss is halved and then multiplied.
    if (rank_ == EnemyRank::MOB || race_ == Race::GIMIC) v = v / 2;
    if (rank_ == EnemyRank::BOSS1) v = wrapMul(v, 4);
    if (rank_ == EnemyRank::BOSS2) v = wrapMul(v, 2);
    // The small race gets the value already adjusted for rank and race, so a template 25 on a MOB
    // reaches it as 12.
    if (narrowRace_) v = narrowRace_->getHitPoint(*this, v);
    return v;
}

int Enemy::getHate() const
{
    if (race_ == Race::GIMIC) return 0;
    // Both boss ranks read the boss hate column; RAID and the other ranks read the ordinary one.
    if (rank_->contains({EnemyRank::BOSS1, EnemyRank::BOSS2})) return template_->getBossHate(cr_);
    return template_->getHate(cr_);
}

int Enemy::getAction() const
{
    if (race_ == Race::GIMIC) return 0;
    return narrowRace_ ? narrowRace_->getAction(*this) : template_->getAction(cr_);
}

int Enemy::getMove() const
{
    if (race_ == Race::GIMIC) return 0;
    return narrowRace_ ? narrowRace_->getMove(*this) : template_->getMove(cr_);
}

int Enemy::getFate() const
{
    // The value depends on rank alone, not on CR.
    return rank_->contains({EnemyRank::BOSS1, EnemyRank::BOSS2, EnemyRank::RAID}) ? 4 : 0;
}

int Enemy::getGold() const
{
    const int g = template_->getGold(cr_);
    // Each branch returns, so unlike HP the steps do not stack. A boss is multiplied and never
    // halved, and the small race sees gold only for a non-boss enemy that is not a MOB or GIMIC.
    if (rank_->contains({EnemyRank::BOSS1, EnemyRank::BOSS2})) return wrapMul(g, 4);
    if (rank_ == EnemyRank::MOB || race_ == Race::GIMIC) return g / 2;
    if (narrowRace_) return narrowRace_->getGold(*this, g);
    return g;
}

int Enemy::getAttackRole() const
{
    return narrowRace_ ? narrowRace_->getAttackRole(*this) : template_->getRole(cr_);
}

const Target* Enemy::getBasicTarget() const
{
    const Target* target = template_->getBasicTarget();
    if (narrowRace_) {
        // The small race may replace the template's target and gets the attack type and stubborn
        // value to decide.
        target = narrowRace_->getBasicTarget(template_->getBasicAttackType(), target, getStubborn());
    }
    return target;
}

std::string Enemy::getAvoidLabel() const
{
    // A MOB or GIMIC enemy shows the fixed form; every other enemy shows the rolled one.
    return checkLabel(getAvoid(), getAvoidDice(), rank_ == EnemyRank::MOB || race_ == Race::GIMIC);
}

std::string Enemy::getResistLabel() const
{
    return checkLabel(getResist(), getResistDice(), rank_ == EnemyRank::MOB || race_ == Race::GIMIC);
}

std::string Enemy::getNotorietyLabel() const
{
    if (notoriety_ == Notoriety::R1) return "自動";
    // Notoriety value plus (CR − 1) / 3 plus 1, with integer division: a value of 3 at CR 7 gives
    // 3 + 2 + 1 = 6.
    return decimal(wrapAdd(wrapAdd(notoriety_->value(), wrapSub(cr_, 1) / 3), 1));
}

std::string Enemy::getHateLabel() const
{
    const int hate = getHate();
    // Zero hate, which includes every GIMIC, reads "なし"; otherwise the label is "×" and the
    // number, e.g. "×2".
    if (hate == 0) return "なし";
    std::string label = "×";
    appendInt(label, hate);
    return label;
}

std::string Enemy::createBasicAttackRoleLabel(const AttackType* attackType) const
{
    const int role = getAttackRole();
    const int dice = template_->getRoleDice();
    std::string label = "対決 (";
    // Only a mob rolls no dice here; a GIMIC race keeps the rolled form.
    if (rank_ == EnemyRank::MOB) {
        // Same rule as the fixed check label: role 4 with 2 dice prints "10 [固定] / ".
        appendInt(label, wrapAdd(role, wrapMul(3, dice)));
        label += " [固定] / ";
    } else {
        appendInt(label, role);
        label += '+';
        appendInt(label, dice);
        label += "D / ";
    }
    // attackType is dereferenced, so it must not be null.
    label += attackType->role();
    label += ')';
    return label;
}

int Enemy::getStubborn() const { return template_->getStubborn(rank_, cr_); }

int Enemy::getStubborn(double factor) const
{
    // The product is rounded to seven significant digits before truncation, so 25 × 0.5 gives 12
    // and a product a hair below a whole number lands on that number.
    return decimalTruncate(static_cast<double>(getStubborn()) * factor);
}

int Enemy::getAggression() const { return template_->getAggression(cr_); }

int Enemy::getAggression(double factor) const
{
    return decimalTruncate(static_cast<double>(getAggression()) * factor);
}

int Enemy::getParameter(int a, int b, int c) const
{
    // Example: a 3, b 2, c 5 at CR 7 gives 7 / 3 = 2, then (2 + 2) × 5 = 20.
    const int steps = a == 0 ? 0 : wrapDiv(cr_, a);
    return wrapMul(wrapAdd(steps, b), c);
}

int Enemy::getA1() const { return template_->getA1(cr_); }
int Enemy::getA2() const { return template_->getA2(cr_); }
int Enemy::getA3() const { return template_->getA3(cr_); }
int Enemy::getB1() const { return template_->getB1(cr_); }
int Enemy::getB2() const { return template_->getB2(cr_); }
int Enemy::getB3() const { return template_->getB3(cr_); }
int Enemy::getC1() const { return template_->getC1(cr_); }
int Enemy::getC2() const { return template_->getC2(cr_); }
int Enemy::getC3() const { return template_->getC3(cr_); }
int Enemy::getD1() const { return template_->getD1(cr_); }
int Enemy::getD2() const { return template_->getD2(cr_); }
int Enemy::getD3() const { return template_->getD3(cr_); }

TagList Enemy::getTags() const
{
    const TagList& rankTags = rank_->getTags();
    const TagList& raceTags = race_->getTags();
    TagList tags;
    // The extra four slots are only a capacity hint for small-race tags; the list grows as needed.
    tags.reserve(rankTags.size() + raceTags.size() + 4);
    // Rank tags come first, then race tags, then small-race tags; the clipboard prints them in
    // this order.
    tags.insert(tags.end(), rankTags.begin(), rankTags.end());
    tags.insert(tags.end(), raceTags.begin(), raceTags.end());
    if (narrowRace_) {
        const TagList& own = narrowRace_->getTags(cr_);
        tags.insert(tags.end(), own.begin(), own.end());
    }
    return tags;
}

TagList Enemy::getBasicAttackTags() const
{
    // The attack type's label is always the first tag; a small race may append more.
    TagList tags{std::string(template_->getBasicAttackType()->label())};
    if (narrowRace_) narrowRace_->addBasicAttackTag(tags);
    return tags;
}

EnemySkill Enemy::createBasicSkill() const
{
    const AttackType* attackType = template_->getBasicAttackType();
    const Target* target = getBasicTarget();
    const int range = template_->getBasicRange();
    // The basic attack takes the record's damage; a small race's own
    // damage hook is for its own attack skills only.
    const int fix = template_->getDamageFix(cr_);
    const int dice = template_->getDamageDice();

    // Every basic attack is a major action named the same.
    EnemySkill skill(std::string("基本攻撃手段"), std::string("メジャー"));
    skill.setTags(std::make_shared<TagList>(getBasicAttackTags()));
    skill.setRole(createBasicAttackRoleLabel(attackType));
    // A missing target is written as the literal "null", the same text EnemySkill prints for
    // missing name or effect.
    skill.setTarget(target ? std::string(target->label()) : std::string("null"));
    // Range 0 reads "至近"; any other range reads as squares, e.g. 2 gives "2Sq".
    if (range == 0) {
        skill.setRange(std::string("至近"));
    } else {
        std::string text;
        appendInt(text, range);
        text += "Sq";
        skill.setRange(std::move(text));
    }
    std::string effect = "対象に［";
    appendInt(effect, fix);
    effect += '+';
    appendInt(effect, dice);
    // Melee and shooting deal physical damage, magical deals magic damage: fix 12 with 2 dice
    // gives "対象に［12+2D］の物理ダメージを与える。".
    effect += attackType->contains({AttackType::MELEE, AttackType::SHOOTING}) ? "D］の物理ダメージを与える。"
                                                                              : "D］の魔法ダメージを与える。";
    skill.setFunction(std::move(effect));
    return skill;
}

SkillList Enemy::getDefaultSkills() const
{
    // Race skills come first and the small race's own defaults follow.
    SkillList skills = race_->getSkills(*this);
    if (narrowRace_) {
        SkillList own = narrowRace_->getDefaultSkills(*this);
        skills.insert(skills.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
        // Called after the append, so enlargeSkills sees and may change the race skills too.
        narrowRace_->enlargeSkills(*this, skills);
    }
    return skills;
}

SkillList Enemy::getArrangeSkills() const
{
    SkillList skills;
    // The basic attack is always first, then rank skills, then the small race's, and the list is
    // never empty.
    skills.push_back(createBasicSkill());
    SkillList rankSkills = rank_->getSkills(*this);
    skills.insert(skills.end(), std::make_move_iterator(rankSkills.begin()),
                  std::make_move_iterator(rankSkills.end()));
    if (narrowRace_) {
        SkillList own = narrowRace_->getArrangeSkills(*this);
        skills.insert(skills.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
        narrowRace_->enlargeSkills(*this, skills);
    }
    return skills;
}

std::string Enemy::createClipboardData() const
{
    std::string text;
    // Only a capacity hint; the text grows past it as needed.
    text.reserve(1024);
    const auto line = [&text](std::string_view head, int value) {
        text += head;
        appendInt(text, value);
        text += '\n';
    };

    // The header line is the type label, followed by the small race's name in full-width brackets
    // when one is set.
    text += getType()->label();
    if (narrowRace_) {
        text += "［";
        text += narrowRace_->getName();
        text += "］";
    }
    text += '\n';
    for (const std::string& tag : getTags()) {
        text += "［";
        text += tag;
        text += "］";
    }
    text += '\n';
    line("【ランク】CR", cr_);
    text += "【識別難易度】";
    text += getNotorietyLabel();
    text += '\n';
    line("【STR】", getStr());
    line("【DEX】", getDex());
    line("【POW】", getPow());
    line("【INT】", getInt());
    text += "【回避】";
    text += getAvoidLabel();
    text += '\n';
    text += "【抵抗】";
    text += getResistLabel();
    text += '\n';
    line("【物理防御力】", getPhysicalDefense());
    line("【魔法防御力】", getMagicDefense());
    line("【最大HP】", getHitPoint());
    text += "【ヘイト倍率】";
    text += getHateLabel();
    text += '\n';
    line("【行動力】", getAction());
    line("【移動力】", getMove());
    line("【因果力】", getFate());
    text += "ドロップ期待値：";
    appendInt(text, getGold());
    text += "G\n";

    // Building the automatic list once serves both the emptiness test and
    // the text: every build gives the same skills.
    const SkillList defaults = getDefaultSkills();
    // The automatic section and its heading appear only when it has skills. The arrangement
    // section is always written, since it holds at least the basic attack.
    if (!defaults.empty()) {
        text += "\n▼自動取得特技\n";
        for (const EnemySkill& skill : defaults) {
            text += skill.createClipboardData();
            // A blank line follows every skill, the last one included.
            text += "\n\n";
        }
    }
    text += "▼特技実装例\n";
    for (const EnemySkill& skill : getArrangeSkills()) {
        text += skill.createClipboardData();
        text += "\n\n";
    }
    return text;
}

} // namespace qel::enemy::model
