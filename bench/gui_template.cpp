// The template tab, Release, offscreen, each figure the median of repeated
// runs:
//   start-up  from entering main to the first paint of the main window
//             (registration, the enemy, the catalogue, both tabs), each run in
//             a fresh process; the same for a minimal two-tab window;
//   peak RSS  of such a process at its first paint (VmHWM);
//   a choice  one change of a choice box with the refresh of the three
//             display blocks: the handler alone, and the handler until the
//             window has painted the change.
// Usage: gui_template [RUNS]   (the program runs itself with --startup and
// --choice for the single measurements)

#include "qel/enemy/ver01/TemplateView.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long peakRssKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Notes the first paint of any widget of one window.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QWidget* window) : window(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool painted = false;

    void waitForPaint()
    {
        painted = false;
        while (!painted) QApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->window() == window) painted = true;
        }
        return false;
    }

private:
    const QWidget* window;
};

std::unique_ptr<QWidget> minimalWindow()
{
    auto tabs = std::make_unique<QTabWidget>();
    tabs->addTab(new QWidget, QStringLiteral("テンプレート"));
    tabs->addTab(new QWidget, QStringLiteral("エネミーデータ"));
    tabs->resize(800, 600);
    tabs->show();
    return tabs;
}

// One start-up in this process: prints milliseconds and peak RSS in kB.
int startUp(Clock::time_point enteredMain, int argc, char* argv[], bool baseline)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (baseline) {
        window = minimalWindow();
    } else {
        auto view = std::make_unique<qel::enemy::ver01::TemplateView>();
        view->start();
        window = std::move(view);
    }
    PaintWatch watch(window.get());
    while (!watch.painted) QApplication::processEvents();
    const double ms = millisecondsSince(enteredMain);
    std::printf("%.3f %ld\n", ms, peakRssKilobytes());
    return 0;
}

// Choice changes in one process: prints the median of the handler alone and
// of the handler until the change is painted, in milliseconds.
int choiceChanges(int argc, char* argv[], int runs)
{
    QApplication app(argc, argv);
    qel::enemy::ver01::TemplateView view;
    view.start();
    PaintWatch watch(&view);
    watch.waitForPaint();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();

    auto* cr = view.findChild<QComboBox*>(QStringLiteral("characterRankChoice"));
    auto* rank = view.findChild<QComboBox*>(QStringLiteral("rankChoice"));
    std::vector<double> handler;
    std::vector<double> painted;
    for (int i = 0; i < runs + 20; ++i) {
        // Alternates between a plain enemy and a boss with more skills, so
        // the skill blocks change their number of panes as well.
        QComboBox* box = i % 4 < 2 ? cr : rank;
        const int index = box == cr ? (i % 2 ? 0 : 29) : (i % 2 ? 1 : 2);
        watch.painted = false;
        const auto start = Clock::now();
        box->setCurrentIndex(index);
        const double handled = millisecondsSince(start);
        while (!watch.painted) QApplication::processEvents();
        const double shown = millisecondsSince(start);
        if (i >= 20) {
            handler.push_back(handled);
            painted.push_back(shown);
        }
    }
    std::printf("%.4f %.4f\n", median(handler), median(painted));
    return 0;
}

struct Child {
    double ms = 0;
    long rssKb = 0;
    double second = 0;
};

std::string self()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, std::size_t(n)) : std::string();
}

bool runChild(const std::string& arguments, Child& result, bool twoTimes)
{
    // /proc/self/exe would name the shell that popen starts.
    std::string command = "'";
    command += self();
    command += "' ";
    command += arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    int read = twoTimes ? std::fscanf(pipe, "%lf %lf", &result.ms, &result.second)
                        : std::fscanf(pipe, "%lf %ld", &result.ms, &result.rssKb);
    const int status = pclose(pipe);
    return read == 2 && status == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const auto enteredMain = Clock::now();
    if (argc >= 2 && std::strcmp(argv[1], "--startup") == 0) {
        return startUp(enteredMain, argc, argv, argc >= 3 && std::strcmp(argv[2], "baseline") == 0);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--choice") == 0) {
        return choiceChanges(argc, argv, argc >= 3 ? std::atoi(argv[2]) : 200);
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
    std::vector<double> programMs, baselineMs, programRss, baselineRss;
    // Alternating the two windows spreads the machine's noise over both.
    for (int i = 0; i < runs; ++i) {
        Child program, baseline;
        if (!runChild("--startup program", program, false) || !runChild("--startup baseline", baseline, false)) {
            std::fprintf(stderr, "gui_template: a start-up run failed\n");
            return 1;
        }
        programMs.push_back(program.ms);
        programRss.push_back(double(program.rssKb));
        baselineMs.push_back(baseline.ms);
        baselineRss.push_back(double(baseline.rssKb));
    }
    Child choice;
    if (!runChild("--choice 200", choice, true)) {
        std::fprintf(stderr, "gui_template: the choice run failed\n");
        return 1;
    }

    std::printf("runs: %d fresh processes per window, offscreen\n", runs);
    std::printf("start-up to first paint   enemybook %7.2f ms   minimal two-tab window %7.2f ms   ratio %.2f\n",
                median(programMs), median(baselineMs), median(programMs) / median(baselineMs));
    std::printf("peak RSS at first paint   enemybook %7.1f MB   minimal two-tab window %7.1f MB\n",
                median(programRss) / 1024, median(baselineRss) / 1024);
    std::printf("one choice change (median of 200)   handler and three block refreshes %.3f ms"
                "   until painted %.3f ms\n",
                choice.ms, choice.second);
    return 0;
}
