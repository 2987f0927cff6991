#pragma once
// What the profile keeps of each CallType, the one table that the profile's reads and writes
// (tariff_profile.cpp) and the settings' Apply (settings/core/page_values.cpp) both go by: the
// section the type's page writes, what that section holds, and the order of its keys. Every
// Apply writes the call settings, whatever its page, and then the section of its type, in one
// save. The band keys are those of band_rows.h, in its row order. The words of the model outside
// the band table are listed here once, each with its key: the profile, the settings pages, the
// copy of the model and the tests' expectations take them from here.

#include "band_rows.h"
#include "model.h"
#include "trelxdlge.h"

#include <iterator>
#include <string>
#include <vector>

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

// One integer key, the word of the model it holds and the settings control that shows it (0 for
// none).
struct KeyWord {
    std::string key;
    SharedValue<unsigned>* word;
    int controlId = 0;
};

// The provider section's integer keys, in their order: the hours of the data network's and the
// provider's primary bands, then the charges.
inline const KeyWord providerKeys[] = {
    {"DStartP", &uTiVals[band::DP].uStart, idDStartP},
    {"DEndP", &uTiVals[band::DP].uEnd, idDEndP},
    {"DDurF", &uTiVals[band::DP].uDurF},
    {"CStartP", &uTiVals[band::CP].uStart, idCStartP},
    {"CEndP", &uTiVals[band::CP].uEnd, idCEndP},
    {"DGebP", &uDGebP, idDGebP},
    {"DGebS", &uDGebS, idDGebS},
    {"CGeb$P", &uCGeb$P, idCGeb$P},
    {"CGeb$S", &uCGeb$S, idCGeb$S},
    {"CGebCP", &uCGebCP, idCGebCP},
    {"CGebCS", &uCGebCS, idCGebCS},
    {"CCur$", &uCCur$, idCCur$},
    {"CCurC", &uCCurC, idCCurC},
};
inline constexpr const char* dollarKey = "Dollar";

inline constexpr const char* holidayKeys[holidayEntries] = {"Holi1", "Holi2",  "Holi3",  "Holi4",
                                                            "Holi5", "Holi6",  "Holi7",  "Holi8",
                                                            "Holi9", "Holi10", "Holi11", "Holi12"};
inline const KeyWord holiCntWord = {"HoliCnt", &uHoliCnt};

// The call settings live beside the long-distance bands: the selected CallType, the charge per
// unit and the currency text.
inline constexpr const char* callSection = "FAR";
inline const KeyWord callTypeWord = {"Call", &uCall};
inline const KeyWord rateWord = {"Rate", &uURate};
inline constexpr const char* currencyKey = "Currency";
inline constexpr int callKeyCount = 3;

// Every integer word of the model outside the band table that the profile keeps, whatever its
// section.
inline std::vector<const KeyWord*> keptWords() {
    std::vector<const KeyWord*> words = {&callTypeWord, &rateWord, &holiCntWord};
    for (const KeyWord& word : providerKeys) {
        words.push_back(&word);
    }
    return words;
}

// The band keys of a section: start and end hours and the unit length of each row, and the
// hours of each continuation.
inline int bandKeyCount() {
    int count = 0;
    for (const BandRow& row : bandRows) {
        count += row.continued() ? 6 : 4;
    }
    return count;
}

// How many keys the writes of the section of `type` give; the call settings, which share the
// section of the long-distance bands, are counted by callKeyCount.
inline int sectionKeyCount(int type) {
    const TypeSection section = typeSection(type);
    return (section.bands ? bandKeyCount() : 0) +
           (section.provider ? static_cast<int>(std::size(providerKeys)) + 1 : 0) +
           (section.holidays ? holidayEntries + 1 : 0);
}
