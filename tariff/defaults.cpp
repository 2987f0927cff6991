#include "defaults.h"

#include "model.h"
#include "string_source.h"
#include "trelxdlge.h"

namespace {

// Whole seconds and tenths of one band's unit length; a negative tenth leaves the tenth that the
// model holds, which is how the defaults of zone types 0 and 1 behave.
struct UnitLength {
    int band;
    unsigned seconds;
    int tenths;
};
constexpr int unchanged = -1;

constexpr UnitLength zoneUnits[4][9] = {
    {{band::P1, 11, 5},
     {band::P2, 12, 5},
     {band::S1, 20, 0},
     {band::S11, 20, 0},
     {band::W1, 20, 0},
     {band::S2, 25, unchanged},
     {band::S22, 25, unchanged},
     {band::Ni, 120, unchanged},
     {band::W2, 25, unchanged}},
    {{band::P1, 12, 0},
     {band::P2, 13, 5},
     {band::S1, 21, 5},
     {band::S11, 21, 5},
     {band::W1, 21, 5},
     {band::S2, 30, 0},
     {band::S22, 30, 0},
     {band::Ni, 120, unchanged},
     {band::W2, 30, unchanged}},
    {{band::P1, 26, 0},
     {band::P2, 30, 0},
     {band::S1, 45, 0},
     {band::S11, 45, 0},
     {band::W1, 45, 0},
     {band::S2, 60, 0},
     {band::S22, 60, 0},
     {band::Ni, 120, 0},
     {band::W2, 60, 0}},
    {{band::P1, 90, 0},
     {band::P2, 90, 0},
     {band::S1, 150, 0},
     {band::S11, 150, 0},
     {band::W1, 150, 0},
     {band::S2, 240, 0},
     {band::S22, 240, 0},
     {band::Ni, 240, 0},
     {band::W2, 240, 0}},
};

struct Hours {
    unsigned start;
    unsigned end;
};
// Bands 0 to 9, the same for every zone type: each weekday hour lies in one of the bands 0 to 6,
// each weekend or holiday hour in one of 7 to 9.
constexpr Hours defaultHours[10] = {{0, 2},   {2, 5},   {5, 9},  {9, 12},  {12, 18},
                                    {18, 21}, {21, 24}, {5, 21}, {21, 24}, {0, 5}};

void setDefaultHours() {
    for (int b = 0; b < 10; ++b) {
        uTiVals[b].uStart = defaultHours[b].start;
        uTiVals[b].uEnd = defaultHours[b].end;
    }
}

void setZoneUnits(int zone) {
    for (const UnitLength& unit : zoneUnits[zone]) {
        uTiVals[unit.band].uDurF = unit.seconds;
        if (unit.tenths != unchanged) {
            uTiVals[unit.band].uDurH = static_cast<unsigned>(unit.tenths);
        }
    }
    // W22 continues W2 after midnight and always carries its unit length.
    uTiVals[band::W22].uDurF = uTiVals[band::W2].uDurF.load();
    uTiVals[band::W22].uDurH = uTiVals[band::W2].uDurH.load();
}

} // namespace

void setPDefaults(int type, const StringSource& strings) {
    switch (type) {
    case ctLongDist:
    case ctRegion1:
    case ctRegion2:
    case ctLocal:
        setZoneUnits(type);
        setDefaultHours();
        break;
    case ctProvider:
        setDxDefaults();
        break;
    case ctCallSettings:
        setCallDefaults(strings);
        break;
    case ctHolidays:
        setHoliDefaults(strings);
        break;
    default:
        setDefaultHours();
        break;
    }
}

void setCallDefaults(const StringSource& strings) {
    isCurr = strings.text(idsDefCurrency);
    uCall = ctLongDist;
    uURate = 12;
}

void setHoliDefaults(const StringSource& strings) {
    uHoliCnt = 10;
    // Entry 11, the twelfth, is left as it is; with the count at 10 it no longer counts.
    for (int i = 0; i <= 10; ++i) {
        isHoliday[i] = strings.text(idsHoliDefault + i);
    }
}

void setDxDefaults() {
    uTiVals[band::DP].uStart = 8;
    uTiVals[band::DP].uEnd = 18;
    uTiVals[band::DP].uDurF = 60;
    uTiVals[band::CP].uStart = 8;
    uTiVals[band::CP].uEnd = 19;
    uDGebP = 6;
    uDGebS = 2;
    uCGeb$P = 14;
    uCGebCP = 20;
    uCGeb$S = 10;
    uCGebCS = 20;
    uCCur$ = 1;
    uCCurC = 44;
    bDollar = 1;
}
