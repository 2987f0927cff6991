#pragma once
// A profile file in the layout that OS/2's profile services write, so that a TRELX.INI made on
// OS/2 opens here and the other way round. A profile holds sections ("applications"), each with
// keys whose data are bytes: an integer element is 4 bytes, least significant first; a text
// element is the text with its terminating zero. Bytes are kept as they stand.
//
// No handle stays open: every operation opens the file, reads it whole and closes it; every write
// then saves the whole profile to a new file beside the old one and renames it over it, so that a
// crash leaves the old profile or the new one. A write holds a lock on the profile from its read
// to its rename, so that programs writing one profile at once never lose each other's keys, and
// removes what saves that died left behind. A symlinked profile is written where the link points.
//
// Only a regular file of at most 1 MB is a profile. One that breaks the layout (an offset or
// length outside the file, parts that overlap, a loop, a missing terminator) is not a profile:
// it fails to open and is never overwritten. A file that the user may not write, or one in a
// directory the user may not write, is read but never replaced: a write fails recoverably.

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// Every failure of a profile operation. recoverable() is true when the failure lies outside the
// file's contents and may pass once its cause is removed: the file system refused (no such
// directory, no permission, read-only, disk full, the name is not a regular file, another program
// keeps it locked) or the section or key is not there. It is false when the file or the request
// breaks the layout (not a profile, an integer key whose data is not 4 bytes, a name or text too
// long or empty): retrying cannot help.
class ProfileError : public std::runtime_error {
public:
    ProfileError(const std::string& text, bool recoverable)
        : std::runtime_error(text)
        , recoverable_(recoverable) {}
    bool recoverable() const { return recoverable_; }

private:
    bool recoverable_;
};

// One key to write: an integer or a text element; an empty section is the default section.
struct ProfileElement {
    std::string section;
    std::string key;
    std::variant<long, std::string> value;
};

class Profile {
public:
    // Opens the profile of that file name and checks its layout. A missing or empty file is an
    // empty profile; the file is created by the first write.
    explicit Profile(std::string fileName);

    const std::string& fileName() const { return fileName_; }

    // The section that key operations work in when they name none.
    void setDefaultApplicationName(std::string section) { defaultSection_ = std::move(section); }
    const std::string& defaultApplicationName() const { return defaultSection_; }

    // Section names, and the key names of one section, in the order of the file.
    std::vector<std::string> applicationNames() const;
    std::vector<std::string> keyNames(const std::string& section = {}) const;

    // The 32 bits of an integer element, sign-extended; an unsigned word reads back by casting.
    long integerWithKey(const std::string& key, const std::string& section = {}) const;
    // A text element: its data up to the terminating zero.
    std::string elementWithKey(const std::string& key, const std::string& section = {}) const;

    // Adds the key at the end of its section (a new section at the end of the profile), or
    // replaces the key's data where it stands. An integer is stored as its low 32 bits; a text up
    // to its first zero, with the terminating zero.
    void addOrReplaceElementWithKey(const std::string& key, long value,
                                    const std::string& section = {});
    void addOrReplaceElementWithKey(const std::string& key, const std::string& text,
                                    const std::string& section = {});
    // Several keys in one read-modify-save, in the order given, as the single writes would leave
    // them. Nothing is written when one of them cannot be stored.
    void addOrReplaceElements(const std::vector<ProfileElement>& elements);

private:
    const std::string& sectionOrDefault(const std::string& section) const;

    std::string fileName_;
    std::string defaultSection_;
};
