/*
 * Builds and rebuilds the pane of one skill block. createLayout makes a widget holding a
 * zero-spacing grid and fills it once through setOverview. Each later setOverview empties the
 * grid, then puts a section title in row 0 and one skill pane per skill in the rows below. The
 * derived class supplies the list, the title, whether an empty list still shows the title, and the
 * cell layout of each pane. The destructor deletes the pane only while it has no parent.
 */
#include "qel/enemy/ver01/template/SkillControler.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/ver01/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace qel::enemy::ver01::template_ {

namespace {

// An absent text becomes an empty QString, so a skill missing a detail still fills its cell, with
// nothing in it.
QString optionalText(const model::OptionalText& text)
{
    return text ? QString::fromStdString(*text) : QString();
}

// Wraps each tag in full-width brackets and joins them without separators, for example tags 白兵 and
// 攻撃 give "［白兵］［攻撃］". An absent tag list or an empty one gives an empty string.
QString tagText(const model::EnemySkill& skill)
{
    QString text;
    if (const auto& tags = skill.getTags()) {
        for (const std::string& tag : *tags) {
            text += QStringLiteral("［") + QString::fromStdString(tag) + QStringLiteral("］");
        }
    }
    return text;
}

} // namespace

SkillControler::SkillControler(const model::Enemy& enemy) : enemy(enemy) {}

SkillControler::~SkillControler()
{
    // Once placed in the window the pane belongs to it.
    if (grid && !grid->parent()) delete grid;
}

QWidget* SkillControler::getPane()
{
    return grid;
}

void SkillControler::createLayout()
{
    grid = new QWidget;
    layout = new QGridLayout(grid);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    layout->setContentsMargins(10, 10, 0, 10);
    setOverview();
}

void SkillControler::setOverview()
{
    // Takes items from the front until takeAt returns null. Deleting the widget removes the title
    // label or skill pane itself; deleting the item frees the layout's wrapper for it.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // takeAt leaves the grid's rows at the sizes of the items just removed;
    // without this an emptied block would keep their height as a gap.
    layout->invalidate();
    const model::SkillList list = skills();
    // With an empty list and no title wanted, the block is left with no widgets at all.
    if (list.empty() && !showsTitleWhenEmpty()) return;
    QLabel* titleLabel = Controls::createSubTitleLabel(title());
    titleLabel->setObjectName(QStringLiteral("sectionTitle"));
    layout->addWidget(titleLabel, 0, 0);
    int row = 1;
    for (const model::EnemySkill& skill : list) {
        layout->addWidget(createSkillPane(skill), row++, 0);
    }
}

QWidget* SkillControler::createSkillPane(const model::EnemySkill& skill) const
{
    // The eight texts go in a fixed order: name, tags, timing, role, target, range, limit,
    // function. SkillPane::create places them according to skillCells().
    QWidget* pane = SkillPane::create(skillCells(),
                                      {optionalText(skill.getName()), tagText(skill),
                                       optionalText(skill.getTiming()), optionalText(skill.getRole()),
                                       optionalText(skill.getTarget()), optionalText(skill.getRange()),
                                       optionalText(skill.getLimit()), optionalText(skill.getFunction())});
    pane->setObjectName(QStringLiteral("skillPane"));
    return pane;
}

} // namespace qel::enemy::ver01::template_
