/*
 * Defines the tariff model's globals, whose numbers start at zero; initMainStatics and
 * termMainStatics set the currency and all twelve holiday texts to empty strings.
 */
#include "model.h"

SharedValue<unsigned> uCall;
SharedValue<unsigned> uURate;
SharedText isCurr;
BandTable uTiVals;

SharedValue<unsigned> uDGebP;
SharedValue<unsigned> uDGebS;
SharedValue<unsigned> uCGeb$P;
SharedValue<unsigned> uCGebCP;
SharedValue<unsigned> uCGeb$S;
SharedValue<unsigned> uCGebCS;
SharedValue<unsigned> uCCur$;
SharedValue<unsigned> uCCurC;
SharedValue<int> bDollar;

SharedText isHoliday[holidayEntries];
SharedValue<unsigned> uHoliCnt;

void initMainStatics() {
    isCurr = std::string();
    for (SharedText& entry : isHoliday) {
        entry = std::string();
    }
}

// Leaves every number as it is; only the texts are emptied.
void termMainStatics() {
    for (SharedText& entry : isHoliday) {
        entry = std::string();
    }
    isCurr = std::string();
}
