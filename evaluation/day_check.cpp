#include "day_check.h"

#include "connection_record.h"

#include <algorithm>

HolidayList::HolidayList() {
    for (int i = 0; i < holidayEntries; ++i) {
        entries_[i] = CachedText(isHoliday[i]);
    }
}

bool HolidayList::holds(std::string_view date) {
    const unsigned last = std::min<unsigned>(uHoliCnt, holidayEntries - 1);
    const char day[2] = {column(date, 4), column(date, 5)};
    const char month[2] = {column(date, 1), column(date, 2)};
    for (unsigned i = 0; i <= last; ++i) {
        const std::string& entry = entries_[i].get();
        // An entry too short to hold a month and a day matches no date, even a damaged date
        // whose blanks would match the blanks it is padded with.
        if (entry.size() < 5) {
            continue;
        }
        if (entry[3] == day[0] && entry[4] == day[1] && entry[0] == month[0] &&
            entry[1] == month[1]) {
            return true;
        }
    }
    return false;
}

int weekday(std::string_view date) {
    const int d = fieldValue(columns(date, 4, 2));
    const int month = fieldValue(columns(date, 1, 2));
    const int year = fieldValue(columns(date, 7, 4));
    // January and February count as months 13 and 14 of the year before.
    const int a = month <= 2 ? 1 : 0;
    const int m = month + 12 * a;
    const int y = year - a;
    return ((y * 5) / 4 + y / 400 + ((m + 1) * 13) / 5 + d - y / 100 - 1) % 7;
}

int checkDay(std::string_view date, HolidayList& holidays) {
    if (holidays.holds(date)) {
        return 0;
    }
    const int w = weekday(date);
    return w == 0 || w == 6 ? 0 : 1;
}

int checkDay(std::string_view date) {
    HolidayList holidays;
    return checkDay(date, holidays);
}
