// The cost of writing TRELX.INI one key at a time. A first start writes some 200 keys, and each
// write opens the profile, parses it, takes the lock and saves it to the disk. Measured here in
// one run, in a directory on the disk:
//   FirstStart        the start-up flow itself (setupDefaults) without a profile
//   KeyByKey          the same writes made directly, one save each
//   SavedOnce         the same writes into one profile in memory, saved once
// It prints the figures and never fails.

#include "beep.h"
#include "bench_main.h"
#include "model.h"
#include "profile_file.h"
#include "quiet_profile_ui.h"
#include "resources.h"
#include "tariff_profile.h"
#include "test_views.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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
    return key == "Currency" || (key.rfind("Holi", 0) == 0 && key != "HoliCnt");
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

// The writes of a first start in its order: the holidays; LOCAL with the provider keys, then its
// band keys again; REG50, REG200, the band keys of FAR, then the call settings.
const std::vector<ProfileElement>& firstStartWrites() {
    static const std::vector<ProfileElement> writes = [] {
        std::filesystem::remove(iniFile);
        setupDefaults(ui());
        const Profile profile(iniFile);
        std::vector<ProfileElement> all;
        for (const auto& [section, count] :
             std::vector<std::pair<std::string, std::size_t>>{{"HOLIDAY", 13},
                                                              {"LOCAL", 50},
                                                              {"LOCAL", 36},
                                                              {"REG50", 36},
                                                              {"REG200", 36},
                                                              {"FAR", 39}}) {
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

BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(KeyByKey)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavedOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// A directory of its own on the disk, as the user's current directory would be, for as long as
// the benchmarks run.
class ProfileSetting : public BenchSetting {
public:
    ProfileSetting()
        : previous_(std::filesystem::current_path()) {
        if (::mkdtemp(directory_) == nullptr) {
            std::exit(1);
        }
        std::filesystem::current_path(directory_);
        setBeeper(&silence_);
    }
    ~ProfileSetting() override {
        setBeeper(nullptr);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(directory_);
    }

private:
    char directory_[40] = "/var/tmp/trelvix-profile-bench-XXXXXX";
    const std::filesystem::path previous_;
    SilentBeeper silence_;
};

std::unique_ptr<BenchSetting> setUpBenchmarks(int&, char**) {
    return std::make_unique<ProfileSetting>();
}
