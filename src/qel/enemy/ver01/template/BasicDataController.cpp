#include "qel/enemy/ver01/template/BasicDataController.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/ver01/Controls.h"

#include <QFrame>
#include <QGridLayout>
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
    grid = new QWidget;
    grid->setObjectName(QStringLiteral("basicData"));
    auto* layout = new QGridLayout(grid);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->setHorizontalSpacing(1);
    layout->setVerticalSpacing(1);
    layout->setContentsMargins(10, 10, 0, 10);

    titleLabel = Controls::createTitleLabel(QStringLiteral("エネミータイトル"));
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(titleLabel, 0, 0, 1, 6);
    tagLabel = Controls::createMiddleLabel(QStringLiteral("ランク：30    タグ：［ボス］［自然］［冷気］"));
    tagLabel->setObjectName(QStringLiteral("tagLabel"));
    layout->addWidget(tagLabel, 1, 0, 1, 6);

    // One row per grid row: head text, head width, value label, value width.
    struct Pair {
        const char* head;
        int headWidth;
        QLabel** value;
        const char* name;
        int valueWidth;
    };
    const Pair rows[4][4] = {
        {{"STR", 80, &strLabel, "strLabel", 105},
         {"DEX", 80, &dexLabel, "dexLabel", 105},
         {"POW", 80, &powLabel, "powLabel", 105},
         {"INT", 85, &intLabel, "intLabel", 108}},
        {{"回避", 80, &avoidLabel, "avoidLabel", 105},
         {"抵抗", 80, &resistLabel, "resistLabel", 105},
         {"物理防御力", 80, &physicalDefenseLabel, "physicalDefenseLabel", 105},
         {"魔法防御力", 80, &magicDefenseLabel, "magicDefenseLabel", 108}},
        {{"最大HP", 80, &hitPointLabel, "hitPointLabel", 105},
         {"ヘイト倍率", 80, &hateLabel, "hateLabel", 105},
         {"行動力", 80, &actionLabel, "actionLabel", 105},
         {"移動力", 80, &moveLabel, "moveLabel", 108}},
        {{"因果力", 80, &fateLabel, "fateLabel", 105},
         {"ドロップ期待値", 80, &goldLabel, "goldLabel", 105},
         {"", 80, nullptr, nullptr, 105},
         {"", 80, nullptr, nullptr, 108}},
    };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Pair& pair = rows[r][c];
            layout->addWidget(Controls::createHead(QString::fromUtf8(pair.head), pair.headWidth, 24),
                              r + 2, c * 2);
            QLabel* label = Controls::createLabel(pair.value ? QStringLiteral("999") : QString(),
                                                  Controls::BLACK);
            if (pair.value) {
                label->setObjectName(QString::fromUtf8(pair.name));
                *pair.value = label;
            }
            layout->addWidget(Controls::createCell(label, pair.valueWidth, 24), r + 2, c * 2 + 1);
        }
    }
}

void BasicDataController::setOverview()
{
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
    goldLabel->setText(decimal(enemy.getGold()) + QStringLiteral("G"));
}

QString BasicDataController::getTagData() const
{
    QString line = QStringLiteral("ランク：") + decimal(enemy.getCharacterRank());
    line += QStringLiteral("    タグ：");
    for (const std::string& tag : enemy.getTags()) {
        line += QStringLiteral("［") + text(tag) + QStringLiteral("］");
    }
    line += QStringLiteral("   識別難易度：") + text(enemy.getNotorietyLabel());
    return line;
}

} // namespace qel::enemy::ver01::template_
