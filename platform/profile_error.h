#pragma once
// What the profile layer reports when an operation fails, and the state of a file that it tells
// one version of the file from another by.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The state of a file as its status gives it. A file counts as unchanged while its device,
// inode, size, modification time and change time, to the nanosecond, all stay the same. A
// program can put the modification time back (cp -p, touch -r); the change time it cannot.
struct FileState {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileState&) const = default;
};

enum class ProfileFault {
    // The file system refused (no such directory, no permission, read-only, disk full, the name
    // is not a regular file, another program keeps it locked): may pass once that is mended.
    refused,
    // The section or key is not there.
    missing,
    // The file breaks the layout: it is not a profile, and it is never overwritten.
    damaged,
    // The request cannot be met as asked: an integer key whose data is not 4 bytes, a name or
    // text too long or empty, a profile that would grow beyond its bound.
    invalid,
};

// Every failure of a profile operation. recoverable() is true when the failure lies outside the
// file's contents and may pass once its cause is removed; for a damaged file or an invalid
// request retrying cannot help.
class ProfileError : public std::runtime_error {
public:
    ProfileError(const std::string& text, ProfileFault fault,
                 std::optional<FileState> damagedFile = std::nullopt)
        : std::runtime_error(text)
        , fault_(fault)
        , damagedFile_(damagedFile) {}
    ProfileError(const std::string& text, bool recoverable)
        : ProfileError(text, recoverable ? ProfileFault::refused : ProfileFault::invalid) {}

    ProfileFault fault() const { return fault_; }
    bool recoverable() const {
        return fault_ == ProfileFault::refused || fault_ == ProfileFault::missing;
    }
    // For a damaged file: the state it was found in, so that the same damage can be told from a
    // new one. Empty where the bytes were not read from a file.
    const std::optional<FileState>& damagedFile() const { return damagedFile_; }

private:
    ProfileFault fault_;
    std::optional<FileState> damagedFile_;
};
