// The details window against its listing alone, as a ratio over rounds that time both back to
// back in the same run (ratios.h); nothing fails on it.
//
// The log of ten years is loaded into the real main window on the offscreen platform, its last
// day line selected. Timed: from Enter in the main list until the listing's end has taken effect
// (its last operations reach the windows as one task: "Print Details" enabled means all of them)
// and the details list is painted; against listDetails of the same day line without windows, on a
// worker thread as the window's listing.
// sync_ms shows the part until Enter returns (the frame built and shown, the thread started).

#include "application.h"
#include "bench_support.h"
#include "command_line.h"
#include "details_window.h"
#include "list_box.h"
#include "list_details.h"
#include "menu_bar.h"
#include "model.h"
#include "phone_window.h"
#include "phone_window_insides.h"
#include "ratios.h"
#include "tariff_profile.h"
#include "ten_year_log.h"
#include "test_views.h"
#include "view.h"
#include "worker_threads.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using Insides = PhoneWindowInsides; // the window's parts that the benchmark drives and reads
using Clock = std::chrono::steady_clock;

void BM_DetailsOfTheLastDay(benchmark::State& state) {
    const std::string& log = workspace().log;
    application::setArguments({"TRELVIX", "/ENGLISH", log});
    cArg = 3;

    double syncSeconds = 0;
    int entries = 0;
    {
        APhoneWindow window(idMainWindow);
        runUntil([&] { return Insides::bLoaded(window) == 1 && workersRunning() == 0; });
        const int last = Insides::pListBox(window)->count() - 1;
        Insides::pListBox(window)->select(last);
        const std::string dayLine = Insides::pListBox(window)->text(last);
        const auto plainRun = [&] {
            return secondsOnWorker([&] {
                NullDetails view;
                listDetails(dayLine, log, Insides::isSec(window), Insides::isConnect(window), view);
            });
        };
        const auto windowRun = [&] {
            QApplication::processEvents();
            const auto begin = Clock::now();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(Insides::pListBox(window), &enter);
            syncSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
            runUntil([&] { return Insides::pMenuBar(window)->isItemEnabled(idPrintDetails); });
            window.pDetailBox()->viewport()->repaint();
            const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            // The details thread returns right after; the next run starts without it.
            runUntil([&] { return workersRunning() == 0; });
            return seconds;
        };
        runRounds(state, Ratio("details of the last day / listDetails", 1.6), {"window", windowRun},
                  {"plain", plainRun});
        entries = window.pDetailBox()->count();
        window.closeDetails(1);
    }
    state.counters["entries"] = entries;
    state.counters["sync_ms"] = 1000 * syncSeconds / (state.iterations() * runsPerRound);
}
BENCHMARK(BM_DetailsOfTheLastDay)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

std::unique_ptr<BenchSetting> setUpBenchmarks(int& argc, char** argv) {
    return std::make_unique<WindowSetting>(argc, argv);
}
