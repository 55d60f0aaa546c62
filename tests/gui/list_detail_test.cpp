// The detail windows that a double click on the catalogue table opens.

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "list_support.h"
#include "qel/enemy/ver01/list/EnemyListController.h"
#include "qel/enemy/ver01/TemplateView.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"

using list_support::cellCentre;
using list_support::doubleClick;
using list_support::enemy;
using qel::enemy::ListList;
using qel::enemy::ListMap;
using qel::enemy::ver01::list::EnemyListController;
using qel::enemy::ver01::list::JsonEnemy;

namespace {

// The third record has explicitly empty skill and drop lists. In source order the rows are 鬼火
// (rank 3), 大鬼 (rank 12) and 小鬼 (rank 1), which is the order the tests' row numbers assume.
std::vector<JsonEnemy> threeEnemies()
{
    std::vector<JsonEnemy> records;
    records.push_back(enemy("鬼火", 3));
    records.push_back(enemy("大鬼", 12));
    records.push_back(enemy("小鬼", 1, {{"skills", ListList{}}, {"items", ListList{}}}));
    return records;
}

// The main window with the table in it, shown.
struct Shown {
    explicit Shown(std::vector<JsonEnemy> records)
        : window(std::make_unique<QWidget>()),
          controller(std::make_unique<EnemyListController>(std::move(records)))
    {
        table = controller->getTableView(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(table);
        window->resize(800, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ~Shown()
    {
        // The controller goes first, as in the main window.
        controller.reset();
    }

    // Counts only direct children named "enemyDetail", so it sees the detail windows owned by the
    // main window and nothing nested deeper.
    QList<QWidget*> details() const
    {
        return window->findChildren<QWidget*>(QStringLiteral("enemyDetail"), Qt::FindDirectChildrenOnly);
    }

    // Double-clicks the middle of column 1 of `row`. It returns null unless exactly one window was
    // added, so a click that opens none or opens two fails the caller's QVERIFY. Otherwise it
    // takes the last window found as the new one.
    QWidget* openRow(int row)
    {
        const int before = details().size();
        doubleClick(table, cellCentre(table, row, 1));
        if (details().size() != before + 1) return nullptr;
        return details().last();
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<EnemyListController> controller;
    QTableView* table = nullptr;
};

// A missing label yields a placeholder naming it instead of a null dereference. A failed
// comparison then shows which label was absent, and an isEmpty check on a missing label fails.
QString labelText(const QWidget* pane, const char* name)
{
    const auto* label = pane->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

class ListDetailTest : public QObject {
    Q_OBJECT

private slots:
    // Clears the clipboard after each test, so a copy check cannot pass on text left behind by an
    // earlier test.
    void cleanup()
    {
        QGuiApplication::clipboard()->clear();
    }

    void doubleClickOpensOneOwnedWindowWithTheSheet()
    {
        Shown shown(threeEnemies());
        QWidget* detail = shown.openRow(1);
        QVERIFY(detail);
        QCOMPARE(detail->parentWidget(), shown.window.get());
        QVERIFY(detail->isWindow());
        QVERIFY(detail->isVisible());
        QCOMPARE(detail->windowModality(), Qt::NonModal);
        QVERIFY(detail->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(detail->windowTitle(), QStringLiteral("大鬼 《よみ》"));
        // The window starts at 800 by 600 and cannot grow past 815 by 815.
        QCOMPARE(detail->maximumSize(), QSize(815, 815));
        QCOMPARE(detail->size(), QSize(800, 600));

        // Basic data, skills, drops and the button row, top to bottom.
        auto* scroll = detail->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // Row 0 of the scroll area's grid must stay empty, and rows 1 to 4 must hold the four
        // sections in the order of `sections`.
        auto* grid = qobject_cast<QGridLayout*>(scroll->widget()->layout());
        QVERIFY(grid);
        const char* sections[] = {"detailBasic", "detailSkills", "detailItems", "detailButtonRow"};
        for (int row = 1; row <= 4; ++row) {
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            QVERIFY(item && item->widget());
            QCOMPARE(item->widget()->objectName(), QString::fromLatin1(sections[row - 1]));
        }
        QVERIFY(!grid->itemAtPosition(0, 0));

        const auto* basic = detail->findChild<QWidget*>(QStringLiteral("detailBasic"));
        QCOMPARE(labelText(basic, "titleLabel"), QStringLiteral("大鬼 《よみ》"));
        QCOMPARE(labelText(basic, "tagLabel"),
                 QStringLiteral("ランク：12    タグ：［人型］［鬼］   識別難易度：4"));
        QCOMPARE(labelText(basic, "strength"), QStringLiteral("2"));
        QCOMPARE(labelText(basic, "avoid"), QStringLiteral("3 [固定]"));
        QCOMPARE(labelText(basic, "resist"), QStringLiteral("-1+2D"));
        QCOMPARE(labelText(basic, "hate"), QStringLiteral("×2"));
        QCOMPARE(labelText(basic, "fate"), QStringLiteral("1"));
        QCOMPARE(labelText(basic, "contents"), QStringLiteral("一行目の解説。\r\n二行目の解説。"));
        // The template tab's heads, but for the expected drop value, which a
        // record does not have.
        QStringList heads;
        // The basic block's heads are collected in layout order. The three empty strings are heads
        // with no text.
        auto* basicGrid = static_cast<QGridLayout*>(basic->layout());
        for (int i = 0; i < basicGrid->count(); ++i) {
            const QWidget* cell = basicGrid->itemAt(i)->widget();
            if (cell && cell->objectName() == QStringLiteral("head")) heads << cell->findChild<QLabel*>()->text();
        }
        QCOMPARE(heads, (QStringList{"STR", "DEX", "POW", "INT", "回避", "抵抗", "物理防御力", "魔法防御力", "最大HP",
                                     "ヘイト倍率", "行動力", "移動力", "因果力", "", "", "", "解説"}));

        const auto* skills = detail->findChild<QWidget*>(QStringLiteral("detailSkills"));
        QCOMPARE(labelText(skills, "sectionTitle"), QStringLiteral("▼特技"));
        const auto panes = skills->findChildren<QWidget*>(QStringLiteral("detailSkill"));
        QCOMPARE(panes.size(), 2);
        QCOMPARE(labelText(panes[0], "name"), QStringLiteral("爪"));
        QCOMPARE(labelText(panes[0], "tags"), QStringLiteral("［白兵］［攻撃］"));
        QCOMPARE(labelText(panes[0], "role"), QStringLiteral("命中"));
        QCOMPARE(labelText(panes[0], "limit"), QStringLiteral("シーン1回"));
        QCOMPARE(labelText(panes[1], "name"), QStringLiteral("硬い皮"));

        const auto* items = detail->findChild<QWidget*>(QStringLiteral("detailItems"));
        QCOMPARE(labelText(items, "sectionTitle"), QStringLiteral("▼ドロップ品"));
        const auto dice = items->findChildren<QLabel*>(QStringLiteral("dice"));
        const auto names = items->findChildren<QLabel*>(QStringLiteral("item"));
        QCOMPARE(dice.size(), 2);
        QCOMPARE(names.size(), 2);
        // The second drop's dice range is shown with full-width digits and a full-width tilde.
        QCOMPARE(dice[1]->text(), QStringLiteral("１～３"));
        QCOMPARE(names[1]->text(), QStringLiteral("牙（20G）"));

        QCOMPARE(detail->findChild<QPushButton*>(QStringLiteral("detailCopyButton"))->text(),
                 QStringLiteral("クリップボードにコピー"));
        // The main window stays usable: the table still takes clicks.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Each window is kept above the main window by the window manager: on
    // X11 that takes a transient parent and a window type that is written
    // as transient. It must still leave the main window usable.
    void windowsAreTransientForTheMainWindowAndNonModal()
    {
        // Opening the same row twice gives two windows, and both are checked.
        Shown shown(threeEnemies());
        QWidget* first = shown.openRow(1);
        QWidget* second = shown.openRow(1);
        QVERIFY(first && second && first != second);
        for (QWidget* detail : {first, second}) {
            QVERIFY(detail->windowHandle());
            QCOMPARE(detail->windowHandle()->transientParent(), shown.window->windowHandle());
            const Qt::WindowType type = detail->windowType();
            QVERIFY2(type == Qt::Dialog || type == Qt::Tool, "a window type that X11 does not mark transient");
            QCOMPARE(detail->windowModality(), Qt::NonModal);
            QCOMPARE(detail->windowHandle()->modality(), Qt::NonModal);
            const Qt::WindowFlags flags = detail->windowFlags();
            QVERIFY(flags.testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
            QVERIFY(detail->isVisible());
        }
        QVERIFY(!QApplication::activeModalWidget());
        // Either window closes on its own.
        QPointer<QWidget> closed = first;
        // Closing only schedules the deletion, so QTRY_VERIFY waits for the event loop to destroy
        // the window before the other one is checked.
        first->close();
        QTRY_VERIFY(closed.isNull());
        QVERIFY(second->isVisible());
    }

    void enemyWithoutSkillsOrDropsShowsOnlyTheTitles()
    {
        Shown shown(threeEnemies());
        // Row 2 is the record with empty lists. Its two section titles remain, but it has no skill
        // panes and no dice labels.
        QWidget* detail = shown.openRow(2);
        QVERIFY(detail);
        QVERIFY(detail->findChildren<QWidget*>(QStringLiteral("detailSkill")).isEmpty());
        QVERIFY(detail->findChildren<QLabel*>(QStringLiteral("dice")).isEmpty());
        QCOMPARE(detail->findChildren<QLabel*>(QStringLiteral("sectionTitle")).size(), 2);
    }

    void skillWithoutDetailsShowsFourEmptyCells()
    {
        Shown shown(threeEnemies());
        QWidget* detail = shown.openRow(0);
        QVERIFY(detail);
        const auto panes = detail->findChildren<QWidget*>(QStringLiteral("detailSkill"));
        QCOMPARE(panes.size(), 2);
        // The second skill of row 0 has only a timing and a function. Its role, target, range,
        // limit and tags come out empty.
        const QWidget* bare = panes[1];
        for (const char* key : {"role", "target", "range", "limit", "tags"}) {
            QVERIFY2(labelText(bare, key).isEmpty(), key);
        }
        QCOMPARE(labelText(bare, "timing"), QStringLiteral("常時"));
        QCOMPARE(labelText(bare, "function"), QStringLiteral("防御+2。"));
        // Each detail sits in its own cell of the middle row.
        auto* grid = qobject_cast<QGridLayout*>(bare->layout());
        // In the pane's grid, the four details sit in the odd columns 3, 5, 7 and 9 of row 1. Each
        // of those cells must hold an empty label.
        for (int column : {3, 5, 7, 9}) {
            QLayoutItem* item = grid->itemAtPosition(1, column);
            QVERIFY(item && item->widget());
            const auto* label = item->widget()->findChild<QLabel*>();
            QVERIFY(label);
            QVERIFY(label->text().isEmpty());
        }
    }

    void cellsKeepTheirWidthsInTheWindow()
    {
        Shown shown(threeEnemies());
        QWidget* detail = shown.openRow(0);
        QVERIFY(detail);
        QVERIFY(QTest::qWaitForWindowExposed(detail));
        // The value cell around each named label, as laid out in the window:
        // the sheet's cells keep their widths however wide the window is; in
        // a skill pane a cell spanning several columns takes at least its
        // width, since the columns under it come out a little wider.
        struct Cell {
            const char* name;
            int width;
            bool exact;
        };
        // Cells marked exact must match their width to the pixel. The others may come out up to 10
        // pixels wider, for example "range" passes at any width from 50 to 60.
        const Cell cells[] = {
            {"strength", 105, true}, {"intelligence", 108, true}, {"hate", 105, true},
            {"contents", 674, true}, {"dice", 80, true},          {"item", 674, true},
            {"timing", 110, true},   {"role", 145, true},         {"target", 120, true},
            {"limit", 100, true},    {"name", 287, false},        {"tags", 364, false},
            {"range", 50, false},    {"function", 694, false},
        };
        for (const Cell& cell : cells) {
            const auto* label = detail->findChild<QLabel*>(QString::fromLatin1(cell.name));
            QVERIFY2(label, cell.name);
            const int width = label->parentWidget()->width();
            QVERIFY2(cell.exact ? width == cell.width : (width >= cell.width && width <= cell.width + 10),
                     qPrintable(QStringLiteral("%1 is %2 wide").arg(cell.name).arg(width)));
        }
    }

    void everyDoubleClickOpensAnotherWindow()
    {
        Shown shown(threeEnemies());
        QWidget* first = shown.openRow(0);
        QWidget* second = shown.openRow(0);
        QVERIFY(first && second && first != second);
        QCOMPARE(shown.details().size(), 2);
        // Both windows show the same record, so their titles must be equal.
        QCOMPARE(second->windowTitle(), first->windowTitle());
    }

    void otherClicksOpenNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("single click") << 0;
        QTest::newRow("right double click") << 1;
        QTest::newRow("middle double click") << 2;
        QTest::newRow("double click below the rows") << 3;
    }

    void otherClicksOpenNothing()
    {
        QFETCH(int, kind);
        Shown shown(threeEnemies());
        const QPoint onCell = cellCentre(shown.table, 1, 1);
        switch (kind) {
        case 0: QTest::mouseClick(shown.table->viewport(), Qt::LeftButton, {}, onCell); break;
        case 1: doubleClick(shown.table, onCell, Qt::RightButton); break;
        case 2: doubleClick(shown.table, onCell, Qt::MiddleButton); break;
        case 3:
            // Five pixels above the bottom of the viewport, at the column of the cell, lies below
            // the three short rows.
            doubleClick(shown.table, QPoint(onCell.x(), shown.table->viewport()->height() - 5));
            break;
        }
        QCOMPARE(shown.details().size(), 0);
    }

    void emptyListOpensNothing()
    {
        // An empty record list. The double click lands on no row, so no window opens and the table
        // gets no current index.
        Shown shown({});
        doubleClick(shown.table, QPoint(50, 20));
        QCOMPARE(shown.details().size(), 0);
        QVERIFY(!shown.table->currentIndex().isValid());
    }

    void doubleClickOnASortedRowShowsThatRow()
    {
        Shown shown(threeEnemies());
        // After the sort, row 0 on screen is 大鬼, while row 0 of the records is 鬼火. The title shows
        // that the window follows the row as displayed.
        shown.table->sortByColumn(0, Qt::DescendingOrder);
        QWidget* detail = shown.openRow(0);
        QVERIFY(detail);
        QCOMPARE(detail->windowTitle(), QStringLiteral("大鬼 《よみ》"));
    }

    void eachCopyButtonCopiesItsOwnEnemy()
    {
        // The expected clipboard texts come from a separate copy of the same records, since the
        // originals were moved into the controller.
        const std::vector<JsonEnemy> records = threeEnemies();
        Shown shown(threeEnemies());
        QWidget* first = shown.openRow(0);
        QWidget* second = shown.openRow(1);
        QWidget* third = shown.openRow(2);
        QVERIFY(first && second && third);

        // The buttons are clicked out of opening order, with the first window clicked twice. Each
        // click must copy its own window's record, not the one last opened or last clicked.
        const std::pair<QWidget*, std::size_t> windows[] = {{first, 0}, {third, 2}, {second, 1}, {first, 0}};
        for (const auto& [window, record] : windows) {
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("detailCopyButton")),
                              Qt::LeftButton);
            QCOMPARE(clipboardText(), QString::fromStdString(records[record].createClipboardData()));
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            // The clipboard must hold plain text only, with no other formats.
            QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
        }
    }

    void closedWindowIsDestroyedWithItsControls()
    {
        Shown shown(threeEnemies());
        // The widget count before opening is the baseline. Closing the window must bring the count
        // back to exactly this number, so every child widget goes with the window.
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        QPointer<QWidget> detail = shown.openRow(0);
        QVERIFY(detail);
        QPointer<QLabel> label = detail->findChild<QLabel*>(QStringLiteral("contents"));
        QVERIFY(QApplication::allWidgets().size() > widgetsBefore);
        QVERIFY(detail->close());
        QTRY_VERIFY(detail.isNull());
        QVERIFY(label.isNull());
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
        // The others are unaffected and the table still opens windows.
        QVERIFY(shown.openRow(1));
    }

    void twoHundredWindowsOpenedAndClosedLeaveNothing()
    {
        Shown shown(threeEnemies());
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        for (int round = 0; round < 200; ++round) {
            // Cycles through rows 0, 1 and 2, waiting for each window to be destroyed before the
            // next one opens.
            QPointer<QWidget> detail = shown.openRow(round % 3);
            QVERIFY(detail);
            detail->close();
            QTRY_VERIFY(detail.isNull());
        }
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    }

    void windowsStillOpenGoWithTheController()
    {
        Shown shown(threeEnemies());
        QPointer<QWidget> detail = shown.openRow(0);
        QPointer<QTableView> table = shown.table;
        QVERIFY(detail);
        // Resetting the controller must destroy the open window and the table at once. No event
        // loop runs before the checks, so no QTRY is needed.
        shown.controller.reset();
        QVERIFY(detail.isNull());
        QVERIFY(table.isNull());
    }
    void mainWindowAnchorsTheTableAndOwnsTheWindows()
    {
        const std::vector<JsonEnemy> records = JsonEnemy::loadCatalogue();
        // The test needs at least one enemy in the embedded catalogue, since it double-clicks row
        // 0.
        if (records.empty()) QSKIP("the embedded list holds no enemy");
        QPointer<QWidget> detail;
        {
            qel::enemy::ver01::TemplateView view;
            // The window is started with a callback that does nothing.
            view.start([] {});
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            auto* tabs = view.findChild<QTabWidget*>(QStringLiteral("tabs"));
            QCOMPARE(tabs->tabText(1), QStringLiteral("エネミーデータ"));
            tabs->setCurrentIndex(1);
            auto* anchor = view.findChild<QWidget*>(QStringLiteral("anchor"));
            auto* table = anchor->findChild<QTableView*>(QStringLiteral("enemyTable"));
            QVERIFY(table);
            // The table must fill its anchor with a 10 pixel margin on every side. QTRY waits
            // until the layout has taken effect.
            QTRY_COMPARE(table->geometry(), anchor->rect().adjusted(10, 10, -10, -10));
            QCOMPARE(table->model()->rowCount(), static_cast<int>(records.size()));

            doubleClick(table, cellCentre(table, 0, 1));
            const auto windows = view.findChildren<QWidget*>(QStringLiteral("enemyDetail"),
                                                             Qt::FindDirectChildrenOnly);
            QCOMPARE(windows.size(), 1);
            detail = windows.first();
            // The first row's window is titled with the first catalogue record's name.
            QCOMPARE(detail->windowTitle(), QString::fromStdString(records.front().getName()));
            // The same two limits as the main window's, five larger.
            QCOMPARE(view.maximumSize(), QSize(810, 810));
            QCOMPARE(detail->maximumSize(), QSize(815, 815));
        }
        // Closing the program takes the open windows with it.
        QVERIFY(detail.isNull());
    }
};

// Uses QTEST_MAIN to create the application and run every private slot of ListDetailTest as a
// test.
QTEST_MAIN(ListDetailTest)
#include "list_detail_test.moc"
