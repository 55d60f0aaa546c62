#pragma once

#include <QObject>
#include <QPointer>

class QComboBox;
class QWidget;

namespace qel::enemy::model {
class Enemy;
}

namespace qel::enemy::ver01::template_ {

class ArrangeSkillControler;
class BasicDataController;
class DefaultSkillControler;

// Block 1 of the template tab and its only input: six choice boxes. Every
// change of a choice is written into the enemy at once, and then the display
// blocks are refreshed in the order basic data, automatic skills, example
// skills.
class ParameterController {
public:
    explicit ParameterController(model::Enemy& enemy);
    ~ParameterController();
    ParameterController(const ParameterController&) = delete;
    ParameterController& operator=(const ParameterController&) = delete;

    QWidget* getPane();
    void setBasicController(BasicDataController* controller);
    void setSkillController(ArrangeSkillControler* controller);
    void setSkillController(DefaultSkillControler* controller);

private:
    void initChoices();
    void createLayout();
    void setOverview();
    void setOverviewType();
    void setOverviewRace();
    void processOverview();
    void fillNarrowRaces();

    // The context of the choice boxes' handlers, which call into this
    // controller: the pane belongs to the window once placed and may outlive
    // the controller, the handlers must not.
    QObject handlers;
    BasicDataController* basic = nullptr;
    DefaultSkillControler* defaultSkills = nullptr;
    ArrangeSkillControler* arrangeSkills = nullptr;
    QPointer<QWidget> grid;
    QComboBox* characterRankChoice = nullptr;
    QComboBox* rankChoice = nullptr;
    QComboBox* notorietyChoice = nullptr;
    QComboBox* typeChoice = nullptr;
    QComboBox* raceChoice = nullptr;
    QComboBox* narrowRaceChoice = nullptr;
    model::Enemy& enemy;
};

} // namespace qel::enemy::ver01::template_
