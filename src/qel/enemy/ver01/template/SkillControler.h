#pragma once

#include <QPointer>

#include "qel/enemy/model/EnemySkill.h"
#include "qel/enemy/ver01/SkillPane.h"

#include <QString>

class QGridLayout;
class QWidget;

namespace qel::enemy::model {
class Enemy;
}

namespace qel::enemy::ver01::template_ {

// What the two skill blocks share: the block's pane, and a refresh that
// throws away the section title and every skill pane and builds them anew
// from the enemy's list, since the number of skills changes with the choices.
class SkillControler {
public:
    virtual ~SkillControler();
    SkillControler(const SkillControler&) = delete;
    SkillControler& operator=(const SkillControler&) = delete;

    virtual QWidget* getPane();
    virtual void setOverview();

protected:
    explicit SkillControler(const model::Enemy& enemy);

    // Creates the pane; derived constructors call it once they exist.
    void createLayout();
    QWidget* createSkillPane(const model::EnemySkill& skill) const;

    virtual model::SkillList skills() const = 0;
    virtual QString title() const = 0;
    // Whether the title stands alone when the list is empty.
    virtual bool showsTitleWhenEmpty() const = 0;
    // The layout of one skill pane.
    virtual SkillPane::Layout skillCells() const = 0;

    QPointer<QWidget> grid;
    const model::Enemy& enemy;

private:
    QGridLayout* layout = nullptr;
};

} // namespace qel::enemy::ver01::template_
