// Puts the main window into a few telling states and saves each as PNG: the
// visible window and the template tab's whole content. Usage:
//   enemybook_screenshot OUTPUT_DIR
#include "qel/enemy/model/EnemyRank.h"
#include "qel/enemy/model/EnemyType.h"
#include "qel/enemy/model/NarrowRace.h"
#include "qel/enemy/model/Race.h"
#include "qel/enemy/model/narrow/Goblin.h"
#include "qel/enemy/ver01/TemplateView.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using qel::enemy::model::EnemyRank;
using qel::enemy::model::EnemyType;
using qel::enemy::model::Race;
using qel::enemy::ver01::TemplateView;

// Searches every descendant of the view for a combo box with this object name, and exits with
// status 1 if there is none, so callers never receive null.
QComboBox* box(TemplateView& view, const char* name)
{
    auto* found = view.findChild<QComboBox*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "screenshot: no choice box %s\n", name);
        std::exit(1);
    }
    return found;
}

// Chooses the item that carries the given constant, as a user would.
void choose(TemplateView& view, const char* name, const void* constant)
{
    // Items are matched by pointer identity: each item's data must hold the constant's address as
    // a quintptr, so an equal but distinct object would not match. If nothing matches, the program
    // exits with status 1.
    QComboBox* b = box(view, name);
    for (int i = 0; i < b->count(); ++i) {
        if (b->itemData(i).value<quintptr>() == reinterpret_cast<quintptr>(constant)) {
            b->setCurrentIndex(i);
            return;
        }
    }
    std::fprintf(stderr, "screenshot: %s does not offer the wanted item\n", name);
    std::exit(1);
}

// Layouts settle over several rounds of posted events.
void settle()
{
    // Ten rounds is a fixed allowance rather than a wait for any condition.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

// Writes NAME-window.png from the visible window and NAME-content.png from the scroll area's inner
// widget, so the content image holds the whole template even when the window shows only part of
// it. Both files are attempted, and the result is true only if both are saved.
bool save(TemplateView& view, const QDir& dir, const QString& name)
{
    settle();
    auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("templateScroll"));
    const bool window = view.grab().save(dir.filePath(name + QStringLiteral("-window.png")));
    const bool content = scroll->widget()->grab().save(dir.filePath(name + QStringLiteral("-content.png")));
    if (!window || !content) std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(name));
    return window && content;
}

// The catalogue row whose enemy has the most skills and drops: the fullest
// detail window.
int fullestRow(const std::vector<qel::enemy::ver01::list::JsonEnemy>& records)
{
    // best starts at 0, so an empty catalogue or one where every row is empty yields row 0.
    // Because the comparison is strict, ties keep the earliest row: part counts 3, 5, 5 give row
    // 1.
    int best = 0;
    std::size_t most = 0;
    for (std::size_t row = 0; row < records.size(); ++row) {
        const std::size_t parts = records[row].getSkills().size() + records[row].getItems().size();
        if (parts > most) {
            most = parts;
            best = static_cast<int>(row);
        }
    }
    return best;
}

// The first catalogue row whose tag run holds the tag, or -1.
int firstRowTagged(const std::vector<qel::enemy::ver01::list::JsonEnemy>& records, const std::string& tag)
{
    for (std::size_t row = 0; row < records.size(); ++row) {
        // The tag is wrapped in the fullwidth brackets the tag run uses. A tag that is only part
        // of a longer bracketed tag therefore does not match.
        if (records[row].getTags().find("［" + tag + "］") != std::string::npos) return static_cast<int>(row);
    }
    return -1;
}

// A left double click on a cell of the row, as the mouse delivers it.
void doubleClickRow(QTableView* table, int row)
{
    QWidget* viewport = table->viewport();
    // Aims at the centre of the row's column 1 cell. visualRect is in viewport coordinates, which
    // is why the events go to the viewport and the global point is mapped from it.
    const QPointF at = table->visualRect(table->model()->index(row, 1)).center();
    // Press, release, double click, release is the sequence a real double click delivers.
    const QEvent::Type steps[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    for (QEvent::Type type : steps) {
        // The buttons still held are left for the press and double-click events, and none after
        // each release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // QApplication is built first because it strips its own options from argv and lowers argc. The
    // count check then sees only this tool's arguments.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "screenshot: cannot create %s\n", argv[1]);
        return 1;
    }

    TemplateView view;
    view.start();
    // Later results are combined as save(...) && ok, so each save still runs after an earlier
    // failure, which ok first would short-circuit.
    bool ok = save(view, dir, QStringLiteral("1-default"));

    choose(view, "raceChoice", Race::GIMIC);
    choose(view, "rankChoice", EnemyRank::BOSS2);
    ok = save(view, dir, QStringLiteral("2-gimic-boss2")) && ok;

    choose(view, "raceChoice", Race::DEMI_HUMAN);
    choose(view, "rankChoice", EnemyRank::NORMAL);
    choose(view, "typeChoice", EnemyType::SUPPORTER);
    choose(view, "narrowRaceChoice", &qel::enemy::model::narrow::Goblin2::instance());
    ok = save(view, dir, QStringLiteral("3-goblin2-supporter")) && ok;

    // A solo boss: its automatic skills have the longest effects that wrap.
    choose(view, "typeChoice", EnemyType::FENCER);
    // The character rank item is located by its numeric data value, 25, rather than by a
    // constant's address.
    box(view, "characterRankChoice")->setCurrentIndex(box(view, "characterRankChoice")->findData(25));
    choose(view, "rankChoice", EnemyRank::BOSS1);
    ok = save(view, dir, QStringLiteral("9-fencer-cr25-boss1")) && ok;

    // Index 1 is the tab holding the enemy table.
    view.findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(1);
    settle();
    ok = view.grab().save(dir.filePath(QStringLiteral("4-enemy-list-window.png"))) && ok;

    auto* table = view.findChild<QTableView*>(QStringLiteral("enemyTable"));
    // Without a table or rows, the detail and sorted shots are skipped and ok is left as it was.
    if (table && table->model()->rowCount() > 0) {
        // The table shows the file order until it is sorted, so catalogue
        // rows are table rows here.
        const auto records = qel::enemy::ver01::list::JsonEnemy::loadCatalogue();
        const struct {
            int row;
            const char* name;
        } details[] = {
            {fullestRow(records), "5-enemy-detail"},
            {firstRowTagged(records, "モブ"), "6-mob-detail"},
            {firstRowTagged(records, "ギミック"), "7-gimic-detail"},
            // Skill effects that take a second line in their cell.
            {94, "10-detail-94"},
            {125, "11-detail-125"},
        };
        for (const auto& d : details) {
            // Skips a -1 from firstRowTagged, as well as fixed row numbers beyond the table.
            if (d.row < 0 || d.row >= table->model()->rowCount()) continue;
            doubleClickRow(table, d.row);
            // QPointer turns null once the widget is deleted, which the wait after close relies
            // on.
            QPointer<QWidget> detail = view.findChild<QWidget*>(QStringLiteral("enemyDetail"));
            if (!detail) {
                std::fprintf(stderr, "screenshot: the double click opened no detail window\n");
                return 1;
            }
            settle();
            auto* detailScroll = detail->findChild<QScrollArea*>(QStringLiteral("detailScroll"));
            const QString name = QString::fromLatin1(d.name);
            ok = detail->grab().save(dir.filePath(name + QStringLiteral("-window.png"))) && ok;
            ok = detailScroll->widget()->grab().save(dir.filePath(name + QStringLiteral("-content.png"))) && ok;
            // Deferred deletions are flushed until the pointer clears, so the next findChild
            // cannot return this old detail window.
            detail->close();
            while (detail) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        // Sorting comes only after every detail shot, because the row numbers above assume file
        // order.
        table->sortByColumn(0, Qt::AscendingOrder);
        settle();
        ok = view.grab().save(dir.filePath(QStringLiteral("8-enemy-list-sorted-window.png"))) && ok;
    }
    // Exits with 1 if any image failed to save.
    return ok ? 0 : 1;
}
