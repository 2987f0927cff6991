#include "day_check.h"

#include "connection_record.h"
#include "log_columns.h"

#include <algorithm>
#include <cstring>

HolidayList::HolidayList() {
    for (int i = 0; i < holidayEntries; ++i) {
        take(i);
    }
}

namespace {

// The month and the day of a date or a holiday entry, blanks past its end.
std::uint32_t monthAndDayOf(std::string_view text) {
    using D = DateColumns;
    static_assert(D::month.width == 2 && D::day.width == 2);
    const char characters[4] = {column(text, D::month.first), column(text, D::month.first + 1),
                                column(text, D::day.first), column(text, D::day.first + 1)};
    std::uint32_t word;
    std::memcpy(&word, characters, sizeof word);
    return word;
}

} // namespace

void HolidayList::take(int entry) {
    generations_[entry] = isHoliday[entry].generation();
    const std::string text = isHoliday[entry].get();
    // An entry too short to hold a month and a day matches no date, not even a damaged date
    // whose blanks would match the blanks it is padded with.
    usable_[entry] = text.size() >= 5;
    monthAndDay_[entry] = monthAndDayOf(text);
}

unsigned HolidayList::generation() {
    // It moves with the other texts of the model too; a change of the currency only makes the
    // next test look at the entries again.
    return SharedText::anyGeneration();
}

bool HolidayList::holds(std::string_view date, unsigned last) {
    const std::uint32_t monthAndDay = monthAndDayOf(date);
    last = std::min<unsigned>(last, holidayEntries - 1);
    bool held = false;
    for (unsigned i = 0; i <= last; ++i) {
        // An entry replaced since it was taken is taken again, under its lock.
        if (isHoliday[i].generation() != generations_[i]) {
            take(static_cast<int>(i));
        }
        held |= usable_[i] & (monthAndDay_[i] == monthAndDay);
    }
    return held;
}

int weekday(std::string_view date) {
    const int d = fieldValue(DateColumns::day.within(date));
    const int month = fieldValue(DateColumns::month.within(date));
    const int year = fieldValue(DateColumns::year.within(date));
    // January and February count as months 13 and 14 of the year before.
    const int a = month <= 2 ? 1 : 0;
    const int m = month + 12 * a;
    const int y = year - a;
    return ((y * 5) / 4 + y / 400 + ((m + 1) * 13) / 5 + d - y / 100 - 1) % 7;
}

DayType DayCheck::type(std::string_view date) {
    // The weekday follows from characters 1-10 alone.
    char padded[dateWidth];
    const char* key = date.data();
    if (date.size() < dateWidth) {
        for (std::size_t i = 0; i < dateWidth; ++i) {
            padded[i] = column(date, i + 1);
        }
        key = padded;
    }
    // Read at every test, before the entries: an entry replaced after this shows as a change
    // at the next test.
    const unsigned count = uHoliCnt;
    const unsigned generation = HolidayList::generation();
    const bool sameDate = dateKnown_ && std::memcmp(key, date_, dateWidth) == 0;
    if (sameDate && typeKnown_ && count == count_ && generation == generation_) {
        return type_;
    }
    if (!sameDate) {
        std::memcpy(date_, key, dateWidth);
        weekday_ = weekday(std::string_view(key, dateWidth));
        dateKnown_ = true;
    }
    if (holidays_.holds(std::string_view(key, dateWidth), count)) {
        type_ = DayType::holiday;
    } else {
        type_ = weekday_ == 0 || weekday_ == 6 ? DayType::weekend : DayType::weekday;
    }
    count_ = count;
    generation_ = generation;
    typeKnown_ = true;
    return type_;
}

int checkDay(DayType type) {
    return type == DayType::weekday ? 1 : 0;
}

int checkDay(std::string_view date, DayCheck& days) {
    return checkDay(days.type(date));
}

int checkDay(std::string_view date) {
    DayCheck days;
    return checkDay(date, days);
}
