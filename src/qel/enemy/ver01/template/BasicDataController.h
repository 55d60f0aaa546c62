/*
 * Declares the controller that owns one enemy's basic-data pane and its labels. Construct it,
 * place the widget from getPane, then call setOverview to refresh the texts. It holds the enemy by
 * reference, so the enemy must outlive it.
 */
#pragma once

#include <QPointer>

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace qel::enemy::model {
class Enemy;
}

namespace qel::enemy::ver01::template_ {

// Block 2 of the template tab: the enemy's title, tag line and fourteen
// values. Built once; a refresh only replaces label texts.
class BasicDataController {
public:
    explicit BasicDataController(const model::Enemy& enemy);
    virtual ~BasicDataController();
    BasicDataController(const BasicDataController&) = delete;
    BasicDataController& operator=(const BasicDataController&) = delete;

    virtual QWidget* getPane();
    virtual void setOverview();

private:
    void createLayout();
    QString getTagData() const;

    // A QPointer, so the destructor can tell whether the pane was already deleted along with its
    // window.
    QPointer<QWidget> grid;
    const model::Enemy& enemy;
    // Raw pointers to labels inside the pane, set by createLayout and valid while the pane lives.
    QLabel* titleLabel = nullptr;
    QLabel* tagLabel = nullptr;
    QLabel* strLabel = nullptr;
    QLabel* dexLabel = nullptr;
    QLabel* powLabel = nullptr;
    QLabel* intLabel = nullptr;
    QLabel* avoidLabel = nullptr;
    QLabel* resistLabel = nullptr;
    QLabel* physicalDefenseLabel = nullptr;
    QLabel* magicDefenseLabel = nullptr;
    QLabel* hitPointLabel = nullptr;
    QLabel* hateLabel = nullptr;
    QLabel* actionLabel = nullptr;
    QLabel* moveLabel = nullptr;
    QLabel* fateLabel = nullptr;
    QLabel* goldLabel = nullptr;
};

} // namespace qel::enemy::ver01::template_
