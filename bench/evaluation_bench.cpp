// The evaluation of a generated log of 1,000,000 connection records, measured against a bare
// loop that only reads the same file's lines with the same getline, as a ratio over rounds that
// time both back to back in the same run (ratios.h); and the peak memory of an evaluation of
// 1,000,000 records against one of 10,000, each measured in a child process of its own. It
// prints both figures and never fails.

#include "bench_main.h"
#include "ratios.h"

#include "beep.h"
#include "defaults.h"
#include "log_reader.h"
#include "model.h"
#include "read_file.h"
#include "resources.h"
#include "temporary_directory.h"
#include "test_views.h"
#include "view.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tariff as a first start leaves it (the long-distance table, the provider defaults), with
// the call type to measure.
void setUpTariff(unsigned call) {
    static const ResourceLibrary strings("TRELX2E", TRELVIX_BIN_DIR);
    initMainStatics();
    for (int type = ctHolidays; type >= ctLongDist; --type) {
        setPDefaults(type, strings);
    }
    uCall = call;
}

// 32 connections a day, days running on through the calendar; start hours and durations vary so
// that connections stay in one band, cross into the next and pass midnight. With `sessions`,
// each record follows its session header and two event lines, as in the navigator's logs.
void writeLog(const std::string& path, int records, bool sessions) {
    std::ofstream out(path, std::ios::binary);
    int day = 1, month = 1, year = 1990;
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char line[256];
    for (int i = 0; i < records; ++i) {
        if (i > 0 && i % 32 == 0 && ++day > lengths[month - 1]) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        const int start = static_cast<int>((i * 2654435761u) % 86400);
        const int duration = static_cast<int>(30 + (i * 40503u) % 1800);
        const int end = (start + duration) % 86400;
        const int h = start / 3600, m = start / 60 % 60, s = start % 60;
        if (sessions) {
            std::snprintf(line, sizeof line,
                          "%02d/%02d/%04d CompuServe  (%4d sec) Node FRA\n"
                          "%02d:%02d:%02d   Logon          2 *\n"
                          "%02d:%02d:%02d   Mail check     5  \n",
                          month, day, year, duration, h, m, s, h, m, s);
            out << line;
        }
        std::snprintf(line, sizeof line,
                      "  %02d/%02d/%04d  %02d:%02d:%02d CIS NODE FRA %02d:%02d:%02d%4d:%02d "
                      "9600 V.32bis   -- Basic\n",
                      month, day, year, h, m, s, end / 3600, end / 60 % 60, end % 60, duration / 60,
                      duration % 60);
        out << line;
    }
}

struct Logs {
    TemporaryDirectory directory{"evalbench"};
    std::string records = (directory.path() / "LOG01-90.CIS").string();  // 1,000,000 records only
    std::string sessions = (directory.path() / "LOG02-90.CIS").string(); // with sessions, events
    std::string small = (directory.path() / "LOG03-90.CIS").string();    // 10,000 records
    Logs() {
        writeLog(records, 1000000, false);
        writeLog(sessions, 1000000, true);
        writeLog(small, 10000, false);
    }
};

const ColumnLabels labels{" Calls ", " Min. ", " Sec. ", " Units "};

using Clock = std::chrono::steady_clock;

double bareRead(const std::string& path) {
    const auto begin = Clock::now();
    LogReader reader(path);
    std::string_view line;
    std::size_t characters = 0;
    while (reader.getline(line)) {
        characters += line.size();
    }
    benchmark::DoNotOptimize(characters);
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

double evaluation(const std::string& path, BandTable& uTiWork) {
    const auto begin = Clock::now();
    NullView view;
    readFile(path, labels, uTiWork, view);
    benchmark::DoNotOptimize(view.lines);
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Rounds of the bare read and the evaluation of `path` with the call type `call`.
void againstTheBareRead(benchmark::State& state, const std::string& path, unsigned call,
                        const char* what, double goal) {
    setUpTariff(call);
    BandTable uTiWork;
    runRounds(state, Ratio(what, goal), {"evaluation", [&] { return evaluation(path, uTiWork); }},
              {"bare", [&] { return bareRead(path); }});
}

// Peak resident memory of a child process that evaluates `path` once, in KiB.
long childPeakKiB(const char* self, const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        execl(self, self, "--evaluate-once", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

// One run alone, for the memory figure and for counting a run's instructions or cycles (perf
// stat, callgrind) when the machine is too busy for steady times; -1 for none of these.
int runAlone(int argc, char** argv) {
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--evaluate-once") == 0) {
        setUpTariff(argc == 4 ? static_cast<unsigned>(std::atoi(argv[3])) : unsigned{ctLongDist});
        BandTable uTiWork;
        NullView view;
        readFile(argv[2], labels, uTiWork, view);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--read-once") == 0) {
        LogReader reader(argv[2]);
        std::string_view line;
        std::size_t characters = 0;
        while (reader.getline(line)) {
            characters += line.size();
        }
        return characters == 0 ? 1 : 0;
    }
    return -1;
}

// The logs and the benchmarks on them; the memory figure once they have run.
class EvaluationSetting : public BenchSetting {
public:
    explicit EvaluationSetting(const char* self)
        : self_(self) {
        setBeeper(&beeper_);
        const auto add = [](const char* name, auto&&... arguments) {
            benchmark::RegisterBenchmark(name, againstTheBareRead, arguments...)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(9);
        };
        add("evaluation", logs_.records, unsigned{ctLongDist},
            "evaluation of 1,000,000 records / bare read", 2.0);
        add("evaluation_provider", logs_.records, unsigned{ctProvider},
            "the same with the provider charges / bare read", 3.0);
        add("evaluation_sessions", logs_.sessions, unsigned{ctLongDist},
            "1,000,000 records among their sessions and events / bare read", 1.5);
    }
    ~EvaluationSetting() override { setBeeper(nullptr); }

    void afterRun() override {
        const long large = childPeakKiB(self_, logs_.records);
        const long small = childPeakKiB(self_, logs_.small);
        if (large >= 0 && small >= 0) {
            std::printf("peak memory, 1,000,000 records less 10,000 records: %ld KiB (target "
                        "under 1024 KiB)\n",
                        large - small);
        }
    }

private:
    SilentBeeper beeper_;
    const char* self_;
    const Logs logs_;
};

} // namespace

std::unique_ptr<BenchSetting> setUpBenchmarks(int& argc, char** argv) {
    if (const int code = runAlone(argc, argv); code >= 0) {
        std::exit(code);
    }
    return std::make_unique<EvaluationSetting>(argv[0]);
}
