#pragma once
// What the benchmarks of the main window share: their setting, the ten-year log in a directory of
// its own with a first start's TRELX.INI beside it, and the event loop run as the program runs it
// (event_loop.h).

#include "application.h"
#include "bench_main.h"
#include "event_loop.h"
#include "model.h"
#include "quiet_profile_ui.h"
#include "tariff_profile.h"
#include "temporary_directory.h"
#include "ten_year_log.h"
#include "worker_threads.h"

#include <QApplication>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// What the window benchmarks run in: the offscreen platform, the model's statics, the
// application object and the English module.
class WindowSetting : public BenchSetting {
public:
    WindowSetting(int& argc, char** argv)
        : offscreen_(offscreen())
        , app_(argc, argv) {
        initMainStatics();
        application::setUserResourceLibrary("TRELX2E", TRELVIX_BIN_DIR);
    }

private:
    static bool offscreen() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return true;
    }

    bool offscreen_;
    QApplication app_;
};

// A directory of its own for the profile, with the log beside it.
struct Workspace {
    TemporaryDirectory directory{"trelvix-bench"};
    WorkingDirectory inside{directory.path()};
    std::string log = (directory.path() / "LOG01-90.CIS").string();

    Workspace() {
        std::ofstream(log, std::ios::binary) << tenYearLog();
        QuietProfileUi ui(application::userResourceLibrary());
        setupDefaults(ui); // writes TRELX.INI here
    }
};

inline Workspace& workspace() {
    static Workspace instance;
    return instance;
}

// The seconds that `body` takes on a worker thread, where the windows' reads and listings run:
// a baseline timed there runs where the machine puts a worker, as the path it is held against.
inline double secondsOnWorker(const std::function<void()>& body) {
    double seconds = 0;
    startWorker([&] {
        const auto begin = std::chrono::steady_clock::now();
        body();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    });
    waitForWorkers(std::chrono::seconds(10));
    return seconds;
}
