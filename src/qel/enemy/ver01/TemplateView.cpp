/*
 * Builds and runs the main window: start makes one Enemy model, four block controllers that all
 * work on it, and their panes stacked in a top-padded scroll area as the first tab, with the enemy
 * list as the second tab. The parameter block is wired to the other three blocks before the panes
 * are placed. The copy button copies the enemy's current data to the clipboard.
 */
#include "qel/enemy/ver01/TemplateView.h"

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/ver01/Clipboard.h"
#include "qel/enemy/ver01/list/EnemyListController.h"
#include "qel/enemy/ver01/template/ArrangeSkillControler.h"
#include "qel/enemy/ver01/template/BasicDataController.h"
#include "qel/enemy/ver01/template/DefaultSkillControler.h"
#include "qel/enemy/ver01/template/ParameterController.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace qel::enemy::ver01 {

namespace {

// The template tab's scroll pane keeps 20 free above its content.
class TopPaddedScrollArea : public QScrollArea {
public:
    TopPaddedScrollArea() { setViewportMargins(0, 20, 0, 0); }
};

} // namespace

// Builds nothing; no widget or controller exists until start is called.
TemplateView::TemplateView() = default;

// Members are destroyed after this body but before the QMainWindow base, which would otherwise
// delete the widgets only after the controllers behind them are gone.
TemplateView::~TemplateView()
{
    // The blocks' widgets go first, while the blocks they call back still exist.
    delete takeCentralWidget();
}

void TemplateView::start()
{
    // The default registration step is the narrow-race loading.
    start([] { EtvUtil::loadNarrowRaceClasses(); });
}

void TemplateView::start(const std::function<void()>& registerNarrowRaces)
{
    // Runs first, before the enemy and any block exists.
    registerNarrowRaces();
    enemy = std::make_unique<model::Enemy>();

    setWindowTitle(QStringLiteral("QEL エネミー図鑑 ver_0.2"));
    // The list's detail windows use 815 for the same limit.
    setMaximumSize(810, 810);

    grid = new QWidget;
    grid->setObjectName(QStringLiteral("templateGrid"));
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    // Each block gets a reference to the same enemy, so the enemy must be made first and outlive
    // them.
    parameters = std::make_unique<template_::ParameterController>(*enemy);
    basic = std::make_unique<template_::BasicDataController>(*enemy);
    // The parameter block is given the basic block and both skill blocks.
    parameters->setBasicController(basic.get());
    defaultSkills = std::make_unique<template_::DefaultSkillControler>(*enemy);
    parameters->setSkillController(defaultSkills.get());
    arrangeSkills = std::make_unique<template_::ArrangeSkillControler>(*enemy);
    parameters->setSkillController(arrangeSkills.get());

    // The blocks stack down one column in this order, with the copy button in the last row.
    gridLayout->addWidget(parameters->getPane(), 0, 0);
    gridLayout->addWidget(basic->getPane(), 1, 0);
    gridLayout->addWidget(defaultSkills->getPane(), 2, 0);
    gridLayout->addWidget(arrangeSkills->getPane(), 3, 0);
    gridLayout->addWidget(createButtonBlock(), 4, 0);

    scroll = new TopPaddedScrollArea;
    scroll->setObjectName(QStringLiteral("templateScroll"));
    // Lets the grid follow the scroll area's width.
    scroll->setWidgetResizable(true);
    scroll->setWidget(grid);

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 140px; }"));
    tabs->setTabsClosable(false);
    tabs->addTab(scroll, QStringLiteral("テンプレート"));

    anchor = new QWidget;
    anchor->setObjectName(QStringLiteral("anchor"));
    auto* anchorLayout = new QGridLayout(anchor);
    anchorLayout->setContentsMargins(10, 10, 10, 10);
    // Reads the enemy list now, before the window first shows.
    enemyList = std::make_unique<list::EnemyListController>();
    // Passing this makes the main window the owner of the detail windows the list opens.
    anchorLayout->addWidget(enemyList->getTableView(this), 0, 0);

    tabs->addTab(anchor, QStringLiteral("エネミーデータ"));

    setCentralWidget(tabs);
    resize(800, 600);
    show();
}

QWidget* TemplateView::createButtonBlock()
{
    button = new QPushButton(QStringLiteral("クリップボードにコピー"));
    button->setObjectName(QStringLiteral("copyButton"));
    connect(button, &QPushButton::clicked, this, &TemplateView::copy);
    auto* row = new QWidget;
    auto* layout = new QGridLayout(row);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(10, 0, 10, 10);
    layout->addWidget(button, 0, 0);
    return row;
}

void TemplateView::copy()
{
    // Reads the enemy's data at the moment of the click, so the copy reflects the current choices.
    copyToClipboard(enemy->createClipboardData());
}

} // namespace qel::enemy::ver01
