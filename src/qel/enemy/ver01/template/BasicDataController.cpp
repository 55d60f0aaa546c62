/*
 * Builds the basic-data pane once with placeholder texts and keeps a pointer to each label;
 * setOverview later fills those labels from the enemy. BasicDataPane::create lays out the grid and
 * asks a callback for each value's label. The callback creates the label and stores it in the
 * matching member through the shown mapping. setOverview needs createLayout to have run, and the
 * constructor does that.
 */
#include "qel/enemy/ver01/template/BasicDataController.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/ver01/BasicDataPane.h"
#include "qel/enemy/ver01/Controls.h"

#include <QLabel>
#include <QWidget>

namespace qel::enemy::ver01::template_ {

namespace {

QString decimal(int value)
{
    return QString::number(value);
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

BasicDataController::BasicDataController(const model::Enemy& enemy) : enemy(enemy)
{
    createLayout();
}

// The QPointer reads null once Qt has deleted the pane, so a pane already destroyed with its
// window is not deleted a second time.
BasicDataController::~BasicDataController()
{
    // Once placed in the window the pane belongs to it.
    if (grid && !grid->parent()) delete grid;
}

QWidget* BasicDataController::getPane()
{
    return grid;
}

void BasicDataController::createLayout()
{
    // Placeholder texts; setOverview replaces both.
    titleLabel = Controls::createTitleLabel(QStringLiteral("エネミータイトル"));
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    tagLabel = Controls::createMiddleLabel(QStringLiteral("ランク：30    タグ：［ボス］［自然］［冷気］"));
    tagLabel->setObjectName(QStringLiteral("tagLabel"));

    using Value = BasicDataPane::Value;
    struct Shown {
        QLabel** label;
        const char* name;
    };
    // Maps each pane value to the member that will hold its label and the object name that label
    // receives.
    const auto shown = [this](Value value) -> Shown {
        switch (value) {
        case Value::Str: return {&strLabel, "strLabel"};
        case Value::Dex: return {&dexLabel, "dexLabel"};
        case Value::Pow: return {&powLabel, "powLabel"};
        case Value::Int: return {&intLabel, "intLabel"};
        case Value::Avoid: return {&avoidLabel, "avoidLabel"};
        case Value::Resist: return {&resistLabel, "resistLabel"};
        case Value::PhysicalDefense: return {&physicalDefenseLabel, "physicalDefenseLabel"};
        case Value::MagicDefense: return {&magicDefenseLabel, "magicDefenseLabel"};
        case Value::HitPoint: return {&hitPointLabel, "hitPointLabel"};
        case Value::Hate: return {&hateLabel, "hateLabel"};
        case Value::Action: return {&actionLabel, "actionLabel"};
        case Value::Move: return {&moveLabel, "moveLabel"};
        case Value::Fate: return {&fateLabel, "fateLabel"};
        // Gold breaks out of the switch so the final return covers it, and any value outside the
        // listed enumerators also lands on goldLabel.
        case Value::Gold: break;
        }
        return {&goldLabel, "goldLabel"};
    };
    // Every value shows a placeholder until the first refresh.
    grid = BasicDataPane::create(titleLabel, tagLabel, [&shown](Value value) {
        const Shown target = shown(value);
        QLabel* label = Controls::createLabel(QStringLiteral("999"), Controls::BLACK);
        label->setObjectName(QString::fromLatin1(target.name));
        *target.label = label;
        // The pane receives the label to place, while the member keeps only a raw pointer to it.
        return label;
    });
    grid->setObjectName(QStringLiteral("basicData"));
}

void BasicDataController::setOverview()
{
    // All labels were set by createLayout, so they are used without checks; the title comes from
    // the enemy type's label.
    titleLabel->setText(text(std::string(enemy.getType()->label())));
    tagLabel->setText(getTagData());
    strLabel->setText(decimal(enemy.getStr()));
    dexLabel->setText(decimal(enemy.getDex()));
    powLabel->setText(decimal(enemy.getPow()));
    intLabel->setText(decimal(enemy.getInt()));
    avoidLabel->setText(text(enemy.getAvoidLabel()));
    resistLabel->setText(text(enemy.getResistLabel()));
    physicalDefenseLabel->setText(decimal(enemy.getPhysicalDefense()));
    magicDefenseLabel->setText(decimal(enemy.getMagicDefense()));
    hitPointLabel->setText(decimal(enemy.getHitPoint()));
    hateLabel->setText(text(enemy.getHateLabel()));
    actionLabel->setText(decimal(enemy.getAction()));
    moveLabel->setText(decimal(enemy.getMove()));
    fateLabel->setText(decimal(enemy.getFate()));
    // Only gold carries a unit: 120 shows as "120G".
    goldLabel->setText(decimal(enemy.getGold()) + QStringLiteral("G"));
}

QString BasicDataController::getTagData() const
{
    // For rank 30, tags ボス and 自然, and notoriety "12", this gives "ランク：30    タグ：［ボス］［自然］
    // 識別難易度：12".
    QString line = QStringLiteral("ランク：") + decimal(enemy.getCharacterRank());
    line += QStringLiteral("    タグ：");
    for (const std::string& tag : enemy.getTags()) {
        line += QStringLiteral("［") + text(tag) + QStringLiteral("］");
    }
    line += QStringLiteral("   識別難易度：") + text(enemy.getNotorietyLabel());
    return line;
}

} // namespace qel::enemy::ver01::template_
