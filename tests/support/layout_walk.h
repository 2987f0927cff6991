/*
 * Parses a profile's bytes into named sections of named keys, throwing std::runtime_error at the
 * first inconsistency. walkProfile reads a header of little-endian words, then follows a chain of
 * section offsets that starts at word 4, and within each section a chain of key offsets; an offset
 * of 0 ends a chain. Names and data come from counted, which checks a doubled 16-bit length and
 * keeps the bytes inside the file. WalkedProfile's lookups then find a section or key by name.
 */
#pragma once
// A walk of a profile's bytes along the OS/2 layout, written apart from the profile layer so that
// a file that layer writes is checked by a reader of its own.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct WalkedKey {
    std::string name;
    std::string data;
};

struct WalkedSection {
    std::string name;
    std::vector<WalkedKey> keys;
};

struct WalkedProfile {
    std::uint32_t mark = 0;
    std::uint32_t length = 0;
    std::vector<WalkedSection> sections;

    // With duplicate names the first one in file order wins.
    const WalkedSection& section(const std::string& name) const {
        for (const WalkedSection& s : sections) {
            if (s.name == name) {
                return s;
            }
        }
        throw std::runtime_error("no section " + name);
    }
    std::string data(const std::string& sectionName, const std::string& key) const {
        for (const WalkedKey& k : section(sectionName).keys) {
            if (k.name == key) {
                return k.data;
            }
        }
        throw std::runtime_error("no key " + key);
    }
};

namespace walk {

inline std::uint32_t at32(const std::string& b, std::uint32_t at) {
    // The 64-bit sum keeps a large offset from wrapping past the check: at 0xFFFFFFFE plus 4 gives
    // 0x100000002, which is beyond any size.
    if (at + 4ull > b.size()) {
        throw std::runtime_error("word outside the file");
    }
    const auto byte = [&](int i) { return std::uint32_t(std::uint8_t(b[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

inline std::uint16_t at16(const std::string& b, std::uint32_t at) {
    // Reads a whole word, so a 16-bit value in the file's last two bytes still throws.
    return std::uint16_t(at32(b, at) & 0xFFFF);
}

// A length stored twice, both copies equal, then the offset of what it measures.
inline std::string counted(const std::string& b, std::uint32_t lengthAt, std::uint32_t offsetAt) {
    const std::uint16_t length = at16(b, lengthAt);
    if (at16(b, lengthAt + 2) != length) {
        throw std::runtime_error("the two copies of a length differ");
    }
    const std::uint32_t offset = at32(b, offsetAt);
    if (offset + std::uint64_t(length) > b.size()) {
        throw std::runtime_error("data outside the file");
    }
    return b.substr(offset, length);
}

inline std::string zeroEnded(std::string s) {
    if (s.empty() || s.back() != '\0') {
        throw std::runtime_error("a name without its zero");
    }
    s.pop_back();
    return s;
}

} // namespace walk

inline WalkedProfile walkProfile(const std::string& b) {
    WalkedProfile profile;
    profile.mark = walk::at32(b, 0);
    profile.length = walk::at32(b, 8);
    if (walk::at32(b, 12) != 0 || walk::at32(b, 16) != 0) {
        throw std::runtime_error("the header's last two words are not 0");
    }
    // Counts sections and keys together and stops at the file's size, so a chain of offsets that
    // loops back throws instead of running forever.
    std::size_t guard = 0;
    for (std::uint32_t s = walk::at32(b, 4); s != 0; s = walk::at32(b, s)) {
        WalkedSection section;
        if (walk::at32(b, s + 8) != 0) {
            throw std::runtime_error("a section's third word is not 0");
        }
        // Section words: next at s, first key at s+4, zero at s+8, name length pair at s+12, name
        // offset at s+16.
        section.name = walk::zeroEnded(walk::counted(b, s + 12, s + 16));
        for (std::uint32_t k = walk::at32(b, s + 4); k != 0; k = walk::at32(b, k)) {
            if (walk::at32(b, k + 4) != 0) {
                throw std::runtime_error("a key's second word is not 0");
            }
            // Key words: next at k, zero at k+4, name length pair and offset at k+8 and k+12, data
            // length pair and offset at k+16 and k+20. Only the name loses its ending zero.
            section.keys.push_back({walk::zeroEnded(walk::counted(b, k + 8, k + 12)),
                                    walk::counted(b, k + 16, k + 20)});
            if (++guard > b.size()) {
                throw std::runtime_error("loop");
            }
        }
        profile.sections.push_back(section);
        if (++guard > b.size()) {
            throw std::runtime_error("loop");
        }
    }
    return profile;
}
