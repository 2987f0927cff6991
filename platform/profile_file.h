#pragma once
// A profile file in the layout that OS/2's profile services write, so that a TRELX.INI made on
// OS/2 opens here and the other way round. A profile holds sections ("applications"), each with
// keys whose data are bytes: an integer element is 4 bytes, least significant first; a text
// element is the text with its terminating zero. Bytes are kept as they stand.
//
// No handle stays open: every operation looks at the file as it stands at that moment. What was
// read of a file is kept in memory and used while the file stays unchanged (same device, inode,
// size, modification and change time), so that a program that reads its profile many times reads
// the file once; a file changed by another program is read again. A file changed within the
// last tick of its file system's clock is read at every operation, but laid out again only when
// its bytes differ from those read before. Every write saves the whole profile to a new file
// beside the old one and renames it over it, under a lock, so that a crash leaves the old
// profile or the new one and programs writing at once keep each other's keys
// (profile_storage.h). The bytes themselves are laid out by profile_layout.h.
//
// Only a regular file of at most 1 MB is a profile. One that breaks the layout (an offset or
// length outside the file, parts that overlap, a loop, a missing terminator) is not a profile:
// it fails to open and is never overwritten. A file that the user may not write, or one in a
// directory the user may not write, is read but never replaced: a write fails recoverably.

#include "profile_error.h"
#include "profile_layout.h"

#include <optional>
#include <string>
#include <vector>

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

// As Profile::addOrReplaceElements on the profile of `fileName`, each element naming its
// section, after keeping the file as it stood under a name of its own beside it
// (profile_storage.h: TRELX.BAK, then TRELX.BAK.1 ...), in one read-modify-save. A damaged file
// is kept and then replaced by a profile of `elements` alone. Gives the copy's name; empty when
// there was no file, or an empty one, to keep.
//
// `judged` is the state of the file that the caller found wrong (none: no file). When the file
// is no longer that one, another program has written it since (a first start of its own, say),
// and the verdict no longer holds: nothing is kept or written, and none is given, so that the
// caller looks at the profile again. A missing and an empty file count as the same profile.
// `keptSoFar`, where given, receives the copy's name as soon as it is made, so that a save that
// then fails can still name it; a retry keeps no second copy of the same bytes.
std::optional<std::string> keepAndAddOrReplaceElements(const std::string& fileName,
                                                       const std::vector<ProfileElement>& elements,
                                                       const std::optional<FileState>& judged,
                                                       std::string* keptSoFar = nullptr);
