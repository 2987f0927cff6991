#pragma once
// What the profile keeps of each CallType, the one table that the profile's reads and writes
// (tariff_profile.cpp) and the settings' Apply (settings/core/page_values.cpp) both go by: the
// section the type's page writes, what that section holds, and the order of its keys. Every
// Apply writes the call settings, whatever its page, and then the section of its type, in one
// save. The band keys are those of band_rows.h, in its row order.

#include "band_rows.h"
#include "model.h"

// The section of one CallType and what is written into it, in this order: the band keys, the
// provider keys, the holiday keys. A type whose values are the call settings writes them only.
struct TypeSection {
    const char* name;  // "" where the type has no section of its own
    bool bands;        // each band row: Start, End (and the continuation's), then DurF, DurH
    bool provider;     // providerKeys, then dollarKey
    bool holidays;     // holidayKeys, then holiCntKey
    bool callSettings; // callKeys in callSection
};

// Indexed by CallType. LOCAL holds the provider values after the local bands, but only the
// provider type writes them; its page shows no bands, so the bands it writes are the profile's.
inline constexpr TypeSection typeSections[] = {
    {"FAR", true, false, false, false},     // ctLongDist
    {"REG200", true, false, false, false},  // ctRegion1
    {"REG50", true, false, false, false},   // ctRegion2
    {"LOCAL", true, false, false, false},   // ctLocal
    {"LOCAL", true, true, false, false},    // ctProvider
    {"", false, false, false, true},        // ctCallSettings
    {"HOLIDAY", false, false, true, false}, // ctHolidays
};
inline constexpr int typeSectionCount = sizeof typeSections / sizeof typeSections[0];

// The row of `type`; a value that is no CallType has an empty one.
inline TypeSection typeSection(int type) {
    if (type < 0 || type >= typeSectionCount) {
        return {"", false, false, false, false};
    }
    return typeSections[type];
}

// One integer key and the word of the model it holds.
struct KeyWord {
    const char* key;
    SharedValue<unsigned>* word;
};

inline const KeyWord providerKeys[] = {
    {"DStartP", &uTiVals[band::DP].uStart},
    {"DEndP", &uTiVals[band::DP].uEnd},
    {"DDurF", &uTiVals[band::DP].uDurF},
    {"CStartP", &uTiVals[band::CP].uStart},
    {"CEndP", &uTiVals[band::CP].uEnd},
    {"DGebP", &uDGebP},
    {"DGebS", &uDGebS},
    {"CGeb$P", &uCGeb$P},
    {"CGeb$S", &uCGeb$S},
    {"CGebCP", &uCGebCP},
    {"CGebCS", &uCGebCS},
    {"CCur$", &uCCur$},
    {"CCurC", &uCCurC},
};
inline constexpr const char* dollarKey = "Dollar";

inline constexpr const char* holidayKeys[holidayEntries] = {"Holi1", "Holi2",  "Holi3",  "Holi4",
                                                            "Holi5", "Holi6",  "Holi7",  "Holi8",
                                                            "Holi9", "Holi10", "Holi11", "Holi12"};
inline constexpr const char* holiCntKey = "HoliCnt";

// The call settings live beside the long-distance bands: the selected CallType, the charge per
// unit and the currency text.
inline constexpr const char* callSection = "FAR";
inline constexpr const char* callKey = "Call";
inline constexpr const char* rateKey = "Rate";
inline constexpr const char* currencyKey = "Currency";
