/*
 * Fills BandLookup's per-hour arrays once from the band rules, so hours 0 to 23 are answered from
 * an array; hours of 24 and more call the rules again on the stored table.
 */
#include "band_lookup.h"

#include "band_rules.h"

BandLookup::BandLookup(const BandTable& uTiWork)
    : table_(uTiWork) {
    for (unsigned hour = 0; hour < hours; ++hour) {
        // The rules give -1 for an hour in no band, which a signed char holds.
        weekday_[hour] = static_cast<signed char>(checkStartEnd(uTiWork, hour));
        weekend_[hour] = static_cast<signed char>(checkStartEndW(uTiWork, hour));
        outsideDP_[hour] = static_cast<signed char>(checkDxStartEnd(uTiWork, band::DP, hour));
        outsideCP_[hour] = static_cast<signed char>(checkDxStartEnd(uTiWork, band::CP, hour));
    }
    for (int b = 0; b < band::count; ++b) {
        lengths_[b] = getFloatDur(uTiWork, b);
        // A zero length gives 0, not a division by zero; a length of 2.5 gives 0.4.
        inverses_[b] = lengths_[b] != 0 ? 1.0 / static_cast<double>(lengths_[b]) : 0.0;
    }
}

int BandLookup::weekdayBandPastTheDay(unsigned hour) const {
    return checkStartEnd(table_, hour);
}

int BandLookup::weekendBandPastTheDay(unsigned hour) const {
    return checkStartEndW(table_, hour);
}

int BandLookup::outsidePrimaryPastTheDay(int band, unsigned hour) const {
    return checkDxStartEnd(table_, band, hour);
}
