#include "day_line.h"
#include "tariff_fixture.h"
#include "trelxdlge.h"

namespace {

class DayLine : public TariffTest {
protected:
    ColumnLabels labels{strings.text(idsCalls), strings.text(idsMin), strings.text(idsSec),
                        strings.text(idsUnits)};
};

TEST_F(DayLine, ZeroRecord) {
    sValues values;
    EXPECT_EQ(makeOutString(&values, labels),
              ":    0 Calls    0 Min.  0 Sec.    0 Units   0.00 DM");
}

TEST_F(DayLine, ColumnsOfADay) {
    sValues values{57, 3725, 3, 6.84f, 0};
    const std::string line = "03/15/1996" + makeOutString(&values, labels);
    ASSERT_EQ(line.size(), 61u);
    EXPECT_EQ(line.substr(12, 4), "   3");
    EXPECT_EQ(line.substr(23, 4), "  62");
    EXPECT_EQ(line.substr(33, 2), " 5");
    EXPECT_EQ(line.substr(41, 4), "  57");
    EXPECT_EQ(line.substr(52, 9), "  6.84 DM");
}

struct FieldCase {
    const char* name;
    sValues values;
    const char* currency;
    std::size_t column; // 1-based, of the line from column 1
    const char* text;
};

class Fields : public DayLine, public testing::WithParamInterface<FieldCase> {};

TEST_P(Fields, AreCutToTheirColumns) {
    const FieldCase& c = GetParam();
    isCurr = c.currency;
    sValues values = c.values;
    const std::string line = "03/15/1996" + makeOutString(&values, labels);
    EXPECT_EQ(line.size(), 61u);
    EXPECT_EQ(line.substr(c.column - 1, std::string(c.text).size()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, Fields,
    testing::Values(
        FieldCase{"calls_lose_leading_digits", {0, 0, 12345, 0, 0}, "DM", 13, "2345"},
        FieldCase{"units_lose_leading_digits", {123456, 0, 0, 0, 0}, "DM", 42, "3456"},
        FieldCase{"an_hour", {0, 3600, 0, 0, 0}, "DM", 24, "  60 Min.  0"},
        FieldCase{"under_a_minute", {0, 59, 0, 0, 0}, "DM", 24, "   0 Min. 59"},
        FieldCase{"negative_units", {-5, 0, 0, 0, 0}, "DM", 42, "  -5"},
        FieldCase{"charge_of_10_characters", {0, 0, 0, 1234.5f, 0}, "DM", 53, "234.50 DM"},
        FieldCase{"largest_that_fits_dm", {0, 0, 0, 999.99f, 0}, "DM", 53, "999.99 DM"},
        FieldCase{"thousand_loses_a_digit", {0, 0, 0, 1000.0f, 0}, "DM", 53, "000.00 DM"},
        FieldCase{"three_letter_currency_fills", {0, 0, 0, 10.0f, 0}, "EUR", 53, "10.00 EUR"},
        FieldCase{"three_letter_limit", {0, 0, 0, 99.99f, 0}, "EUR", 53, "99.99 EUR"},
        FieldCase{"three_letter_over_limit", {0, 0, 0, 100.0f, 0}, "EUR", 53, "00.00 EUR"},
        FieldCase{"empty_currency", {0, 0, 0, 1.5f, 0}, "", 53, "    1.50 "},
        // A longer currency only comes from a profile written elsewhere.
        FieldCase{"currency_over_3_characters", {0, 0, 0, 1.5f, 0}, "DMARK", 53, " 1.50 DMA"},
        FieldCase{"text_of_15_characters", {0, 0, 0, 123456789.0f, 0}, "DM", 53, "792.00 DM"},
        FieldCase{"text_over_15_keeps_the_currency", {0, 0, 0, 1e12f, 0}, "EUR", 53, "04.00 EUR"},
        FieldCase{"largest_float", {0, 0, 0, 3.4028235e38f, 0}, "DM", 53, "440.00 DM"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayLine, ProviderChargesJoinTheChargeColumn) {
    uCall = ctProvider;
    sValues values{10, 600, 1, 1.20f, 0.75f};
    EXPECT_EQ(makeOutString(&values, labels).substr(42), "  1.95 DM");
    EXPECT_EQ(values.fCharge, 1.20f + 0.75f);
    makeOutString(&values, labels); // formatting twice adds the provider charges twice
    EXPECT_EQ(values.fCharge, 1.20f + 0.75f + 0.75f);
}

TEST_F(DayLine, OtherCallTypesLeaveTheRecord) {
    for (unsigned call : {ctLongDist, ctRegion1, ctRegion2, ctLocal}) {
        uCall = call;
        sValues values{10, 600, 1, 1.20f, 0.75f};
        EXPECT_EQ(makeOutString(&values, labels).substr(42), "  1.20 DM");
        EXPECT_EQ(values.fCharge, 1.20f);
    }
}

struct FileNameCase {
    const char* name;
    const char* path;
    const char* label;
};

class FileLabels : public testing::TestWithParam<FileNameCase> {};

TEST_P(FileLabels, CutFromTheEndOfThePath) {
    EXPECT_EQ(adjustFileName(GetParam().path), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileLabels,
    testing::Values(FileNameCase{"os2_path", "C:\\LOGS\\LOG03-96.CIS", "LOG03-96  "},
                    FileNameCase{"os2_path_short_name", "C:\\LOGS\\LOG3-96.CIS", "LOG3-96   "},
                    FileNameCase{"lower_case", "d:\\log\\log03-96.cis", "LOG03-96  "},
                    FileNameCase{"bare_short_name", "log3-96.cis", "LOG3-96   "},
                    FileNameCase{"unix_path", "/home/u/LOG03-96.CIS", "LOG03-96  "},
                    FileNameCase{"unix_path_short_name", "/home/u/LOG3-96.CIS", "LOG3-96   "},
                    FileNameCase{"relative_path", "logs/log11-96.cis", "LOG11-96  "},
                    FileNameCase{"bare_name_of_12", "LOG03-96.CIS", "LOG03-96  "},
                    FileNameCase{"separator_and_name_of_11", "/LOG3-96.CIS", "LOG3-96   "},
                    FileNameCase{"name_of_10", "LOG3-9.CIS", "LOG3-9    "},
                    FileNameCase{"short_name_in_a_short_path", "/a/x.cis", "X         "},
                    FileNameCase{"no_extension", "log", "LOG       "},
                    FileNameCase{"empty", "", "          "},
                    // The cut goes by position: a longer name gives part of the path.
                    FileNameCase{"short_name_by_position", "/home/u/mar96.cis", "U/MAR96   "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
