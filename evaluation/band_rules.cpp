#include "band_rules.h"

namespace {

// One test of a band lookup: the hour lies from the start of band `result` up to, not including,
// the start of band `upper`, or the end of `result` itself where `upToOwnEnd` is set.
struct Range {
    int result;
    int upper;
    bool upToOwnEnd;
};

// In the order of the tests: the first that holds gives the band. A range whose start is not
// below its end holds no hour.
constexpr Range weekdayRanges[] = {
    {band::P1, band::P2, false},  {band::P2, band::S1, false}, {band::S1, band::S2, false},
    {band::S11, band::P1, false}, {band::S2, band::S2, true},  {band::S22, band::Ni, false},
    {band::Ni, band::S11, false},
};

constexpr Range weekendRanges[] = {
    {band::W1, band::W2, false},
    {band::W2, band::W2, true},
    {band::W22, band::W1, false},
};

template <std::size_t n>
int lookUp(const BandTable& uTiWork, const Range (&ranges)[n], unsigned hour) {
    for (const Range& range : ranges) {
        const unsigned from = uTiWork[range.result].uStart;
        const unsigned to = range.upToOwnEnd ? uTiWork[range.upper].uEnd.load()
                                             : uTiWork[range.upper].uStart.load();
        if (hour >= from && hour < to) {
            return range.result;
        }
    }
    return -1;
}

// Seconds of a clock time, in the 32-bit arithmetic the fields have always been used in.
unsigned clockSeconds(unsigned hour, unsigned minute, unsigned second) {
    return hour * 3600u + minute * 60u + second;
}

} // namespace

float getFloatDur(const BandTable& uTiWork, int band) {
    const float tenths = static_cast<float>(uTiWork[band].uDurH / 10.0);
    return static_cast<float>(uTiWork[band].uDurF + static_cast<double>(tenths));
}

int checkStartEnd(const BandTable& uTiWork, unsigned hour) {
    return lookUp(uTiWork, weekdayRanges, hour);
}

int checkStartEndW(const BandTable& uTiWork, unsigned hour) {
    return lookUp(uTiWork, weekendRanges, hour);
}

int splitTime1(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
               unsigned second) {
    return static_cast<int>(uTiWork[band].uEnd * 3600u - clockSeconds(hour, minute, second));
}

int splitTime2(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
               unsigned second) {
    return static_cast<int>(clockSeconds(hour - uTiWork[band].uStart, minute, second));
}

int checkDxStartEnd(const BandTable& uTiWork, int band, unsigned hour) {
    const unsigned start = uTiWork[band].uStart;
    const unsigned end = uTiWork[band].uEnd;
    // Before, after, or (a damaged record) past the day's 24 hours: all outside.
    return hour >= start && hour < end ? 0 : 1;
}

int splitTime1DX(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
                 unsigned second) {
    const unsigned start = uTiWork[band].uStart;
    const unsigned boundary = hour < start ? start : uTiWork[band].uEnd.load();
    return static_cast<int>(boundary * 3600u - clockSeconds(hour, minute, second));
}

int splitTime2DX(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
                 unsigned second) {
    const unsigned end = uTiWork[band].uEnd;
    const unsigned base = hour >= end ? end : uTiWork[band].uStart.load();
    return static_cast<int>(clockSeconds(hour - base, minute, second));
}
