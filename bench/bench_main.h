#pragma once
// The one main of the benchmark programs (bench_main.cpp): it asks the program for what its
// benchmarks need, keeps that while they run, runs them, prints the ratios they measured
// (ratios.h) and lets the program add its own figures.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

class BenchSetting {
public:
    virtual ~BenchSetting() = default;
    // Flags of Google Benchmark that the program runs with; those of the command line come after
    // them and so win.
    virtual std::vector<std::string> flags() const { return {}; }
    // The reporter of the run; null for the console's own.
    virtual benchmark::BenchmarkReporter* reporter() { return nullptr; }
    // After the benchmarks, before the setting goes: figures of the program's own.
    virtual void afterRun() {}
};

// Defined once in each benchmark program. It sees the command line before Google Benchmark
// does; a program with a mode of its own (a child run) may end in here.
std::unique_ptr<BenchSetting> setUpBenchmarks(int& argc, char** argv);
