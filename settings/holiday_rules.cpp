#include "holiday_rules.h"

#include "text.h"

#include <algorithm>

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

std::size_t sortedPosition(const std::vector<std::string>& list, const std::string& entry) {
    return static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), entry) -
                                    list.begin());
}
