#include "qel/enemy/ver01/template/DefaultSkillControler.h"

#include "qel/enemy/model/Enemy.h"

namespace qel::enemy::ver01::template_ {

DefaultSkillControler::DefaultSkillControler(const model::Enemy& enemy) : SkillControler(enemy)
{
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

const std::vector<SkillControler::SkillCell>& DefaultSkillControler::skillCells() const
{
    static const std::vector<SkillCell> cells{
        {0, 0, 1, Part::Head, "名称", 60},
        {0, 1, 1, Part::Name, nullptr, 180},
        {0, 2, 1, Part::Head, "タイミング", 60},
        {0, 3, 1, Part::Timing, nullptr, 110},
        {0, 4, 1, Part::Head, "タグ", 40},
        {0, 5, 1, Part::Tags, nullptr, 264},
        {1, 0, 1, Part::Head, "効果", 60},
        {1, 1, 5, Part::Function, nullptr, 694},
    };
    return cells;
}

} // namespace qel::enemy::ver01::template_
