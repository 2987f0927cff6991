/*
 * Converts between a profile's bytes and its sections. LayoutReader starts at the header and
 * follows each section's and key's offsets, checking every range and claiming every byte so that
 * damage is reported rather than read. profileBytesOf writes the header and then each record
 * followed by its name, patching each offset into the record before it. The remaining helpers find
 * and put keys and encode integer and text data. putProfileElements checks every element before it
 * puts any, so a failed request leaves the sections untouched.
 */
#include "profile_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

// Where each field of the three records lies, in bytes from the record's start, for the reader
// and the writer alike; the fields not named are zeros. A 16-bit length is stored twice, at
// `...Length` and in the word after it.
namespace headerRecord {
// The mark is at 0, the first section's offset at 4 and the file length at 8; bytes 12 to 19 are
// written as zeros.
constexpr std::size_t mark = 0, firstSection = 4, fileLength = 8;
} // namespace headerRecord

namespace sectionRecord {
// Bytes 8 to 11 are zeros, and the copy of the name length lies at 14.
constexpr std::size_t next = 0, firstKey = 4, nameLength = 12, nameOffset = 16, size = 20;
} // namespace sectionRecord

namespace keyRecord {
// Bytes 4 to 7 are zeros, and the length copies lie at 10 and 18.
constexpr std::size_t next = 0, nameLength = 8, nameOffset = 12, dataLength = 16, dataOffset = 20,
                      size = 24;
} // namespace keyRecord

constexpr std::uint32_t headerMark = 0xFFFFFFFF;
// The largest number a 16-bit length holds. A name or text counts its terminating zero against it.
constexpr std::size_t longest16 = 0xFFFF;

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

[[noreturn]] void notAProfile(const std::string& fileName, const std::string& why) {
    throw ProfileError(fileName + " is not a profile: " + why, ProfileFault::damaged);
}

// Reads little-endian by shifting in the highest byte first: the bytes 01 02 00 00 give 0x0201.
// The caller must have checked that at + 4 lies within the bytes.
std::uint32_t word32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Walks the records of a file's bytes, each offset and length checked against the bytes before
// it is used, each byte claimed by one part only.
class LayoutReader {
public:
    // Both vectors hold one flag per byte of the file: claimed_ marks bytes already owned by a
    // part, recordStarts_ marks offsets where a record was entered.
    LayoutReader(std::string_view bytes, const std::string& fileName)
        : bytes_(bytes)
        , fileName_(fileName)
        , claimed_(bytes.size(), false)
        , recordStarts_(bytes.size(), false) {}

    // The header is claimed first, so a record or name pointing into it fails as an overlap. Each
    // next link is read only after enter has checked that its record lies in the file.
    ProfileSections sections() {
        if (bytes_.empty()) {
            return {}; // an empty file, such as `touch` leaves, holds no section yet
        }
        checkProfileHeader(bytes_, bytes_.size(), fileName_);
        claim(0, profileHeaderSize, "the header");
        ProfileSections sections;
        for (std::uint32_t at = word32(bytes_, headerRecord::firstSection); at != 0;
             at = word32(bytes_, at + sectionRecord::next)) {
            enter(at, sectionRecord::size);
            ProfileSection section{name(word32(bytes_, at + sectionRecord::nameOffset),
                                        word16(at + sectionRecord::nameLength)),
                                   {}};
            for (std::uint32_t key = word32(bytes_, at + sectionRecord::firstKey); key != 0;
                 key = word32(bytes_, key + keyRecord::next)) {
                enter(key, keyRecord::size);
                ProfileKey entry{name(word32(bytes_, key + keyRecord::nameOffset),
                                      word16(key + keyRecord::nameLength)),
                                 {}};
                // The name is read and claimed before the data, so the data's error text can name
                // its key.
                entry.data = data(word32(bytes_, key + keyRecord::dataOffset),
                                  word16(key + keyRecord::dataLength), entry.name);
                section.keys.push_back(std::move(entry));
            }
            sections.push_back(std::move(section));
        }
        return sections;
    }

private:
    [[noreturn]] void broken(const std::string& why) const { notAProfile(fileName_, why); }

    // Only called on a record that enter has already checked to lie in the file.
    std::uint16_t word16(std::size_t at) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[at]) |
                                          static_cast<unsigned char>(bytes_[at + 1]) << 8);
    }

    // Each byte is claimed once; the claims together cost no more than the file's length.
    void claim(std::size_t at, std::size_t size, const std::string& what) {
        // Each byte is marked the first time it is claimed, and the walk stops at the first byte
        // claimed twice, so damaged bytes cannot make the walk longer than the file.
        for (std::size_t i = at; i < at + size; ++i) {
            if (claimed_[i]) {
                broken(what + " at offset " + std::to_string(at) +
                       " overlaps another part of the file");
            }
            claimed_[i] = true;
        }
    }

    void enter(std::uint32_t at, std::size_t size) {
        // An offset below the header size is refused, so no record can start inside the header.
        if (at < profileHeaderSize || at + size > bytes_.size()) {
            broken("a record at offset " + std::to_string(at) + " lies outside the file");
        }
        // A record reached a second time is reported as a loop here, before claim would report it
        // as an overlap.
        if (recordStarts_[at]) {
            broken("its records run in a loop at offset " + std::to_string(at));
        }
        recordStarts_[at] = true;
        claim(at, size, "the record");
    }

    // A name is its bytes up to a terminating zero that its length includes. The length is
    // stored twice; the first is used, which OS/2 always writes equal to the second.
    std::string name(std::uint32_t at, std::uint16_t length) {
        // A length of 0 is refused because it leaves no room for the zero and length - 1 would
        // underflow. For example, a length of 4 at offset 40 means text in bytes 40 to 42 and a
        // zero at 43.
        if (length == 0 || at + std::size_t{length} > bytes_.size()) {
            broken("a name at offset " + std::to_string(at) + " lies outside the file");
        }
        const std::string_view text = bytes_.substr(at, length - 1);
        if (bytes_[at + length - 1] != '\0' || text.find('\0') != std::string_view::npos) {
            broken("the name at offset " + std::to_string(at) + " has no terminating zero");
        }
        claim(at, length, "the name");
        return std::string(text);
    }

    // Data may be empty and need no terminator. They are returned byte for byte.
    std::string data(std::uint32_t at, std::uint16_t length, const std::string& key) {
        if (at + std::size_t{length} > bytes_.size()) {
            broken("the data of key " + quoted(key) + " lie outside the file");
        }
        claim(at, length, "the data of key " + quoted(key));
        return std::string(bytes_.substr(at, length));
    }

    std::string_view bytes_;
    const std::string& fileName_;
    std::vector<bool> claimed_;
    std::vector<bool> recordStarts_;
};

// Overwrites 4 bytes already present, least significant first; out must already reach at + 4.
void put32(std::string& out, std::size_t at, std::size_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void put16(std::string& out, std::size_t at, std::size_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A length in both of its words.
void putLength(std::string& out, std::size_t at, std::size_t value) {
    put16(out, at, value);
    put16(out, at + 2, value);
}

// Appends a record of `size` bytes followed by its name, linked from the offset at `link`, and
// gives where it begins.
std::size_t appendRecord(std::string& out, std::size_t link, std::size_t size,
                         std::size_t nameLength, std::size_t nameOffset, const std::string& name) {
    // The link field lies in bytes written earlier. Resizing zero-fills the new record, so its
    // unnamed fields are zero and its next and first-key links read as 0 until a later record
    // patches them. The name follows at at + size: the first section of a profile lands at 20 and
    // its name at 40.
    const std::size_t at = out.size();
    put32(out, link, at);
    out.resize(at + size);
    putLength(out, at + nameLength, name.size() + 1);
    put32(out, at + nameOffset, at + size);
    out += name;
    out += '\0';
    return at;
}

} // namespace

// Needs only the first 20 bytes, so readBytes can refuse a file from its header and size before
// reading the rest.
void checkProfileHeader(std::string_view header, std::size_t fileSize,
                        const std::string& fileName) {
    if (fileSize > largestProfile) {
        notAProfile(fileName, "it is " + std::to_string(fileSize) +
                                  " bytes long, far more than a profile holds");
    }
    if (header.size() < profileHeaderSize) {
        notAProfile(fileName, "it is shorter than its header");
    }
    // The size check above guarantees the 32-bit reads at 0 and 8 stay within the header.
    if (word32(header, headerRecord::mark) != headerMark) {
        notAProfile(fileName, "it does not begin with the bytes FF FF FF FF");
    }
    const std::uint32_t length = word32(header, headerRecord::fileLength);
    if (length != fileSize) {
        notAProfile(fileName, "its header gives a length of " + std::to_string(length) +
                                  " bytes, the file has " + std::to_string(fileSize));
    }
}

ProfileSections profileSectionsOf(std::string_view bytes, const std::string& fileName) {
    return LayoutReader(bytes, fileName).sections();
}

std::string profileBytesOf(const ProfileSections& sections, const std::string& fileName) {
    // A profile with no sections keeps a first-section offset of 0.
    std::string out(profileHeaderSize, '\0');
    put32(out, headerRecord::mark, headerMark);
    std::size_t link = headerRecord::firstSection; // where the offset of the next section goes
    for (const ProfileSection& section : sections) {
        const std::size_t at =
            appendRecord(out, link, sectionRecord::size, sectionRecord::nameLength,
                         sectionRecord::nameOffset, section.name);
        // The next section will be linked from this section's next field, and its first key from
        // firstKey.
        link = at + sectionRecord::next;
        std::size_t keyLink = at + sectionRecord::firstKey;
        for (const ProfileKey& key : section.keys) {
            const std::size_t keyAt =
                appendRecord(out, keyLink, keyRecord::size, keyRecord::nameLength,
                             keyRecord::nameOffset, key.name);
            keyLink = keyAt + keyRecord::next;
            // The data follow the key's name directly. For example, a key record at 60 named "A"
            // has its name at 84 with length 2, and its data at 86.
            putLength(out, keyAt + keyRecord::dataLength, key.data.size());
            put32(out, keyAt + keyRecord::dataOffset, out.size());
            out += key.data;
        }
        // Checked as it grows, so that a request far beyond the bound costs no more than it.
        if (out.size() > largestProfile) {
            // Raised only after a whole section has been appended, so the string may pass the
            // bound by at most one section before it is refused.
            throw ProfileError(fileName + " cannot be written: it would be larger than " +
                                   std::to_string(largestProfile) + " bytes",
                               ProfileFault::invalid);
        }
    }
    // The length is known only once every part is appended.
    put32(out, headerRecord::fileLength, out.size());
    return out;
}

// Gives the first section of that name; a later section with the same name is never found.
const ProfileSection* findProfileSection(const ProfileSections& sections, const std::string& name) {
    for (const ProfileSection& section : sections) {
        if (section.name == name) {
            return &section;
        }
    }
    return nullptr;
}

// The reference points into `sections` and stays valid only while they are not changed.
const std::string& profileData(const ProfileSections& sections, const std::string& section,
                               const std::string& key, const std::string& fileName) {
    const ProfileSection* found = findProfileSection(sections, section);
    if (found == nullptr) {
        throw ProfileError(fileName + " has no section " + quoted(section), ProfileFault::missing);
    }
    for (const ProfileKey& entry : found->keys) {
        if (entry.name == key) {
            return entry.data;
        }
    }
    throw ProfileError(fileName + " has no key " + quoted(key) + " in section " + quoted(section),
                       ProfileFault::missing);
}

void putProfileData(ProfileSections& sections, const std::string& section, const std::string& key,
                    std::string data) {
    auto target = std::find_if(sections.begin(), sections.end(),
                               [&](const ProfileSection& s) { return s.name == section; });
    if (target == sections.end()) {
        // A new section is placed at the end, empty, and receives its first key below.
        target = sections.insert(sections.end(), ProfileSection{section, {}});
    }
    auto entry = std::find_if(target->keys.begin(), target->keys.end(),
                              [&](const ProfileKey& k) { return k.name == key; });
    if (entry == target->keys.end()) {
        target->keys.push_back(ProfileKey{key, std::move(data)});
    } else {
        entry->data = std::move(data);
    }
}

namespace {

const std::string& sectionOf(const ProfileElement& element, const std::string& defaultSection,
                             const std::string& fileName) {
    // The element's own section wins; an element with no section takes the default. When both are
    // empty the request is refused.
    const std::string& section = element.section.empty() ? defaultSection : element.section;
    if (section.empty()) {
        throw ProfileError(fileName + ": no section was named", ProfileFault::invalid);
    }
    return section;
}

std::string dataOf(const ProfileElement& element, const std::string& fileName) {
    // An integer cannot fail; only a text is checked, for its length.
    if (const long* value = std::get_if<long>(&element.value)) {
        return integerElementData(*value);
    }
    return textElementData(std::get<std::string>(element.value), element.key, fileName);
}

} // namespace

void checkProfileElements(const std::vector<ProfileElement>& elements,
                          const std::string& defaultSection, const std::string& fileName) {
    for (const ProfileElement& element : elements) {
        checkProfileName(sectionOf(element, defaultSection, fileName), "section", fileName);
        checkProfileName(element.key, "key", fileName);
        // The data are built only for the check, which throws on a text that is too long; the
        // result is discarded.
        dataOf(element, fileName);
    }
}

void putProfileElements(ProfileSections& sections, const std::vector<ProfileElement>& elements,
                        const std::string& defaultSection, const std::string& fileName) {
    // Every element is checked before any is put. The section and data are then computed a second
    // time in the loop below.
    checkProfileElements(elements, defaultSection, fileName);
    for (const ProfileElement& element : elements) {
        putProfileData(sections, sectionOf(element, defaultSection, fileName), element.key,
                       dataOf(element, fileName));
    }
}

void checkProfileName(const std::string& name, const char* what, const std::string& fileName) {
    // The terminating zero counts against the 16-bit length, so a name holds at most 65534 bytes.
    if (name.empty() || name.find('\0') != std::string::npos || name.size() + 1 > longest16) {
        throw ProfileError(fileName + ": the " + what + " name " + quoted(name) +
                               " is empty, holds a zero or is too long",
                           ProfileFault::invalid);
    }
}

std::string integerElementData(long value) {
    // Keeps the value modulo 2^32: -1 is stored as FF FF FF FF and 0x1'0000'0005 as 05 00 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i) {
        data[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return data;
}

long integerOfElement(const std::string& data, const std::string& section, const std::string& key,
                      const std::string& fileName) {
    if (data.size() != 4) {
        throw ProfileError(fileName + ": key " + quoted(key) + " in section " + quoted(section) +
                               " holds " + std::to_string(data.size()) +
                               " bytes, not a 4-byte integer",
                           ProfileFault::invalid);
    }
    // The cast to a signed 32-bit value sign-extends: FF FF FF FF reads as -1, and 00 00 00 80 as
    // -2147483648.
    return static_cast<std::int32_t>(word32(data, 0));
}

// As a C string: a zero inside the text ends it.
std::string textElementData(const std::string& text, const std::string& key,
                            const std::string& fileName) {
    // When the text holds no zero, find gives npos and substr keeps the whole text. The text
    // "ab\0c" is stored as "ab\0".
    std::string data = text.substr(0, text.find('\0'));
    data += '\0';
    if (data.size() > longest16) {
        throw ProfileError(fileName + ": the text for key " + quoted(key) + " is too long",
                           ProfileFault::invalid);
    }
    return data;
}

std::string textOfElement(const std::string& data) {
    // Data holding no zero are returned whole.
    return data.substr(0, data.find('\0'));
}
