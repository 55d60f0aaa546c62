#include "qel/enemy/ver01/template/ArrangeSkillControler.h"

#include "qel/enemy/model/Enemy.h"

namespace qel::enemy::ver01::template_ {

ArrangeSkillControler::ArrangeSkillControler(const model::Enemy& enemy) : SkillControler(enemy)
{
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

const std::vector<SkillControler::SkillCell>& ArrangeSkillControler::skillCells() const
{
    static const std::vector<SkillCell> cells{
        {0, 0, 1, Part::Head, "名称", 60},
        {0, 1, 3, Part::Name, nullptr, 287},
        {0, 4, 1, Part::Head, "タグ", 40},
        {0, 5, 5, Part::Tags, nullptr, 364},
        {1, 0, 1, Part::Head, "タイミング", 60},
        {1, 1, 1, Part::Timing, nullptr, 110},
        {1, 2, 1, Part::Head, "判定", 40},
        {1, 3, 1, Part::Role, nullptr, 145},
        {1, 4, 1, Part::Head, "対象", 40},
        {1, 5, 1, Part::Target, nullptr, 120},
        {1, 6, 1, Part::Head, "射程", 40},
        {1, 7, 1, Part::Range, nullptr, 50},
        {1, 8, 1, Part::Head, "制限", 40},
        {1, 9, 1, Part::Limit, nullptr, 100},
        {2, 0, 1, Part::Head, "効果", 60},
        {2, 1, 9, Part::Function, nullptr, 694},
    };
    return cells;
}

} // namespace qel::enemy::ver01::template_
