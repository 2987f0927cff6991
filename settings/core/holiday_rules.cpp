#include "holiday_rules.h"

#include "text.h"

HolidayAdd checkHolidayAdd(unsigned items, const std::string& entry) {
    if (items >= maxHolidayItems) {
        return HolidayAdd::tooMany;
    }
    // Positions counted from 1, a blank standing past the end of a short entry.
    if (text::subString(entry, 3, 1) == "/" && text::subString(entry, 6, 1) == "/") {
        return HolidayAdd::added;
    }
    return HolidayAdd::wrongFormat;
}
