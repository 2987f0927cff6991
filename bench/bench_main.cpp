/*
 * Runs a benchmark program's benchmarks: the program's own flags go before those of the command
 * line, so the command line's win, then the ratios are summed up and afterRun adds its figures
 * before the setting goes.
 */
#include "bench_main.h"
#include "ratios.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const std::unique_ptr<BenchSetting> setting = setUpBenchmarks(argc, argv);
    std::vector<std::string> flags = setting->flags();
    std::vector<char*> arguments{argv[0]};
    for (std::string& flag : flags) {
        // flags lives until main returns, so these pointers into its strings stay valid through
        // Initialize.
        arguments.push_back(flag.data());
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks(setting->reporter());
    Ratio::printSummary();
    setting->afterRun();
    benchmark::Shutdown();
    return 0;
}
