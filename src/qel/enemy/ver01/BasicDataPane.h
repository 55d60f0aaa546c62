#pragma once

#include <functional>

class QLabel;
class QWidget;

namespace qel::enemy::ver01 {

// The basic data of an enemy as the template tab and the detail windows
// both show it: the title, the tag line, and four rows of head and value
// cells.
class BasicDataPane {
public:
    // The values the rows show, in reading order.
    enum class Value {
        Str, Dex, Pow, Int,
        Avoid, Resist, PhysicalDefense, MagicDefense,
        HitPoint, Hate, Action, Move,
        Fate, Gold,
    };
    // The label that shows a value, made by the caller; nullptr leaves its
    // pair of cells blank, head and all.
    using ValueLabel = std::function<QLabel*(Value)>;

    // The first row of the pane's grid below the values, free for the caller.
    static constexpr int nextRow = 6;

    BasicDataPane() = delete;

    // A new pane without a parent holding `title` and `tagLine` across the
    // top and the value rows below them.
    static QWidget* create(QLabel* title, QLabel* tagLine, const ValueLabel& valueLabel);
};

} // namespace qel::enemy::ver01
