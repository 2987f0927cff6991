/*
 * Reads and writes the help file layout. parse walks the bytes with a Reader: header, contents
 * line, then panel lines each followed by a body of the stated length, until "end". The first
 * fault returns a fresh HelpFile holding only an error text with the origin and line number. read
 * loads a file's bytes for parse, and open picks the path that read gets. helpFileBytes writes the
 * layout that parse expects.
 */
#include "help_file.h"

#include "resources.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr std::string_view magic = "TRELX-HLP 1";
constexpr std::string_view noName = "-";
// Far above the help of this program; a length beyond it is damage, not a panel.
constexpr std::size_t largestBody = 1 << 24;

// Reads the file line by line and panel by panel; the first fault ends the reading with a text.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : rest_(bytes) {}

    // A last line without its line feed is never handed out, so the closing "end" must end in one,
    // as helpFileBytes writes it.
    bool line(std::string_view& out) {
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            return false;
        }
        out = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        ++lineNumber_;
        return true;
    }

    // The body must be followed by a line feed exactly `length` bytes on. Its own line feeds are
    // counted so that later error texts name the right line: a body "a\nb" advances the count by
    // 2.
    bool body(std::size_t length, std::string& out) {
        if (length > largestBody || rest_.size() < length + 1 || rest_[length] != '\n') {
            return false;
        }
        out.assign(rest_.substr(0, length));
        lineNumber_ += static_cast<int>(std::count(out.begin(), out.end(), '\n')) + 1;
        rest_.remove_prefix(length + 1);
        return true;
    }

    bool atEnd() const { return rest_.empty(); }
    int lineNumber() const { return lineNumber_; }

private:
    std::string_view rest_;
    int lineNumber_ = 0;
};

// The next blank-separated word of `text`, removed from it.
std::string_view word(std::string_view& text) {
    // With no blank left, find gives npos and both min calls clamp to the size, so the whole rest
    // is the word and `text` becomes empty.
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view first = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return first;
}

template <class Number>
bool number(std::string_view text, Number& out) {
    // Signs are refused and the whole text must be consumed, so "12x" or "-3" fail instead of
    // reading 12 or -3.
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return false;
    }
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), out);
    return fault == std::errc() && end == text.data() + text.size();
}

// "panel NUMBER NAME LENGTH TITLE"
bool panelLine(std::string_view line, HelpPanel& panel, std::size_t& length) {
    if (word(line) != "panel" || !number(word(line), panel.number) || panel.number <= 0) {
        return false;
    }
    const std::string_view name = word(line);
    if (name.empty() || !number(word(line), length)) {
        return false;
    }
    panel.name = name == noName ? std::string() : std::string(name);
    // The title is whatever follows the length, blanks included; it may be empty.
    panel.title = line;
    return true;
}

} // namespace

HelpFile HelpFile::parse(std::string_view bytes, const std::string& origin) {
    HelpFile file;
    Reader reader(bytes);
    // The line number is read when fail is called, so it names the last line taken; panels read so
    // far are dropped with `file`.
    const auto fail = [&](const std::string& what) {
        HelpFile broken;
        broken.error_ =
            origin + " is damaged at line " + std::to_string(reader.lineNumber()) + ": " + what;
        return broken;
    };
    std::string_view line;
    if (!reader.line(line) || line != magic) {
        return fail("it is not a help file of this program");
    }
    std::string_view contents;
    // Nothing may follow the number, because number() requires from_chars to consume the rest of
    // the line.
    if (!reader.line(contents) || word(contents) != "contents" ||
        !number(contents, file.contents_)) {
        return fail("the contents line is missing");
    }
    std::set<int> numbers;
    std::set<std::string> names;
    // Stops at "end" or when no whole line remains; the check after the loop tells the two apart.
    while (reader.line(line) && line != "end") {
        HelpPanel panel;
        std::size_t length = 0;
        if (!panelLine(line, panel, length)) {
            return fail("a panel line is expected");
        }
        if (!reader.body(length, panel.body)) {
            return fail("panel " + std::to_string(panel.number) + " is cut short");
        }
        // Unnamed panels are not checked against each other, so any number of panels may be
        // unnamed.
        if (!numbers.insert(panel.number).second ||
            (!panel.name.empty() && !names.insert(panel.name).second)) {
            return fail("panel " + std::to_string(panel.number) + " is there twice");
        }
        file.panels_.push_back(std::move(panel));
    }
    if (line != "end" || !reader.atEnd()) {
        return fail("the file does not end where it should");
    }
    if (file.panel(file.contents_) == nullptr) {
        return fail("the contents panel is missing");
    }
    return file;
}

HelpFile HelpFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in) {
        bytes << in.rdbuf();
    }
    if (!in || in.bad()) {
        HelpFile missing;
        missing.error_ = "The help file " + path + " cannot be read";
        return missing;
    }
    return parse(bytes.str(), "The help file " + path);
}

HelpFile HelpFile::open(const std::string& fileName, const std::string& directory) {
    const std::string beside =
        (directory.empty() ? programDirectory() : directory) + "/" + fileName;
    // A given directory is always used, even when the file is missing there, so the error names
    // that path; otherwise the bare name is tried relative to the current directory.
    if (std::ifstream(beside).good() || !directory.empty()) {
        return read(beside);
    }
    return read(fileName);
}

const HelpPanel* HelpFile::panel(int number) const {
    const auto found = std::find_if(panels_.begin(), panels_.end(),
                                    [number](const HelpPanel& p) { return p.number == number; });
    return found == panels_.end() ? nullptr : &*found;
}

const HelpPanel* HelpFile::panelNamed(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(panels_.begin(), panels_.end(),
                                    [name](const HelpPanel& p) { return p.name == name; });
    return found == panels_.end() ? nullptr : &*found;
}

const HelpPanel* HelpFile::contents() const {
    return panel(contents_);
}

std::string helpFileBytes(const std::vector<HelpPanel>& panels, int contents) {
    // Lengths are body sizes in bytes, so a body may hold line feeds and still be read back whole
    // by parse.
    std::string bytes = std::string(magic) + "\ncontents " + std::to_string(contents) + "\n";
    for (const HelpPanel& panel : panels) {
        bytes += "panel " + std::to_string(panel.number) + " " +
                 (panel.name.empty() ? std::string(noName) : panel.name) + " " +
                 std::to_string(panel.body.size()) + " " + panel.title + "\n" + panel.body + "\n";
    }
    return bytes + "end\n";
}
