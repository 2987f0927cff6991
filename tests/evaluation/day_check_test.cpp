#include "day_check.h"
#include "tariff_fixture.h"

#include <utility>

namespace {

class DayCheckTest : public TariffTest {};

struct DayCase {
    const char* name;
    const char* date;
    int result;
};

class Days : public DayCheckTest, public testing::WithParamInterface<DayCase> {};

TEST_P(Days, WeekdayOrWeekendOrHoliday) {
    EXPECT_EQ(checkDay(GetParam().date), GetParam().result);
}

// With the default holidays, eleven entries from "01/01/ Neujahr" to "12/31/ Silvester".
INSTANTIATE_TEST_SUITE_P(
    DefaultHolidays, Days,
    testing::Values(DayCase{"friday", "03/15/1996", 1}, DayCase{"saturday", "03/16/1996", 0},
                    DayCase{"sunday", "03/17/1996", 0},
                    DayCase{"new_year_on_a_monday", "01/01/1996", 0},
                    DayCase{"christmas_eve_1996", "12/24/1996", 0},
                    DayCase{"christmas_eve_1997", "12/24/1997", 0},
                    DayCase{"leap_day_thursday", "02/29/1996", 1},
                    DayCase{"march_2000_wednesday", "03/01/2000", 1},
                    DayCase{"january_counts_as_month_13", "01/02/1996", 1},
                    DayCase{"february_saturday", "02/03/1996", 0},
                    DayCase{"holiday_of_another_year", "10/03/2024", 0},
                    DayCase{"date_with_the_column_after_it", "03/15/1996 ", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayCheckTest, WeekdaysOfAWholeWeek) {
    const char* dates[] = {"03/10/1996", "03/11/1996", "03/12/1996", "03/13/1996",
                           "03/14/1996", "03/15/1996", "03/16/1996"};
    for (int w = 0; w < 7; ++w) {
        EXPECT_EQ(weekday(dates[w]), w) << dates[w];
    }
}

TEST_F(DayCheckTest, OnlyTheValidEntriesCount) {
    isHoliday[11] = "03/15/ Twelfth";
    uHoliCnt = 10;
    EXPECT_EQ(checkDay("03/15/1996"), 1);
    uHoliCnt = 11;
    EXPECT_EQ(checkDay("03/15/1996"), 0);
    uHoliCnt = 0;
    EXPECT_EQ(checkDay("01/01/1996"), 0);
    EXPECT_EQ(checkDay("12/24/1996"), 1);
}

TEST_F(DayCheckTest, ACountBeyondTheListStopsAtTheTwelfthEntry) {
    uHoliCnt = 1000;
    EXPECT_EQ(checkDay("03/15/1996"), 1);
}

TEST_F(DayCheckTest, MonthAndDayMustBothMatch) {
    EXPECT_EQ(checkDay("01/24/1996"), 1); // day of Christmas Eve, month of New Year
    EXPECT_EQ(checkDay("12/01/1997"), 1); // month of Christmas Eve, day of New Year
}

TEST_F(DayCheckTest, AnEntryTooShortMatchesNoDate) {
    isHoliday[0] = "";
    isHoliday[1] = "03/1";
    EXPECT_EQ(checkDay("           "), 1); // a damaged date of blanks is no holiday either
    EXPECT_EQ(checkDay("03/1 /1996"), 1);
}

// A day check kept for a whole evaluation still reads the entries as they stand at each test.
TEST_F(DayCheckTest, AKeptListSeesReplacedEntries) {
    DayCheck holidays;
    EXPECT_EQ(checkDay("03/15/1996", holidays), 1);
    isHoliday[3] = "03/15/ Replaced";
    EXPECT_EQ(checkDay("03/15/1996", holidays), 0);
    isHoliday[3] = "05/01/ Maifeiertag";
    EXPECT_EQ(checkDay("03/15/1996", holidays), 1);
    EXPECT_EQ(checkDay("05/01/1996", holidays), 0);
}

// The type of the date seen last is kept, but a count changed under it still counts at once.
TEST_F(DayCheckTest, AKeptListSeesTheCountChange) {
    DayCheck holidays;
    isHoliday[11] = "03/15/ Twelfth";
    uHoliCnt = 10;
    EXPECT_EQ(holidays.type("03/15/1996 "), DayType::weekday);
    uHoliCnt = 11;
    EXPECT_EQ(holidays.type("03/15/1996 "), DayType::holiday);
    uHoliCnt = 10;
    EXPECT_EQ(holidays.type("03/15/1996 "), DayType::weekday);
}

// The same date again, after another date, is looked at anew rather than taken from before.
TEST_F(DayCheckTest, AKeptCheckFollowsTheDates) {
    DayCheck days;
    const std::pair<const char*, DayType> dates[] = {
        {"03/15/1996", DayType::weekday}, {"03/15/1996", DayType::weekday},
        {"03/16/1996", DayType::weekend}, {"12/24/1996", DayType::holiday},
        {"03/15/1996", DayType::weekday}, {"12/24/1995", DayType::holiday}, // a Sunday
        {"03/17/1996", DayType::weekend}};
    for (const auto& [date, type] : dates) {
        EXPECT_EQ(days.type(date), type) << date;
    }
}

} // namespace
