/*
 * Builds the basic-data grid. The title and tag line each span six columns on grid rows 0 and 1,
 * and the table below turns each pair into a head tile and a value tile on grid rows 2 to 5. Value
 * labels come from the caller's callback. Any pair the callback does not fill gets an empty head
 * and an empty black label, so the grid keeps its shape.
 */
#include "qel/enemy/ver01/BasicDataPane.h"

#include "qel/enemy/ver01/Controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <optional>

namespace qel::enemy::ver01 {

namespace {

constexpr int cellHeight = 24;

using Value = BasicDataPane::Value;

// One head cell and the value cell beside it; a pair without a value is
// blank.
struct Pair {
    const char* head;
    int headWidth;
    std::optional<Value> value;
    int valueWidth;
};

// The last column is a little wider, for the INT head.
const Pair rows[4][4] = {
    {{"STR", 80, Value::Str, 105},
     {"DEX", 80, Value::Dex, 105},
     {"POW", 80, Value::Pow, 105},
     {"INT", 85, Value::Int, 108}},
    {{"回避", 80, Value::Avoid, 105},
     {"抵抗", 80, Value::Resist, 105},
     {"物理防御力", 80, Value::PhysicalDefense, 105},
     {"魔法防御力", 80, Value::MagicDefense, 108}},
    {{"最大HP", 80, Value::HitPoint, 105},
     {"ヘイト倍率", 80, Value::Hate, 105},
     {"行動力", 80, Value::Action, 105},
     {"移動力", 80, Value::Move, 108}},
    {{"因果力", 80, Value::Fate, 105},
     {"ドロップ期待値", 80, Value::Gold, 105},
     {"", 80, std::nullopt, 105},
     {"", 80, std::nullopt, 108}},
};

} // namespace

QWidget* BasicDataPane::create(QLabel* title, QLabel* tagLine, const ValueLabel& valueLabel)
{
    auto* pane = new QWidget;
    auto* layout = new QGridLayout(pane);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->setHorizontalSpacing(1);
    layout->setVerticalSpacing(1);
    layout->setContentsMargins(10, 10, 0, 10);

    layout->addWidget(title, 0, 0, 1, 6);
    layout->addWidget(tagLine, 1, 0, 1, 6);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Pair& pair = rows[row][column];
            // The callback runs only for pairs with a value, so the last two pairs of the fourth
            // row never reach it.
            QLabel* label = pair.value ? valueLabel(*pair.value) : nullptr;
            const QString head = label ? QString::fromUtf8(pair.head) : QString();
            if (!label) label = Controls::createLabel(QString(), Controls::BLACK);
            // Pair column 3 puts its head at grid column 6 and its value at column 7, and table
            // row 0 lands on grid row 2.
            layout->addWidget(Controls::createHead(head, pair.headWidth, cellHeight), row + 2, column * 2);
            layout->addWidget(Controls::createCell(label, pair.valueWidth, cellHeight), row + 2, column * 2 + 1);
        }
    }
    return pane;
}

} // namespace qel::enemy::ver01
