#include "profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <set>
#include <string_view>
#include <system_error>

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

// Walks the records of a file's bytes. Every offset and length is checked against the file
// before it is used, and every record may be visited once only, so that a damaged file can
// neither read outside its bytes nor run in a loop.
class LayoutReader {
public:
    LayoutReader(std::string_view bytes, const std::string& fileName)
        : bytes_(bytes)
        , fileName_(fileName) {}

    Contents contents() {
        if (bytes_.empty()) {
            return {}; // an empty file, such as `touch` leaves, holds no section yet
        }
        if (bytes_.size() < headerSize) {
            broken("it is shorter than its header");
        }
        if (word32(0) != headerMark) {
            broken("it does not begin with the bytes FF FF FF FF");
        }
        if (word32(8) != bytes_.size()) {
            broken("its header gives a length of " + std::to_string(word32(8)) +
                   " bytes, the file has " + std::to_string(bytes_.size()));
        }
        Contents sections;
        for (std::uint32_t at = word32(4); at != 0; at = word32(at)) {
            enter(at, sectionSize);
            Section section{name(word32(at + 16), word16(at + 12)), {}};
            for (std::uint32_t key = word32(at + 4); key != 0; key = word32(key)) {
                enter(key, keySize);
                Key entry{name(word32(key + 12), word16(key + 8)), {}};
                entry.data = data(word32(key + 20), word16(key + 16), entry.name);
                section.keys.push_back(std::move(entry));
            }
            sections.push_back(std::move(section));
        }
        return sections;
    }

private:
    [[noreturn]] void broken(const std::string& why) const {
        throw ProfileError(fileName_ + " is not a profile: " + why, false);
    }

    std::uint32_t word32(std::size_t at) const {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<unsigned char>(bytes_[at + i]);
        }
        return value;
    }

    std::uint16_t word16(std::size_t at) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[at]) |
                                          static_cast<unsigned char>(bytes_[at + 1]) << 8);
    }

    void enter(std::uint32_t at, std::size_t size) {
        if (at < headerSize || at + size > bytes_.size()) {
            broken("a record at offset " + std::to_string(at) + " lies outside the file");
        }
        if (!visited_.insert(at).second) {
            broken("its records run in a loop at offset " + std::to_string(at));
        }
    }

    // A name is its bytes up to a terminating zero that its length includes. The length is
    // stored twice; the first is used, which OS/2 always writes equal to the second.
    std::string name(std::uint32_t at, std::uint16_t length) const {
        if (length == 0 || at + std::size_t{length} > bytes_.size()) {
            broken("a name at offset " + std::to_string(at) + " lies outside the file");
        }
        const std::string_view text = bytes_.substr(at, length - 1);
        if (bytes_[at + length - 1] != '\0' || text.find('\0') != std::string_view::npos) {
            broken("the name at offset " + std::to_string(at) + " has no terminating zero");
        }
        return std::string(text);
    }

    std::string data(std::uint32_t at, std::uint16_t length, const std::string& key) const {
        if (at + std::size_t{length} > bytes_.size()) {
            broken("the data of key " + quoted(key) + " lie outside the file");
        }
        return std::string(bytes_.substr(at, length));
    }

    std::string_view bytes_;
    const std::string& fileName_;
    std::set<std::uint32_t> visited_;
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
    }
    if (out.size() > 0xFFFFFFFFu) {
        throw ProfileError(fileName + " cannot be written: it would exceed 4 GB", false);
    }
    put32(out, 8, out.size());
    return out;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failure of the close (a delayed write error) can be reported.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// The whole file; a missing file gives no bytes.
std::string readBytes(const std::string& fileName) {
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return {};
        }
        failSystem(fileName, "read", errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        failSystem(fileName, "read", errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw ProfileError(fileName + " cannot be read: it is not a file", true);
    }
    if (static_cast<unsigned long long>(status.st_size) > 0xFFFFFFFFu) {
        throw ProfileError(fileName + " is not a profile: it is longer than 4 GB", false);
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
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
    return bytes;
}

Contents load(const std::string& fileName) {
    const std::string bytes = readBytes(fileName);
    return LayoutReader(bytes, fileName).contents();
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

// The new profile goes to a file of its own in the same directory, reaches the disk, and only
// then replaces the old one by a rename, which is atomic within a file system.
void save(const std::string& fileName, const std::string& bytes) {
    const std::size_t slash = fileName.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    const std::string base = fileName.substr(directory.size());

    struct stat old {};
    const bool existed = ::stat(fileName.c_str(), &old) == 0;
    const mode_t mode = existed ? (old.st_mode & 07777) : 0666;

    static std::atomic<unsigned> counter{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = directory + "." + base + "." + std::to_string(::getpid()) + "." +
                    std::to_string(counter++) + ".new";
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
        if (existed) {
            ::fchmod(file.get(), mode); // the umask must not narrow the old file's permissions
        }
        writeAll(file.get(), bytes, fileName);
        if (::fsync(file.get()) != 0 || file.close() != 0) {
            failSystem(fileName, "written", errno);
        }
        if (::rename(temporary.c_str(), fileName.c_str()) != 0) {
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
    const auto bits = static_cast<std::uint32_t>(value);
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i) {
        data[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    replaceData(key, std::move(data), section);
}

void Profile::addOrReplaceElementWithKey(const std::string& key, const std::string& text,
                                         const std::string& section) {
    // As a C string: a zero inside the text ends it.
    std::string data = text.substr(0, text.find('\0'));
    data += '\0';
    if (data.size() > longest16) {
        throw ProfileError(fileName_ + ": the text for key " + quoted(key) + " is too long", false);
    }
    replaceData(key, std::move(data), section);
}

const std::string& Profile::sectionOrDefault(const std::string& section) const {
    const std::string& name = section.empty() ? defaultSection_ : section;
    if (name.empty()) {
        throw ProfileError(fileName_ + ": no section was named", false);
    }
    return name;
}

void Profile::replaceData(const std::string& key, std::string data, const std::string& section) {
    const std::string& name = sectionOrDefault(section);
    checkName(name, "section", fileName_);
    checkName(key, "key", fileName_);
    Contents sections = load(fileName_);
    auto target = std::find_if(sections.begin(), sections.end(),
                               [&](const Section& s) { return s.name == name; });
    if (target == sections.end()) {
        target = sections.insert(sections.end(), Section{name, {}});
    }
    auto entry = std::find_if(target->keys.begin(), target->keys.end(),
                              [&](const Key& k) { return k.name == key; });
    if (entry == target->keys.end()) {
        target->keys.push_back(Key{key, std::move(data)});
    } else {
        entry->data = std::move(data);
    }
    save(fileName_, layoutBytes(sections, fileName_));
}
