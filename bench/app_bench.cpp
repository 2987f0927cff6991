// Two ratios of the main window, each over rounds that time it and its baseline back to back
// in the same run (ratios.h); nothing fails on them.
//
// Evaluation: a log of ten years (3,650 days, about 100,000 records) evaluated into the real main
// window on the offscreen platform, from the start of the read until its last operation has
// taken effect (bLoaded is 1, New enabled) and the list is painted; against the same log
// evaluated without windows on a worker thread, where the window's read runs too.
//
// Start-up: start_trelvix, which starts as TRELVIX does (module, profile, main window, start-up
// log) and exits once the window is shown with the sample log evaluated and painted; against
// start_qt_window, a program linked to Qt Widgets alone that shows a window with a menu bar and
// a list. Both are timed from the spawn to their exit.
//
// Each takes 45 rounds: a round's ratio here ranges from 0.75 to 1.45 (a process's start varies
// with the machine more than a read does), and over 15 rounds the median moved by as much as the
// margin to its goal from one run to the next.

#include "bench_support.h"
#include "ratios.h"

#include "application.h"
#include "command_line.h"
#include "list_box.h"
#include "menu_bar.h"
#include "model.h"
#include "phone_window.h"
#include "phone_window_insides.h"
#include "read_file.h"
#include "ten_year_log.h"
#include "test_views.h"
#include "view.h"
#include "worker_threads.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Insides = PhoneWindowInsides; // the window's parts that the benchmark drives and reads
using Clock = std::chrono::steady_clock;

// Rounds of each ratio (see above).
constexpr int rounds = 45;

const std::string sampleLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG03-96.CIS";

void BM_EvaluationIntoTheMainWindow(benchmark::State& state) {
    const std::string& log = workspace().log;
    cArg = 1;
    application::setArguments({"TRELVIX", "/ENGLISH"});
    int lines = 0;
    const auto plainRun = [&] {
        return secondsOnWorker([&] {
            NullView view;
            BandTable work;
            readFile(log, {" Calls ", " Min. ", " Sec. ", " Units "}, work, view);
        });
    };
    const auto windowRun = [&] {
        APhoneWindow window(idMainWindow);
        // Shown and painted before the time starts: what is measured is the read alone.
        runUntil([&] { return exposed(window); });
        QApplication::processEvents();
        window.repaint();
        const auto begin = Clock::now();
        Insides::isFileName(window) = log;
        Insides::pMenuBar(window)->disableItem(idOpen);
        Insides::pMenuBar(window)->disableItem(idNew);
        window.runReadThread();
        // The read's last operation is "New" enabled.
        runUntil([&] {
            return Insides::bLoaded(window) == 1 && Insides::pMenuBar(window)->isItemEnabled(idNew);
        });
        paintNow(Insides::pListBox(window)->viewport());
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        waitForWorkers(std::chrono::seconds(10));
        lines = Insides::pListBox(window)->count();
        return seconds;
    };
    runRounds(state, Ratio("ten-year log into the window / core evaluation", 1.3),
              {"window", windowRun}, {"plain", plainRun});
    state.counters["day_lines"] = lines;
}
BENCHMARK(BM_EvaluationIntoTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(rounds);

// --- Start-up: two programs of their own ---

double runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto begin = Clock::now();
    pid_t pid = 0;
    const std::string program = std::string(TRELVIX_BIN_DIR) + "/" + arguments[0];
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", arguments[0].c_str());
        std::exit(1);
    }
    return seconds;
}

void BM_StartUpAgainstAQtWindow(benchmark::State& state) {
    workspace(); // the profile exists: a later start reads it, as every start but the first
    const std::vector<std::string> trelvix{"start_trelvix", "/ENGLISH", sampleLog};
    const std::vector<std::string> minimal{"start_qt_window"};
    runChild(trelvix); // warm the caches for both
    runChild(minimal);
    runRounds(state, Ratio("start-up / Qt-only window", 1.1),
              {"trelvix", [&] { return runChild(trelvix); }},
              {"qt_only", [&] { return runChild(minimal); }});
}
BENCHMARK(BM_StartUpAgainstAQtWindow)->Unit(benchmark::kMillisecond)->Iterations(rounds);

} // namespace

std::unique_ptr<BenchSetting> setUpBenchmarks(int& argc, char** argv) {
    return std::make_unique<WindowSetting>(argc, argv);
}
