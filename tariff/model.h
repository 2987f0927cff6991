#pragma once
// The tariff model: plain globals from which every evaluation takes its prices. The GUI thread
// writes them (defaults, profile, settings pages); a read thread reads them while it evaluates,
// which is why every number is a SharedValue and every text a SharedText.

#include "shared_value.h"

// The selected call type, a profile section and a settings page share one numbering.
enum CallType : int {
    ctLongDist = 0,
    ctRegion1 = 1,
    ctRegion2 = 2,
    ctLocal = 3,
    ctProvider = 4, // a local call plus data-network and provider charges
    ctCallSettings = 5,
    ctHolidays = 6,
};

// Indices of the twelve records of a band table.
namespace band {
enum : int {
    S22 = 0, // weekday secondary after midnight, continues S2
    Ni = 1,  // weekday night
    S11 = 2, // weekday secondary, morning
    P1 = 3,  // weekday primary, morning
    P2 = 4,  // weekday primary, afternoon
    S1 = 5,  // weekday secondary, evening
    S2 = 6,  // weekday secondary, night up to midnight
    W1 = 7,  // weekend and holiday day
    W2 = 8,  // weekend and holiday night up to midnight
    W22 = 9, // weekend and holiday after midnight, continues W2
    DP = 10, // primary hours of the data network
    CP = 11, // primary hours of the provider
    count = 12,
};
}

// One band: hours [uStart, uEnd) with 24 meaning midnight, and a unit length of
// uDurF whole seconds plus uDurH tenths.
struct TiVal {
    SharedValue<unsigned> uStart;
    SharedValue<unsigned> uEnd;
    SharedValue<unsigned> uDurF;
    SharedValue<unsigned> uDurH;
};

using BandTable = TiVal[band::count];

constexpr int holidayEntries = 12;

extern SharedValue<unsigned> uCall;  // 0 to 4
extern SharedValue<unsigned> uURate; // charge per unit, hundredths of the currency
extern SharedText isCurr;            // currency text written after every charge
extern BandTable uTiVals;            // the band table last loaded

extern SharedValue<unsigned> uDGebP;  // data network per minute, primary, hundredths
extern SharedValue<unsigned> uDGebS;  // data network per minute, secondary, hundredths
extern SharedValue<unsigned> uCGeb$P; // provider per hour, primary, whole part
extern SharedValue<unsigned> uCGebCP; // provider per hour, primary, hundredths
extern SharedValue<unsigned> uCGeb$S; // provider per hour, secondary, whole part
extern SharedValue<unsigned> uCGebCS; // provider per hour, secondary, hundredths
extern SharedValue<unsigned> uCCur$;  // currency per dollar, whole part
extern SharedValue<unsigned> uCCurC;  // currency per dollar, hundredths
extern SharedValue<int> bDollar;      // not 0: provider charges are in dollars

extern SharedText isHoliday[holidayEntries]; // "MM/DD/ Name"
extern SharedValue<unsigned> uHoliCnt;       // index of the last valid entry, 0 to 11

// Gives the texts their empty start; termMainStatics empties them.
void initMainStatics();
void termMainStatics();
