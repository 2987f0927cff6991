#include "connection_record.h"
#include "log_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

} // namespace
