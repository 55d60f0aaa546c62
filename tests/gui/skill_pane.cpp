// The one builder of skill panes: which text lands in which cell, under
// which head, for the example layout (template tab and detail windows) and
// the automatic-skills layout.
#include "qel/enemy/ver01/SkillPane.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

#include <memory>

using qel::enemy::ver01::SkillPane;
using qel::enemy::ver01::SkillTexts;

namespace {

QStringList headTexts(const QWidget* pane)
{
    QStringList heads;
    for (const QFrame* head : pane->findChildren<QFrame*>(QStringLiteral("head"))) {
        // The text of each head frame is the text of the first QLabel inside it.
        heads << head->findChild<QLabel*>()->text();
    }
    return heads;
}

QString valueText(const QWidget* pane, const char* name)
{
    const auto* label = pane->findChild<QLabel*>(QString::fromLatin1(name));
    // A missing cell gives a marker that matches no part text, so the failing comparison names the
    // absence.
    return label ? label->text() : QStringLiteral("<no cell>");
}

// The width of the cell around the value named `name`.
int cellWidth(const QWidget* pane, const char* name)
{
    // The size hint is used rather than the geometry, because these panes are never shown and so
    // never laid out.
    return pane->findChild<QLabel*>(QString::fromLatin1(name))->parentWidget()->sizeHint().width();
}

// The parts in order: name, tags, timing, role, target, range, limit, function. Each text differs
// from the others, so a value in the wrong cell is caught.
const SkillTexts texts{QStringLiteral("名"), QStringLiteral("［白兵］"), QStringLiteral("メジャー"),
                       QStringLiteral("対決"), QStringLiteral("単体"), QStringLiteral("至近"),
                       QStringLiteral("シーン1回"), QStringLiteral("効果文")};

} // namespace

class SkillPaneTest : public QObject {
    Q_OBJECT

private slots:
    void exampleLayout()
    {
        const std::unique_ptr<QWidget> pane(SkillPane::create(texts));
        QCOMPARE(headTexts(pane.get()),
                 (QStringList{"名称", "タグ", "タイミング", "判定", "対象", "射程", "制限", "効果"}));
        // For each part: the value label's object name, the text it must show, and the width its
        // cell's size hint must report.
        const struct {
            const char* name;
            QString text;
            int width;
        } cells[] = {
            {"name", texts.name, 287},     {"tags", texts.tags, 364},   {"timing", texts.timing, 110},
            {"role", texts.role, 145},     {"target", texts.target, 120}, {"range", texts.range, 50},
            {"limit", texts.limit, 100},   {"function", texts.function, 694},
        };
        for (const auto& cell : cells) {
            QCOMPARE(valueText(pane.get(), cell.name), cell.text);
            QCOMPARE(cellWidth(pane.get(), cell.name), cell.width);
        }
    }

    void automaticLayoutShowsFourParts()
    {
        // The automatic layout is given the full texts. Role, target, range and limit must get no
        // cell at all, while the name and tags cells are narrower than in the example layout.
        const std::unique_ptr<QWidget> pane(SkillPane::create(SkillPane::automatic(), texts));
        QCOMPARE(headTexts(pane.get()), (QStringList{"名称", "タイミング", "タグ", "効果"}));
        QCOMPARE(valueText(pane.get(), "name"), texts.name);
        QCOMPARE(cellWidth(pane.get(), "name"), 180);
        QCOMPARE(valueText(pane.get(), "tags"), texts.tags);
        QCOMPARE(cellWidth(pane.get(), "tags"), 264);
        for (const char* absent : {"role", "target", "range", "limit"}) {
            QCOMPARE(valueText(pane.get(), absent), QStringLiteral("<no cell>"));
        }
    }

    // An absent part still takes its cell, empty.
    void absentPartsLeaveEmptyCells()
    {
        // Only the name and the function are given. The six parts in between are
        // default-constructed, so they are empty.
        const std::unique_ptr<QWidget> pane(SkillPane::create(SkillTexts{QStringLiteral("名"), {}, {}, {}, {}, {},
                                                                           {}, QStringLiteral("効果文")}));
        for (const char* empty : {"tags", "timing", "role", "target", "range", "limit"}) {
            QCOMPARE(valueText(pane.get(), empty), QString());
        }
        // All eight parts still have a frame named "cell", filled or not.
        QCOMPARE(pane->findChildren<QFrame*>(QStringLiteral("cell")).size(), 8);
    }
};

QTEST_MAIN(SkillPaneTest)
#include "skill_pane.moc"
