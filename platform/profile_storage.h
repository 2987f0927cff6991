#pragma once
// A profile file kept safe on the disk. Only a regular file of at most largestProfile bytes is
// read; the name is looked at before it is opened, so that nothing else is ever opened. A write
// holds a lock on the profile from its read to its rename, so that programs writing one profile
// at once never lose each other's keys. A save writes a new file beside the old one, brings it
// to the disk, renames it over the old one and brings the directory to the disk, so that a crash
// or a power cut leaves the old profile or the new one, never a torn one or none. A linked profile
// is written where the link points, and the link stays. A file that the user may not write, or one
// in a directory the user may not write, is never replaced. What saves that died left behind is
// removed.
//
// Failures are ProfileErrors naming the file as it was given: ProfileFault::refused where the
// file system refused, ::damaged (with the file's state) where the bytes break the layout.

#include "profile_error.h"

#include <optional>
#include <string>

// The state of the file that `fileName` names (through links), without opening it; none when
// there is no such file. Fails when it is not a regular file.
std::optional<FileState> storedProfileState(const std::string& fileName);

struct StoredProfile {
    FileState state; // of the file the bytes were read from
    std::string bytes;
};

// The bytes of the profile file as they stand; none when there is no such file. No lock is
// needed: a save replaces the file by a rename, so a reader sees the old profile or the new one.
std::optional<StoredProfile> readStoredProfile(const std::string& fileName);

// Exclusive use of a profile for one read-modify-save; the lock is released when it goes.
class ProfileWriter {
public:
    // Follows the links to the file the profile lives in, checks that the user may write it and
    // its directory, and takes the lock, creating the file empty when it does not exist (an
    // empty file is an empty profile). Waits for another program's write, but not for good.
    explicit ProfileWriter(const std::string& fileName);
    ~ProfileWriter();
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;

    // The locked file as it stands.
    const FileState& state() const { return state_; }
    std::string bytes() const;

    // Replaces the profile by `bytes` and gives the state of the new file. Removes, before, the
    // temporaries of saves that died.
    FileState save(const std::string& bytes);

    // Keeps the locked file, byte for byte whatever it holds, beside the name given, under the
    // first free name of nextCopyName's row, with the care of a save; never replaces a copy kept
    // before. Gives the copy's name.
    std::string keepCopy();

private:
    std::string fileName_;
    std::string target_; // the file the name stands for, through its links
    int fd_ = -1;        // open on the locked file
    FileState state_;
};

// The name under which a copy of the profile would be kept now: the profile's name with ".BAK"
// for its extension (TRELX.BAK beside TRELX.INI), or, when that is taken, TRELX.BAK.1, .2 ...
std::string nextCopyName(const std::string& fileName);

// For a program that reads its profile and writes nothing: removes the temporaries that dead
// saves of this profile left beside it, so that none outlives a complete profile. Looks once;
// does nothing while another program writes the profile, whose save removes them. Never fails.
void removeDeadSaves(const std::string& fileName);
