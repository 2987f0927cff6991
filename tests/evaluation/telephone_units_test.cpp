#include "band_lookup.h"
#include "band_rules.h"
#include "day_check.h"
#include "log_lines.h"
#include "recording_beeper.h"
#include "recording_view.h"
#include "tariff_fixture.h"
#include "telephone_units.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr const char* friday = "03/15/1996";
constexpr const char* saturday = "03/16/1996";
constexpr const char* sunday = "03/17/1996";
constexpr const char* ascension = "05/16/1996"; // a listed holiday on a Thursday

// A unit length different from the long-distance default, for one case.
struct Length {
    int band = -1;
    unsigned seconds = 0;
    unsigned tenths = 0;
};

struct UnitsCase {
    const char* name;
    const char* date;
    const char* start;
    const char* end;
    const char* minutes;
    const char* seconds;
    int units;
    Length length = {};
};

class Units : public TariffTest, public testing::WithParamInterface<UnitsCase> {};

// The long-distance table: P1 11.5 s, P2 12.5 s, S1, S11 and W1 20 s, S2, S22, W2 and W22 25 s,
// Ni 120 s; default hours.
TEST_P(Units, OfOneConnection) {
    const UnitsCase& c = GetParam();
    if (c.length.band >= 0) {
        uTiWork[c.length.band].uDurF = c.length.seconds;
        uTiWork[c.length.band].uDurH = c.length.tenths;
    }
    RecordingView view;
    EXPECT_EQ(
        getUnits(logline::record(c.date, c.start, c.end, c.minutes, c.seconds), uTiWork, view),
        c.units);
    EXPECT_TRUE(view.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    OneBand, Units,
    testing::Values(
        UnitsCase{"ten_seconds_one_unit", friday, "10:00:00", "10:00:10", "   0", "10", 1},
        UnitsCase{"nothing_logged_one_unit", friday, "10:00:00", "10:00:10", "   0", " 0", 1},
        UnitsCase{"p1_12s", friday, "10:00:00", "10:00:12", "   0", "12", 1},
        UnitsCase{"p1_23s", friday, "10:00:00", "10:00:23", "   0", "23", 2},
        UnitsCase{"p1_24s", friday, "10:00:00", "10:00:24", "   0", "24", 3},
        UnitsCase{"p1_35s", friday, "10:00:00", "10:00:35", "   0", "35", 3},
        UnitsCase{"p1_36s", friday, "10:00:00", "10:00:36", "   0", "36", 4},
        UnitsCase{"s1_20s", friday, "19:00:00", "19:00:20", "   0", "20", 1},
        UnitsCase{"s1_21s", friday, "19:00:00", "19:00:21", "   0", "21", 2},
        UnitsCase{"s1_60s", friday, "19:00:00", "19:01:00", "   1", "00", 3},
        UnitsCase{"s1_61s", friday, "19:00:00", "19:01:01", "   1", "01", 4},
        UnitsCase{
            "at_20_1_21s", friday, "10:00:00", "10:00:21", "   0", "21", 1, {band::P1, 20, 1}},
        UnitsCase{
            "at_20_1_22s", friday, "10:00:00", "10:00:22", "   0", "22", 2, {band::P1, 20, 1}},
        UnitsCase{
            "at_20_1_201s", friday, "10:00:00", "10:03:21", "   3", "21", 10, {band::P1, 20, 1}},
        // 20.1 in single precision lies just above 20.1: 10 units leave just under a second.
        UnitsCase{
            "at_20_1_202s", friday, "10:00:00", "10:03:22", "   3", "22", 10, {band::P1, 20, 1}},
        UnitsCase{"logged_duration_not_clock_times", friday, "10:00:00", "10:01:00", "   3", "00",
                  16},
        UnitsCase{"listed_holiday_on_a_weekday", ascension, "10:00:00", "10:10:00", "  10", "00",
                  30},
        UnitsCase{"same_connection_on_a_weekday", friday, "10:00:00", "10:10:00", "  10", "00", 53},
        UnitsCase{"blank_fields_are_hour_0_and_0s", friday, "        ", "        ", "    ", "  ",
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Split, Units,
    testing::Values(
        UnitsCase{"at_nine_o_clock", friday, "08:59:50", "09:00:20", "   0", "30", 3},
        UnitsCase{"empty_second_part_skipped", friday, "08:55:00", "09:00:00", "   5", "00", 15},
        UnitsCase{"s2_joined_past_midnight", friday, "23:58:00", "00:03:00", "   5", "00", 12},
        UnitsCase{"w2_joined_past_midnight", saturday, "23:58:00", "00:03:00", "   5", "00", 12},
        UnitsCase{"saturday_evening_w1_w2", saturday, "20:58:00", "21:03:00", "   5", "00", 14},
        UnitsCase{"sunday_morning_w22_w1", sunday, "04:50:00", "05:10:00", "  20", "00", 54},
        UnitsCase{"band_between_not_charged", friday, "08:50:00", "12:10:00", " 200", "00", 78},
        UnitsCase{"s22_into_night", friday, "01:59:00", "02:01:00", "   2", "00", 4},
        UnitsCase{"s1_and_s22_not_joined", friday, "20:50:00", "00:10:00", " 200", "00", 54}),
    [](const auto& info) { return std::string(info.param.name); });

class UnitsSetUp : public TariffTest {};

// Within one band a part of s seconds costs trunc(s / L) units, plus one when fmod(s, L) reaches
// a full second, and at least one: the formula as written, against every duration up to an
// hour at unit lengths with and without tenths.
TEST_F(UnitsSetUp, OneBandAgreesWithTheFormulaForEveryDuration) {
    RecordingView view;
    for (unsigned tenths : {0u, 1u, 3u, 5u, 7u, 9u}) {
        for (unsigned seconds : {0u, 1u, 7u, 11u, 20u, 25u, 90u, 120u, 240u}) {
            if (seconds == 0 && tenths == 0) {
                continue;
            }
            uTiWork[band::P1].uDurF = seconds;
            uTiWork[band::P1].uDurH = tenths;
            const float length = getFloatDur(uTiWork, band::P1);
            for (int s = 0; s <= 3600; ++s) {
                const double quotient = s / static_cast<double>(length);
                const int expected =
                    static_cast<float>(quotient) > 1.0f
                        ? static_cast<int>(quotient) +
                              (std::trunc(std::fmod(static_cast<double>(s), length)) != 0)
                        : 1;
                const std::string minutes = std::to_string(s / 60);
                const std::string record = logline::record(
                    friday, "10:00:00", "10:00:00", std::string(4 - minutes.size(), ' ') + minutes,
                    (s % 60 < 10 ? "0" : "") + std::to_string(s % 60));
                ASSERT_EQ(getUnits(record, uTiWork, view), expected)
                    << s << " s at " << seconds << "." << tenths << " s";
            }
        }
    }
}

// A part of s seconds at unit length L as written: trunc(s / L) units, plus one when fmod(s, L)
// reaches a full second; `before` units of an earlier part join the quotient before the cut.
int unitsByTheFormula(double before, int s, float length) {
    const double quotient = s / static_cast<double>(length);
    const bool started = std::trunc(std::fmod(static_cast<double>(s), length)) != 0;
    return static_cast<int>(before + quotient) + (started ? 1 : 0);
}

// A record split at nine o'clock, from S11 into P1: each part by the formula, through the
// remainder that getUnits forms without fmod, at unit lengths with and without tenths.
TEST_F(UnitsSetUp, SplitRecordsAgreeWithTheFormula) {
    RecordingView view;
    const auto clock = [](int hour, int second) {
        char text[9];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, second / 60, second % 60);
        return std::string(text);
    };
    for (unsigned tenths : {0u, 5u, 1u, 7u}) {
        uTiWork[band::P1].uDurH = tenths;
        uTiWork[band::S11].uDurH = tenths == 0 ? 0 : 10 - tenths;
        const int a = checkStartEnd(uTiWork, 8);
        const int b = checkStartEnd(uTiWork, 9);
        ASSERT_NE(a, b);
        for (int start = 0; start < 3600; start += 31) {
            const int first = splitTime1(uTiWork, a, 8, start / 60, start % 60);
            const double quotient = first / static_cast<double>(getFloatDur(uTiWork, a));
            const int firstUnits = static_cast<float>(quotient) > 1.0f
                                       ? unitsByTheFormula(0, first, getFloatDur(uTiWork, a))
                                       : 1;
            for (int end = 0; end < 1800; end += 7) {
                const int second = splitTime2(uTiWork, b, 9, end / 60, end % 60);
                const int expected =
                    second == 0 ? firstUnits
                                : unitsByTheFormula(firstUnits, second, getFloatDur(uTiWork, b));
                const std::string record =
                    logline::record(friday, clock(8, start), clock(9, end), "  60", "00");
                ASSERT_EQ(getUnits(record, uTiWork, view), expected) << record;
            }
        }
    }
}

// The lookups of a run answer as the rules they are made of, for every hour a record can hold,
// in the tables of the four zones and in a damaged one.
TEST_F(UnitsSetUp, BandLookupAnswersAsTheRules) {
    const auto check = [](const BandTable& table) {
        const BandLookup lookup(table);
        std::vector<unsigned> hours;
        for (unsigned hour = 0; hour <= 30; ++hour) {
            hours.push_back(hour);
        }
        hours.insert(hours.end(), {99u, static_cast<unsigned>(-1)});
        for (unsigned hour : hours) {
            ASSERT_EQ(lookup.weekdayBand(hour), checkStartEnd(table, hour)) << hour;
            ASSERT_EQ(lookup.weekendBand(hour), checkStartEndW(table, hour)) << hour;
            for (int primary : {band::DP, band::CP}) {
                ASSERT_EQ(lookup.outsidePrimary(primary, hour),
                          checkDxStartEnd(table, primary, hour))
                    << hour;
            }
        }
        for (int b = 0; b < band::count; ++b) {
            const float length = getFloatDur(table, b);
            ASSERT_EQ(lookup.length(b), length) << b;
            ASSERT_EQ(lookup.inverseLength(b), length != 0 ? 1.0 / length : 0.0) << b;
        }
    };
    for (int zone : {ctLongDist, ctRegion2, ctRegion1, ctLocal}) {
        SCOPED_TRACE(zone);
        useZone(zone);
        check(uTiWork);
    }
    uTiWork[band::P1].uStart = 20; // out of order
    uTiWork[band::P1].uEnd = 3;
    uTiWork[band::S2].uEnd = 26; // past the day
    uTiWork[band::W22].uStart = 25;
    uTiWork[band::DP].uStart = 19;
    uTiWork[band::CP].uEnd = 30;
    uTiWork[band::Ni].uDurF = 0; // no unit length
    uTiWork[band::Ni].uDurH = 0;
    SCOPED_TRACE("damaged");
    check(uTiWork);
}

TEST_F(UnitsSetUp, UnitLengthInSinglePrecision) {
    uTiWork[band::P1].uDurF = 20;
    uTiWork[band::P1].uDurH = 1;
    EXPECT_EQ(getFloatDur(uTiWork, band::P1), 20.1f);
    EXPECT_GT(static_cast<double>(getFloatDur(uTiWork, band::P1)), 20.1);
    EXPECT_EQ(getFloatDur(uTiWork, band::P2), 12.5f);
    EXPECT_EQ(getFloatDur(uTiWork, band::Ni), 120.0f);
}

TEST_F(UnitsSetUp, EveryHourOfADayLiesInOneBand) {
    const int weekday[24] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3,
                             4, 4, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6};
    for (unsigned hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(checkStartEnd(uTiWork, hour), weekday[hour]) << hour;
        EXPECT_EQ(checkStartEndW(uTiWork, hour), hour < 5 ? 9 : hour < 21 ? 7 : 8) << hour;
    }
    for (unsigned hour : {24u, 25u, 99u, static_cast<unsigned>(-1)}) {
        EXPECT_EQ(checkStartEnd(uTiWork, hour), -1) << hour;
        EXPECT_EQ(checkStartEndW(uTiWork, hour), -1) << hour;
    }
}

TEST_F(UnitsSetUp, SplitsToAndFromTheBandHours) {
    EXPECT_EQ(splitTime1(uTiWork, band::S11, 8, 59, 50), 10);
    EXPECT_EQ(splitTime2(uTiWork, band::P1, 9, 0, 20), 20);
    // A start band that ends before the start hour gives a negative first part.
    uTiWork[band::S11].uEnd = 7;
    EXPECT_EQ(splitTime1(uTiWork, band::S11, 8, 0, 0), -3600);
}

TEST_F(UnitsSetUp, NegativeFirstPartCostsOneUnit) {
    uTiWork[band::S11].uEnd = 7; // no longer where P1 starts
    RecordingView view;
    EXPECT_EQ(
        getUnits(logline::record(friday, "08:00:00", "09:01:00", "  61", "00"), uTiWork, view),
        1 + 6);
}

// A band of unit length 0 cannot be divided: each part in it costs one unit.
TEST_F(UnitsSetUp, ZeroUnitLength) {
    RecordingView view;
    uTiWork[band::P1].uDurF = 0;
    uTiWork[band::P1].uDurH = 0;
    EXPECT_EQ(
        getUnits(logline::record(friday, "10:00:00", "10:10:00", "  10", "00"), uTiWork, view), 1);
    EXPECT_EQ(
        getUnits(logline::record(friday, "08:59:50", "09:00:20", "   0", "30"), uTiWork, view), 2);
    uTiWork[band::S11].uDurF = 0;
    EXPECT_EQ(
        getUnits(logline::record(friday, "08:59:50", "09:00:20", "   0", "30"), uTiWork, view), 2);
}

// Out of band: a tone and the date text, once per record; the record then costs its logged
// duration in the band of the hour that lies in one, or one unit.
struct OutOfBandCase {
    const char* name;
    const char* start;
    const char* end;
    int s2End;
    int units;
};

class OutOfBand : public TariffTest, public testing::WithParamInterface<OutOfBandCase> {};

TEST_P(OutOfBand, ToneAndDateThenUnits) {
    const OutOfBandCase& c = GetParam();
    uTiWork[band::S2].uEnd = static_cast<unsigned>(c.s2End);
    RecordingBeeper beeper;
    RecordingView view;
    EXPECT_EQ(getUnits(logline::record(friday, c.start, c.end, "  10", "00"), uTiWork, view),
              c.units);
    EXPECT_THAT(beeper.beeps(), ElementsAre(Beep{750, 500}));
    EXPECT_THAT(view.messages, ElementsAre("03/15/1996 "));
}

INSTANTIATE_TEST_SUITE_P(
    Records, OutOfBand,
    testing::Values(OutOfBandCase{"start_hour_25", "25:00:00", "10:10:00", 24, 53},
                    OutOfBandCase{"end_hour_25", "10:00:00", "25:10:00", 24, 53},
                    OutOfBandCase{"negative_start_hour", "-1:00:00", "10:10:00", 24, 53},
                    OutOfBandCase{"both_hours_in_no_band", "25:00:00", "26:00:00", 24, 1},
                    OutOfBandCase{"s2_ends_at_23", "23:10:00", "23:20:00", 23, 1},
                    OutOfBandCase{"s2_ends_at_23_from_s1", "20:55:00", "23:05:00", 23, 30}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
