// The profile work of a first start: the defaults of every call type, 210 key writes, go into
// TRELX.INI. Measured in one run, in a directory on the disk, each as the median of nine
// repetitions in random order with their fastest and slowest:
//   FirstStart        the start-up flow itself (setupDefaults) without a profile
//   KeyByKey          the same writes made one at a time, a save each, as a first start once did
//   SavedOnce         the same writes through the profile's many-keys write, saved once
// Then it tells whether the first start's profile work stays under its goal of 50 ms and
// whether TRELX.INI holds the bytes that the writes one at a time left. It never fails.

#include "beep.h"
#include "bench_main.h"
#include "file_bytes.h"
#include "model.h"
#include "profile_file.h"
#include "quiet_profile_ui.h"
#include "resources.h"
#include "tariff_profile.h"
#include "temporary_directory.h"
#include "test_views.h"
#include "type_sections.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string iniFile = "TRELX.INI";

QuietProfileUi& ui() {
    static const ResourceLibrary strings("TRELX2E", TRELVIX_BIN_DIR);
    static QuietProfileUi quiet(strings);
    return quiet;
}

bool isText(const std::string& key) {
    return key == currencyKey ||
           std::find(std::begin(holidayKeys), std::end(holidayKeys), key) != std::end(holidayKeys);
}

std::vector<ProfileElement> sectionWrites(const Profile& profile, const std::string& section,
                                          std::size_t count) {
    std::vector<ProfileElement> writes;
    for (const std::string& key : profile.keyNames(section)) {
        if (writes.size() == count) {
            break;
        }
        if (isText(key)) {
            writes.push_back({section, key, profile.elementWithKey(key, section)});
        } else {
            writes.push_back({section, key, profile.integerWithKey(key, section)});
        }
    }
    return writes;
}

// The sections of a first start's writes in their order, with how many keys each write gives: the
// call types from the holidays down to the long-distance bands (LOCAL twice: with the provider
// keys, then its band keys again), the call settings last, after the band keys of FAR.
std::vector<std::pair<std::string, std::size_t>> firstStartSections() {
    std::vector<std::pair<std::string, std::size_t>> sections;
    for (int type = ctHolidays; type >= ctLongDist; --type) {
        if (type == ctCallSettings) {
            continue;
        }
        const std::string name = typeSection(type).name;
        const int calls = name == callSection ? callKeyCount : 0;
        sections.emplace_back(name, sectionKeyCount(type) + calls);
    }
    return sections;
}

// The writes of a first start in its order, as the profile holds them.
const std::vector<ProfileElement>& firstStartWrites() {
    static const std::vector<ProfileElement> writes = [] {
        std::filesystem::remove(iniFile);
        setupDefaults(ui());
        const Profile profile(iniFile);
        std::vector<ProfileElement> all;
        for (const auto& [section, count] : firstStartSections()) {
            const auto part = sectionWrites(profile, section, count);
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return writes;
}

void FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(iniFile);
        initMainStatics();
        state.ResumeTiming();
        setupDefaults(ui());
    }
    state.counters["keys"] = static_cast<double>(firstStartWrites().size());
}

void KeyByKey(benchmark::State& state) {
    const auto& writes = firstStartWrites();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(iniFile);
        state.ResumeTiming();
        Profile profile(iniFile);
        for (const ProfileElement& write : writes) {
            if (const long* value = std::get_if<long>(&write.value)) {
                profile.addOrReplaceElementWithKey(write.key, *value, write.section);
            } else {
                profile.addOrReplaceElementWithKey(write.key, std::get<std::string>(write.value),
                                                   write.section);
            }
        }
    }
    state.counters["keys"] = static_cast<double>(writes.size());
    // Seconds per key write.
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(writes.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void SavedOnce(benchmark::State& state) {
    const auto& writes = firstStartWrites();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(iniFile);
        state.ResumeTiming();
        Profile(iniFile).addOrReplaceElements(writes);
    }
    state.counters["keys"] = static_cast<double>(writes.size());
}

// TRELX.INI of a first start as it was when each write was a save of its own.
const std::string goldenFile = TRELVIX_SOURCE_DIR "/tests/tariff/first_start.ini";

// Keeps the median, the fastest and the slowest repetition of each benchmark.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" || run.aggregate_name == "min" ||
                run.aggregate_name == "max") {
                times[run.run_name.function_name][run.aggregate_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> times; // in milliseconds
};

void registerAll() {
    const auto add = [](const char* name, void (*function)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(9)
            ->ComputeStatistics(
                "min",
                [](const std::vector<double>& t) { return *std::min_element(t.begin(), t.end()); })
            ->ComputeStatistics(
                "max",
                [](const std::vector<double>& t) { return *std::max_element(t.begin(), t.end()); })
            ->ReportAggregatesOnly(true);
    };
    add("FirstStart", FirstStart);
    add("KeyByKey", KeyByKey);
    add("SavedOnce", SavedOnce);
}

void printVerdict(const KeepingReporter& reporter) {
    const auto found = reporter.times.find("FirstStart");
    if (found != reporter.times.end() && found->second.size() == 3) {
        const auto& t = found->second;
        std::printf("first start's profile work: median %.2f ms (min %.2f, max %.2f); goal under "
                    "50 ms: %s\n",
                    t.at("median"), t.at("min"), t.at("max"),
                    t.at("median") < 50 ? "met" : "NOT met");
    }
    std::filesystem::remove(iniFile);
    initMainStatics();
    setupDefaults(ui());
    const std::string written = fileBytes(iniFile);
    const std::string golden = fileBytes(goldenFile);
    std::printf("TRELX.INI of a first start byte for byte as before: %s (%zu bytes, %s %zu)\n",
                !golden.empty() && written == golden ? "yes" : "NO", written.size(),
                goldenFile.c_str(), golden.size());
}

// A directory of its own on the disk, as the user's current directory would be, for as long as
// the benchmarks run; the verdict once they have.
class ProfileSetting : public BenchSetting {
public:
    ProfileSetting() {
        setBeeper(&silence_);
        registerAll();
    }
    ~ProfileSetting() override { setBeeper(nullptr); }

    // The repetitions of the three interleaved, so that a busy spell of the machine shows in the
    // spread of each rather than in one of them; flags given on the command line come after.
    std::vector<std::string> flags() const override {
        return {"--benchmark_enable_random_interleaving=true"};
    }
    benchmark::BenchmarkReporter* reporter() override { return &reporter_; }
    void afterRun() override { printVerdict(reporter_); }

private:
    const TemporaryDirectory directory_{"trelvix-profile-bench", "/var/tmp"};
    const WorkingDirectory inside_{directory_.path()};
    SilentBeeper silence_;
    KeepingReporter reporter_;
};

} // namespace

std::unique_ptr<BenchSetting> setUpBenchmarks(int&, char**) {
    return std::make_unique<ProfileSetting>();
}
