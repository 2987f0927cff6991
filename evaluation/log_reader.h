#pragma once
// Reads a connection log the way the navigator's logs have always been read: as text with every
// carriage return removed and a Ctrl-Z that ends the file dropped, one line at a time through a
// getline with room for 80 characters. A longer line arrives in pieces of 80, each a line of its
// own; a line whose length is a whole multiple of 80 is followed by one empty line (its line feed
// is left for the next read); a last line without a line feed is read like any other.
//
// The file is read as a stream through one fixed buffer, so memory does not grow with the log.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class LogReader {
public:
    static constexpr std::size_t maxLine = 80;

    // A file that cannot be opened, or that is no regular file (a directory, a device, a pipe,
    // which could block or never end), reads as a log without lines.
    explicit LogReader(const std::string& fileName);

    // The reader's own opening, for the test opening before a read too, so that a name the test
    // takes is one the reader reads: a descriptor for reading, or -1 when the file does not open
    // or is no regular file. It does not wait, not even on a pipe without a writer.
    static int openLog(const std::string& fileName);
    ~LogReader();
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    // The next line, without its line feed, valid until the next call. False at the end of the
    // file when nothing is left, and after a read error: the line that the failed read would
    // have finished is not delivered.
    bool getline(std::string_view& line);

private:
    void fillTo(std::size_t wanted);
    void readMore();

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;  // first byte not yet delivered
    std::size_t end_ = 0;    // end of the text in the buffer
    bool atEnd_ = false;     // no more bytes will come
    bool failed_ = false;    // a read error ended the file
    bool heldCtrlZ_ = false; // the last byte read is a Ctrl-Z: it is text only if more follows
};
