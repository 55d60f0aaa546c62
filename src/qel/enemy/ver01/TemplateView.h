#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace qel::enemy::model {
class Enemy;
}

namespace qel::enemy::ver01 {

namespace template_ {
class ArrangeSkillControler;
class BasicDataController;
class DefaultSkillControler;
class ParameterController;
} // namespace template_

namespace list {
class EnemyListController;
} // namespace list

// The program's main window: the template tab, in which six choices derive an
// enemy's data sheet, and the enemy-list tab.
class TemplateView : public QMainWindow {
    Q_OBJECT
public:
    TemplateView();
    ~TemplateView() override;

    // Registers the small-race templates, builds both tabs and shows the
    // window. Called once.
    void start();
    // The same with another registration step (tests register none).
    void start(const std::function<void()>& registerNarrowRaces);

private:
    QWidget* createButtonBlock();
    void copy();

    QTabWidget* tabs = nullptr;
    QWidget* grid = nullptr;
    QWidget* anchor = nullptr;
    QScrollArea* scroll = nullptr;
    // Before the blocks, which refer to it: it goes after them.
    std::unique_ptr<model::Enemy> enemy;
    std::unique_ptr<template_::ParameterController> parameters;
    std::unique_ptr<template_::BasicDataController> basic;
    std::unique_ptr<template_::DefaultSkillControler> defaultSkills;
    std::unique_ptr<template_::ArrangeSkillControler> arrangeSkills;
    std::unique_ptr<list::EnemyListController> enemyList;
    QPushButton* button = nullptr;
};

} // namespace qel::enemy::ver01
