#pragma once
// The working band table as one run reads it. uTiWork is copied when a run starts and does not
// change while the run reads it, so the band of every hour of a day, the primary hours of the
// data network and the provider, and the unit length of every band are looked up once, by the
// rules of band_rules.h that would otherwise look them up at every record.

#include "model.h"

class BandLookup {
public:
    explicit BandLookup(const BandTable& uTiWork);

    // checkStartEnd and checkStartEndW. Hours of 24 and more come only from damaged records; a
    // table from a profile written elsewhere may still put them in a band, so they are looked
    // up as they come.
    int weekdayBand(unsigned hour) const {
        return hour < hours ? weekday_[hour] : weekdayBandPastTheDay(hour);
    }
    int weekendBand(unsigned hour) const {
        return hour < hours ? weekend_[hour] : weekendBandPastTheDay(hour);
    }
    // checkDxStartEnd of band DP or CP.
    int outsidePrimary(int band, unsigned hour) const {
        if (hour >= hours) {
            return outsidePrimaryPastTheDay(band, hour);
        }
        return band == band::DP ? outsideDP_[hour] : outsideCP_[hour];
    }
    // getFloatDur, and its inverse in double precision (0 for a length of 0).
    float length(int band) const { return lengths_[band]; }
    double inverseLength(int band) const { return inverses_[band]; }

    const BandTable& table() const { return table_; }

private:
    static constexpr unsigned hours = 24;

    int weekdayBandPastTheDay(unsigned hour) const;
    int weekendBandPastTheDay(unsigned hour) const;
    int outsidePrimaryPastTheDay(int band, unsigned hour) const;

    const BandTable& table_;
    signed char weekday_[hours];
    signed char weekend_[hours];
    signed char outsideDP_[hours];
    signed char outsideCP_[hours];
    float lengths_[band::count];
    double inverses_[band::count];
};
