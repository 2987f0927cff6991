/*
 * Maps the settings pages' spin buttons to words of the tariff model, and decides which groups of
 * values each call type shows, stores and resets. The limits of each spin come from timingSpins()
 * or providerSpins(), and the matching words come from the band rows and the provider keys in the
 * same index order, so values[i] belongs to spin i. The FromModel functions read the words into
 * arrays and the ToModel functions write them back. shownBy, storedBy and defaultedBy turn a call
 * type into PageGroups, which operator| and operator- combine.
 */
#include "page_values.h"

#include "band_rows.h"
#include "type_sections.h"

#include <algorithm>
#include <iterator>

namespace {

// The highest value of the start and end hour spins, shown in two digits.
constexpr unsigned lastHour = 24;
// The duration spins run up to this many seconds, shown in four digits.
constexpr unsigned longestUnit = 1440; // seconds
constexpr unsigned lastTenth = 9;

// The words of the provider spin buttons, in ProviderValues order: each the provider key's
// word that its control shows.
const std::array<SharedValue<unsigned>*, providerSpinCount>& providerWords() {
    // Built once: for each provider spin, finds the provider key whose controlId equals the spin's
    // id and takes that key's word.
    static const std::array<SharedValue<unsigned>*, providerSpinCount> words = [] {
        std::array<SharedValue<unsigned>*, providerSpinCount> all{};
        for (int i = 0; i < providerSpinCount; ++i) {
            const auto shown = std::find_if(
                std::begin(providerKeys), std::end(providerKeys),
                [&](const KeyWord& key) { return key.controlId == providerSpins()[i].id; });
            all[i] = shown->word;
        }
        return all;
    }();
    return words;
}

// The words of the timing page's spin buttons, from the band rows.
std::array<SharedValue<unsigned>*, timingSpinCount> timingWords() {
    std::array<SharedValue<unsigned>*, timingSpinCount> words{};
    // Row r fills slots 2r and 2r+1 with start and end, and slots 16+2r and 17+2r with seconds and
    // tenths. For example, r = 1 gives slots 2, 3, 18 and 19. The end word comes from endBand(),
    // which may be a different band from the row's own.
    for (int r = 0; r < bandRowCount; ++r) {
        const BandRow& row = bandRows[r];
        words[2 * r] = &uTiVals[row.band].uStart;
        words[2 * r + 1] = &uTiVals[row.endBand()].uEnd;
        words[16 + 2 * r] = &uTiVals[row.band].uDurF;
        words[17 + 2 * r] = &uTiVals[row.band].uDurH;
    }
    return words;
}

} // namespace

const std::array<SpinLimits, timingSpinCount>& timingSpins() {
    static const std::array<SpinLimits, timingSpinCount> spins = [] {
        std::array<SpinLimits, timingSpinCount> all{};
        for (int r = 0; r < bandRowCount; ++r) {
            const BandRow& row = bandRows[r];
            all[2 * r] = {row.startId, lastHour, 2};
            all[2 * r + 1] = {row.endId, lastHour, 2};
            all[16 + 2 * r] = {row.secondsId, longestUnit, 4};
            all[17 + 2 * r] = {row.tenthsId, lastTenth, 1};
        }
        return all;
    }();
    return spins;
}

const std::array<SpinLimits, providerSpinCount>& providerSpins() {
    static const std::array<SpinLimits, providerSpinCount> spins = {{
        {idDGebP, 999, 3},
        {idDGebS, 999, 3},
        {idDStartP, lastHour, 2},
        {idDEndP, lastHour, 2},
        {idCStartP, lastHour, 2},
        {idCEndP, lastHour, 2},
        {idCGeb$P, 50, 2},
        {idCGeb$S, 50, 2},
        {idCGebCP, 99, 2},
        {idCGebCS, 99, 2},
        {idCCur$, 9, 1},
        {idCCurC, 99, 2},
    }};
    return spins;
}

TimingValues timingFromModel() {
    TimingValues values{};
    const auto words = timingWords();
    for (int i = 0; i < timingSpinCount; ++i) {
        values[i] = words[i]->load();
    }
    return values;
}

void timingToModel(const TimingValues& values) {
    const auto words = timingWords();
    for (int i = 0; i < timingSpinCount; ++i) {
        *words[i] = values[i];
    }
    // After the write, each continued row copies its unit durations into its continuation band, so
    // both bands charge alike.
    for (const BandRow& row : bandRows) {
        if (row.continued()) {
            uTiVals[row.continuation].uDurF = uTiVals[row.band].uDurF.load();
            uTiVals[row.continuation].uDurH = uTiVals[row.band].uDurH.load();
        }
    }
}

ProviderValues providerFromModel() {
    ProviderValues values{};
    for (int i = 0; i < providerSpinCount; ++i) {
        values[i] = providerWords()[i]->load();
    }
    return values;
}

void providerToModel(const ProviderValues& values) {
    for (int i = 0; i < providerSpinCount; ++i) {
        *providerWords()[i] = values[i];
    }
}

CallSettings callSettingsFromModel() {
    return {uURate.load(), isCurr.get()};
}

void callSettingsToModel(const CallSettings& settings) {
    uURate = settings.rate;
    isCurr = settings.currency;
}

std::vector<std::string> holidaysFromModel() {
    std::vector<std::string> entries;
    // uHoliCnt holds the index of the last entry, so uHoliCnt = 2 reads entries 0, 1 and 2. The
    // loop never reads past holidayEntries.
    for (unsigned i = 0; i <= uHoliCnt && i < holidayEntries; ++i) {
        entries.push_back(isHoliday[i].get());
    }
    return entries;
}

void holidaysToModel(const std::vector<std::string>& entries) {
    const auto n = std::min<std::size_t>(entries.size(), holidayEntries);
    // n - 1 would wrap on zero, so an empty list leaves the model as it was.
    if (n == 0) {
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        isHoliday[i] = entries[i];
    }
    // Stored as the last index: three entries give 2.
    uHoliCnt = static_cast<unsigned>(n - 1);
}

PageGroups shownBy(int type) {
    PageGroups groups;
    // Types outside ctLongDist to ctHolidays yield groups that are all false.
    if (type < ctLongDist || type > ctHolidays) {
        return groups;
    }
    // Relies on the call-type constants' order: every type up to ctLocal has a timing tab.
    groups.timing = type <= ctLocal;
    // The local band table goes with the provider values, so the Local tab shows them too.
    groups.provider = type == ctLocal || type == ctProvider;
    groups.callSettings = true;
    groups.holidays = type == ctHolidays;
    return groups;
}

// What Apply stores follows the profile's table of sections. A section of bands and provider
// values is stored from the provider page, which shows no bands: they are read from the profile
// first, so that the write leaves them as they are.
PageGroups storedBy(int type) {
    PageGroups groups;
    if (type < ctLongDist || type > ctHolidays) {
        return groups;
    }
    const TypeSection section = typeSection(type);
    groups.timing = section.bands && !section.provider;
    groups.provider = section.provider;
    groups.callSettings = true; // every Apply writes them
    groups.holidays = section.holidays;
    // The call type is stored whenever the section holds bands. The local bands are stored when
    // bands and provider values share a section.
    groups.callType = section.bands;
    groups.localBands = section.bands && section.provider;
    return groups;
}

// Takes no range check of its own, and sets callSettings only where the section holds them,
// whereas storedBy always sets it.
PageGroups defaultedBy(int type) {
    const TypeSection section = typeSection(type);
    PageGroups groups;
    groups.timing = section.bands && !section.provider;
    groups.provider = section.provider;
    groups.callSettings = section.callSettings;
    groups.holidays = section.holidays;
    return groups;
}

// Field-by-field union: a group is set if either operand sets it.
PageGroups PageGroups::operator|(const PageGroups& other) const {
    return {
        timing || other.timing,     provider || other.provider, callSettings || other.callSettings,
        holidays || other.holidays, callType || other.callType, localBands || other.localBands};
}

// Keeps the groups set here but not in other. For example, storedBy(t) - shownBy(t) gives what
// Apply writes without the page showing it.
PageGroups PageGroups::operator-(const PageGroups& other) const {
    return {timing && !other.timing,
            provider && !other.provider,
            callSettings && !other.callSettings,
            holidays && !other.holidays,
            callType && !other.callType,
            localBands && !other.localBands};
}
