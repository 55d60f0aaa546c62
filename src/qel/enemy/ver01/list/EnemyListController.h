#pragma once

#include <QPointer>

#include <memory>
#include <vector>

#include "qel/enemy/ver01/list/JsonEnemy.h"

class QMouseEvent;
class QTableView;
class QWidget;

namespace qel::enemy::ver01::list {

class EnemySortModel;
class EnemyTableModel;
class JsonSkill;

// The enemy-list tab: the catalogue table, sortable by rank, and the detail
// windows that a double click on a row opens, each with its own copy button.
class EnemyListController {
public:
    // Reads the embedded enemy list once; entries that make no record are
    // skipped with a line on standard error.
    EnemyListController();
    // The same over given records, kept in this order.
    explicit EnemyListController(std::vector<JsonEnemy> records);
    virtual ~EnemyListController();
    EnemyListController(const EnemyListController&) = delete;
    EnemyListController& operator=(const EnemyListController&) = delete;

    // Records the main window, the owner of every detail window, and returns
    // the table for the main window to place.
    virtual QTableView* getTableView(QWidget* primaryStage);

private:
    class MouseHandler;

    void createTable();
    void sortBy(int column, Qt::SortOrder order);
    void handle(const QMouseEvent& event);
    QWidget* openDetail(const JsonEnemy& record);
    QWidget* createBasic(const JsonEnemy& record) const;
    QWidget* createSkills(const JsonEnemy& record) const;
    QWidget* createSkill(const JsonSkill& skill) const;
    QWidget* createItems(const JsonEnemy& record) const;

    QPointer<QWidget> primaryStage;
    // Never reordered after the constructor: the detail windows point into it.
    const std::vector<JsonEnemy> enemyList;
    std::unique_ptr<EnemyTableModel> model;
    std::unique_ptr<EnemySortModel> sorted;
    QPointer<QTableView> table;
    std::unique_ptr<MouseHandler> mouseHandler;
};

} // namespace qel::enemy::ver01::list
