#pragma once
// A ratio measured in rounds: each round times the path and its baseline back to back, so that a
// busy machine slows both alike, and the ratio's spread over the rounds of one run shows how busy
// it was. Reported as counters (name_min, name_median, name_max) and, at the end of the run, as
// one line each with the goal, so that a verdict rests on the median, not on one round.
//
// Within a round each side takes the best of a few runs (bestOf): a moment when the machine is
// busy elsewhere slows one run, not the round.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Runs in one round of each side: the fastest counts.
inline constexpr int runsPerRound = 3;

// The shortest of `runs` times that `timed` gives, in seconds.
template <typename Timed>
double bestOf(Timed timed, int runs = runsPerRound) {
    double best = timed();
    for (int run = 1; run < runs; ++run) {
        best = std::min(best, timed());
    }
    return best;
}

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Spread spreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

// The rounds of one ratio, and what it is held against.
class Ratio {
public:
    Ratio(std::string what, double goal)
        : what_(std::move(what))
        , goal_(goal) {}

    void add(double measured, double baseline) {
        if (baseline > 0) {
            ratios_.push_back(measured / baseline);
        }
    }

    // The counters of `name` on the benchmark's state, and the line for the end of the run.
    void report(benchmark::State& state, const std::string& name) const {
        const Spread spread = spreadOf(ratios_);
        state.counters[name + "_min"] = spread.min;
        state.counters[name + "_median"] = spread.median;
        state.counters[name + "_max"] = spread.max;
        summary().push_back(line(spread));
    }

    // Every ratio reported in this run, with the machine's load average, once the run is over.
    static void printSummary() {
        if (summary().empty()) {
            return;
        }
        std::printf("load average: %s\n", loadAverage().c_str());
        for (const std::string& text : summary()) {
            std::printf("%s\n", text.c_str());
        }
    }

private:
    std::string line(const Spread& spread) const {
        char text[256];
        std::snprintf(text, sizeof text,
                      "%s: median %.2fx (min %.2f, max %.2f over %zu rounds), goal %.2fx: %s",
                      what_.c_str(), spread.median, spread.min, spread.max, ratios_.size(), goal_,
                      spread.median <= goal_ ? "met" : "NOT met");
        return text;
    }

    static std::vector<std::string>& summary() {
        static std::vector<std::string> lines;
        return lines;
    }

    static std::string loadAverage() {
        std::ifstream in("/proc/loadavg");
        std::string one, five, fifteen;
        in >> one >> five >> fifteen;
        return one + " " + five + " " + fifteen;
    }

    std::string what_;
    double goal_;
    std::vector<double> ratios_;
};

// One side of a ratio's rounds: a run, giving its seconds, and the name of its counter.
struct Side {
    std::string counter; // the side's mean over the rounds, in ms, as counter_ms
    std::function<double()> run;
};

// The rounds of `ratio`, one an iteration of `state`: each times the baseline, then the path
// measured, each side the best of its runs. Reported: each side's mean and the ratio's spread.
inline void runRounds(benchmark::State& state, Ratio ratio, const Side& measured,
                      const Side& baseline) {
    double measuredSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const double base = bestOf(baseline.run);
        const double path = bestOf(measured.run);
        ratio.add(path, base);
        measuredSeconds += path;
        baselineSeconds += base;
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters[measured.counter + "_ms"] = 1000 * measuredSeconds / rounds;
    state.counters[baseline.counter + "_ms"] = 1000 * baselineSeconds / rounds;
    ratio.report(state, "ratio");
}
