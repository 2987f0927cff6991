#include "band_lookup.h"

#include "band_rules.h"

BandLookup::BandLookup(const BandTable& uTiWork)
    : table_(uTiWork) {
    for (unsigned hour = 0; hour < hours; ++hour) {
        weekday_[hour] = static_cast<signed char>(checkStartEnd(uTiWork, hour));
        weekend_[hour] = static_cast<signed char>(checkStartEndW(uTiWork, hour));
        outsideDP_[hour] = static_cast<signed char>(checkDxStartEnd(uTiWork, band::DP, hour));
        outsideCP_[hour] = static_cast<signed char>(checkDxStartEnd(uTiWork, band::CP, hour));
    }
    for (int b = 0; b < band::count; ++b) {
        lengths_[b] = getFloatDur(uTiWork, b);
    }
}

// Hours of 24 and more come only from damaged records; a table from a profile written elsewhere
// may still put them in a band, so they are looked up as they come.
int BandLookup::weekdayBand(unsigned hour) const {
    return hour < hours ? weekday_[hour] : checkStartEnd(table_, hour);
}

int BandLookup::weekendBand(unsigned hour) const {
    return hour < hours ? weekend_[hour] : checkStartEndW(table_, hour);
}

int BandLookup::outsidePrimary(int band, unsigned hour) const {
    if (hour >= hours) {
        return checkDxStartEnd(table_, band, hour);
    }
    return band == band::DP ? outsideDP_[hour] : outsideCP_[hour];
}
