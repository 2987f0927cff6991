#pragma once
// The rules of the holiday list on the settings page, without windows. An entry is "MM/DD/ Name";
// only its two slashes are required, so that a name alone may follow them, or nothing.

#include <string>

// The most entries the list takes: the size of the tariff model's holiday list.
constexpr unsigned maxHolidayItems = 12;

enum class HolidayAdd {
    added,
    tooMany,     // the list is full, whatever was typed
    wrongFormat, // the third or the sixth character is not a slash
};

// Whether `entry` may join a list of `items` entries; the count is tested first.
HolidayAdd checkHolidayAdd(unsigned items, const std::string& entry);
