#pragma once
// Whether a date is an ordinary weekday: Saturdays, Sundays and the listed holidays are charged
// on the weekend bands, and have no primary hours for the data network and the provider.

#include "cached_text.h"
#include "model.h"

#include <string_view>

// The holiday list of the tariff model, read as it stands at each test: the entries 0 to
// uHoliCnt, never past the twelfth. An evaluation keeps one for its whole run, so that a test
// costs neither a lock nor a copy unless the settings window replaced an entry meanwhile.
class HolidayList {
public:
    HolidayList();
    // Characters 1-2 (the month) and 4-5 (the day) of `date` match a valid entry's, in any year.
    bool holds(std::string_view date);

private:
    CachedText entries_[holidayEntries];
};

// 1 for an ordinary weekday, 0 for a Saturday, a Sunday or a listed holiday. `date` holds the
// month in characters 1-2, the day in 4-5 and the year in 7-10.
int checkDay(std::string_view date, HolidayList& holidays);
int checkDay(std::string_view date);

// 0 for Sunday, 1 for Monday and so on to 6 for Saturday: a form of Zeller's congruence on the
// signed numbers of the date, right for every date of the Gregorian calendar.
int weekday(std::string_view date);
