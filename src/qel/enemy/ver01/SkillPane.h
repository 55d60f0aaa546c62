#pragma once

#include <QString>

#include <span>

class QWidget;

namespace qel::enemy::ver01 {

// The texts of one skill as a skill pane shows them; an empty text (an
// absent part) leaves its cell empty.
struct SkillTexts {
    QString name;
    QString tags; // the tag run, each tag in full-width brackets
    QString timing;
    QString role;
    QString target;
    QString range;
    QString limit;
    QString function;
};

// The panes that show one skill as head cells and value cells. The example
// skills of the template tab and the skills of a detail window share one
// layout; the automatic skills use a shorter one.
class SkillPane {
public:
    // Which part of a skill a cell shows.
    enum class Part { Head, Name, Tags, Timing, Role, Target, Range, Limit, Function };
    struct Cell {
        int row;
        int column;
        int columnSpan;
        Part part;
        const char* head; // the head text of a Head cell
        int width;
    };
    using Layout = std::span<const Cell>;

    SkillPane() = delete;

    // Every part of a skill, ten columns in three rows: the example skills
    // of the template tab and the skills of a detail window.
    static Layout example();
    // Name, timing, tags and effect, six columns in two rows: the automatic
    // skills.
    static Layout automatic();

    // A new pane without a parent holding `layout`'s cells, in reading order.
    // Each value label is named after its part ("name", "tags", "timing",
    // "role", "target", "range", "limit", "function").
    static QWidget* create(Layout layout, const SkillTexts& texts);
    // The example layout.
    static QWidget* create(const SkillTexts& texts) { return create(example(), texts); }
};

} // namespace qel::enemy::ver01
