#pragma once
// Whether a date is an ordinary weekday: Saturdays, Sundays and the listed holidays are charged
// on the weekend bands, and have no primary hours for the data network and the provider.

#include "model.h"

#include <cstdint>
#include <string_view>

// The holiday list of the tariff model, read as it stands at each test: the entries 0 to
// uHoliCnt, never past the twelfth. An evaluation keeps one for its whole run: an entry is taken
// again, under its lock, only when the settings window replaced it since the last test.
class HolidayList {
public:
    HolidayList();
    // Characters 1-2 (the month) and 4-5 (the day) of `date` match a valid entry's, in any year.
    bool holds(std::string_view date);

private:
    void take(int entry);

    unsigned generations_[holidayEntries];
    // Month and day of each entry, the four characters in one word for a quick comparison.
    std::uint32_t monthAndDay_[holidayEntries];
    // Entries too short to hold a month and a day match no date.
    bool usable_[holidayEntries];
};

// What checkDay keeps across the records of one run: the holiday list, and the weekday of the
// date seen last, since a log's records come day by day.
class DayCheck {
public:
    int check(std::string_view date);

private:
    HolidayList holidays_;
    char date_[10] = {};
    int weekday_ = 0;
    bool known_ = false;
};

// 1 for an ordinary weekday, 0 for a Saturday, a Sunday or a listed holiday. `date` holds the
// month in characters 1-2, the day in 4-5 and the year in 7-10.
int checkDay(std::string_view date, DayCheck& days);
int checkDay(std::string_view date);

// 0 for Sunday, 1 for Monday and so on to 6 for Saturday: a form of Zeller's congruence on the
// signed numbers of the date, right for every date of the Gregorian calendar.
int weekday(std::string_view date);
