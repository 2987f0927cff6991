/*
 * Tests the day summary line. makeOutString writes the line from column 11 on, using an sValues
 * record, a ColumnLabels set and the shared isCurr currency. DayLineColumns works out from the
 * same labels where each field sits, so callers can cut fields out of a finished line. chargeText
 * builds the charge field and is checked against printf over a large spread of floats.
 * includeDatex folds the provider charge into the record once, and only for ctProvider.
 * adjustFileName turns a log path into a 10-character upper-case label padded with blanks.
 */
#include "day_line.h"
#include "tariff_fixture.h"
#include "text.h"
#include "trelxdlge.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace {

class DayLine : public TariffTest {
protected:
    // The expected lines show these English labels as " Calls ", " Min. ", " Sec. " and " Units ",
    // 7, 6, 6 and 7 characters wide, which fixes the columns checked below.
    ColumnLabels labels{strings.text(idsCalls), strings.text(idsMin), strings.text(idsSec),
                        strings.text(idsUnits)};

    // The charge column of a line from column 11 on, as makeOutString makes it.
    std::string charge(const std::string& fromColumn11) const {
        // makeOutString starts at the separator in column 11, so 10 blanks for the date label are
        // put in front to bring the text back to the positions DayLineColumns counts from.
        return DayLineColumns(labels).charge.in(std::string(DayLineColumns::label.width, ' ') +
                                                fromColumn11);
    }
};

// A default record gives 51 characters, which is the full width of 61 less the 10-character date.
TEST_F(DayLine, ZeroRecord) {
    sValues values;
    EXPECT_EQ(makeOutString(&values, labels),
              ":    0 Calls    0 Min.  0 Sec.    0 Units   0.00 DM");
}

// The columns of the English labels, as the main list, the details title and printing see them.
TEST_F(DayLine, ColumnsOfTheEnglishLabels) {
    // Positions are 1-based and each field begins where the one before it ends; for example
    // callsLabel starts at 13 + 4 = 17 and is 7 wide, so minutes start at 24. The charge starts at
    // 53 and is 9 wide, so the width is 61.
    const DayLineColumns columns(labels);
    const auto at = [](const LineField& field) { return std::pair(field.first, field.width); };
    using Field = std::pair<std::size_t, std::size_t>;
    EXPECT_EQ(at(DayLineColumns::label), Field(1, 10));
    EXPECT_EQ(at(DayLineColumns::separator), Field(11, 2));
    EXPECT_EQ(at(DayLineColumns::calls), Field(13, 4));
    EXPECT_EQ(at(columns.callsLabel), Field(17, 7));
    EXPECT_EQ(at(columns.minutes), Field(24, 4));
    EXPECT_EQ(at(columns.minutesLabel), Field(28, 6));
    EXPECT_EQ(at(columns.seconds), Field(34, 2));
    EXPECT_EQ(at(columns.secondsLabel), Field(36, 6));
    EXPECT_EQ(at(columns.units), Field(42, 4));
    EXPECT_EQ(at(columns.unitsLabel), Field(46, 7));
    EXPECT_EQ(at(columns.charge), Field(53, 9));
    EXPECT_EQ(columns.width, 61u);
}

TEST_F(DayLine, ColumnsOfADay) {
    // The record fields run units, total seconds, calls, charge and provider charge, as the
    // expected fields show. 3725 seconds split into 62 minutes (3720) and 5 seconds.
    sValues values{57, 3725, 3, 6.84f, 0};
    const std::string line = "03/15/1996" + makeOutString(&values, labels);
    const DayLineColumns columns(labels);
    // The line must be exactly the computed width, or the cuts below would read the wrong
    // characters.
    ASSERT_EQ(line.size(), columns.width);
    EXPECT_EQ(DayLineColumns::label.in(line), "03/15/1996");
    EXPECT_EQ(DayLineColumns::separator.in(line), ": ");
    EXPECT_EQ(DayLineColumns::calls.in(line), "   3");
    EXPECT_EQ(columns.callsLabel.in(line), labels.isCalls);
    EXPECT_EQ(columns.minutes.in(line), "  62");
    EXPECT_EQ(columns.minutesLabel.in(line), labels.isMin);
    EXPECT_EQ(columns.seconds.in(line), " 5");
    EXPECT_EQ(columns.secondsLabel.in(line), labels.isSec);
    EXPECT_EQ(columns.units.in(line), "  57");
    EXPECT_EQ(columns.unitsLabel.in(line), labels.isUnits);
    EXPECT_EQ(columns.charge.in(line), "  6.84 DM");
}

// Labels of other lengths move every column after them, and the line follows.
TEST_F(DayLine, ColumnsFollowTheLabels) {
    // These labels are 8, 5, 3 and 7 characters long, against 7, 6, 6 and 7 for the English ones.
    // Each field after a label therefore moves with it, and the full line must still match
    // columns.width.
    const ColumnLabels other{" Anrufe ", " Min ", " s ", " Einh. "};
    sValues values{57, 3725, 3, 6.84f, 0};
    const std::string line = "03/15/1996" + makeOutString(&values, other);
    const DayLineColumns columns(other);
    ASSERT_EQ(line.size(), columns.width);
    EXPECT_EQ(columns.callsLabel.in(line), other.isCalls);
    EXPECT_EQ(columns.minutes.in(line), "  62");
    EXPECT_EQ(columns.minutesLabel.in(line), other.isMin);
    EXPECT_EQ(columns.seconds.in(line), " 5");
    EXPECT_EQ(columns.secondsLabel.in(line), other.isSec);
    EXPECT_EQ(columns.units.in(line), "  57");
    EXPECT_EQ(columns.unitsLabel.in(line), other.isUnits);
    EXPECT_EQ(columns.charge.in(line), "  6.84 DM");
}

struct FieldCase {
    const char* name;
    sValues values;
    const char* currency;
    // The text that makeOutString returns, beginning with the ": " separator.
    const char* line; // from column 11 on
};

class Fields : public DayLine, public testing::WithParamInterface<FieldCase> {};

// A value that fits is right-justified in its column; a wider one is written whole, and the
// fields after it move right by its extra characters.
TEST_P(Fields, AreWrittenWhole) {
    const FieldCase& c = GetParam();
    // isCurr is shared state that makeOutString reads, so each case sets the currency before the
    // line is made.
    isCurr = c.currency;
    sValues values = c.values;
    EXPECT_EQ(makeOutString(&values, labels), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, Fields,
    testing::Values(FieldCase{"calls_of_five_digits",
                              {0, 0, 12345, 0, 0},
                              "DM",
                              ": 12345 Calls    0 Min.  0 Sec.    0 Units   0.00 DM"},
                    FieldCase{"calls_that_fill_the_column",
                              {0, 0, 9999, 0, 0},
                              "DM",
                              ": 9999 Calls    0 Min.  0 Sec.    0 Units   0.00 DM"},
                    FieldCase{"units_of_six_digits",
                              {123456, 0, 0, 0, 0},
                              "DM",
                              ":    0 Calls    0 Min.  0 Sec. 123456 Units   0.00 DM"},
                    FieldCase{"minutes_of_five_digits",
                              {0, 600000, 0, 0, 0},
                              "DM",
                              ":    0 Calls 10000 Min.  0 Sec.    0 Units   0.00 DM"},
                    FieldCase{"an_hour",
                              {0, 3600, 0, 0, 0},
                              "DM",
                              ":    0 Calls   60 Min.  0 Sec.    0 Units   0.00 DM"},
                    FieldCase{"under_a_minute",
                              {0, 59, 0, 0, 0},
                              "DM",
                              ":    0 Calls    0 Min. 59 Sec.    0 Units   0.00 DM"},
                    // Only wrapped sums get negative; the remainder keeps the sign of the seconds.
                    FieldCase{"negative_seconds",
                              {0, -59, 0, 0, 0},
                              "DM",
                              ":    0 Calls    0 Min. -59 Sec.    0 Units   0.00 DM"},
                    FieldCase{"negative_units",
                              {-5, 0, 0, 0, 0},
                              "DM",
                              ":    0 Calls    0 Min.  0 Sec.   -5 Units   0.00 DM"},
                    FieldCase{"charge_of_10_characters",
                              {0, 0, 0, 1234.5f, 0},
                              "DM",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units 1234.50 DM"},
                    FieldCase{"largest_that_fits_dm",
                              {0, 0, 0, 999.99f, 0},
                              "DM",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units 999.99 DM"},
                    FieldCase{"a_thousand_dm",
                              {0, 0, 0, 1000.0f, 0},
                              "DM",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units 1000.00 DM"},
                    FieldCase{"three_letter_currency_fills",
                              {0, 0, 0, 10.0f, 0},
                              "EUR",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units 10.00 EUR"},
                    FieldCase{"three_letter_limit",
                              {0, 0, 0, 99.99f, 0},
                              "EUR",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units 99.99 EUR"},
                    FieldCase{"a_month_in_eur",
                              {393, 0, 0, 117.90f, 0},
                              "EUR",
                              ":    0 Calls    0 Min.  0 Sec.  393 Units 117.90 EUR"},
                    FieldCase{"every_field_wide",
                              {123456, 600000, 12345, 1234.5f, 0},
                              "EUR",
                              ": 12345 Calls 10000 Min.  0 Sec. 123456 Units 1234.50 EUR"},
                    FieldCase{"empty_currency",
                              {0, 0, 0, 1.5f, 0},
                              "",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units     1.50 "},
                    // A longer currency only comes from a profile written elsewhere.
                    FieldCase{"currency_over_3_characters",
                              {0, 0, 0, 1.5f, 0},
                              "DMARK",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units  1.50 DMA"},
                    FieldCase{"text_of_15_characters",
                              {0, 0, 0, 123456789.0f, 0},
                              "DM",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units 123456792.00 DM"},
                    FieldCase{"text_over_15_characters",
                              {0, 0, 0, 1e12f, 0},
                              "EUR",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units 999999995904.00 EUR"},
                    FieldCase{"largest_float",
                              {0, 0, 0, -3.4028235e38f, 0},
                              "DM",
                              ":    0 Calls    0 Min.  0 Sec.    0 Units "
                              "-340282346638528859811704183484516925440.00 DM"}),
    [](const auto& info) { return std::string(info.param.name); });

// The charge text is what "%3.2f %s" writes, padded on the left to the column and never cut:
// at exact ties of hundredths, at the edge of ten million, for negative charges and for floats
// of every magnitude.
TEST(ChargeText, AsPrintfWritesIt) {
    // This is the reference text: printf's text, padded on the left to chargeWidth only when
    // shorter. The 64-byte buffer holds the longest case, the 40 characters of -FLT_MAX plus
    // ".00", a blank and a currency.
    const auto printed = [](float charge, const char* currency) {
        char text[64];
        std::snprintf(text, sizeof text, "%3.2f %s", static_cast<double>(charge), currency);
        const std::string whole = text;
        return whole.size() < DayLineColumns::chargeWidth
                   ? text::rightJustified(whole, DayLineColumns::chargeWidth)
                   : whole;
    };
    // The fixed values include signed zeros, exact and near hundredths ties, denormals, and values
    // at the ten-million edge and at 2^25.
    std::vector<float> charges = {0.0f,     -0.0f,      0.125f,     0.375f,      2.675f,
                                  0.005f,   -0.001f,    -0.005f,    1.0e-30f,    999.995f,
                                  1.2f,     9999999.0f, 9999999.5f, 10000000.0f, -9999999.0f,
                                  123.455f, 0.015f,     -12.345f,   33554432.0f, 1.0e-45f};
    // A fixed seed gives the same sequence of charges on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        // A random 32-bit pattern read as a float reaches every exponent; NaN and infinity are
        // left out by the isfinite check.
        const std::uint32_t bits = random();
        float any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) {
            charges.push_back(any);
        }
        // Charges with two decimals from 0 to 99999.99.
        charges.push_back(static_cast<float>(random() % 10000000) / 100.0f);
        // Multiples of 0.125 are exact in binary, so endings .125, .375, .625 and .875 land
        // exactly on a tie of hundredths.
        charges.push_back(static_cast<float>(random() % 100000) / 8.0f); // exact ties
    }
    for (const float charge : charges) {
        for (const char* currency : {"DM", "EUR", ""}) {
            // There are about 300000 charges and three currencies each. ASSERT stops at the first
            // mismatch instead of reporting every later one.
            ASSERT_EQ(chargeText(charge, CurrencyText(currency)), printed(charge, currency))
                << charge << " " << currency;
        }
    }
}

// The provider charges join the charge once, where the record is summed; formatting only reads.
TEST_F(DayLine, ProviderChargesJoinTheChargeColumn) {
    // The fifth field, 0.75, is the provider charge. For ctProvider it is added once to fCharge,
    // giving 1.95.
    sValues values{10, 600, 1, 1.20f, 0.75f};
    includeDatex(values, ctProvider);
    EXPECT_EQ(values.fCharge, 1.20f + 0.75f);
    // The line is made twice and fCharge is checked afterwards, which shows that making the line
    // never adds the provider charge again.
    EXPECT_EQ(charge(makeOutString(&values, labels)), "  1.95 DM");
    EXPECT_EQ(charge(makeOutString(&values, labels)), "  1.95 DM");
    EXPECT_EQ(values.fCharge, 1.20f + 0.75f);
}

TEST_F(DayLine, OtherCallTypesLeaveTheRecord) {
    // For each of these call types the 0.75 is ignored, and both the line and fCharge keep 1.20.
    for (unsigned call : {ctLongDist, ctRegion1, ctRegion2, ctLocal}) {
        sValues values{10, 600, 1, 1.20f, 0.75f};
        includeDatex(values, call);
        EXPECT_EQ(charge(makeOutString(&values, labels)), "  1.20 DM");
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
    // The label is 10 characters, upper-cased, without the extension and padded with blanks. The
    // last case shows that a longer name brings part of the directory with it.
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
