#include "log_reader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t capacity = 64 * 1024;
constexpr char ctrlZ = 0x1a;

} // namespace

int LogReader::openLog(const std::string& fileName) {
    // Non-blocking only so that opening a pipe without a writer cannot hang; it is refused below.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

LogReader::LogReader(const std::string& fileName) {
    fd_ = openLog(fileName);
    if (fd_ < 0) {
        atEnd_ = true;
        return;
    }
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity); // read() fills what is used
}

LogReader::~LogReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool LogReader::getline(std::string_view& line) {
    // One byte more than a line can hold, to see whether a line feed follows 80 characters.
    fillTo(maxLine + 1);
    const std::size_t available = end_ - begin_;
    if (available == 0) {
        return false;
    }
    const char* start = buffer_.get() + begin_;
    const std::size_t scanned = available < maxLine ? available : maxLine;
    if (const void* lineFeed = std::memchr(start, '\n', scanned)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start);
        line = {start, length};
        begin_ += length + 1;
        return true;
    }
    if (scanned == maxLine) {
        // The buffer is full: the rest of the line, or its line feed, comes with the next read.
        line = {start, maxLine};
        begin_ += maxLine;
        return true;
    }
    // Fewer than 80 characters and no line feed: the file ends here.
    begin_ = end_;
    if (failed_) {
        return false;
    }
    line = {start, available};
    return true;
}

void LogReader::fillTo(std::size_t wanted) {
    while (end_ - begin_ < wanted && !atEnd_) {
        readMore();
    }
}

void LogReader::readMore() {
    char* buffer = buffer_.get();
    // What is left is less than a line; it moves to the front to make room.
    std::memmove(buffer, buffer + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;

    // A held Ctrl-Z keeps its place in front of whatever the read brings.
    char* raw = buffer + end_ + (heldCtrlZ_ ? 1 : 0);
    ssize_t count;
    do {
        count = ::read(fd_, raw, capacity - static_cast<std::size_t>(raw - buffer));
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        failed_ = count < 0;
        atEnd_ = true;
        return;
    }
    if (heldCtrlZ_) {
        buffer[end_++] = ctrlZ;
    }
    heldCtrlZ_ = raw[count - 1] == ctrlZ;
    const char* in = raw;
    const char* const stop = raw + count - (heldCtrlZ_ ? 1 : 0);
    char* out = raw;
    while (in < stop) {
        const auto* carriageReturn =
            static_cast<const char*>(std::memchr(in, '\r', static_cast<std::size_t>(stop - in)));
        const char* runEnd = carriageReturn != nullptr ? carriageReturn : stop;
        if (out != in) {
            std::memmove(out, in, static_cast<std::size_t>(runEnd - in));
        }
        out += runEnd - in;
        in = carriageReturn != nullptr ? runEnd + 1 : stop;
    }
    end_ = static_cast<std::size_t>(out - buffer);
}
