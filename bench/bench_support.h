#pragma once
// What the benchmarks of the main window share: a ten-year log in a directory of its own with a
// first start's TRELX.INI beside it, and the event loop run as the program runs it.

#include "application.h"
#include "tariff_profile.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

class QuietProfileUi : public ProfileUi {
public:
    std::string text(int id) const override { return application::userResourceLibrary().text(id); }
    int showMessageBox(const std::string&, int, int) override { return 1; }
    int showProfileError(const std::string&, const std::string&, bool) override { return 1; }
};

inline bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Ten years of calendar days from 01/01/1990, 27 or 28 calls a day spread over the day and
// night, with session headers and events around them as the navigator writes them.
inline std::string tenYearLog() {
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string log;
    int day = 0;
    for (int year = 1990; day < 3650; ++year) {
        for (int month = 1; month <= 12 && day < 3650; ++month) {
            const int days = monthDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
            for (int d = 1; d <= days && day < 3650; ++d, ++day) {
                char date[32];
                std::snprintf(date, sizeof date, "%02d/%02d/%04d", month, d, year);
                const int calls = 27 + day % 3 / 2;
                for (int c = 0; c < calls; ++c) {
                    const int start = (c * 3181 + day * 7) % (23 * 3600);
                    const int length = 30 + (c * 97 + day) % 900;
                    const int end = start + length;
                    char line[128];
                    std::snprintf(line, sizeof line, "%s CompuServe   (  14 sec)\n", date);
                    log += line;
                    std::snprintf(line, sizeof line, "%02d:%02d:%02d   Logon       %5d  \n",
                                  start / 3600, start / 60 % 60, start % 60, length);
                    log += line;
                    std::snprintf(line, sizeof line,
                                  "  %s  %02d:%02d:%02d CIS NODE MUC %02d:%02d:%02d%4d:%02d "
                                  "14400 V.32bis  -- Basic\n",
                                  date, start / 3600, start / 60 % 60, start % 60, end / 3600,
                                  end / 60 % 60, end % 60, length / 60, length % 60);
                    log += line;
                }
            }
        }
    }
    return log;
}

// A directory of its own for the profile, with the log beside it.
struct Workspace {
    std::filesystem::path directory;
    std::string log;

    Workspace() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trelvix-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        directory = pattern;
        std::filesystem::current_path(directory);
        log = (directory / "LOG01-90.CIS").string();
        std::ofstream(log, std::ios::binary) << tenYearLog();
        QuietProfileUi ui;
        setupDefaults(ui); // writes TRELX.INI here
    }
    ~Workspace() {
        std::filesystem::current_path("/");
        std::filesystem::remove_all(directory);
    }
};

inline Workspace& workspace() {
    static Workspace instance;
    return instance;
}

inline void paintNow(QWidget* widget) {
    widget->repaint();
}

inline bool exposed(QWidget& window) {
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

// Runs the event loop as the program does, asleep until something happens, and looks at
// `done` every millisecond at the latest: a loop that spins would take a core from the read.
inline void runUntil(const std::function<bool()>& done) {
    QTimer tick;
    tick.start(1);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
