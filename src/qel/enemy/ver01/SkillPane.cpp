/*
 * Builds the grid panes that show one skill: a layout is a fixed table of cells, each placed at a
 * row and column with a column span and a pixel width, and create turns each cell into either a
 * dark head tile with fixed text or a light value tile whose text partText picks out of the
 * SkillTexts. Two layouts are kept as static tables and handed out as spans, so every pane built
 * from the same layout has the same shape.
 */
#include "qel/enemy/ver01/SkillPane.h"

#include "qel/enemy/ver01/Controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace qel::enemy::ver01 {

namespace {

// Every tile in a pane is this tall, head and value alike.
constexpr int cellHeight = 24;

using Part = SkillPane::Part;

// Holds a reference into the SkillTexts passed in, so it is only good while that object lives;
// create uses it at once.
struct PartText {
    const char* objectName;
    const QString& text;
};

// Tags and Head both fall through to the tags text, but Head never gets here because create makes
// Head cells before calling this.
PartText partText(const SkillTexts& texts, Part part)
{
    switch (part) {
    case Part::Name: return {"name", texts.name};
    case Part::Timing: return {"timing", texts.timing};
    case Part::Role: return {"role", texts.role};
    case Part::Target: return {"target", texts.target};
    case Part::Range: return {"range", texts.range};
    case Part::Limit: return {"limit", texts.limit};
    case Part::Function: return {"function", texts.function};
    case Part::Tags:
    case Part::Head: break;
    }
    return {"tags", texts.tags};
}

// Ten columns in three rows; with the 1-pixel gaps the first row comes to 60+287+40+364+3 = 754
// and the second, with nine gaps, also to 754.
const SkillPane::Cell exampleCells[] = {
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

// Six columns in two rows; the effect cell spans the five columns after its head.
const SkillPane::Cell automaticCells[] = {
    {0, 0, 1, Part::Head, "名称", 60},
    {0, 1, 1, Part::Name, nullptr, 180},
    {0, 2, 1, Part::Head, "タイミング", 60},
    {0, 3, 1, Part::Timing, nullptr, 110},
    {0, 4, 1, Part::Head, "タグ", 40},
    {0, 5, 1, Part::Tags, nullptr, 264},
    {1, 0, 1, Part::Head, "効果", 60},
    {1, 1, 5, Part::Function, nullptr, 694},
};

} // namespace

SkillPane::Layout SkillPane::example()
{
    // The span views a static array, so it stays valid for the whole run.
    return exampleCells;
}

SkillPane::Layout SkillPane::automatic()
{
    return automaticCells;
}

QWidget* SkillPane::create(Layout layout, const SkillTexts& texts)
{
    auto* pane = new QWidget;
    auto* grid = new QGridLayout(pane);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(1);
    // Only the bottom margin is non-zero, leaving 7 below the last row of tiles.
    grid->setContentsMargins(0, 0, 0, 7);
    for (const Cell& cell : layout) {
        QFrame* tile = nullptr;
        if (cell.part == Part::Head) {
            // Head texts are stored as UTF-8 byte strings, hence fromUtf8.
            tile = Controls::createHead(QString::fromUtf8(cell.head), cell.width, cellHeight);
        } else {
            const PartText value = partText(texts, cell.part);
            QLabel* label = Controls::createLabel(value.text, Controls::BLACK);
            label->setObjectName(QString::fromLatin1(value.objectName));
            tile = Controls::createCell(label, cell.width, cellHeight);
        }
        // Each tile takes one row; only the column span comes from the cell.
        grid->addWidget(tile, cell.row, cell.column, 1, cell.columnSpan);
    }
    return pane;
}

} // namespace qel::enemy::ver01
