#pragma once
// What the benchmarks of the main window share: the ten-year log in a directory of its own with a
// first start's TRELX.INI beside it, and the event loop run as the program runs it
// (event_loop.h).

#include "application.h"
#include "event_loop.h"
#include "tariff_profile.h"
#include "ten_year_log.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

class QuietProfileUi : public ProfileUi {
public:
    std::string text(int id) const override { return application::userResourceLibrary().text(id); }
    int showMessageBox(const std::string&, int, int) override { return 1; }
    int showProfileError(const std::string&, const std::string&, bool) override { return 1; }
};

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
