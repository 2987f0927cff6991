#pragma once
// What each page of the settings shows and stores, without windows: the values of the timing and
// provider controls in the order of their spin buttons, with the range and digit limit of each,
// and which groups of the tariff model a page of each CallType shows and stores.

#include "model.h"
#include "trelxdlge.h"

#include <array>
#include <string>
#include <vector>

// A spin button's numbers run from 0 to `max`; at most `limit` characters can be typed.
struct SpinLimits {
    int id;
    unsigned max;
    unsigned limit;
};

constexpr int timingSpinCount = 32;
constexpr int providerSpinCount = 12;
using TimingValues = std::array<unsigned, timingSpinCount>;
using ProviderValues = std::array<unsigned, providerSpinCount>;

// The timing page's spin buttons: the start and end hours of each band row in turn (0 to 15),
// then the whole seconds and tenths of each row's unit length (16 to 31).
const std::array<SpinLimits, timingSpinCount>& timingSpins();
// The provider page's spin buttons, in the order of ProviderValues.
const std::array<SpinLimits, providerSpinCount>& providerSpins();

TimingValues timingFromModel();
// The continuations after midnight take the unit length of the row they continue.
void timingToModel(const TimingValues& values);

ProviderValues providerFromModel();
void providerToModel(const ProviderValues& values);

// The charge per unit and the currency of the Calltypes page.
struct CallSettings {
    unsigned rate = 0;
    std::string currency;
    bool operator==(const CallSettings&) const = default;
};
constexpr SpinLimits rateSpin = {idRate, 300, 3};
constexpr unsigned currencyLimit = 3; // characters

CallSettings callSettingsFromModel();
void callSettingsToModel(const CallSettings& settings);

// The holiday list's entries 0 to uHoliCnt.
std::vector<std::string> holidaysFromModel();
// Entries in list order: the first twelve become entries 0 onward, the ones after them keep
// their texts. An empty list has no place in the model (it always holds one to twelve) and
// changes nothing.
void holidaysToModel(const std::vector<std::string>& entries);

// The groups of the tariff model that a page deals with.
struct PageGroups {
    bool timing = false;
    bool provider = false;
    bool callSettings = false;
    bool holidays = false;
    bool callType = false;   // the page's CallType becomes the selected one
    bool localBands = false; // the band table of LOCAL is read from the profile first
    bool operator==(const PageGroups&) const = default;
    // Each group that either holds; each group of the left one that the right one lacks.
    PageGroups operator|(const PageGroups& other) const;
    PageGroups operator-(const PageGroups& other) const;
};

// For a CallType 0 to 6; any other value has no groups.
PageGroups shownBy(int type);
PageGroups storedBy(int type);
// What Defaults on the page of a CallType puts into the model: a zone's band table, the provider
// values, the call settings or the holiday list.
PageGroups defaultedBy(int type);
