/*
 * Sets up the shared skill block for the enemy's automatically gained skills, with their own title
 * and the automatic cell layout.
 */
#include "qel/enemy/ver01/template/DefaultSkillControler.h"

#include "qel/enemy/model/Enemy.h"

namespace qel::enemy::ver01::template_ {

DefaultSkillControler::DefaultSkillControler(const model::Enemy& enemy) : SkillControler(enemy)
{
    // Runs in the derived constructor, where these overrides are in effect, and the title is
    // hidden when there are no skills.
    createLayout();
}

model::SkillList DefaultSkillControler::skills() const
{
    return enemy.getDefaultSkills();
}

QString DefaultSkillControler::title() const
{
    return QStringLiteral("▼自動取得特技");
}

bool DefaultSkillControler::showsTitleWhenEmpty() const
{
    return false;
}

SkillPane::Layout DefaultSkillControler::skillCells() const
{
    return SkillPane::automatic();
}

} // namespace qel::enemy::ver01::template_
