// The enemy-list tab, Release, offscreen: a double click until the detail
// window has painted, sorting the catalogue by rank, and the memory that
// opening and closing 200 detail windows leaves behind.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "qel/enemy/ver01/list/EnemyListController.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"

namespace {

using qel::enemy::ver01::list::EnemyListController;
using qel::enemy::ver01::list::JsonEnemy;

constexpr std::size_t catalogueSize = 230;

// The embedded records, repeated up to the catalogue's full size when the
// embedded list is shorter.
std::vector<JsonEnemy> catalogue()
{
    const std::vector<JsonEnemy> embedded = JsonEnemy::loadCatalogue();
    if (embedded.empty()) {
        std::fprintf(stderr, "gui_list: the embedded list holds no enemy\n");
        std::exit(1);
    }
    std::vector<JsonEnemy> records = embedded;
    for (std::size_t i = 0; records.size() < catalogueSize; ++i) records.push_back(embedded[i % embedded.size()]);
    return records;
}

// The main window with the catalogue table in it, shown.
struct Tab {
    Tab() : controller(std::make_unique<EnemyListController>(catalogue()))
    {
        table = controller->getTableView(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(table);
        window.resize(800, 600);
        window.show();
        settle();
    }
    ~Tab() { controller.reset(); }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    int rows() const { return table->model()->rowCount(); }

    // A left double click on the row's name cell, as the mouse delivers it.
    void doubleClick(int row)
    {
        QWidget* viewport = table->viewport();
        const QPointF at = table->visualRect(table->model()->index(row, 1)).center();
        const QEvent::Type steps[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
        for (QEvent::Type type : steps) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    QWidget* lastDetail() const
    {
        const auto windows = window.findChildren<QWidget*>(QStringLiteral("enemyDetail"), Qt::FindDirectChildrenOnly);
        return windows.isEmpty() ? nullptr : windows.last();
    }

    // Closes the window and lets its deferred deletion run.
    static void close(QWidget* detail)
    {
        QPointer<QWidget> alive = detail;
        detail->close();
        while (alive) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    QWidget window;
    std::unique_ptr<EnemyListController> controller;
    QTableView* table = nullptr;
};

// Notes the first paint of any detail window.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == QStringLiteral("enemyDetail")) painted = true;
        }
        return false;
    }
};

// The time from a double click until the event-loop pass in which the new
// window first painted has ended: what the user waits for.
double openAndPaint(Tab& tab, int row)
{
    FirstPaint watcher;
    qApp->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    tab.doubleClick(row);
    while (!watcher.painted && timer.elapsed() < 5000) QCoreApplication::processEvents();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    qApp->removeEventFilter(&watcher);
    if (!watcher.painted) {
        std::fprintf(stderr, "gui_list: the detail window never painted\n");
        std::exit(1);
    }
    return seconds;
}

int fullestRow(const Tab& tab)
{
    int best = 0;
    double most = -1;
    const auto* model = tab.table->model();
    const std::vector<JsonEnemy> records = catalogue();
    for (int row = 0; row < model->rowCount(); ++row) {
        const JsonEnemy& record = records[static_cast<std::size_t>(row)];
        const double parts = static_cast<double>(record.getSkills().size() + record.getItems().size())
                             + static_cast<double>(record.map("contents").size()) / 1000.0;
        if (parts > most) {
            most = parts;
            best = row;
        }
    }
    return best;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

void detailFirstPaint(benchmark::State& state, bool fullest)
{
    Tab tab;
    const int fixedRow = fullest ? fullestRow(tab) : -1;
    // The first window also loads fonts and styles once per run.
    Tab::close((openAndPaint(tab, 0), tab.lastDetail()));
    std::vector<double> samples;
    int row = 0;
    for (auto _ : state) {
        const double seconds = openAndPaint(tab, fixedRow >= 0 ? fixedRow : row);
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
        state.PauseTiming();
        Tab::close(tab.lastDetail());
        row = (row + 7) % tab.rows();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(samples) * 1e3;
    state.counters["max_ms"] = *std::max_element(samples.begin(), samples.end()) * 1e3;
}

void BM_DetailFirstPaint(benchmark::State& state)
{
    detailFirstPaint(state, false);
}
BENCHMARK(BM_DetailFirstPaint)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// The enemy with the most skills, drops and description.
void BM_DetailFirstPaintFullest(benchmark::State& state)
{
    detailFirstPaint(state, true);
}
BENCHMARK(BM_DetailFirstPaintFullest)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// A sort through the header indicator, as a click on "ランク" makes it,
// alternating the direction so that every round really reorders.
void BM_SortByRank(benchmark::State& state)
{
    Tab tab;
    QHeaderView* header = tab.table->horizontalHeader();
    bool ascending = true;
    for (auto _ : state) {
        header->setSortIndicator(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    }
    state.counters["rows"] = tab.rows();
}
BENCHMARK(BM_SortByRank)->Unit(benchmark::kMicrosecond);

// Back to file order from a rank sort.
void BM_ClearSort(benchmark::State& state)
{
    Tab tab;
    for (auto _ : state) {
        state.PauseTiming();
        tab.table->sortByColumn(0, Qt::DescendingOrder);
        state.ResumeTiming();
        tab.table->sortByColumn(-1, Qt::AscendingOrder);
    }
}
BENCHMARK(BM_ClearSort)->Unit(benchmark::kMicrosecond);

// Kilobytes of the process's status line `key` (VmRSS, VmHWM).
double statusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size()));
    }
    return 0;
}

// Resets the peak RSS to the current RSS.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Opens 200 detail windows one after the other, each painted and closed.
void BM_DetailWindowsMemory(benchmark::State& state)
{
    Tab tab;
    Tab::close((openAndPaint(tab, 0), tab.lastDetail()));
    for (auto _ : state) {
        const double before = statusKb("VmRSS");
        resetPeak();
        for (int i = 0; i < 200; ++i) {
            openAndPaint(tab, i % tab.rows());
            Tab::close(tab.lastDetail());
        }
        const double after = statusKb("VmRSS");
        state.counters["rss_before_MB"] = before / 1024;
        state.counters["rss_after_MB"] = after / 1024;
        state.counters["rss_growth_MB"] = (after - before) / 1024;
        state.counters["peak_during_MB"] = statusKb("VmHWM") / 1024;
    }
}
BENCHMARK(BM_DetailWindowsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// All 200 open at once before any closes: what the user's memory pays for
// many open windows, and whether closing them gives it back.
void BM_DetailWindowsAllOpenMemory(benchmark::State& state)
{
    Tab tab;
    Tab::close((openAndPaint(tab, 0), tab.lastDetail()));
    for (auto _ : state) {
        const double before = statusKb("VmRSS");
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        std::vector<QWidget*> open;
        for (int i = 0; i < 200; ++i) {
            openAndPaint(tab, i % tab.rows());
            open.push_back(tab.lastDetail());
        }
        const double allOpen = statusKb("VmRSS");
        for (QWidget* detail : open) Tab::close(detail);
        const double after = statusKb("VmRSS");
        // What the allocator keeps for reuse rather than what is still in use.
        malloc_trim(0);
        const double trimmed = statusKb("VmRSS");
        state.counters["rss_before_MB"] = before / 1024;
        state.counters["rss_all_open_MB"] = allOpen / 1024;
        state.counters["rss_after_MB"] = after / 1024;
        state.counters["rss_after_trim_MB"] = trimmed / 1024;
        state.counters["widgets_left"] = static_cast<double>(QApplication::allWidgets().size() - widgetsBefore);
    }
}
BENCHMARK(BM_DetailWindowsAllOpenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
