#include "qel/enemy/ver01/list/EnemyListController.h"

#include "qel/enemy/ListTree.h"
#include "qel/enemy/ver01/BasicDataPane.h"
#include "qel/enemy/ver01/Clipboard.h"
#include "qel/enemy/ver01/Controls.h"
#include "qel/enemy/ver01/SkillPane.h"
#include "qel/enemy/ver01/list/EnemySortModel.h"
#include "qel/enemy/ver01/list/EnemyTableModel.h"
#include "qel/enemy/ver01/list/JsonSkill.h"
#include "qel/enemy/ver01/list/JsonText.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>

namespace qel::enemy::ver01::list {

namespace {

// The detail windows' object name: how the controller finds the windows it
// opened.
const QString detailName = QStringLiteral("enemyDetail");

// The same two limits the main window sets to 810: its maximum width and
// height.
constexpr int detailMaximum = 815;
constexpr int detailWidth = 800;
constexpr int detailHeight = 600;
constexpr int cellHeight = 24;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// A value cell around a black label; the label carries `name` so that the
// cell can be found by the key it shows.
QFrame* valueCell(const QString& value, int width, const char* name = nullptr)
{
    QLabel* label = Controls::createLabel(value, Controls::BLACK);
    if (name) label->setObjectName(QString::fromUtf8(name));
    return Controls::createCell(label, width, cellHeight);
}

QGridLayout* gridOf(QWidget* pane, int spacing, int top, int right, int bottom, int left)
{
    auto* layout = new QGridLayout(pane);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->setHorizontalSpacing(spacing);
    layout->setVerticalSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

// A section of the window: its title in the first row of a grid, the
// section's content in the rows below.
QGridLayout* section(QWidget* pane, const QString& name, const QString& title)
{
    pane->setObjectName(name);
    QGridLayout* layout = gridOf(pane, 0, 10, 0, 10, 10);
    QLabel* label = Controls::createSubTitleLabel(title);
    label->setObjectName(QStringLiteral("sectionTitle"));
    layout->addWidget(label, 0, 0);
    return layout;
}

// Where each value of the basic data comes from: a key of the enemy's map,
// or a getter where the record writes the value out of several keys. The
// record has no expected drop value; that pair stays blank.
struct BasicSource {
    const char* key;
    const std::string& (JsonEnemy::*getter)() const = nullptr;
};

std::optional<BasicSource> basicSource(BasicDataPane::Value value)
{
    using Value = BasicDataPane::Value;
    switch (value) {
    case Value::Str: return BasicSource{"strength"};
    case Value::Dex: return BasicSource{"dexterity"};
    case Value::Pow: return BasicSource{"power"};
    case Value::Int: return BasicSource{"intelligence"};
    case Value::Avoid: return BasicSource{"avoid", &JsonEnemy::getAvoid};
    case Value::Resist: return BasicSource{"resist", &JsonEnemy::getResist};
    case Value::PhysicalDefense: return BasicSource{"physical_defense"};
    case Value::MagicDefense: return BasicSource{"magic_defense"};
    case Value::HitPoint: return BasicSource{"hit_point"};
    case Value::Hate: return BasicSource{"hate", &JsonEnemy::getHate};
    case Value::Action: return BasicSource{"action"};
    case Value::Move: return BasicSource{"move"};
    case Value::Fate: return BasicSource{"fate"};
    case Value::Gold: break;
    }
    return std::nullopt;
}

// The catalogue table, without row numbers. A header sizes itself by
// measuring its texts (the column header in a bold font that nothing else
// uses, the row header every row's number), so the row header is hidden
// before the rows arrive, and the column header is shown, and so measured,
// when the table first shows rather than while the main window is built.
class Table : public QTableView {
public:
    Table()
    {
        verticalHeader()->hide();
        horizontalHeader()->hide();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!headerShown) {
            headerShown = true;
            horizontalHeader()->show();
            fitRankColumn();
        }
        QTableView::showEvent(event);
    }

private:
    // The rank's few digits would fit in 30, its header and sort indicator
    // do not; the room it needs beyond that comes from the name column, so
    // the table keeps its width.
    void fitRankColumn()
    {
        constexpr int rank = EnemyTableModel::RankColumn;
        constexpr int name = EnemyTableModel::NameColumn;
        const int planned = EnemyTableModel::columns[rank].width;
        const int width = std::max(planned, horizontalHeader()->sectionSizeHint(rank));
        setColumnWidth(rank, width);
        setColumnWidth(name, EnemyTableModel::columns[name].width - (width - planned));
    }

private:
    bool headerShown = false;
};

} // namespace

// The table's handler of mouse clicks: it sees every double click on the
// table's cells before the table does.
class EnemyListController::MouseHandler : public QObject {
public:
    explicit MouseHandler(EnemyListController& controller) : controller(controller) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            controller.handle(*static_cast<QMouseEvent*>(event));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    EnemyListController& controller;
};

EnemyListController::EnemyListController() : EnemyListController(JsonEnemy::loadCatalogue()) {}

EnemyListController::EnemyListController(std::vector<JsonEnemy> records)
    : enemyList(std::move(records))
{
    createTable();
}

EnemyListController::~EnemyListController()
{
    // The detail windows belong to the main window but show records held
    // here, so they cannot outlive the controller.
    for (QWidget* owner : {primaryStage.data(), static_cast<QWidget*>(table.data())}) {
        if (!owner) continue;
        const auto windows = owner->findChildren<QWidget*>(detailName, Qt::FindDirectChildrenOnly);
        for (QWidget* window : windows) delete window;
    }
    // Once placed in the window the table belongs to it, but it shows the
    // models held here.
    delete table.data();
}

QTableView* EnemyListController::getTableView(QWidget* primaryStage)
{
    this->primaryStage = primaryStage;
    return table;
}

void EnemyListController::createTable()
{
    model = std::make_unique<EnemyTableModel>(enemyList);
    sorted = std::make_unique<EnemySortModel>();
    sorted->setSourceModel(model.get());

    table = new Table;
    table->setObjectName(QStringLiteral("enemyTable"));
    table->setModel(sorted.get());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the view's own sorting off, a header press would select the
    // column; selecting rows keeps a press on a header a sort request only.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (std::size_t column = 0; column < EnemyTableModel::columns.size(); ++column) {
        table->setColumnWidth(static_cast<int>(column), EnemyTableModel::columns[column].width);
    }

    // The view's own sorting would sort at once, and by any column. Instead
    // the header only shows and cycles the indicator (ascending, descending,
    // none), and sortBy passes it on to the sort model.
    QHeaderView* header = table->horizontalHeader();
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSortIndicatorClearable(true);
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, table,
                     [this](int column, Qt::SortOrder order) { sortBy(column, order); });

    mouseHandler = std::make_unique<MouseHandler>(*this);
    table->viewport()->installEventFilter(mouseHandler.get());
}

void EnemyListController::sortBy(int column, Qt::SortOrder order)
{
    sorted->sort(column, order);
    // A column that does not sort keeps the indicator where the rows are.
    QHeaderView* header = table->horizontalHeader();
    if (header->sortIndicatorSection() != sorted->sortColumn()
        || header->sortIndicatorOrder() != sorted->sortOrder()) {
        header->setSortIndicator(sorted->sortColumn(), sorted->sortOrder());
    }
}

void EnemyListController::handle(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton) return;
    if (!table->indexAt(event.position().toPoint()).isValid()) return;
    const QModelIndex focused = table->currentIndex();
    if (!focused.isValid()) return;
    const int row = sorted->mapToSource(focused).row();
    if (row < 0 || row >= static_cast<int>(enemyList.size())) return;
    openDetail(enemyList[static_cast<std::size_t>(row)]);
}

QWidget* EnemyListController::openDetail(const JsonEnemy& record)
{
    QWidget* owner = primaryStage ? primaryStage.data() : static_cast<QWidget*>(table.data());
    // A dialog-type window, because on X11 only those are marked transient
    // for their owner, which keeps them above the main window; a plain
    // Qt::Window would fall behind it at the first click. It stays non-modal,
    // and asks the window manager for the buttons of an ordinary window.
    auto* window = new QWidget(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->setObjectName(detailName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::NonModal);
    window->setMaximumSize(detailMaximum, detailMaximum);
    window->setWindowTitle(text(record.getName()));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("detailContent"));
    QGridLayout* grid = gridOf(content, 0, 0, 0, 0, 0);
    // Each part keeps its own width: stretched to the window, the cells
    // would no longer have the widths the sheet is laid out in.
    const Qt::Alignment topLeft = Qt::AlignTop | Qt::AlignLeft;
    grid->addWidget(createBasic(record), 1, 0, topLeft);
    grid->addWidget(createSkills(record), 2, 0, topLeft);
    grid->addWidget(createItems(record), 3, 0, topLeft);

    auto* button = new QPushButton(QStringLiteral("クリップボードにコピー"));
    button->setObjectName(QStringLiteral("detailCopyButton"));
    // Each window copies the record it shows, whatever was opened since.
    QObject::connect(button, &QPushButton::clicked, button,
                     [&record] { copyToClipboard(record.createClipboardData()); });
    auto* buttonRow = new QWidget;
    buttonRow->setObjectName(QStringLiteral("detailButtonRow"));
    auto* buttonLayout = new QGridLayout(buttonRow);
    // The main window's button row places its button the same way.
    buttonLayout->setAlignment(Qt::AlignCenter);
    buttonLayout->setContentsMargins(0, 10, 0, 10);
    buttonLayout->addWidget(button, 0, 0);
    grid->addWidget(buttonRow, 4, 0);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("detailScroll"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    window->resize(detailWidth, detailHeight);
    window->show();
    return window;
}

QWidget* EnemyListController::createBasic(const JsonEnemy& record) const
{
    QLabel* title = Controls::createTitleLabel(text(record.getName()));
    title->setObjectName(QStringLiteral("titleLabel"));
    const auto rank = record.getRank();
    QLabel* tagLine = Controls::createMiddleLabel(
        QStringLiteral("ランク：%1    タグ：%2   識別難易度：%3")
            .arg(rank ? QString::number(*rank) : QString(), text(record.getTags()),
                 text(record.getNotoriety())));
    tagLine->setObjectName(QStringLiteral("tagLabel"));

    QWidget* pane = BasicDataPane::create(title, tagLine, [&record](BasicDataPane::Value value) -> QLabel* {
        const auto source = basicSource(value);
        if (!source) return nullptr;
        const std::string& shown = source->getter ? (record.*source->getter)() : record.map(source->key);
        QLabel* label = Controls::createLabel(text(shown), Controls::BLACK);
        label->setObjectName(QString::fromLatin1(source->key));
        return label;
    });
    pane->setObjectName(QStringLiteral("detailBasic"));
    auto* layout = static_cast<QGridLayout*>(pane->layout());
    const int row = BasicDataPane::nextRow;
    layout->addWidget(Controls::createHead(QStringLiteral("解説"), 80, cellHeight), row, 0);
    layout->addWidget(valueCell(text(record.map("contents")), 674, "contents"), row, 1, 1, 7);
    return pane;
}

QWidget* EnemyListController::createSkills(const JsonEnemy& record) const
{
    auto* pane = new QWidget;
    QGridLayout* layout = section(pane, QStringLiteral("detailSkills"), QStringLiteral("▼特技"));
    int row = 1;
    for (const ListValue& skill : record.getSkills()) {
        layout->addWidget(createSkill(JsonSkill(skill.mapPtr())), row++, 0);
    }
    return pane;
}

QWidget* EnemyListController::createSkill(const JsonSkill& skill) const
{
    QWidget* pane = SkillPane::create({text(skill.map("name")), text(skill.getTags()),
                                       text(skill.map("timing")), text(skill.map("role")),
                                       text(skill.map("target")), text(skill.map("range")),
                                       text(skill.map("limit")), text(skill.map("function"))});
    pane->setObjectName(QStringLiteral("detailSkill"));
    return pane;
}

QWidget* EnemyListController::createItems(const JsonEnemy& record) const
{
    auto* pane = new QWidget;
    QGridLayout* layout = section(pane, QStringLiteral("detailItems"), QStringLiteral("▼ドロップ品"));

    auto* drops = new QWidget;
    drops->setObjectName(QStringLiteral("detailDrops"));
    auto* dropLayout = new QGridLayout(drops);
    dropLayout->setHorizontalSpacing(1);
    dropLayout->setVerticalSpacing(1);
    dropLayout->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const ListValue& item : record.getItems()) {
        const ListMap* drop = item.map();
        // The record accepts only maps as drops; an absent "dice" or "item"
        // shows an empty cell.
        const QString dice = drop ? text(mapText(*drop, "dice")) : QString();
        const QString name = drop ? text(mapText(*drop, "item")) : QString();
        dropLayout->addWidget(valueCell(dice, 80, "dice"), row, 0);
        dropLayout->addWidget(valueCell(name, 674, "item"), row, 1);
        ++row;
    }
    layout->addWidget(drops, 1, 0);
    return pane;
}

} // namespace qel::enemy::ver01::list
