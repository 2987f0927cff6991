#pragma once
// The working band table as one run reads it. uTiWork is copied when a run starts and does not
// change while the run reads it, so the band of every hour of a day, the primary hours of the
// data network and the provider, and the unit length of every band are looked up once, by the
// rules of band_rules.h that would otherwise look them up at every record.

#include "model.h"

class BandLookup {
public:
    explicit BandLookup(const BandTable& uTiWork);

    // checkStartEnd and checkStartEndW.
    int weekdayBand(unsigned hour) const;
    int weekendBand(unsigned hour) const;
    // checkDxStartEnd of band DP or CP.
    int outsidePrimary(int band, unsigned hour) const;
    // getFloatDur.
    float length(int band) const { return lengths_[band]; }

    const BandTable& table() const { return table_; }

private:
    static constexpr unsigned hours = 24;

    const BandTable& table_;
    signed char weekday_[hours];
    signed char weekend_[hours];
    signed char outsideDP_[hours];
    signed char outsideCP_[hours];
    float lengths_[band::count];
};
