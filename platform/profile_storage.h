#pragma once
// A profile file kept safe on the disk. Only a regular file of at most largestProfile bytes is
// read; the name is looked at before it is opened, so that nothing else is ever opened. A write
// holds the profile's lock from its read to its rename, so that programs writing one profile at
// once never lose each other's keys. The lock is a file of its own beside the profile
// (.TRELX.INI.lock beside TRELX.INI), there only while it is held or after its holder died, so
// that a write never makes a profile that it does not finish. A save writes a new file beside the
// old one, brings it to the disk, renames it over the old one and brings the directory to the disk,
// so that a crash or a power cut leaves the old profile or the new one, never a torn one or none. A
// linked profile is written where the link points, and the link stays. A file that the user may not
// write, or one in a directory the user may not write, is never replaced. What saves that died left
// behind is removed.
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
    // its directory, and takes the lock. A missing file is an empty profile, as an empty file
    // is. Waits for another program's write, but not for good.
    explicit ProfileWriter(const std::string& fileName);
    ~ProfileWriter();
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;

    // The locked file as it stands; all zero when there is none.
    const FileState& state() const { return state_; }
    std::string bytes() const;

    // Replaces the profile by `bytes` and gives the state of the new file. Removes, before, the
    // temporaries of saves that died.
    FileState save(const std::string& bytes);

    // Keeps the locked file, which must exist, byte for byte whatever it holds, beside the name
    // given, under the first free name of nextCopyName's row, with the care of a save; never
    // replaces a copy kept before. When the newest copy already holds the same bytes, that copy
    // is the one kept, and no other is made. Gives the copy's name.
    std::string keepCopy();

private:
    std::string fileName_;
    std::string target_;   // the file the name stands for, through its links
    std::string lockName_; // the lock file beside it
    int lock_ = -1;        // open on the lock file, and holding it
    int fd_ = -1;          // open on the locked profile; -1 when there is none
    FileState state_;
};

// The name under which the profile as it stands would be kept now: the newest copy when that
// holds the same bytes, else the profile's name with ".BAK" for its extension (TRELX.BAK beside
// TRELX.INI), or, when that is taken, TRELX.BAK.1, .2 ...
std::string nextCopyName(const std::string& fileName);

// Removes the temporaries and the lock that dead saves of this profile left beside it, whatever
// the profile holds, so that none outlives the next start. Looks once; does nothing while
// another program writes the profile, whose save removes them. Never fails.
void removeDeadSaves(const std::string& fileName);

// For tests: a hand in each step of a save that the disk or the directory must carry out, called
// with the step's name ("fsync", "rename", "link") before the step is taken. An errno it gives
// fails the step as the system would; it may end the process there too. The program sets none.
using SaveStepFault = int (*)(const char* step);
void setSaveStepFault(SaveStepFault fault);
