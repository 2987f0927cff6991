/*
 * Tests how LogReader splits a file into lines through getline. A line feed ends a line, and
 * carriage returns are dropped wherever they occur. Text longer than 80 characters comes in
 * 80-character pieces. One Ctrl-Z as the last byte is dropped, and a file that cannot be read
 * gives no lines. plainLines applies the same rules to a whole string at once, so long random
 * texts that cross the reader's buffer can be compared with it.
 */
#include "log_reader.h"
#include "temp_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace {

using testing::ElementsAreArray;

std::vector<std::string> linesOf(const std::string& path) {
    LogReader reader(path);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.getline(line)) {
        // Each line is copied at once, because the next getline call overwrites the view.
        lines.emplace_back(line);
    }
    return lines;
}

std::vector<std::string> linesOfText(std::string_view contents) {
    const TempFile file(contents);
    return linesOf(file.path());
}

struct ReadCase {
    const char* name;
    std::string contents;
    std::vector<std::string> lines;
};

class LogReading : public testing::TestWithParam<ReadCase> {};

TEST_P(LogReading, DeliversTheLinesOfTheText) {
    EXPECT_THAT(linesOfText(GetParam().contents), ElementsAreArray(GetParam().lines));
}

// 80 characters is the piece length, so these sit exactly on the cut.
const std::string a80(80, 'a');
const std::string b80(80, 'b');

// When a piece fills all 80 characters, the line feed after it is not used up and ends an empty
// line of its own; this is why "exactly_80" yields "". The 81-byte case with a carriage return has
// only 80 characters of text, so it makes a full piece followed by an empty line.
INSTANTIATE_TEST_SUITE_P(
    Rules, LogReading,
    testing::Values(
        ReadCase{"empty_file", "", {}},
        ReadCase{"lines_end_at_line_feeds", "one\ntwo\n", {"one", "two"}},
        ReadCase{"last_line_without_line_feed", "one\ntwo", {"one", "two"}},
        ReadCase{"empty_lines_are_lines", "\n\nx\n", {"", "", "x"}},
        ReadCase{"carriage_returns_removed", "one\r\ntwo\r\n", {"one", "two"}},
        ReadCase{"carriage_return_inside_a_line", "o\rne\r\r\n", {"one"}},
        ReadCase{"exactly_80_gives_an_empty_line", a80 + "\nx\n", {a80, "", "x"}},
        ReadCase{"81_in_two_pieces", a80 + "c\n", {a80, "c"}},
        ReadCase{"160_gives_two_pieces_and_an_empty_line", a80 + b80 + "\n", {a80, b80, ""}},
        ReadCase{"80_at_the_end_without_line_feed", a80, {a80}},
        // 81 bytes of which one is a carriage return: 80 characters of text, one piece.
        ReadCase{"pieces_fall_after_the_removal",
                 a80.substr(0, 40) + "\r" + a80.substr(40) + "\n",
                 {a80, ""}},
        ReadCase{"carriage_returns_do_not_count", std::string(79, 'a') + "\r\r\n", {a80.substr(1)}},
        ReadCase{"final_ctrl_z_dropped", "one\n\x1a", {"one"}},
        ReadCase{"final_ctrl_z_of_a_last_line", "one\ntwo\x1a", {"one", "two"}},
        ReadCase{"only_a_ctrl_z", "\x1a", {}},
        ReadCase{"ctrl_z_inside_kept", "o\x1ane\n", {"o\x1ane"}},
        ReadCase{"ctrl_z_before_line_feed_kept", "one\x1a\n", {"one\x1a"}},
        ReadCase{"only_the_last_ctrl_z_dropped", "one\x1a\x1a", {"one\x1a"}},
        ReadCase{"ctrl_z_before_a_final_carriage_return_kept", "one\x1a\r", {"one\x1a"}},
        ReadCase{"nul_bytes_kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rules, written as plainly as possible, to check the buffered reader against texts
// much longer than its buffer, with carriage returns and Ctrl-Z bytes at its seams.
std::vector<std::string> plainLines(std::string raw) {
    // Only one Ctrl-Z is dropped, and only when it is the very last byte; this is checked before
    // carriage returns are removed. For "one\x1a\r" the last byte is a carriage return, so the
    // Ctrl-Z stays.
    if (!raw.empty() && raw.back() == '\x1a') {
        raw.pop_back();
    }
    std::string text;
    for (char c : raw) {
        if (c != '\r') {
            text += c;
        }
    }
    std::vector<std::string> lines;
    std::size_t at = 0;
    // The loop stops at the end of the text, so a final line feed does not add an empty line after
    // it.
    while (at < text.size()) {
        std::string line;
        while (at < text.size() && text[at] != '\n' && line.size() < 80) {
            line += text[at++];
        }
        // The line feed is used up only by a piece shorter than 80. After a full piece it stays,
        // and the next pass returns an empty line.
        if (at < text.size() && text[at] == '\n' && line.size() < 80) {
            ++at;
        }
        lines.push_back(line);
    }
    return lines;
}

struct LongCase {
    const char* name;
    const char* alphabet; // the bytes the text is drawn from
    std::size_t size;
};

class LongLogs : public testing::TestWithParam<LongCase> {};

TEST_P(LongLogs, ReadAsThePlainRulesSay) {
    // The alphabets make carriage returns, Ctrl-Z bytes or line feeds common, and the sizes are
    // several times the 64 KiB buffer.
    std::mt19937 random(7);
    const std::string alphabet = GetParam().alphabet;
    std::string raw(GetParam().size, ' ');
    for (char& c : raw) {
        c = alphabet[random() % alphabet.size()];
    }
    EXPECT_EQ(linesOfText(raw), plainLines(raw));
}

INSTANTIATE_TEST_SUITE_P(
    Buffering, LongLogs,
    testing::Values(LongCase{"short_lines", "abc\n", 300000},
                    LongCase{"crlf", "abcdefghijklmnopqrstuvwxyz\r\r\n", 300000},
                    LongCase{"ctrl_z_everywhere", "ab\x1a\x1a\r\n", 300000},
                    LongCase{"long_lines", "abcdefghijklmnopqrstuvwxy", 200000},
                    LongCase{"mostly_carriage_returns", "\r\r\r\r\r\ra\n", 300000}),
    [](const auto& info) { return std::string(info.param.name); });

// The first read fills the whole buffer: a Ctrl-Z at its end is held until the next read shows
// that the file goes on.
TEST(LogReader, CtrlZAtTheSeamOfTwoReadsIsText) {
    // The Ctrl-Z is byte 65536, the last of the first full read. 65535 = 819 × 80 + 15, so the
    // last line is 15 a's, the Ctrl-Z and "tail".
    std::string raw(64 * 1024 - 1, 'a');
    raw += "\x1a";
    raw += "tail\n";
    EXPECT_EQ(linesOfText(raw), plainLines(raw));
    EXPECT_EQ(linesOfText(raw).back(), std::string(15, 'a') + "\x1atail");
}

TEST(LogReader, TenMegabyteLineArrivesInPieces) {
    const std::string raw = std::string(10 * 1024 * 1024, 'x') + "\nend\n";
    const std::vector<std::string> lines = linesOfText(raw);
    // 10 MiB is exactly 131072 pieces of 80. The line feed then gives one empty line and "end"
    // gives one more line, which adds 2.
    ASSERT_EQ(lines.size(), 10u * 1024 * 1024 / 80 + 2);
    EXPECT_EQ(lines.front(), std::string(80, 'x'));
    EXPECT_EQ(lines[lines.size() - 2], ""); // the line's length is a multiple of 80
    EXPECT_EQ(lines.back(), "end");
}

struct UnreadableCase {
    const char* name;
    const char* path;
};

class UnreadableLogs : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableLogs, ReadAsALogWithoutLines) {
    EXPECT_TRUE(linesOf(GetParam().path).empty());
}

// Each of these paths must read as a log with no lines, including a device that never ends and a
// file whose read fails.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableLogs,
                         testing::Values(UnreadableCase{"missing", "/nonexistent/LOG03-96.CIS"},
                                         UnreadableCase{"empty_name", ""},
                                         UnreadableCase{"directory", "/tmp"},
                                         UnreadableCase{"endless_device", "/dev/zero"},
                                         // A regular file whose first read fails.
                                         UnreadableCase{"read_error", "/proc/self/mem"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
