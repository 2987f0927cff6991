/*
 * Pins the fixed-field text helpers to concrete cases: cutting and justifying fields to a width,
 * ASCII-only upper-casing, option abbreviation, trailing-blank stripping, and decimal conversion
 * both ways. decimalValue is checked against std::strtol on the same inputs, so it must parse,
 * stop and clamp exactly as strtol does.
 */
#include "text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// start counts from 1 and in every case the result has exactly length characters, padded with
// blanks; e.g. "03/01/1996" from 4 for 2 gives characters 4 and 5, "01".
struct SubStringCase {
    const char* name;
    std::string source;
    std::size_t start;
    std::size_t length;
    std::string expected;
};

class SubString : public testing::TestWithParam<SubStringCase> {};

TEST_P(SubString, CutsFixedField) {
    const SubStringCase& c = GetParam();
    EXPECT_EQ(text::subString(c.source, c.start, c.length), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SubString,
    testing::Values(SubStringCase{"inside", "03/01/1996", 4, 2, "01"},
                    SubStringCase{"start_zero_counts_as_one", "abc", 0, 2, "ab"},
                    SubStringCase{"padded_past_end", "abc", 2, 4, "bc  "},
                    SubStringCase{"beyond_end_gives_blanks", "abc", 10, 3, "   "},
                    SubStringCase{"empty_source", "", 68, 2, "  "},
                    SubStringCase{"zero_length", "abc", 1, 0, ""}),
    [](const auto& info) { return info.param.name; });

// Width wins both ways: longer text loses its leftmost characters, so "12345" to 4 keeps "2345",
// and shorter text is padded on the left.
TEST(Justify, RightKeepsRightmostOrPadsLeft) {
    EXPECT_EQ(text::rightJustified("12345", 4), "2345");
    EXPECT_EQ(text::rightJustified("7", 4), "   7");
    EXPECT_EQ(text::rightJustified("abcd", 4), "abcd");
    EXPECT_EQ(text::rightJustified("", 2), "  ");
}

TEST(Justify, LeftKeepsLeftmostOrPadsRight) {
    EXPECT_EQ(text::leftJustified("LOG03-96", 10), "LOG03-96  ");
    EXPECT_EQ(text::leftJustified("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
}

TEST(UpperCase, OnlyAsciiLettersChange) {
    EXPECT_EQ(text::upperCased("log03-96.cis"), "LOG03-96.CIS");
    // Code page 850 bytes (here a-umlaut, 0x84) are not letters of this rule.
    EXPECT_EQ(text::upperCased("\x84z"), "\x84Z");
}

TEST(Abbreviation, OfTheEnglishOption) {
    // The cases treat the third argument as the least number of characters given: "/E" has 2 and
    // matches, "/" has 1 and does not; text longer than the option or with a differing character
    // never matches.
    EXPECT_TRUE(text::isAbbreviationOf("/E", "/ENGLISH", 2));
    EXPECT_TRUE(text::isAbbreviationOf("/ENGLISH", "/ENGLISH", 2));
    EXPECT_FALSE(text::isAbbreviationOf("/", "/ENGLISH", 2));
    EXPECT_FALSE(text::isAbbreviationOf("/ENGLISHX", "/ENGLISH", 2));
    EXPECT_FALSE(text::isAbbreviationOf("-E", "/ENGLISH", 2));
}

TEST(StripTrailing, RemovesEveryWhiteSpaceKind) {
    EXPECT_EQ(text::strippedTrailing("a b \t\n\v\f\r "), "a b");
    EXPECT_EQ(text::strippedTrailing("   "), "");
    EXPECT_EQ(text::strippedTrailing(" x"), " x");
}

TEST(DecimalValue, AgreesWithStrtol) {
    // strtol skips leading white space, takes one sign and stops at the first non-digit, so "1a2"
    // gives 1 and "--5" gives 0; out-of-range values clamp to LONG_MAX or LONG_MIN, which
    // decimalValue must copy.
    const char* fields[] = {"",
                            "  ",
                            "12",
                            " 7",
                            "-3",
                            "+4",
                            "--5",
                            "+-5",
                            "1a2",
                            "a12",
                            "\t9",
                            "0009",
                            "- 1",
                            " +",
                            "99999999999999999999",
                            "-99999999999999999999",
                            "9223372036854775807",
                            "-9223372036854775808",
                            "9223372036854775808"};
    for (const char* field : fields) {
        EXPECT_EQ(text::decimalValue(field), std::strtol(field, nullptr, 10))
            << '"' << field << '"';
    }
}

TEST(DecimalValue, StopsAtTheFieldEnd) {
    // A field cut from a line is not zero-terminated: digits after it must not count.
    const std::string line = "1234";
    // substr(0, 2) views "12" with no terminator after it, so reading on into the 3 and 4 would
    // give 1234 instead of 12.
    EXPECT_EQ(text::decimalValue(std::string_view(line).substr(0, 2)), 12);
}

TEST(DecimalText, SignedDecimal) {
    EXPECT_EQ(text::decimalText(0), "0");
    EXPECT_EQ(text::decimalText(-42), "-42");
    EXPECT_EQ(text::decimalText(3725), "3725");
}

} // namespace
