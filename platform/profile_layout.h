#pragma once
// The bytes of a profile in the layout that OS/2's profile services write, and the sections and
// keys they stand for: bytes to sections and back, nothing else. No file is touched here.
//
// All numbers are little-endian:
//   header, 20 bytes: FFFFFFFF, offset of the first section (0: none), file length, 0, 0
//   section, 20 bytes: next section (0: last), first key (0: none), 0, name length twice
//                      (16 bits each, terminating zero included), name offset
//   key, 24 bytes: next key (0: last), 0, name length twice, name offset, data length twice,
//                  data offset
// Writers place each record followed by its name, each key record followed by its name and data.

#include "profile_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct ProfileKey {
    std::string name;
    std::string data;

    bool operator==(const ProfileKey&) const = default;
};

struct ProfileSection {
    std::string name;
    std::vector<ProfileKey> keys;

    bool operator==(const ProfileSection&) const = default;
};

// Sections and their keys in the order of the file.
using ProfileSections = std::vector<ProfileSection>;

// A complete TRELX.INI is about 6 KB; a file of this size could only come from another program
// or a damage, and is refused before it is read.
constexpr std::size_t largestProfile = std::size_t{1} << 20;
constexpr std::size_t profileHeaderSize = 20;

// Every failure here names the file as `fileName` in its text and is ProfileFault::damaged
// (the bytes) or ::invalid (a request).

// What the header and the file's size tell before the rest is read: a file beyond the bound, a
// header cut short, a wrong mark or a length other than the file's is not a profile.
void checkProfileHeader(std::string_view header, std::size_t fileSize, const std::string& fileName);

// The sections of a file's bytes; no bytes at all (an empty file) hold none. Every offset and
// length is checked before it is used, and every byte may belong to one record, name or data
// only: damaged bytes can neither be read beyond nor run in a loop, and what they yield is no
// larger than they are.
ProfileSections profileSectionsOf(std::string_view bytes, const std::string& fileName);

// The bytes of a profile holding `sections`, laid out as OS/2 writes them. Fails when they would
// be larger than largestProfile.
std::string profileBytesOf(const ProfileSections& sections, const std::string& fileName);

// The data of a key; fails (ProfileFault::missing) when the section or the key is not there.
const std::string& profileData(const ProfileSections& sections, const std::string& section,
                               const std::string& key, const std::string& fileName);
// The section of that name, or none.
const ProfileSection* findProfileSection(const ProfileSections& sections, const std::string& name);

// One key to write: an integer or a text element; an empty section is the default section.
struct ProfileElement {
    std::string section;
    std::string key;
    std::variant<long, std::string> value;
};

// Fails unless every element can be stored: a section is named, no name is empty, holds a zero
// or is too long, no text is too long.
void checkProfileElements(const std::vector<ProfileElement>& elements,
                          const std::string& defaultSection, const std::string& fileName);

// Puts the elements into `sections` in the order given, as one by one they would be put; an
// element naming no section goes into `defaultSection`. Fails, with nothing put, when one of them
// cannot be stored.
void putProfileElements(ProfileSections& sections, const std::vector<ProfileElement>& elements,
                        const std::string& defaultSection, const std::string& fileName);

// Adds the key at the end of its section (a new section at the end), or replaces the data of
// the key where it stands.
void putProfileData(ProfileSections& sections, const std::string& section, const std::string& key,
                    std::string data);

// Fails unless `name` can be stored as a section or key name: not empty, no zero, not too long.
void checkProfileName(const std::string& name, const char* what, const std::string& fileName);

// An integer element: the low 32 bits of `value`, least significant byte first.
std::string integerElementData(long value);
// The 32 bits of an integer element, sign-extended; fails when the data are not 4 bytes.
long integerOfElement(const std::string& data, const std::string& section, const std::string& key,
                      const std::string& fileName);
// A text element: the text up to its first zero, with the terminating zero; fails when too long.
std::string textElementData(const std::string& text, const std::string& key,
                            const std::string& fileName);
// The text of an element: its data up to the terminating zero.
std::string textOfElement(const std::string& data);
