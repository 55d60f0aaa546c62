// The catalogue table: its rows, columns and sorting.

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMainWindow>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "list_support.h"
#include "qel/enemy/ver01/list/EnemyListController.h"
#include "qel/enemy/ver01/list/EnemyTableModel.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"

using list_support::enemiesRanked;
using qel::enemy::ver01::list::EnemyListController;
using qel::enemy::ver01::list::EnemyTableModel;
using qel::enemy::ver01::list::JsonEnemy;

namespace {

// The names in the rows as the table shows them, top to bottom.
QStringList shownNames(const QTableView* table)
{
    QStringList names;
    const QAbstractItemModel* model = table->model();
    // Column 1 holds the name. Reading through the table's own model, which is the sorting proxy,
    // gives the rows in the order they are shown after any sort.
    for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 1).data().toString();
    return names;
}

QStringList namesOf(const std::vector<JsonEnemy>& records)
{
    QStringList names;
    // Names exactly as getName returns them, in vector order, to compare with what the table
    // shows.
    for (const JsonEnemy& record : records) names << QString::fromStdString(record.getName());
    return names;
}

void clickHeader(QTableView* table, int column)
{
    QHeaderView* header = table->horizontalHeader();
    // Aims at the middle of the section in both directions. sectionViewportPosition is measured in
    // the header's viewport, which is the widget the click is sent to.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// A table inside a shown window, as the main window holds it.
struct Shown {
    explicit Shown(std::vector<JsonEnemy> records) : controller(std::move(records))
    {
        // The table is placed in a laid-out window of 800 by 600 and shown, so column widths and
        // header geometry are real before any click.
        table = controller.getTableView(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(table);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Declared before the controller, so it is built first and destroyed last. The layout makes
    // the table its child, so the table goes with the window.
    QWidget window;
    EnemyListController controller;
    // Not owning; the window deletes the table.
    QTableView* table = nullptr;
};

} // namespace

class ListTableTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAreTheRecordsInFileOrder()
    {
        // Ranks 9, 10, 1, 10, 2 include a tie and an out-of-order run, so any accidental sort
        // would show in the names. Only the model is read here; nothing is shown.
        EnemyListController controller(enemiesRanked({9, 10, 1, 10, 2}));
        QWidget window;
        QTableView* table = controller.getTableView(&window);
        const QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->columnCount(), 3);
        // Each name carries the reading " 《よみ》" that list_support::enemy gives every record.
        QCOMPARE(shownNames(table), (QStringList{"e0 《よみ》", "e1 《よみ》", "e2 《よみ》", "e3 《よみ》", "e4 《よみ》"}));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("［人型］［鬼］"));

        // The rank sorts as an integer, shows as its digits and is centred.
        const QVariant rank = model->index(1, 0).data(EnemyTableModel::SortRole);
        // Row 1 is e1 with rank 10. An int under SortRole puts 10 after 9, where the text "10"
        // would sort before "9".
        QCOMPARE(rank.typeId(), QMetaType::Int);
        QCOMPARE(rank.toInt(), 10);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("10"));
        QCOMPARE(model->index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));

        const QStringList headers{"ランク", "名称", "タグ"};
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers[column]);
        }
        // The rank and name columns share 430 between them, so widening the rank column takes room
        // only from the name column and leaves the tag column at 300.
        QCOMPARE(table->columnWidth(0) + table->columnWidth(1), 430);
        QCOMPARE(table->columnWidth(2), 300);
        // Nothing is sorted until the user asks.
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), -1);
    }

    // The rank's header and its sort indicator can be read in full; the
    // name column gives up the room, so the table keeps its width.
    void rankHeaderFitsWithItsSortIndicator()
    {
        Shown shown(enemiesRanked({9, 10}));
        QTableView* table = shown.table;
        QHeaderView* header = table->horizontalHeader();
        QVERIFY(header->isSortIndicatorShown());
        // With the indicator shown, the section's size hint covers both the label and the
        // indicator. The column must be exactly that wide.
        const int needed = header->sectionSizeHint(0);
        QVERIFY(needed > 30);
        QCOMPARE(table->columnWidth(0), needed);
        QCOMPARE(table->columnWidth(0) + table->columnWidth(1), 430);
        QCOMPARE(table->columnWidth(2), 300);
        // The width must not change once the indicator appears after a sort.
        clickHeader(table, 0);
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(table->columnWidth(0), needed);
    }

    // A locale with digits of its own changes neither the digits shown nor
    // the numeric order.
    void rankShowsAsciiDigitsInAnyLocale()
    {
        const QLocale before;
        // The guard resets the default locale even when a QVERIFY returns early from this
        // function.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // This proves the chosen locale really formats numbers with other digits, so the checks
        // below can tell the two apart.
        QVERIFY(QLocale().toString(12) != QStringLiteral("12"));
        {
            // The inner scope destroys the window while the changed locale is still the default,
            // before the guard runs.
            Shown shown(enemiesRanked({12, 3, 100}));
            QTableView* table = shown.table;
            // displayText is what the delegate paints. Formatting through it with the table's
            // locale shows whether the rank comes out as locale digits.
            auto* delegate = qobject_cast<QStyledItemDelegate*>(table->itemDelegate());
            QVERIFY(delegate);
            QStringList digits;
            // After the ascending click the rows hold 3, 12, 100. As text the order would be
            // "100", "12", "3".
            clickHeader(table, 0);
            for (int row = 0; row < 3; ++row) {
                const QModelIndex index = table->model()->index(row, 0);
                digits << delegate->displayText(index.data(), table->locale());
            }
            QCOMPARE(digits, (QStringList{"3", "12", "100"}));
        }
    }

    void rankHeaderSortsNumericallyAndThirdClickRestoresFileOrder()
    {
        Shown shown(enemiesRanked({9, 10, 1, 10, 2}));
        QTableView* table = shown.table;
        QHeaderView* header = table->horizontalHeader();

        // Ascending: e2 (1), e4 (2), e0 (9), then e1 and e3 (10 each).
        clickHeader(table, 0);
        // CR 10 after CR 9; the two CR 10 keep their file order.
        QCOMPARE(shownNames(table), (QStringList{"e2 《よみ》", "e4 《よみ》", "e0 《よみ》", "e1 《よみ》", "e3 《よみ》"}));
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

        // Descending: the two tens come first, and the tie still keeps file order, e1 before e3.
        clickHeader(table, 0);
        QCOMPARE(shownNames(table), (QStringList{"e1 《よみ》", "e3 《よみ》", "e0 《よみ》", "e4 《よみ》", "e2 《よみ》"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

        // The third click clears the sort. The indicator section goes to -1 and the rows return to
        // file order.
        clickHeader(table, 0);
        QCOMPARE(shownNames(table), (QStringList{"e0 《よみ》", "e1 《よみ》", "e2 《よみ》", "e3 《よみ》", "e4 《よみ》"}));
        QCOMPARE(header->sortIndicatorSection(), -1);
    }

    void clearingTheSortFromCodeRestoresFileOrder()
    {
        Shown shown(enemiesRanked({3, 1, 2}));
        // Ranks 3, 1, 2 in descending order give e0, e2, e1.
        shown.table->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(shownNames(shown.table), (QStringList{"e0 《よみ》", "e2 《よみ》", "e1 《よみ》"}));
        // Section -1 clears the sort, just as the third header click does.
        shown.table->sortByColumn(-1, Qt::AscendingOrder);
        QCOMPARE(shownNames(shown.table), (QStringList{"e0 《よみ》", "e1 《よみ》", "e2 《よみ》"}));
        QCOMPARE(shown.table->horizontalHeader()->sortIndicatorSection(), -1);
    }

    void nameAndTagHeadersDoNotSort()
    {
        // Names that would reorder if the name column sorted.
        std::vector<JsonEnemy> records;
        // File order ろ, い, は differs from rank order い, ろ, は, so a sort by rank and a sort by name
        // would each be visible.
        records.push_back(list_support::enemy("ろ", 2));
        records.push_back(list_support::enemy("い", 1));
        records.push_back(list_support::enemy("は", 3));
        Shown shown(std::move(records));
        QTableView* table = shown.table;
        QHeaderView* header = table->horizontalHeader();
        const QStringList fileOrder = shownNames(table);

        for (int column : {1, 2}) {
            clickHeader(table, column);
            QCOMPARE(shownNames(table), fileOrder);
            QCOMPARE(header->sortIndicatorSection(), -1);
        }

        // A click on them leaves a rank sort as it was.
        clickHeader(table, 0);
        const QStringList byRank = shownNames(table);
        QCOMPARE(byRank, (QStringList{"い 《よみ》", "ろ 《よみ》", "は 《よみ》"}));
        for (int column : {1, 2}) {
            clickHeader(table, column);
            QCOMPARE(shownNames(table), byRank);
            QCOMPARE(header->sortIndicatorSection(), 0);
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        }
        // A sort request from code for those columns is ignored too.
        table->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(shownNames(table), byRank);
    }

    void modelsKeepTheirInvariantsWhileSorting()
    {
        Shown shown(enemiesRanked({4, 2, 2, 9, 1, 7}));
        auto* proxy = shown.table->model();
        auto* source = qobject_cast<QAbstractProxyModel*>(proxy)->sourceModel();
        // The testers watch every change both models report during the clicks below and fail the
        // test through QtTest on any broken invariant. This function needs no comparisons of its
        // own.
        QAbstractItemModelTester sourceTester(source, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Clicks 0, 2 and 4 go to the rank header; clicks 1, 3 and 5 go to the name header.
        for (int click = 0; click < 6; ++click) clickHeader(shown.table, click % 2 == 0 ? 0 : 1);
        shown.table->sortByColumn(0, Qt::DescendingOrder);
        shown.table->sortByColumn(-1, Qt::AscendingOrder);
    }

    void emptyListGivesAnEmptyTable()
    {
        Shown shown({});
        QCOMPARE(shown.table->model()->rowCount(), 0);
        // A header click on zero rows must leave the table empty and must not fail.
        clickHeader(shown.table, 0);
        QCOMPARE(shown.table->model()->rowCount(), 0);
    }

    void defaultConstructorShowsTheEmbeddedList()
    {
        // Whatever the embedded list holds, the table shows its records in order.
        const std::vector<JsonEnemy> records = JsonEnemy::loadCatalogue();
        EnemyListController controller;
        QWidget window;
        QCOMPARE(shownNames(controller.getTableView(&window)), namesOf(records));
    }
};

QTEST_MAIN(ListTableTest)
#include "list_table_test.moc"
