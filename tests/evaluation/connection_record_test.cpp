#include "connection_record.h"
#include "log_lines.h"

#include "text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct FieldCase {
    const char* name;
    const char* field;
};

class NumericFields : public testing::TestWithParam<FieldCase> {};

// Whatever a field holds, it reads as strtol with base 10 reads it, with or without the blanks
// past the end of a short line.
TEST_P(NumericFields, ConvertLikeStrtol) {
    const std::string field = GetParam().field;
    const std::string padded = field + std::string(4 - field.size(), ' ');
    const long expected = std::strtol(padded.c_str(), nullptr, 10);
    EXPECT_EQ(fieldValue(field), expected);
    EXPECT_EQ(fieldValue(padded), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Strtol, NumericFields,
    testing::Values(FieldCase{"digits", "0042"}, FieldCase{"leading_blanks", "  12"},
                    FieldCase{"blank", "    "}, FieldCase{"empty", ""}, FieldCase{"plus", "+5"},
                    FieldCase{"minus", " -37"}, FieldCase{"sign_alone", "  -"},
                    FieldCase{"two_signs", "+-3"}, FieldCase{"blank_after_sign", "- 5"},
                    FieldCase{"digits_then_letters", "12ab"}, FieldCase{"letters", "ab12"},
                    FieldCase{"digits_then_blank", "1 2"}, FieldCase{"tab", "\t7"},
                    FieldCase{"minus_zero", "-0"}, FieldCase{"all_nines", "9999"},
                    FieldCase{"negative_three_digits", "-999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectionRecord, RecognisedByTwoDashesInColumns68To69) {
    std::string line = logline::record("03/15/1996", "10:00:00", "10:10:00", "  10", "00");
    EXPECT_TRUE(isConnectionRecord(line));
    EXPECT_TRUE(isConnectionRecord(line.substr(0, 69))); // 69 characters are a whole record
    EXPECT_FALSE(isConnectionRecord(line.substr(0, 68)));
    line[67] = ' ';
    EXPECT_FALSE(isConnectionRecord(line));
}

TEST(ConnectionRecord, FieldsByColumn) {
    const ConnectionRecord record =
        readConnectionRecord(logline::record("03/15/1996", "08:59:50", "09:00:20", "  12", "34"));
    EXPECT_EQ(record.dateText(), "03/15/1996 ");
    EXPECT_EQ(record.startHour, 8);
    EXPECT_EQ(record.startMinute, 59);
    EXPECT_EQ(record.startSecond, 50);
    EXPECT_EQ(record.endHour, 9);
    EXPECT_EQ(record.endMinute, 0);
    EXPECT_EQ(record.endSecond, 20);
    EXPECT_EQ(record.duration(), 12 * 60 + 34);
}

struct RecordFieldsCase {
    const char* name;
    const char* start;
    const char* end;
    const char* minutes;
    const char* seconds;
};

class RecordFields : public testing::TestWithParam<RecordFieldsCase> {};

// However the time and duration fields of a whole record look, each converts on its own as
// strtol converts it.
TEST_P(RecordFields, EachConvertsOnItsOwn) {
    const RecordFieldsCase& c = GetParam();
    const std::string line = logline::record("03/15/1996", c.start, c.end, c.minutes, c.seconds);
    const ConnectionRecord record = readConnectionRecord(line);
    const auto field = [&line](std::size_t first, std::size_t width) {
        return fieldValue(columns(line, first, width));
    };
    EXPECT_EQ(record.startHour, field(15, 2));
    EXPECT_EQ(record.startMinute, field(18, 2));
    EXPECT_EQ(record.startSecond, field(21, 2));
    EXPECT_EQ(record.endHour, field(37, 2));
    EXPECT_EQ(record.endMinute, field(40, 2));
    EXPECT_EQ(record.endSecond, field(43, 2));
    EXPECT_EQ(record.minutes, field(45, 4));
    EXPECT_EQ(record.seconds, field(50, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RecordFields,
    testing::Values(RecordFieldsCase{"usual", "08:59:50", "09:00:20", "  12", "34"},
                    RecordFieldsCase{"largest_digits", "99:99:99", "99:99:99", "9999", "99"},
                    RecordFieldsCase{"other_separators", "10.20/30", "11-22 33", "0012", "05"},
                    RecordFieldsCase{"blank_hour_digit", " 8:59:50", "9 :00:20", "12  ", " 4"},
                    RecordFieldsCase{"signs", "-1:+5:-0", "+9:-3:00", "  -7", "-5"},
                    RecordFieldsCase{"letters", "ab:cd:ef", "0a:1b:2c", "12ab", "x1"},
                    RecordFieldsCase{"colon_for_a_digit", "1::00:0", "::::::::", "1:23", "::"},
                    RecordFieldsCase{"bytes_above_digits",
                                     "\xff"
                                     "9:\x80\x8a:\xb9\xba",
                                     "9\x7f:0\xfa:\x2f"
                                     "0",
                                     " \xff"
                                     "12",
                                     "\xc9\x30"},
                    RecordFieldsCase{"blanks", "  :  :  ", "        ", "    ", "  "},
                    RecordFieldsCase{"inner_blank_in_minutes", "10:00:00", "10:10:00", " 1 2",
                                     "00"},
                    RecordFieldsCase{"tab_before_minutes", "10:00:00", "10:10:00", "\t123", "00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectionRecord, BlankDurationIsZero) {
    const ConnectionRecord record =
        readConnectionRecord(logline::record("03/15/1996", "10:00:00", "10:10:00", "    ", "  "));
    EXPECT_EQ(record.duration(), 0);
}

TEST(ConnectionRecord, ColumnsPastTheEndReadAsBlanks) {
    const ConnectionRecord record = readConnectionRecord("  03/15");
    EXPECT_EQ(record.dateText(), "03/15      ");
    EXPECT_EQ(record.startHour, 0);
    EXPECT_EQ(record.duration(), 0);
    EXPECT_TRUE(columnsEqual("ab", 1, "ab  "));
    EXPECT_FALSE(columnsEqual("ab", 1, "abc"));
    EXPECT_EQ(column("ab", 3), ' ');
}

// Every byte, for the fast paths that look at bytes rather than at characters.
std::vector<char> everyByte() {
    std::vector<char> bytes;
    for (int b = 0; b < 256; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// One of each kind of character that a numeric conversion tells apart: digits, blanks and the
// other white space, signs, the bytes next to the digits, a zero byte and bytes above 127.
const char numericKinds[] = {'0', '1', '5', '9', ' ', '\t', '\n',   '\r',  '+',
                             '-', '/', ':', 'a', 'x', '\0', '\x80', '\xff'};

// The fast paths of the evaluation give what the plain rules beside them give: the record
// test, the date text, the reading of a record and the conversion of its fields. Every byte in
// every column of a record, every pair of bytes in each two-column field, every mix of the kinds
// of character in the four columns of the minutes, and every length of a line up to 80.
TEST(FastPaths, AgreeWithTheirRules) {
    using R = RecordColumns;
    const auto check = [](const std::string& line) {
        if (testing::Test::HasFatalFailure()) {
            return; // the first line that disagrees is the one to look at
        }
        SCOPED_TRACE(testing::PrintToString(line));
        const bool record = isConnectionRecord(line);
        ASSERT_EQ(record, rule::isConnectionRecord(line));
        if (record) {
            ASSERT_EQ(dateText(line), rule::dateText(line));
        }
        const ConnectionRecord fast = readConnectionRecord(line);
        const ConnectionRecord plain = rule::readConnectionRecord(line);
        ASSERT_EQ(fast.dateText(), plain.dateText());
        ASSERT_EQ(fast.startHour, plain.startHour);
        ASSERT_EQ(fast.startMinute, plain.startMinute);
        ASSERT_EQ(fast.startSecond, plain.startSecond);
        ASSERT_EQ(fast.endHour, plain.endHour);
        ASSERT_EQ(fast.endMinute, plain.endMinute);
        ASSERT_EQ(fast.endSecond, plain.endSecond);
        ASSERT_EQ(fast.minutes, plain.minutes);
        ASSERT_EQ(fast.seconds, plain.seconds);
    };
    const std::string usual = logline::record("03/15/1996", "08:59:50", "09:00:20", "  12", "34");
    const std::vector<std::string> lines = {
        usual,
        logline::record("12/31/1999", "23:59:59", "00:00:01", "1440", "00"),
        logline::header("03/15/1996", "  95"),
        logline::event("10:00:05", "Logon", "   3", "*"),
        std::string(80, '-'),
        std::string(80, ' '),
    };
    for (const std::string& line : lines) {
        for (std::size_t length = 0; length <= 80; ++length) {
            std::string cut = line.substr(0, length);
            cut.resize(length, ' ');
            check(cut);
        }
    }
    for (std::size_t at = 1; at <= usual.size(); ++at) {
        for (const char byte : everyByte()) {
            std::string line = usual;
            line[at - 1] = byte;
            check(line);
        }
    }
    for (const LineField& field : {R::startHour, R::startMinute, R::startSecond, R::endHour,
                                   R::endMinute, R::endSecond, R::seconds, R::mark}) {
        for (const char first : everyByte()) {
            for (const char second : everyByte()) {
                std::string line = usual;
                line[field.first - 1] = first;
                line[field.first] = second;
                check(line);
            }
        }
    }
    for (const char a : numericKinds) {
        for (const char b : numericKinds) {
            for (const char c : numericKinds) {
                for (const char d : numericKinds) {
                    std::string line = usual;
                    logline::put(line, R::minutes.first, std::string{a, b, c, d});
                    check(line);
                    const std::string minutes{a, b, c, d};
                    for (std::size_t width = 0; width <= minutes.size(); ++width) {
                        const std::string field = minutes.substr(0, width);
                        const std::string terminated = field + '\0';
                        ASSERT_EQ(fieldValue(field), std::strtol(terminated.c_str(), nullptr, 10))
                            << testing::PrintToString(field);
                        ASSERT_EQ(text::decimalValue(field), fieldValue(field));
                    }
                }
            }
        }
    }
    // Every pair of bytes in a field of two columns: the usual form and its shortcut.
    for (const char first : everyByte()) {
        for (const char second : everyByte()) {
            const std::string field{first, second};
            ASSERT_EQ(fieldValue(field), text::decimalValue(field));
        }
    }
}

} // namespace
