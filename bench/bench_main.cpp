#include "bench_main.h"
#include "ratios.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const std::unique_ptr<BenchSetting> setting = setUpBenchmarks(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Ratio::printSummary();
    setting->afterRun();
    benchmark::Shutdown();
    return 0;
}
