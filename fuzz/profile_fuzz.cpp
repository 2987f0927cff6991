// Random profiles and random key writes, on the byte layout in memory. The input is a profile
// file's bytes and the writes made to it:
//   2 bytes, least significant first: the length n of the file; n bytes: the file;
//   then saves, each: 1 byte, a multiple of 5 for several keys in one save (1 byte more: how
//   many, 1 to 6), else one key; each key: 1 byte kind (even: an integer, 4 bytes follow; odd: a
//   text, 1 byte length and the text follow after the names), a section and a key name.
//   A name: 1 byte below F0 picks one of the program's names; F0 and above is followed by 1 byte
//   length and the name's bytes, so that empty names and names with zeros come up too.
// The bytes are read as sections, then every key of them. Damaged bytes must fail as not a
// profile, never crash, read outside the bytes or loop. The sections of a profile, laid out
// again, must read back the same. Every write of valid names must succeed, every other write
// must change nothing, and the bytes laid out after each must read back as a profile holding
// what was written, with its sections and keys in their order.

#include "profile_layout.h"
#include "type_sections.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

const std::string fileName = "TRELX.INI";

// Every key of the sections, read as an integer and as a text.
void walk(const ProfileSections& sections) {
    for (const ProfileSection& section : sections) {
        for (const ProfileKey& key : section.keys) {
            try {
                integerOfElement(key.data, section.name, key.name, fileName);
            } catch (const ProfileError& error) {
                require(error.fault() == ProfileFault::invalid); // not 4 bytes
            }
            textOfElement(key.data);
        }
    }
}

// The bytes of `sections`, which must read back as the same sections.
std::string laidOut(const ProfileSections& sections) {
    const std::string bytes = profileBytesOf(sections, fileName);
    require(profileSectionsOf(bytes, fileName) == sections);
    return bytes;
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

// The program's own names, from its table: each section once, then keys of each kind (the call
// settings, the holidays, the first and last band keys, a provider key with a "$").
const std::vector<std::string>& programNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const TypeSection& section : typeSections) {
            const std::string name = section.name;
            if (!name.empty() && std::find(all.begin(), all.end(), name) == all.end()) {
                all.push_back(name);
            }
        }
        all.insert(all.end(),
                   {callTypeWord.key, rateWord.key, currencyKey, holidayKeys[0], holiCntWord.key,
                    startKey(bandRows[0].name), tenthsKey(bandRows[bandRowCount - 1].name),
                    providerKeys[7].key, dollarKey});
        return all;
    }();
    return names;
}

std::string name(Input& in) {
    const std::uint8_t pick = in.byte();
    if (pick < 0xF0) {
        return programNames()[pick % programNames().size()];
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

    static Expected of(const ProfileSections& profile) {
        Expected e;
        for (const ProfileSection& section : profile) {
            Section names{section.name, {}};
            for (const ProfileKey& key : section.keys) {
                names.keys.push_back(key.name);
            }
            e.sections.push_back(names);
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

    void check(const ProfileSections& profile) const {
        require(profile.size() == sections.size());
        for (std::size_t i = 0; i < sections.size(); ++i) {
            require(profile[i].name == sections[i].name);
            require(profile[i].keys.size() == sections[i].keys.size());
            for (std::size_t k = 0; k < sections[i].keys.size(); ++k) {
                require(profile[i].keys[k].name == sections[i].keys[k]);
            }
        }
        // The last write of each key is what it holds.
        for (auto w = written.rbegin(); w != written.rend(); ++w) {
            const bool later = std::any_of(written.rbegin(), w, [&](const ProfileElement& x) {
                return x.section == w->section && x.key == w->key;
            });
            if (later) {
                continue;
            }
            const std::string& data = profileData(profile, w->section, w->key, fileName);
            if (const long* value = std::get_if<long>(&w->value)) {
                require(integerOfElement(data, w->section, w->key, fileName) ==
                        static_cast<std::int32_t>(static_cast<std::uint32_t>(*value)));
            } else {
                const std::string& text = std::get<std::string>(w->value);
                require(textOfElement(data) == text.substr(0, text.find('\0')));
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
void writeAll(Input& in, ProfileSections profile) {
    Expected expected = Expected::of(profile);
    for (int saves = 0; saves < 32 && !in.empty(); ++saves) {
        std::vector<ProfileElement> batch;
        const std::size_t count = in.byte() % 5 == 0 ? 1 + in.byte() % 6 : 1;
        for (std::size_t i = 0; i < count && !in.empty(); ++i) {
            batch.push_back(element(in));
        }
        const bool valid = std::all_of(batch.begin(), batch.end(), [](const ProfileElement& e) {
            return validName(e.section) && validName(e.key);
        });
        const ProfileSections before = profile;
        try {
            putProfileElements(profile, batch, {}, fileName);
            require(valid);
            for (const ProfileElement& e : batch) {
                expected.add(e);
            }
        } catch (const ProfileError& error) {
            require(!valid && !error.recoverable());
            require(profile == before);
        }
    }
    try {
        profile = profileSectionsOf(laidOut(profile), fileName);
    } catch (const ProfileError& error) {
        require(error.fault() == ProfileFault::invalid); // grown beyond the bound
        return;
    }
    expected.check(profile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const std::size_t length = in.byte() | std::size_t{in.byte()} << 8;
    const std::string bytes = in.bytes(length);
    ProfileSections profile;
    try {
        profile = profileSectionsOf(bytes, fileName);
        walk(profile);
        laidOut(profile);
    } catch (const ProfileError& error) {
        // Not a profile, the expected end for most inputs; the writes then go to an empty one.
        require(error.fault() == ProfileFault::damaged);
        profile.clear();
    }
    writeAll(in, std::move(profile));
    return 0;
}
