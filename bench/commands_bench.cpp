// "~New..." on a loaded ten-year log (3,650 days), then the same log chosen again in the file
// dialog, timed from the menu choice until the list is painted with the log evaluated again;
// against the start-up evaluation of the same log, timed from the window's construction with
// the log on the command line until its list is painted. Printed as counters; nothing fails.

#include "bench_support.h"

#include "application.h"
#include "command_line.h"
#include "list_box.h"
#include "menu_bar.h"
#include "phone_window.h"
#include "worker_threads.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

bool readDone(APhoneWindow& window) {
    return window.bLoaded == 1 && window.pMenuBar->isItemEnabled(idNew);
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

void BM_NewAndTheSameLogAgainstStartUp(benchmark::State& state) {
    const std::string& log = workspace().log;
    double startUpSeconds = 0;
    double newSeconds = 0;
    int lines = 0;
    for (auto _ : state) {
        application::setArguments({"TRELVIX", "/ENGLISH", log});
        cArg = 3;
        Clock::time_point begin = Clock::now();
        APhoneWindow window(idMainWindow);
        runUntil([&] { return exposed(window) && readDone(window); });
        paintNow(window.pListBox->viewport());
        startUpSeconds += secondsSince(begin);
        waitForWorkers(std::chrono::seconds(30));
        lines = window.pListBox->count();

        begin = Clock::now();
        chooseInTheNextDialog(log);
        window.pMenuBar->item(idNew)->trigger();
        runUntil([&] { return readDone(window); });
        paintNow(window.pListBox->viewport());
        newSeconds += secondsSince(begin);
        waitForWorkers(std::chrono::seconds(30));
        if (window.pListBox->count() != lines) {
            state.SkipWithError("the log chosen again gave other lines");
        }
    }
    state.counters["day_lines"] = lines;
    state.counters["startup_ms"] = 1000 * startUpSeconds / state.iterations();
    state.counters["new_ms"] = 1000 * newSeconds / state.iterations();
    state.counters["ratio"] = newSeconds / startUpSeconds;
}
BENCHMARK(BM_NewAndTheSameLogAgainstStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

std::unique_ptr<BenchSetting> setUpBenchmarks(int& argc, char** argv) {
    return std::make_unique<WindowSetting>(argc, argv);
}
