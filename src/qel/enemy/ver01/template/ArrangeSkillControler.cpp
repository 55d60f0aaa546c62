/*
 * Sets up the shared skill block for the enemy's example skills, with its own title and the
 * example cell layout.
 */
#include "qel/enemy/ver01/template/ArrangeSkillControler.h"

#include "qel/enemy/model/Enemy.h"

namespace qel::enemy::ver01::template_ {

ArrangeSkillControler::ArrangeSkillControler(const model::Enemy& enemy) : SkillControler(enemy)
{
    // Runs in the derived constructor, where these overrides are already in effect, and the title
    // shows even with no skills.
    createLayout();
}

model::SkillList ArrangeSkillControler::skills() const
{
    return enemy.getArrangeSkills();
}

QString ArrangeSkillControler::title() const
{
    return QStringLiteral("▼特技実装例");
}

bool ArrangeSkillControler::showsTitleWhenEmpty() const
{
    return true;
}

SkillPane::Layout ArrangeSkillControler::skillCells() const
{
    return SkillPane::example();
}

} // namespace qel::enemy::ver01::template_
