// Random profiles and random key writes. The input is a profile file and the writes made to it:
//   2 bytes, least significant first: the length n of the file; n bytes: the file;
//   then saves, each: 1 byte, a multiple of 5 for several keys in one save (1 byte more: how
//   many, 1 to 6), else one key; each key: 1 byte kind (even: an integer, 4 bytes follow; odd: a
//   text, 1 byte length and the text follow after the names), a section and a key name.
//   A name: 1 byte below F0 picks one of the program's names; F0 and above is followed by 1 byte
//   length and the name's bytes, so that empty names and names with zeros come up too.
// Opening checks the layout, then every section and key is read. A damaged file must fail with
// a ProfileError, never crash, read outside its bytes or loop, and no write may change it. On a
// profile, every write of valid names must succeed, leave a file that opens, and the profile
// must end up holding what was written, with its sections and keys in their order.

#include "profile_file.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace {

std::string scratchDirectory;

void removeScratch() {
    std::remove((scratchDirectory + "/TRELX.INI").c_str());
    ::rmdir(scratchDirectory.c_str());
}

// One file in a directory of its own, removed when the run ends.
const std::string& scratchFile() {
    static const std::string name = [] {
        // In memory where the system offers it: every save waits for its file to reach the disk.
        char inMemory[] = "/dev/shm/trelvix-profile-fuzz-XXXXXX";
        char onDisk[] = "/tmp/trelvix-profile-fuzz-XXXXXX";
        char* directory = ::mkdtemp(inMemory);
        if (directory == nullptr && (directory = ::mkdtemp(onDisk)) == nullptr) {
            std::abort();
        }
        scratchDirectory = directory;
        std::atexit(removeScratch);
        return scratchDirectory + "/TRELX.INI";
    }();
    return name;
}

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& name, const std::string& bytes) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    require(file != nullptr);
    require(bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    std::fclose(file);
}

// The only entry beside the profile may be nothing: a save leaves no temporary behind.
bool directoryHoldsOnlyTheProfile() {
    DIR* listing = ::opendir(scratchDirectory.c_str());
    require(listing != nullptr);
    int others = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        others += name != "." && name != ".." && name != "TRELX.INI";
    }
    ::closedir(listing);
    return others == 0;
}

void walk(const Profile& profile) {
    for (const std::string& section : profile.applicationNames()) {
        for (const std::string& key : profile.keyNames(section)) {
            try {
                profile.integerWithKey(key, section);
            } catch (const ProfileError&) {
                // data of another length than an integer's
            }
            profile.elementWithKey(key, section);
        }
    }
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    std::string bytes(std::size_t n) {
        n = std::min(n, size_ - std::min(at_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }
    std::uint32_t word32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= std::uint32_t{byte()} << (8 * i);
        }
        return v;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

const char* const names[] = {"FAR",     "REG200", "REG50",    "LOCAL", "HOLIDAY",
                             "Call",    "Rate",   "Currency", "Holi1", "HoliCnt",
                             "StartP1", "DurHW2", "CGeb$P",   "Dollar"};

std::string name(Input& in) {
    const std::uint8_t pick = in.byte();
    if (pick < 0xF0) {
        return names[pick % std::size(names)];
    }
    return in.bytes(in.byte());
}

bool validName(const std::string& n) {
    return !n.empty() && n.find('\0') == std::string::npos;
}

// What the profile must hold: its sections and keys in order, and the values written since.
struct Expected {
    struct Section {
        std::string name;
        std::vector<std::string> keys;
    };
    std::vector<Section> sections;
    std::vector<ProfileElement> written;

    static Expected of(const Profile& profile) {
        Expected e;
        for (const std::string& section : profile.applicationNames()) {
            e.sections.push_back({section, profile.keyNames(section)});
        }
        return e;
    }

    void add(const ProfileElement& element) {
        auto s = std::find_if(sections.begin(), sections.end(),
                              [&](const Section& x) { return x.name == element.section; });
        if (s == sections.end()) {
            s = sections.insert(sections.end(), Section{element.section, {}});
        }
        if (std::find(s->keys.begin(), s->keys.end(), element.key) == s->keys.end()) {
            s->keys.push_back(element.key);
        }
        written.push_back(element);
    }

    void check(const Profile& profile) const {
        std::vector<std::string> sectionNames;
        for (const Section& s : sections) {
            sectionNames.push_back(s.name);
            require(profile.keyNames(s.name) == s.keys);
        }
        require(profile.applicationNames() == sectionNames);
        // The last write of each key is what it holds.
        for (auto w = written.rbegin(); w != written.rend(); ++w) {
            const bool later = std::any_of(written.rbegin(), w, [&](const ProfileElement& x) {
                return x.section == w->section && x.key == w->key;
            });
            if (later) {
                continue;
            }
            if (const long* value = std::get_if<long>(&w->value)) {
                require(profile.integerWithKey(w->key, w->section) ==
                        static_cast<std::int32_t>(static_cast<std::uint32_t>(*value)));
            } else {
                const std::string& text = std::get<std::string>(w->value);
                require(profile.elementWithKey(w->key, w->section) ==
                        text.substr(0, text.find('\0')));
            }
        }
    }
};

ProfileElement element(Input& in) {
    const std::uint8_t kind = in.byte();
    ProfileElement e{name(in), name(in), 0L};
    if (kind % 2 == 0) {
        e.value = static_cast<long>(static_cast<std::int32_t>(in.word32()));
    } else {
        e.value = in.bytes(in.byte());
    }
    return e;
}

// Writes until the input ends; each write either succeeds, when its names can be stored, or
// changes nothing.
void writeAll(Input& in, const std::string& file) {
    Profile profile(file);
    Expected expected = Expected::of(profile);
    // Bounded, since every save reaches the disk.
    for (int saves = 0; saves < 32 && !in.empty(); ++saves) {
        std::vector<ProfileElement> batch;
        const std::size_t count = in.byte() % 5 == 0 ? 1 + in.byte() % 6 : 1;
        for (std::size_t i = 0; i < count && !in.empty(); ++i) {
            batch.push_back(element(in));
        }
        const bool valid = std::all_of(batch.begin(), batch.end(), [](const ProfileElement& e) {
            return validName(e.section) && validName(e.key);
        });
        const std::string before = fileBytes(file);
        try {
            if (batch.size() == 1) {
                const ProfileElement& e = batch.front();
                if (const long* value = std::get_if<long>(&e.value)) {
                    profile.addOrReplaceElementWithKey(e.key, *value, e.section);
                } else {
                    profile.addOrReplaceElementWithKey(e.key, std::get<std::string>(e.value),
                                                       e.section);
                }
            } else {
                profile.addOrReplaceElements(batch);
            }
            require(valid);
            for (const ProfileElement& e : batch) {
                expected.add(e);
            }
        } catch (const ProfileError& error) {
            require(!valid && !error.recoverable());
            require(fileBytes(file) == before);
        }
        Profile reopened(file); // each save leaves a file that opens
    }
    expected.check(Profile(file));
    require(directoryHoldsOnlyTheProfile());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& file = scratchFile();
    Input in(data, size);
    const std::size_t length = in.byte() | std::size_t{in.byte()} << 8;
    const std::string bytes = in.bytes(length);
    writeFile(file, "");
    Profile opened(file);
    writeFile(file, bytes);
    try {
        walk(Profile(file));
    } catch (const ProfileError&) {
        // Not a profile, the expected end for most inputs: it must stay as it is, also when a
        // profile opened before is written.
        try {
            opened.addOrReplaceElementWithKey("Call", 1L, "FAR");
            require(false);
        } catch (const ProfileError& error) {
            require(!error.recoverable());
        }
        require(fileBytes(file) == bytes);
        writeFile(file, ""); // the writes then go to an empty profile
    }
    writeAll(in, file);
    return 0;
}
