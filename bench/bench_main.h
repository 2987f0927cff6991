#pragma once
// The one main of the benchmark programs (bench_main.cpp): it asks the program for what its
// benchmarks need, keeps that while they run, runs them, prints the ratios they measured
// (ratios.h) and lets the program add its own figures.

#include <memory>

class BenchSetting {
public:
    virtual ~BenchSetting() = default;
    // After the benchmarks, before the setting goes: figures of the program's own.
    virtual void afterRun() {}
};

// Defined once in each benchmark program. It sees the command line before Google Benchmark
// does; a program with a mode of its own (a child run) may end in here.
std::unique_ptr<BenchSetting> setUpBenchmarks(int& argc, char** argv);
