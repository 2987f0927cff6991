// Random bytes as a profile file: opening checks the layout, then every section and key is read
// as an integer and as a text. A damaged file must fail with a ProfileError, never crash, read
// outside its bytes or loop.

#include "profile_file.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string scratchDirectory;

void removeScratch() {
    std::remove((scratchDirectory + "/TRELX.INI").c_str());
    ::rmdir(scratchDirectory.c_str());
}

// One file in a directory of its own, removed when the run ends.
const std::string& scratchFile() {
    static const std::string name = [] {
        char directory[] = "/tmp/trelvix-profile-fuzz-XXXXXX";
        if (::mkdtemp(directory) == nullptr) {
            std::abort();
        }
        scratchDirectory = directory;
        std::atexit(removeScratch);
        return scratchDirectory + "/TRELX.INI";
    }();
    return name;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& name = scratchFile();
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    if (size != 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
    try {
        walk(Profile(name));
    } catch (const ProfileError&) {
        // not a profile: the expected end for most inputs
    }
    return 0;
}
