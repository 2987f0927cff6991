// The evaluation of a generated log of 1,000,000 connection records, measured against a bare
// loop that only reads the same file's lines with the same getline, in the same run; and the
// peak memory of an evaluation of 1,000,000 records against one of 10,000, each measured in a
// child process of its own. It prints both figures and never fails.

#include "beep.h"
#include "defaults.h"
#include "log_reader.h"
#include "model.h"
#include "read_file.h"
#include "resources.h"
#include "test_views.h"
#include "view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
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
    std::filesystem::path directory;
    std::string records;  // 1,000,000 records and nothing else
    std::string sessions; // 1,000,000 records with their sessions and events
    std::string small;    // 10,000 records
    Logs() {
        std::string pattern = (std::filesystem::temp_directory_path() / "evalbenchXXXXXX").string();
        directory = mkdtemp(pattern.data());
        records = (directory / "LOG01-90.CIS").string();
        sessions = (directory / "LOG02-90.CIS").string();
        small = (directory / "LOG03-90.CIS").string();
        writeLog(records, 1000000, false);
        writeLog(sessions, 1000000, true);
        writeLog(small, 10000, false);
    }
    ~Logs() { std::filesystem::remove_all(directory); }
};

const ColumnLabels labels{" Calls ", " Min. ", " Sec. ", " Units "};

void bareRead(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        LogReader reader(path);
        std::string_view line;
        std::size_t characters = 0;
        while (reader.getline(line)) {
            characters += line.size();
        }
        benchmark::DoNotOptimize(characters);
    }
}

void evaluation(benchmark::State& state, const std::string& path, unsigned call) {
    setUpTariff(call);
    BandTable uTiWork;
    for (auto _ : state) {
        NullView view;
        readFile(path, labels, uTiWork, view);
        benchmark::DoNotOptimize(view.lines);
    }
}

// Keeps the median and the fastest of each benchmark's repetitions, to compare them once all
// have run. On a machine shared with other work the fastest runs are the quiet ones.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            } else if (run.aggregate_name == "fastest") {
                fastest[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio(const char* what, const std::string& measured, const std::string& bare) const {
        if (medians.count(measured) != 0 && medians.count(bare) != 0) {
            std::printf("%s: %.2f times the bare read (fastest runs: %.2f)\n", what,
                        medians.at(measured) / medians.at(bare),
                        fastest.at(measured) / fastest.at(bare));
        }
    }
    std::map<std::string, double> medians;
    std::map<std::string, double> fastest;
};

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

} // namespace

int main(int argc, char** argv) {
    SilentBeeper beeper;
    setBeeper(&beeper);
    // One run alone, for the memory figure and for counting a run's instructions or cycles
    // (perf stat, callgrind) when the machine is too busy for steady times.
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

    const Logs logs;
    const auto add = [](const char* name, auto&&... arguments) {
        benchmark::RegisterBenchmark(name, arguments...)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(9)
            ->ComputeStatistics("fastest",
                                [](const std::vector<double>& times) {
                                    return *std::min_element(times.begin(), times.end());
                                })
            ->ReportAggregatesOnly(true);
    };
    add("bare_read", bareRead, logs.records);
    add("evaluation", evaluation, logs.records, ctLongDist);
    add("evaluation_provider", evaluation, logs.records, ctProvider);
    add("bare_read_sessions", bareRead, logs.sessions);
    add("evaluation_sessions", evaluation, logs.sessions, ctLongDist);
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    reporter.printRatio("evaluation of 1,000,000 records (target at most 2.0)", "evaluation",
                        "bare_read");
    reporter.printRatio("the same with the provider charges (target at most 3.0)",
                        "evaluation_provider", "bare_read");
    reporter.printRatio("1,000,000 records among their sessions and events (target at most 1.5)",
                        "evaluation_sessions", "bare_read_sessions");
    const long large = childPeakKiB(argv[0], logs.records);
    const long small = childPeakKiB(argv[0], logs.small);
    if (large >= 0 && small >= 0) {
        std::printf("peak memory, 1,000,000 records less 10,000 records: %ld KiB (target under "
                    "1024 KiB)\n",
                    large - small);
    }
    benchmark::Shutdown();
    return 0;
}
