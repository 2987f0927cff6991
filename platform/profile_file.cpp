#include "profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

// The layout, all numbers little-endian:
//   header, 20 bytes: FFFFFFFF, offset of the first section (0: none), file length, 0, 0
//   section, 20 bytes: next section (0: last), first key (0: none), 0, name length twice
//                      (16 bits each, terminating zero included), name offset
//   key, 24 bytes: next key (0: last), 0, name length twice, name offset, data length twice,
//                  data offset
constexpr std::size_t headerSize = 20;
constexpr std::size_t sectionSize = 20;
constexpr std::size_t keySize = 24;
constexpr std::uint32_t headerMark = 0xFFFFFFFF;
constexpr std::size_t longest16 = 0xFFFF;

// A complete TRELX.INI is about 7 KB. Every operation reads the whole file, and a first start
// makes some 200 of them, so a file of this size still starts in well under a second, while one
// that could only come from another program or a damage is refused before it is read.
constexpr std::size_t largestProfile = std::size_t{1} << 20;

// How long a write waits for another program's write to end. The wait begins again whenever
// the profile is replaced, so a busy writer is waited for; one that holds the lock and saves
// nothing for this long is taken to be stuck.
constexpr std::chrono::milliseconds lockPatience{5000};

struct Key {
    std::string name;
    std::string data;
};

struct Section {
    std::string name;
    std::vector<Key> keys;
};

using Contents = std::vector<Section>;

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

[[noreturn]] void failSystem(const std::string& fileName, const char* action, int error) {
    throw ProfileError(
        fileName + " cannot be " + action + ": " + std::system_category().message(error), true);
}

[[noreturn]] void notAProfile(const std::string& fileName, const std::string& why) {
    throw ProfileError(fileName + " is not a profile: " + why, false);
}

std::uint32_t word32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// What can be told from the header and the file's size alone, before the rest is read.
void checkHeader(std::string_view header, std::size_t fileSize, const std::string& fileName) {
    if (fileSize > largestProfile) {
        notAProfile(fileName, "it is " + std::to_string(fileSize) +
                                  " bytes long, far more than a profile holds");
    }
    if (header.size() < headerSize) {
        notAProfile(fileName, "it is shorter than its header");
    }
    if (word32(header, 0) != headerMark) {
        notAProfile(fileName, "it does not begin with the bytes FF FF FF FF");
    }
    if (word32(header, 8) != fileSize) {
        notAProfile(fileName, "its header gives a length of " + std::to_string(word32(header, 8)) +
                                  " bytes, the file has " + std::to_string(fileSize));
    }
}

// Walks the records of a file's bytes. Every offset and length is checked against the file
// before it is used, and every byte may belong to one record, name or data only, as writers lay
// them out: a damaged file can neither read outside its bytes nor run in a loop, and the copies
// it yields together are no larger than the file.
class LayoutReader {
public:
    LayoutReader(std::string_view bytes, const std::string& fileName)
        : bytes_(bytes)
        , fileName_(fileName)
        , claimed_(bytes.size(), false)
        , recordStarts_(bytes.size(), false) {}

    Contents contents() {
        if (bytes_.empty()) {
            return {}; // an empty file, such as `touch` leaves, holds no section yet
        }
        checkHeader(bytes_, bytes_.size(), fileName_);
        claim(0, headerSize, "the header");
        Contents sections;
        for (std::uint32_t at = word32(bytes_, 4); at != 0; at = word32(bytes_, at)) {
            enter(at, sectionSize);
            Section section{name(word32(bytes_, at + 16), word16(at + 12)), {}};
            for (std::uint32_t key = word32(bytes_, at + 4); key != 0; key = word32(bytes_, key)) {
                enter(key, keySize);
                Key entry{name(word32(bytes_, key + 12), word16(key + 8)), {}};
                entry.data = data(word32(bytes_, key + 20), word16(key + 16), entry.name);
                section.keys.push_back(std::move(entry));
            }
            sections.push_back(std::move(section));
        }
        return sections;
    }

private:
    [[noreturn]] void broken(const std::string& why) const { notAProfile(fileName_, why); }

    std::uint16_t word16(std::size_t at) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[at]) |
                                          static_cast<unsigned char>(bytes_[at + 1]) << 8);
    }

    // Each byte is claimed once; the claims together cost no more than the file's length.
    void claim(std::size_t at, std::size_t size, const std::string& what) {
        for (std::size_t i = at; i < at + size; ++i) {
            if (claimed_[i]) {
                broken(what + " at offset " + std::to_string(at) +
                       " overlaps another part of the file");
            }
            claimed_[i] = true;
        }
    }

    void enter(std::uint32_t at, std::size_t size) {
        if (at < headerSize || at + size > bytes_.size()) {
            broken("a record at offset " + std::to_string(at) + " lies outside the file");
        }
        if (recordStarts_[at]) {
            broken("its records run in a loop at offset " + std::to_string(at));
        }
        recordStarts_[at] = true;
        claim(at, size, "the record");
    }

    // A name is its bytes up to a terminating zero that its length includes. The length is
    // stored twice; the first is used, which OS/2 always writes equal to the second.
    std::string name(std::uint32_t at, std::uint16_t length) {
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

void put32(std::string& out, std::size_t at, std::size_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void put16(std::string& out, std::size_t at, std::size_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Each record followed by its name, each key record by its name and data, as OS/2 writes them.
std::string layoutBytes(const Contents& sections, const std::string& fileName) {
    std::string out(headerSize, '\0');
    put32(out, 0, headerMark);
    std::size_t link = 4; // where the offset of the next section goes
    for (const Section& section : sections) {
        const std::size_t at = out.size();
        put32(out, link, at);
        link = at;
        out.resize(at + sectionSize);
        put16(out, at + 12, section.name.size() + 1);
        put16(out, at + 14, section.name.size() + 1);
        put32(out, at + 16, at + sectionSize);
        out += section.name;
        out += '\0';
        std::size_t keyLink = at + 4;
        for (const Key& key : section.keys) {
            const std::size_t keyAt = out.size();
            put32(out, keyLink, keyAt);
            keyLink = keyAt;
            out.resize(keyAt + keySize);
            put16(out, keyAt + 8, key.name.size() + 1);
            put16(out, keyAt + 10, key.name.size() + 1);
            put32(out, keyAt + 12, keyAt + keySize);
            put16(out, keyAt + 16, key.data.size());
            put16(out, keyAt + 18, key.data.size());
            put32(out, keyAt + 20, keyAt + keySize + key.name.size() + 1);
            out += key.name;
            out += '\0';
            out += key.data;
        }
        // Checked as it grows, so that a request far beyond the bound costs no more than it.
        if (out.size() > largestProfile) {
            throw ProfileError(fileName + " cannot be written: it would be larger than " +
                                   std::to_string(largestProfile) + " bytes",
                               false);
        }
    }
    put32(out, 8, out.size());
    return out;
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
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }
    // Closes now, so that a failure of the close (a delayed write error) can be reported.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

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
                       true);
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

// The whole file behind `fd`; its header is checked before the rest is read.
std::string readBytes(int fd, const std::string& fileName) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failSystem(fileName, "read", errno);
    }
    const auto size = static_cast<unsigned long long>(status.st_size);
    if (size == 0) {
        return {};
    }
    std::string bytes(std::min<unsigned long long>(size, headerSize), '\0');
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
    checkHeader(bytes, static_cast<std::size_t>(size), fileName);
    bytes.resize(static_cast<std::size_t>(size));
    readUpTo(bytes.size());
    return bytes;
}

Contents parse(const std::string& bytes, const std::string& fileName) {
    return LayoutReader(bytes, fileName).contents();
}

// For reading: a missing file is an empty profile. No lock is needed, since a save replaces the
// file by a rename and a reader therefore sees the old profile or the new one.
Contents load(const std::string& fileName) {
    const FileDescriptor file = openRegular(fileName, fileName, "read");
    if (file.get() < 0) {
        return {};
    }
    return parse(readBytes(file.get(), fileName), fileName);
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

// Whether the user may write `path`. The super-user passes every permission check of the kernel,
// so for it a file or directory that nobody may write counts as read-only, as one that nobody
// may execute is not executable for it either.
bool mayWrite(const std::string& path, mode_t mode) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
    return ::geteuid() != 0 || (mode & 0222) != 0;
}

void requireWritableDirectory(const std::string& target, const std::string& fileName) {
    const std::string directory = directoryOf(target);
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0) {
        failSystem(fileName, "written", errno);
    }
    if (!mayWrite(directory, status.st_mode)) {
        throw ProfileError(fileName + " cannot be written: its directory is read-only", true);
    }
}

void requireWritableFile(int fd, const std::string& target, const std::string& fileName) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failSystem(fileName, "written", errno);
    }
    if (!mayWrite(target, status.st_mode)) {
        throw ProfileError(fileName + " cannot be written: it is read-only", true);
    }
}

// Exclusive use of a profile for one read-modify-save. The lock is an flock on the profile
// itself; a save replaces the file, so a writer that got the lock on a file that has since been
// replaced tries again on the new one. Two programs in one directory thus never lose each
// other's keys. A missing profile is created empty, which is an empty profile, to have something
// to lock.
class WriteLock {
public:
    WriteLock(const std::string& target, const std::string& fileName) {
        auto giveUp = std::chrono::steady_clock::now() + lockPatience;
        struct stat lastSeen {};
        auto pause = std::chrono::microseconds(200);
        for (;;) {
            file_ = openRegular(target, fileName, "written", O_CREAT);
            if (::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) {
                struct stat locked {};
                struct stat named {};
                if (::fstat(file_.get(), &locked) != 0) {
                    failSystem(fileName, "written", errno);
                }
                if (::stat(target.c_str(), &named) == 0 && sameFile(locked, named)) {
                    return;
                }
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                failSystem(fileName, "written", errno);
            }
            file_.reset();
            struct stat now {};
            if (::stat(target.c_str(), &now) == 0 && !sameFile(now, lastSeen)) {
                lastSeen = now; // the other writer got on: wait for it anew
                giveUp = std::chrono::steady_clock::now() + lockPatience;
            }
            if (std::chrono::steady_clock::now() > giveUp) {
                throw ProfileError(fileName + " cannot be written: another program keeps it locked",
                                   true);
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(20000));
        }
    }
    int fd() const { return file_.get(); }

private:
    FileDescriptor file_; // closing it releases the lock
};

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

// A temporary is made and renamed only by a writer that holds the lock on the profile it
// replaces. One found while we hold the lock on the current profile was therefore left by a
// writer that died before it could finish or remove it.
void removeDeadTemporaries(const std::string& target) {
    const std::string directory = directoryOf(target);
    const std::string base = baseName(target);
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) {
        return; // the save itself will report what is wrong with the directory
    }
    std::vector<std::string> dead;
    while (const dirent* entry = ::readdir(listing)) {
        if (isTemporaryOf(entry->d_name, base)) {
            dead.emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    const std::string prefix = directory == "." ? "" : directory;
    for (const std::string& name : dead) {
        ::unlink((prefix + name).c_str());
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

// The new profile goes to a file of its own beside the one it replaces, reaches the disk, and
// only then replaces it by a rename, which is atomic within a file system. It takes over the
// old file's permissions and, where the user may give them, its owner and group.
void save(const std::string& target, int oldFd, const std::string& bytes,
          const std::string& fileName) {
    struct stat old {};
    if (::fstat(oldFd, &old) != 0) {
        failSystem(fileName, "written", errno);
    }
    const mode_t mode = old.st_mode & 07777;
    const std::string directory = directoryOf(target);
    const std::string prefix = (directory == "." ? "" : directory) + "." + baseName(target) + ".";

    static std::atomic<unsigned> counter{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = prefix + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".new";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            failSystem(fileName, "written", errno);
        }
    }
    if (fd < 0) {
        failSystem(fileName, "written", EEXIST);
    }
    FileDescriptor file(fd);
    try {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(file.get(), old.st_uid, old.st_gid);
        }
        ::fchmod(file.get(), mode); // the umask must not narrow the old file's permissions
        writeAll(file.get(), bytes, fileName);
        if (::fsync(file.get()) != 0 || file.close() != 0) {
            failSystem(fileName, "written", errno);
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            failSystem(fileName, "written", errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void checkName(const std::string& name, const char* what, const std::string& fileName) {
    if (name.empty() || name.find('\0') != std::string::npos || name.size() + 1 > longest16) {
        throw ProfileError(fileName + ": the " + what + " name " + quoted(name) +
                               " is empty, holds a zero or is too long",
                           false);
    }
}

const Section* findSection(const Contents& sections, const std::string& name) {
    for (const Section& section : sections) {
        if (section.name == name) {
            return &section;
        }
    }
    return nullptr;
}

const Key& findKey(const Contents& sections, const std::string& section, const std::string& key,
                   const std::string& fileName) {
    const Section* found = findSection(sections, section);
    if (found == nullptr) {
        throw ProfileError(fileName + " has no section " + quoted(section), true);
    }
    for (const Key& entry : found->keys) {
        if (entry.name == key) {
            return entry;
        }
    }
    throw ProfileError(fileName + " has no key " + quoted(key) + " in section " + quoted(section),
                       true);
}

void put(Contents& sections, const std::string& section, const std::string& key, std::string data) {
    auto target = std::find_if(sections.begin(), sections.end(),
                               [&](const Section& s) { return s.name == section; });
    if (target == sections.end()) {
        target = sections.insert(sections.end(), Section{section, {}});
    }
    auto entry = std::find_if(target->keys.begin(), target->keys.end(),
                              [&](const Key& k) { return k.name == key; });
    if (entry == target->keys.end()) {
        target->keys.push_back(Key{key, std::move(data)});
    } else {
        entry->data = std::move(data);
    }
}

std::string integerData(long value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i) {
        data[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return data;
}

// As a C string: a zero inside the text ends it.
std::string textData(const std::string& text, const std::string& key, const std::string& fileName) {
    std::string data = text.substr(0, text.find('\0'));
    data += '\0';
    if (data.size() > longest16) {
        throw ProfileError(fileName + ": the text for key " + quoted(key) + " is too long", false);
    }
    return data;
}

} // namespace

Profile::Profile(std::string fileName)
    : fileName_(std::move(fileName)) {
    if (fileName_.empty()) {
        throw ProfileError("A profile needs a file name", false);
    }
    load(fileName_);
}

std::vector<std::string> Profile::applicationNames() const {
    std::vector<std::string> names;
    for (const Section& section : load(fileName_)) {
        names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> Profile::keyNames(const std::string& section) const {
    const std::string& name = sectionOrDefault(section);
    const Contents sections = load(fileName_);
    std::vector<std::string> names;
    if (const Section* found = findSection(sections, name)) {
        for (const Key& key : found->keys) {
            names.push_back(key.name);
        }
    }
    return names;
}

long Profile::integerWithKey(const std::string& key, const std::string& section) const {
    const std::string& name = sectionOrDefault(section);
    const Contents sections = load(fileName_);
    const std::string& data = findKey(sections, name, key, fileName_).data;
    if (data.size() != 4) {
        throw ProfileError(fileName_ + ": key " + quoted(key) + " in section " + quoted(name) +
                               " holds " + std::to_string(data.size()) +
                               " bytes, not a 4-byte integer",
                           false);
    }
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(data[i]);
    }
    return static_cast<std::int32_t>(bits);
}

std::string Profile::elementWithKey(const std::string& key, const std::string& section) const {
    const std::string& name = sectionOrDefault(section);
    const Contents sections = load(fileName_);
    const std::string& data = findKey(sections, name, key, fileName_).data;
    return data.substr(0, data.find('\0'));
}

void Profile::addOrReplaceElementWithKey(const std::string& key, long value,
                                         const std::string& section) {
    addOrReplaceElements({ProfileElement{section, key, value}});
}

void Profile::addOrReplaceElementWithKey(const std::string& key, const std::string& text,
                                         const std::string& section) {
    addOrReplaceElements({ProfileElement{section, key, text}});
}

void Profile::addOrReplaceElements(const std::vector<ProfileElement>& elements) {
    struct Change {
        const std::string& section;
        const std::string& key;
        std::string data;
    };
    if (elements.empty()) {
        return;
    }
    std::vector<Change> changes;
    for (const ProfileElement& element : elements) {
        const std::string& section = sectionOrDefault(element.section);
        checkName(section, "section", fileName_);
        checkName(element.key, "key", fileName_);
        changes.push_back(
            {section, element.key,
             std::holds_alternative<long>(element.value)
                 ? integerData(std::get<long>(element.value))
                 : textData(std::get<std::string>(element.value), element.key, fileName_)});
    }
    const std::string target = linkTarget(fileName_);
    requireWritableDirectory(target, fileName_);
    const WriteLock lock(target, fileName_);
    requireWritableFile(lock.fd(), target, fileName_);
    Contents sections = parse(readBytes(lock.fd(), fileName_), fileName_);
    for (Change& change : changes) {
        put(sections, change.section, change.key, std::move(change.data));
    }
    const std::string bytes = layoutBytes(sections, fileName_);
    removeDeadTemporaries(target);
    save(target, lock.fd(), bytes, fileName_);
}

const std::string& Profile::sectionOrDefault(const std::string& section) const {
    const std::string& name = section.empty() ? defaultSection_ : section;
    if (name.empty()) {
        throw ProfileError(fileName_ + ": no section was named", false);
    }
    return name;
}
