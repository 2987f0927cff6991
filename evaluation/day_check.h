#pragma once
// Whether a date is an ordinary weekday: Saturdays, Sundays and the listed holidays are charged
// on the weekend bands, and have no primary hours for the data network and the provider.

#include "model.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// What a date is charged as. Only an ordinary weekday has the weekday bands and primary hours;
// a listed holiday counts as one even when it falls on a Saturday or a Sunday.
enum class DayType { weekday, weekend, holiday };

// The holiday list of the tariff model, read as it stands at each test: the entries 0 to
// uHoliCnt, never past the twelfth. An evaluation keeps one for its whole run: an entry is taken
// again, under its lock, only when the settings window replaced it since the last test.
class HolidayList {
public:
    HolidayList();
    // Characters 1-2 (the month) and 4-5 (the day) of `date` match the month and day of one of
    // the entries 0 to `last`, in any year.
    bool holds(std::string_view date, unsigned last);

    // Moves on whenever any entry of the list is replaced.
    static unsigned generation();

private:
    void take(int entry);

    unsigned generations_[holidayEntries];
    // Month and day of each entry, the four characters in one word for a quick comparison.
    std::uint32_t monthAndDay_[holidayEntries];
    // Entries too short to hold a month and a day match no date.
    bool usable_[holidayEntries];
};

// What checkDay keeps across the records of one run. A log's records come day by day, so the
// day type of the date seen last is kept, together with the holiday count and the list's
// generation it was found with: each test still reads both, and a list that the settings window
// changed since gives the date's type anew.
class DayCheck {
public:
    DayType type(std::string_view date);

private:
    static constexpr std::size_t dateWidth = 10; // MM/DD/YYYY

    HolidayList holidays_;
    char date_[dateWidth] = {};
    int weekday_ = 0;
    bool dateKnown_ = false;
    DayType type_ = DayType::weekday;
    unsigned count_ = 0;      // uHoliCnt when type_ was found
    unsigned generation_ = 0; // the holiday list's generation then
    bool typeKnown_ = false;
};

// 1 for an ordinary weekday, 0 for a Saturday, a Sunday or a listed holiday. `date` holds the
// month in characters 1-2, the day in 4-5 and the year in 7-10.
int checkDay(DayType type);
int checkDay(std::string_view date, DayCheck& days);
int checkDay(std::string_view date);

// 0 for Sunday, 1 for Monday and so on to 6 for Saturday: a form of Zeller's congruence on the
// signed numbers of the date, right for every date of the Gregorian calendar.
int weekday(std::string_view date);
