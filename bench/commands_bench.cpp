// "~New..." on a loaded ten-year log (3,650 days), then the same log chosen again in the file
// dialog, timed from the menu choice until the list is painted with the log evaluated again;
// against the start-up evaluation of the same log, timed from the window's construction with
// the log on the command line until its list is painted. A ratio over rounds that time both back
// to back in the same run (ratios.h); nothing fails on it.

#include "bench_support.h"
#include "ratios.h"

#include "application.h"
#include "command_line.h"
#include "list_box.h"
#include "menu_bar.h"
#include "phone_window.h"
#include "phone_window_insides.h"
#include "worker_threads.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Insides = PhoneWindowInsides; // the window's parts that the benchmark drives and reads
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

bool readDone(APhoneWindow& window) {
    return Insides::bLoaded(window) == 1 && Insides::pMenuBar(window)->isItemEnabled(idNew);
}

// Answers the next file dialog with `path` as soon as it is up, as a quick user would.
void chooseInTheNextDialog(const std::string& path) {
    QTimer::singleShot(0, [path] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(dialog)->accept(); // Open, as the button does
        } else {
            chooseInTheNextDialog(path);
        }
    });
}

// Paints the window's list at once; the seconds from `begin` until it is painted. The read's
// worker is then let end, untimed.
double paintedSince(Clock::time_point begin, APhoneWindow& window) {
    paintNow(Insides::pListBox(window)->viewport());
    const double seconds = secondsSince(begin);
    waitForWorkers(std::chrono::seconds(30));
    return seconds;
}

// A window started on `log` as the program starts with it on the command line, run until its
// list is painted; the seconds from its construction.
double startUp(const std::string& log, std::unique_ptr<APhoneWindow>& window) {
    application::setArguments({"TRELVIX", "/ENGLISH", log});
    cArg = 3;
    const Clock::time_point begin = Clock::now();
    window = std::make_unique<APhoneWindow>(idMainWindow);
    runUntil([&] { return exposed(*window) && readDone(*window); });
    return paintedSince(begin, *window);
}

// "~New..." in `window`, then `log` chosen again, until the list is painted; the seconds from
// the menu choice.
double newAndTheSameLog(const std::string& log, APhoneWindow& window) {
    const Clock::time_point begin = Clock::now();
    chooseInTheNextDialog(log);
    Insides::pMenuBar(window)->item(idNew)->trigger();
    runUntil([&] { return readDone(window); });
    return paintedSince(begin, window);
}

void BM_NewAndTheSameLogAgainstStartUp(benchmark::State& state) {
    const std::string& log = workspace().log;
    int lines = 0;
    const auto startUpRun = [&] {
        std::unique_ptr<APhoneWindow> window;
        const double seconds = startUp(log, window);
        lines = Insides::pListBox(*window)->count();
        return seconds;
    };
    // Each run starts a window of its own on the log first, untimed.
    const auto newRun = [&] {
        std::unique_ptr<APhoneWindow> window;
        startUp(log, window);
        const int started = Insides::pListBox(*window)->count();
        const double seconds = newAndTheSameLog(log, *window);
        if (Insides::pListBox(*window)->count() != started) {
            state.SkipWithError("the log chosen again gave other lines");
        }
        return seconds;
    };
    // Before it reads the log as the start-up does, New empties the list of 3,650 lines and goes
    // through the file dialog: about twice the start-up's time, which the goal holds it to.
    runRounds(state, Ratio("New and the same log again / start-up evaluation", 2.5),
              {"new", newRun}, {"startup", startUpRun});
    state.counters["day_lines"] = lines;
}
BENCHMARK(BM_NewAndTheSameLogAgainstStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

std::unique_ptr<BenchSetting> setUpBenchmarks(int& argc, char** argv) {
    return std::make_unique<WindowSetting>(argc, argv);
}
