#pragma once
// The spin buttons of the settings pages: each takes a range and a limit on the characters that
// can be typed, and Apply takes a page only when each holds a number of its range.

#include "page_values.h"

#include <span>

class SpinButton;

// A numeric range of a spin button, both ends included.
struct SpinRange {
    int low;
    int high;
};

// The first of `spins` whose text is no number of its range; null when each holds one.
SpinButton* firstUnreadable(std::span<SpinButton* const> spins);

// The number a spin button holds; only for one that firstUnreadable passed.
unsigned numberOf(const SpinButton* spin);
