#include "profile_storage.h"

#include "profile_layout.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How long a write waits for another program's write to end. The wait begins again whenever
// the profile is replaced, so a busy writer is waited for; one that holds the lock and saves
// nothing for this long is taken to be stuck.
constexpr std::chrono::milliseconds lockPatience{5000};

// What a refusal of the file system means, in the words a user understands; `what` is the file
// or its directory, where the refusal came from.
enum class Refused { file, directory };

std::string reasonOf(int error, const std::string& action, Refused what) {
    switch (error) {
    case EROFS:
        return "its file system is read-only";
    case EACCES:
    case EPERM:
        return std::string("you have no right to ") + (action == "read" ? "read" : "write") +
               (what == Refused::directory ? " in its directory" : " it");
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "your disk quota is used up";
    default:
        return std::system_category().message(error);
    }
}

[[noreturn]] void failSystem(const std::string& fileName, const char* action, int error,
                             Refused what = Refused::file) {
    throw ProfileError(fileName + " cannot be " + action + ": " + reasonOf(error, action, what),
                       ProfileFault::refused);
}

FileState stateOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size),
            status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec,
            status.st_ctim.tv_nsec};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(other.fd_) {
        other.fd_ = -1;
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }
    // Closes now, so that a failure of the close (a delayed write error) can be reported.
    int close() { return ::close(release()); }

private:
    int fd_;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A named pipe would block the opening or reading for good, a device could do anything: only a
// regular file is a profile.
void requireRegular(const struct stat& status, const std::string& fileName, const char* action) {
    if (S_ISREG(status.st_mode)) {
        return;
    }
    const char* kind = S_ISDIR(status.st_mode)                              ? "a directory"
                       : S_ISFIFO(status.st_mode)                           ? "a named pipe"
                       : S_ISSOCK(status.st_mode)                           ? "a socket"
                       : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                                                                            : "something";
    throw ProfileError(fileName + " cannot be " + action + ": it is " + kind + ", not a file",
                       ProfileFault::refused);
}

// Opens `path` when it is a regular file; gives no descriptor when it does not exist. The name
// is looked at before the opening, so that nothing else is ever opened, and the opened file
// again, since the name may have changed in between; the opening does not wait.
FileDescriptor openRegular(const std::string& path, const std::string& fileName, const char* action,
                           int extraFlags = 0) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            failSystem(fileName, action, errno);
        }
        if ((extraFlags & O_CREAT) == 0) {
            return FileDescriptor();
        }
    } else {
        requireRegular(status, fileName, action);
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraFlags, 0666));
    if (file.get() < 0) {
        if (errno == ENOENT && (extraFlags & O_CREAT) == 0) {
            return file;
        }
        failSystem(fileName, action, errno);
    }
    if (::fstat(file.get(), &status) != 0) {
        failSystem(fileName, action, errno);
    }
    requireRegular(status, fileName, action);
    return file;
}

FileState fileStateOf(int fd, const std::string& fileName, const char* action) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failSystem(fileName, action, errno);
    }
    return stateOf(status);
}

// The whole file behind `fd`, in the state `state`; the header is checked before the rest is
// read, so that a file far beyond the bound is never read.
std::string readBytes(int fd, const FileState& state, const std::string& fileName) {
    if (state.size == 0) {
        return {};
    }
    std::string bytes(std::min<std::uint64_t>(state.size, profileHeaderSize), '\0');
    std::size_t done = 0;
    const auto readUpTo = [&](std::size_t wanted) {
        while (done < wanted) {
            const ssize_t got =
                ::pread(fd, bytes.data() + done, wanted - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                failSystem(fileName, "read", errno);
            }
            if (got == 0) {
                break; // shrunk meanwhile: the header's length no longer agrees
            }
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
    };
    readUpTo(bytes.size());
    try {
        checkProfileHeader(bytes, static_cast<std::size_t>(state.size), fileName);
    } catch (const ProfileError& error) {
        throw ProfileError(error.what(), error.fault(), state);
    }
    bytes.resize(static_cast<std::size_t>(state.size));
    readUpTo(bytes.size());
    return bytes;
}

// The file that a link names, through any chain of links, even when it does not exist yet: a
// save replaces that file and leaves the links as they are.
std::string linkTarget(const std::string& fileName) {
    std::string path = fileName;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::string target(static_cast<std::size_t>(status.st_size) + 256, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            failSystem(fileName, "written", errno);
        }
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        if (!target.empty() && target.front() != '/' && slash != std::string::npos) {
            target = path.substr(0, slash + 1) + target;
        }
        path = target;
    }
    failSystem(fileName, "written", ELOOP);
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why the user may not write `path`, as an errno; 0 when the user may. The super-user passes
// every permission check of the kernel, so for it a file or directory that nobody may write is
// refused as for anyone else, as one that nobody may execute is not executable for it either.
int writeRefusal(const std::string& path, mode_t mode) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    return ::geteuid() != 0 || (mode & 0222) != 0 ? 0 : EACCES;
}

void requireWritableDirectory(const std::string& target, const std::string& fileName) {
    const std::string directory = directoryOf(target);
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0) {
        failSystem(fileName, "written", errno, Refused::directory);
    }
    if (const int refusal = writeRefusal(directory, status.st_mode)) {
        failSystem(fileName, "written", refusal, Refused::directory);
    }
}

// A file that nobody may write was made read-only on purpose, and is named so.
void requireWritableFile(int fd, const std::string& target, const std::string& fileName) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failSystem(fileName, "written", errno);
    }
    const int refusal = writeRefusal(target, status.st_mode);
    if (refusal == EACCES && (status.st_mode & 0222) == 0) {
        throw ProfileError(fileName + " cannot be written: it is read-only", ProfileFault::refused);
    }
    if (refusal != 0) {
        failSystem(fileName, "written", refusal);
    }
}

// The name of the lock beside the profile `target`: "." + the profile's name + ".lock". The lock
// is a file of its own, not the profile, so that a write to a missing profile leaves no empty
// profile behind when it fails or is cut short.
std::string lockNameOf(const std::string& target) {
    const std::string directory = directoryOf(target);
    return (directory == "." ? "" : directory) + "." + baseName(target) + ".lock";
}

// Takes the lock of `lockName` when no one holds it; gives no descriptor when someone does. The
// holder removes the lock file when it is done, so one that got the lock on a file that is no
// longer named so tries again on the file that is.
FileDescriptor tryLock(const std::string& lockName, const std::string& fileName) {
    for (;;) {
        FileDescriptor lock = openRegular(lockName, fileName, "written", O_CREAT);
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || errno == EINTR) {
                return FileDescriptor();
            }
            failSystem(fileName, "written", errno);
        }
        struct stat locked {};
        struct stat named {};
        if (::fstat(lock.get(), &locked) != 0) {
            failSystem(fileName, "written", errno);
        }
        if (::stat(lockName.c_str(), &named) == 0 && sameFile(locked, named)) {
            return lock;
        }
    }
}

// Removes the lock file while it is still held, so that no one else can hold it meanwhile; a
// lock file left by a program that died is removed by the next that takes it.
void releaseLock(FileDescriptor& lock, const std::string& lockName) {
    struct stat locked {};
    struct stat named {};
    if (::fstat(lock.get(), &locked) == 0 && ::stat(lockName.c_str(), &named) == 0 &&
        sameFile(locked, named)) {
        ::unlink(lockName.c_str());
    }
    lock.reset();
}

// Waits for the lock of the profile `target`; the wait begins again whenever the profile is
// replaced, so a busy writer is waited for.
FileDescriptor lockProfile(const std::string& target, const std::string& fileName) {
    const std::string lockName = lockNameOf(target);
    auto giveUp = std::chrono::steady_clock::now() + lockPatience;
    struct stat lastSeen {};
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        FileDescriptor lock = tryLock(lockName, fileName);
        if (lock.get() >= 0) {
            return lock;
        }
        struct stat now {};
        if (::stat(target.c_str(), &now) == 0 && !sameFile(now, lastSeen)) {
            lastSeen = now; // the other writer got on: wait for it anew
            giveUp = std::chrono::steady_clock::now() + lockPatience;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            throw ProfileError(fileName + " cannot be written: another program keeps it locked",
                               ProfileFault::refused);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

// A temporary of this profile: "." + the profile's name + "." + the writer's process id + "." +
// a count + ".new".
bool isTemporaryOf(const std::string& name, const std::string& base) {
    const std::string prefix = "." + base + ".";
    const std::string suffix = ".new";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix)) {
        return false;
    }
    const std::string middle =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dot = middle.find('.');
    const auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dot != std::string::npos && digits(std::string_view(middle).substr(0, dot)) &&
           digits(std::string_view(middle).substr(dot + 1));
}

// The temporaries beside the profile `target`, as paths; one look at the directory.
std::vector<std::string> temporariesOf(const std::string& target) {
    const std::string directory = directoryOf(target);
    const std::string base = baseName(target);
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) {
        return {}; // a save will report what is wrong with the directory
    }
    const std::string prefix = directory == "." ? "" : directory;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(listing)) {
        if (isTemporaryOf(entry->d_name, base)) {
            found.push_back(prefix + entry->d_name);
        }
    }
    ::closedir(listing);
    return found;
}

// A temporary is made and renamed only by a writer that holds the profile's lock. One found
// while we hold it was therefore left by a writer that died before it could finish or remove it.
void removeAll(const std::vector<std::string>& dead) {
    for (const std::string& path : dead) {
        ::unlink(path.c_str());
    }
}

void writeAll(int fd, const std::string& bytes, const std::string& fileName) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            failSystem(fileName, "written", errno);
        }
        done += static_cast<std::size_t>(put);
    }
}

std::atomic<SaveStepFault> saveStepFault{nullptr};

// A step of a save that the disk or the directory must carry out; a test's fault may fail it.
int saveStep(const char* step, const std::function<int()>& call) {
    if (const SaveStepFault fault = saveStepFault.load()) {
        if (const int error = fault(step)) {
            errno = error;
            return -1;
        }
    }
    return call();
}

int syncFile(int fd) {
    return saveStep("fsync", [fd] { return ::fsync(fd); });
}

// A new file of this profile's temporaries beside `target` (so that one a dead writer left is
// removed as theirs are), with the permissions, owner and group of `old` where the user may give
// them, else as the umask has a new file; its name goes to `temporary`.
FileDescriptor createTemporary(const std::string& target, const struct stat* old,
                               const std::string& fileName, std::string& temporary) {
    const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666;
    const std::string directory = directoryOf(target);
    const std::string prefix = (directory == "." ? "" : directory) + "." + baseName(target) + ".";
    static std::atomic<unsigned> counter{0};
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = prefix + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".new";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            failSystem(fileName, "written", errno, Refused::directory);
        }
    }
    if (fd < 0) {
        failSystem(fileName, "written", EEXIST);
    }
    FileDescriptor file(fd);
    if (old == nullptr) {
        return file;
    }
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(file.get(), old->st_uid, old->st_gid);
    }
    ::fchmod(file.get(), mode); // the umask must not narrow the old file's permissions
    return file;
}

// Every byte of the file behind `fd`, however it is laid out.
std::string wholeFile(int fd, const std::string& fileName) {
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failSystem(fileName, "read", errno);
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

// The name of a kept copy: the profile's name with ".BAK" for its extension, then with ".1",
// ".2" and so on after it.
std::string copyName(const std::string& fileName, int number) {
    const std::string base = baseName(fileName);
    const std::size_t dot = base.rfind('.');
    std::string name = fileName.substr(0, fileName.size() - base.size()) +
                       (dot == std::string::npos || dot == 0 ? base : base.substr(0, dot)) + ".BAK";
    return number == 0 ? name : name + "." + std::to_string(number);
}

constexpr int mostCopies = 1000;

// Only once the directory has reached the disk does it name the new file after a power cut. A
// directory that cannot be opened for reading, or a file system that syncs no directories, has
// nothing to sync; a failure of the disk is reported.
void syncDirectory(const std::string& directory, const std::string& fileName) {
    const FileDescriptor listing(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing.get() >= 0 && syncFile(listing.get()) != 0 && errno != EINVAL) {
        failSystem(fileName, "written", errno, Refused::directory);
    }
}

// The number of `entry` in the row of copy names of `fileName`; -1 when it is none of them.
int copyNumber(const std::string& entry, const std::string& fileName) {
    const std::string first = baseName(copyName(fileName, 0));
    if (entry == first) {
        return 0;
    }
    if (entry.size() <= first.size() + 1 || entry.compare(0, first.size() + 1, first + ".") != 0) {
        return -1;
    }
    const std::string number = entry.substr(first.size() + 1);
    if (number.size() > 3 || number[0] == '0' ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stoi(number);
}

// The copy of the row made last, whatever gaps the row has: the one last modified; none when no
// copy is kept.
std::optional<std::string> newestCopy(const std::string& fileName) {
    DIR* listing = ::opendir(directoryOf(fileName).c_str());
    if (listing == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> newest;
    timespec newestTime{};
    while (const dirent* entry = ::readdir(listing)) {
        const int number = copyNumber(entry->d_name, fileName);
        struct stat status {};
        const std::string name = copyName(fileName, number);
        if (number < 0 || ::lstat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        const timespec time = status.st_mtim;
        if (!newest || time.tv_sec > newestTime.tv_sec ||
            (time.tv_sec == newestTime.tv_sec && time.tv_nsec > newestTime.tv_nsec)) {
            newest = name;
            newestTime = time;
        }
    }
    ::closedir(listing);
    return newest;
}

// The copy that already keeps the file behind `fd` byte for byte, so that a file is not kept
// twice: after a save that failed or was cut short behind its copy, the next attempt finds its
// copy made. Only the newest copy is compared; none when it holds other bytes.
std::optional<std::string> copyHolding(int fd, const std::string& fileName) {
    const std::optional<std::string> newest = newestCopy(fileName);
    struct stat kept {};
    struct stat status {};
    if (!newest || ::fstat(fd, &kept) != 0 || ::stat(newest->c_str(), &status) != 0 ||
        status.st_size != kept.st_size) {
        return std::nullopt;
    }
    const FileDescriptor copy(::open(newest->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (copy.get() < 0 || wholeFile(copy.get(), fileName) != wholeFile(fd, fileName)) {
        return std::nullopt;
    }
    return newest;
}

} // namespace

std::optional<FileState> storedProfileState(const std::string& fileName) {
    struct stat status {};
    if (::stat(fileName.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            failSystem(fileName, "read", errno);
        }
        return std::nullopt;
    }
    requireRegular(status, fileName, "read");
    return stateOf(status);
}

std::optional<StoredProfile> readStoredProfile(const std::string& fileName) {
    const FileDescriptor file = openRegular(fileName, fileName, "read");
    if (file.get() < 0) {
        return std::nullopt;
    }
    StoredProfile stored;
    stored.state = fileStateOf(file.get(), fileName, "read");
    stored.bytes = readBytes(file.get(), stored.state, fileName);
    return stored;
}

ProfileWriter::ProfileWriter(const std::string& fileName)
    : fileName_(fileName)
    , target_(linkTarget(fileName))
    , lockName_(lockNameOf(target_)) {
    requireWritableDirectory(target_, fileName_);
    FileDescriptor lock = lockProfile(target_, fileName_);
    try {
        FileDescriptor file = openRegular(target_, fileName_, "written");
        if (file.get() >= 0) {
            requireWritableFile(file.get(), target_, fileName_);
            state_ = fileStateOf(file.get(), fileName_, "written");
        }
        fd_ = file.release();
    } catch (...) {
        releaseLock(lock, lockName_);
        throw;
    }
    lock_ = lock.release();
}

ProfileWriter::~ProfileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    FileDescriptor lock(lock_);
    releaseLock(lock, lockName_);
}

std::string ProfileWriter::bytes() const {
    return fd_ < 0 ? std::string() : readBytes(fd_, state_, fileName_);
}

// The new profile goes to a file of its own beside the one it replaces, reaches the disk, and
// only then replaces it by a rename, which is atomic within a file system. It takes over the
// old file's permissions and, where the user may give them, its owner and group.
FileState ProfileWriter::save(const std::string& bytes) {
    struct stat old {};
    if (fd_ >= 0 && ::fstat(fd_, &old) != 0) {
        failSystem(fileName_, "written", errno);
    }
    removeAll(temporariesOf(target_));
    const std::string directory = directoryOf(target_);
    std::string temporary;
    FileDescriptor file = createTemporary(target_, fd_ >= 0 ? &old : nullptr, fileName_, temporary);
    try {
        writeAll(file.get(), bytes, fileName_);
        if (syncFile(file.get()) != 0) {
            failSystem(fileName_, "written", errno);
        }
        if (saveStep("rename", [&] { return ::rename(temporary.c_str(), target_.c_str()); }) != 0) {
            failSystem(fileName_, "written", errno, Refused::directory);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Its state after the rename, which sets the change time. A close after the fsync has no
    // delayed write error left to report.
    const FileState saved = fileStateOf(file.get(), fileName_, "written");
    file.reset();
    syncDirectory(directory, fileName_);
    return saved;
}

std::string ProfileWriter::keepCopy() {
    struct stat old {};
    if (::fstat(fd_, &old) != 0) {
        failSystem(fileName_, "read", errno);
    }
    if (std::optional<std::string> kept = copyHolding(fd_, fileName_)) {
        return *kept;
    }
    const std::string bytes = wholeFile(fd_, fileName_);
    std::string temporary;
    // Beside the name given, where the copy goes: a link stays within one file system.
    FileDescriptor file = createTemporary(fileName_, &old, fileName_, temporary);
    try {
        writeAll(file.get(), bytes, fileName_);
        if (syncFile(file.get()) != 0) {
            failSystem(fileName_, "written", errno);
        }
        file.reset();
        // A link, unlike a rename, never replaces a copy kept before.
        for (int number = 0; number < mostCopies; ++number) {
            const std::string name = copyName(fileName_, number);
            if (saveStep("link", [&] { return ::link(temporary.c_str(), name.c_str()); }) == 0) {
                ::unlink(temporary.c_str());
                syncDirectory(directoryOf(name), fileName_);
                return name;
            }
            if (errno != EEXIST) {
                failSystem(fileName_, "kept as a copy", errno, Refused::directory);
            }
        }
        throw ProfileError(fileName_ + " cannot be kept as a copy: there are " +
                               std::to_string(mostCopies) + " copies already",
                           ProfileFault::refused);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::string nextCopyName(const std::string& fileName) {
    try {
        const FileDescriptor file = openRegular(fileName, fileName, "read");
        if (file.get() >= 0) {
            if (std::optional<std::string> kept = copyHolding(file.get(), fileName)) {
                return *kept;
            }
        }
    } catch (const ProfileError&) {
        // a file that cannot be read now is not kept yet either
    }
    for (int number = 0; number < mostCopies; ++number) {
        const std::string name = copyName(fileName, number);
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 && errno == ENOENT) {
            return name;
        }
    }
    return copyName(fileName, mostCopies);
}

void removeDeadSaves(const std::string& fileName) {
    try {
        const std::string target = linkTarget(fileName);
        const std::string lockName = lockNameOf(target);
        const std::vector<std::string> found = temporariesOf(target);
        struct stat status {};
        if (found.empty() && ::lstat(lockName.c_str(), &status) != 0) {
            return;
        }
        // A live writer holds the lock: then its own save removes them, and the lock goes with it.
        FileDescriptor lock = tryLock(lockName, fileName);
        if (lock.get() < 0) {
            return;
        }
        removeAll(temporariesOf(target)); // those seen under the lock are surely dead
        releaseLock(lock, lockName);
    } catch (const ProfileError&) {
        // Nothing to tidy where the profile cannot be reached; its next save will say why.
    }
}

void setSaveStepFault(SaveStepFault fault) {
    saveStepFault = fault;
}
