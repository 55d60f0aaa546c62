#include "qel/enemy/ver01/template/ParameterController.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"
#include "qel/enemy/model/TemplateData.h"
#include "qel/enemy/ver01/Controls.h"
#include "qel/enemy/ver01/template/ArrangeSkillControler.h"
#include "qel/enemy/ver01/template/BasicDataController.h"
#include "qel/enemy/ver01/template/DefaultSkillControler.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVariant>
#include <QWidget>

#include <string>

namespace qel::enemy::ver01::template_ {

namespace {

using model::EnemyRank;
using model::EnemyType;
using model::NarrowRace;
using model::Notoriety;
using model::Race;

// Each item carries its constant; the display text comes from the
// category's converter.
template <class T, class Converter>
void addItem(QComboBox* box, const T* item, const Converter& converter)
{
    box->addItem(QString::fromStdString(converter.toString(item)),
                 QVariant::fromValue(reinterpret_cast<quintptr>(item)));
}

template <class T>
const T* choiceOf(const QComboBox* box)
{
    const QVariant data = box->currentData();
    return data.isValid() ? reinterpret_cast<const T*>(data.value<quintptr>()) : nullptr;
}

template <class T>
void choose(QComboBox* box, const T* item)
{
    box->setCurrentIndex(box->findData(QVariant::fromValue(reinterpret_cast<quintptr>(item))));
}

// The handler runs only when the choice really changes: Qt also reports
// setCurrentIndex(-1) on a box that already has no choice. The connection
// ends with `context`.
template <class Handler>
void onChoiceChanged(QComboBox* box, const QObject* context, Handler handler)
{
    QObject::connect(box, &QComboBox::currentIndexChanged, context,
                     [handler, last = box->currentIndex()](int index) mutable {
                         if (index == last) return;
                         last = index;
                         handler();
                     });
}

} // namespace

ParameterController::ParameterController(model::Enemy& enemy) : enemy(enemy)
{
    initChoices();
    createLayout();
}

ParameterController::~ParameterController()
{
    // Once placed in the window the pane belongs to it.
    if (grid && !grid->parent()) delete grid;
}

QWidget* ParameterController::getPane()
{
    return grid;
}

void ParameterController::setBasicController(BasicDataController* controller)
{
    basic = controller;
    setOverview();
}

void ParameterController::setSkillController(ArrangeSkillControler* controller)
{
    arrangeSkills = controller;
    setOverview();
}

void ParameterController::setSkillController(DefaultSkillControler* controller)
{
    defaultSkills = controller;
    setOverview();
}

// Each box gets its handler only after its initial choice is set, so nothing
// runs while the block is built. A combo box chooses its first item by itself
// when items are added to an empty box; the constant boxes are set to their
// initial choice right after, and the small-race box is filled separately so
// that it stays without a choice.
void ParameterController::initChoices()
{
    characterRankChoice = Controls::createChoiceBox(160);
    characterRankChoice->setObjectName(QStringLiteral("characterRankChoice"));
    for (int cr = 1; cr <= 30; ++cr) characterRankChoice->addItem(QString::number(cr), cr);
    characterRankChoice->setCurrentIndex(0);
    onChoiceChanged(characterRankChoice, &handlers, [this] { setOverview(); });

    rankChoice = Controls::createChoiceBox(160);
    rankChoice->setObjectName(QStringLiteral("rankChoice"));
    for (const EnemyRank* rank : EnemyRank::test()) addItem(rankChoice, rank, EnemyRank::converter);
    choose(rankChoice, EnemyRank::NORMAL);
    onChoiceChanged(rankChoice, &handlers, [this] { setOverview(); });

    notorietyChoice = Controls::createChoiceBox(160);
    notorietyChoice->setObjectName(QStringLiteral("notorietyChoice"));
    for (const Notoriety* n : Notoriety::values()) addItem(notorietyChoice, n, Notoriety::converter);
    choose(notorietyChoice, Notoriety::R3);
    onChoiceChanged(notorietyChoice, &handlers, [this] { setOverview(); });

    typeChoice = Controls::createChoiceBox(160);
    typeChoice->setObjectName(QStringLiteral("typeChoice"));
    for (const EnemyType* type : EnemyType::values()) addItem(typeChoice, type, EnemyType::converter);
    choose(typeChoice, EnemyType::ARMOROR);
    onChoiceChanged(typeChoice, &handlers, [this] { setOverviewType(); });

    raceChoice = Controls::createChoiceBox(160);
    raceChoice->setObjectName(QStringLiteral("raceChoice"));
    for (const Race* race : Race::values()) addItem(raceChoice, race, Race::converter);
    choose(raceChoice, Race::DEMI_HUMAN);
    onChoiceChanged(raceChoice, &handlers, [this] { setOverviewRace(); });

    narrowRaceChoice = Controls::createChoiceBox(160);
    narrowRaceChoice->setObjectName(QStringLiteral("narrowRaceChoice"));
    fillNarrowRaces();
    onChoiceChanged(narrowRaceChoice, &handlers, [this] { setOverview(); });
}

void ParameterController::createLayout()
{
    grid = new QWidget;
    grid->setObjectName(QStringLiteral("parameters"));
    auto* layout = new QGridLayout(grid);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->setHorizontalSpacing(1);
    layout->setVerticalSpacing(1);
    layout->setContentsMargins(10, 0, 0, 10);

    struct Pair {
        const char* head;
        QComboBox* box;
    };
    const Pair rows[2][3] = {
        {{"CR", characterRankChoice}, {"Eランク", rankChoice}, {"知名度", notorietyChoice}},
        {{"Eタイプ", typeChoice}, {"大種族", raceChoice}, {"小種族", narrowRaceChoice}},
    };
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            layout->addWidget(Controls::createHead(QString::fromUtf8(rows[r][c].head), 80, 30), r, c * 2);
            layout->addWidget(Controls::createCell(rows[r][c].box, 170, 30), r, c * 2 + 1);
        }
    }
}

void ParameterController::setOverview()
{
    enemy.setCharacterRank(characterRankChoice->currentData().toInt());
    enemy.setRank(choiceOf<EnemyRank>(rankChoice));
    enemy.setNotoriety(choiceOf<Notoriety>(notorietyChoice));
    enemy.setNarrowRace(choiceOf<NarrowRace>(narrowRaceChoice));
    processOverview();
}

void ParameterController::setOverviewType()
{
    enemy.setTemplate(model::TemplateData::get(choiceOf<EnemyType>(typeChoice)));
    // Takes the small-race choice away; if one was chosen, that box's own
    // handler runs here and the enemy loses its small race.
    narrowRaceChoice->clear();
    fillNarrowRaces();
    processOverview();
}

void ParameterController::setOverviewRace()
{
    const Race* race = choiceOf<Race>(raceChoice);
    if (race == Race::GIMIC) {
        // Runs the rank box's handler first when the rank changes, while the
        // enemy still has its previous race.
        choose(rankChoice, EnemyRank::NORMAL);
        enemy.setRank(choiceOf<EnemyRank>(rankChoice));
    }
    enemy.setRace(race);
    narrowRaceChoice->clear();
    fillNarrowRaces();
    processOverview();
}

// Adding items to an empty combo box would choose the first one and run the
// handler; the new list must stand with nothing chosen.
void ParameterController::fillNarrowRaces()
{
    const QSignalBlocker blocker(narrowRaceChoice);
    for (const NarrowRace* narrowRace : NarrowRace::getList(enemy)) {
        addItem(narrowRaceChoice, narrowRace, NarrowRace::converter);
    }
    narrowRaceChoice->setCurrentIndex(-1);
}

void ParameterController::processOverview()
{
    if (basic) basic->setOverview();
    if (defaultSkills) defaultSkills->setOverview();
    if (arrangeSkills) arrangeSkills->setOverview();
}

} // namespace qel::enemy::ver01::template_
