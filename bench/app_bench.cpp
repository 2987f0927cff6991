// Two ratios of the main window, each measured against its baseline in the same run, printed as
// counters; nothing fails on them.
//
// Evaluation: a log of ten years (3,650 days, about 100,000 records) evaluated into the real main
// window on the offscreen platform, from the start of the read until its last operation has
// taken effect (bLoaded is 1, New enabled) and the list is painted; against the same log
// evaluated without windows.
//
// Start-up: this program started again as a child process that starts as TRELVIX does (module,
// profile, main window, start-up log) and exits once the window is shown with the sample log
// evaluated and painted; against a child that shows a minimal Qt window with a menu bar and a
// list. Both are timed from the spawn to their exit.

#include "bench_support.h"

#include "application.h"
#include "command_line.h"
#include "list_box.h"
#include "menu_bar.h"
#include "model.h"
#include "phone_window.h"
#include "read_file.h"
#include "ten_year_log.h"
#include "test_views.h"
#include "view.h"
#include "worker_threads.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::string sampleLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG03-96.CIS";

void BM_EvaluationIntoTheMainWindow(benchmark::State& state) {
    const std::string& log = workspace().log;
    cArg = 1;
    application::setArguments({"TRELVIX", "/ENGLISH"});
    double windowSeconds = 0;
    double plainSeconds = 0;
    int lines = 0;
    for (auto _ : state) {
        {
            NullView view;
            BandTable work;
            const auto begin = Clock::now();
            readFile(log, {" Calls ", " Min. ", " Sec. ", " Units "}, work, view);
            plainSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        }
        APhoneWindow window(idMainWindow);
        // Shown and painted before the time starts: what is measured is the read alone.
        runUntil([&] { return exposed(window); });
        QApplication::processEvents();
        window.repaint();
        const auto begin = Clock::now();
        window.isFileName = log;
        window.pMenuBar->disableItem(idOpen);
        window.pMenuBar->disableItem(idNew);
        window.runReadThread();
        // The read's last operation is "New" enabled.
        runUntil([&] { return window.bLoaded == 1 && window.pMenuBar->isItemEnabled(idNew); });
        paintNow(window.pListBox->viewport());
        windowSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        waitForWorkers(std::chrono::seconds(10));
        lines = window.pListBox->count();
    }
    state.counters["day_lines"] = lines;
    state.counters["window_ms"] = 1000 * windowSeconds / state.iterations();
    state.counters["plain_ms"] = 1000 * plainSeconds / state.iterations();
    state.counters["ratio"] = windowSeconds / plainSeconds;
}
BENCHMARK(BM_EvaluationIntoTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// --- Start-up: the two children ---

// Exits at once, without tearing anything down: the time ends when the window is up.
[[noreturn]] void done() {
    std::fflush(nullptr);
    std::_Exit(0);
}

[[noreturn]] void childTrelvix(int argc, char** argv) {
    // As main does it; the only difference is the end once the evaluated window is painted.
    application::setArguments(argc, argv);
    QApplication app(argc, argv);
    std::vector<std::string> arguments;
    for (int i = 0; i < application::argumentCount(); ++i) {
        arguments.push_back(i == 0 ? std::string(argv[0]) : application::argument(i));
    }
    const CommandLine commandLine = scanCommandLine(arguments);
    cArg = commandLine.cArg;
    application::setUserResourceLibrary(resourceLibraryName(commandLine.letter), TRELVIX_BIN_DIR);
    APhoneWindow window(idMainWindow);
    runUntil([&] {
        return exposed(window) && window.bLoaded == 1 && window.pMenuBar->isItemEnabled(idNew);
    });
    paintNow(&window);
    done();
}

[[noreturn]] void childMinimal(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("&Quit");
    auto* list = new QListWidget;
    for (int i = 0; i < 10; ++i) {
        list->addItem(QString("03/%1/1996:    1  Calls    5  Min. 12  Sec.   10  Units    1.20 DM")
                          .arg(i + 1, 2, 10, QChar('0')));
    }
    window.setCentralWidget(list);
    window.resize(536, 300);
    window.show();
    runUntil([&] { return exposed(window); });
    paintNow(&window);
    done();
}

double runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto begin = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", arguments[1].c_str());
        std::exit(1);
    }
    return seconds;
}

void BM_StartUpAgainstAMinimalWindow(benchmark::State& state) {
    workspace(); // the profile exists: a later start reads it, as every start but the first
    const std::vector<std::string> trelvix{"app_bench", "--child-trelvix", "/ENGLISH", sampleLog};
    const std::vector<std::string> minimal{"app_bench", "--child-minimal"};
    runChild(trelvix); // warm the caches for both
    runChild(minimal);
    double trelvixSeconds = 0;
    double minimalSeconds = 0;
    for (auto _ : state) {
        trelvixSeconds += runChild(trelvix);
        minimalSeconds += runChild(minimal);
    }
    state.counters["trelvix_ms"] = 1000 * trelvixSeconds / state.iterations();
    state.counters["minimal_ms"] = 1000 * minimalSeconds / state.iterations();
    state.counters["ratio"] = trelvixSeconds / minimalSeconds;
}
BENCHMARK(BM_StartUpAgainstAMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], "--child-trelvix") == 0) {
        // The child sees the command line of TRELVIX: the program name, then its arguments.
        argv[1] = argv[0];
        childTrelvix(argc - 1, argv + 1);
    }
    if (argc > 1 && std::strcmp(argv[1], "--child-minimal") == 0) {
        childMinimal(argc, argv);
    }
    QApplication app(argc, argv);
    application::setUserResourceLibrary("TRELX2E", TRELVIX_BIN_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
