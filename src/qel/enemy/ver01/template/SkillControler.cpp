#include "qel/enemy/ver01/template/SkillControler.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/ver01/Controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace qel::enemy::ver01::template_ {

namespace {

QString optionalText(const model::OptionalText& text)
{
    return text ? QString::fromStdString(*text) : QString();
}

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

struct PartText {
    const char* objectName;
    QString text;
};

using Part = SkillControler::Part;

PartText partText(const model::EnemySkill& skill, Part part)
{
    switch (part) {
    case Part::Name: return {"name", optionalText(skill.getName())};
    case Part::Timing: return {"timing", optionalText(skill.getTiming())};
    case Part::Role: return {"role", optionalText(skill.getRole())};
    case Part::Target: return {"target", optionalText(skill.getTarget())};
    case Part::Range: return {"range", optionalText(skill.getRange())};
    case Part::Limit: return {"limit", optionalText(skill.getLimit())};
    case Part::Function: return {"function", optionalText(skill.getFunction())};
    case Part::Tags:
    case Part::Head: break;
    }
    return {"tags", tagText(skill)};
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
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const model::SkillList list = skills();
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
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("skillPane"));
    auto* paneLayout = new QGridLayout(pane);
    paneLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    paneLayout->setHorizontalSpacing(1);
    paneLayout->setVerticalSpacing(1);
    paneLayout->setContentsMargins(0, 0, 0, 7);
    for (const SkillCell& cell : skillCells()) {
        QFrame* tile = nullptr;
        if (cell.part == Part::Head) {
            tile = Controls::createHead(QString::fromUtf8(cell.head), cell.width, 24);
        } else {
            PartText value = partText(skill, cell.part);
            QLabel* label = Controls::createLabel(value.text, Controls::BLACK);
            label->setObjectName(QString::fromLatin1(value.objectName));
            tile = Controls::createCell(label, cell.width, 24);
        }
        paneLayout->addWidget(tile, cell.row, cell.column, 1, cell.columnSpan);
    }
    return pane;
}

} // namespace qel::enemy::ver01::template_
