#pragma once
// Reading the spin buttons of the settings pages: Apply takes a page only when each holds a number
// of its range. The page's template makes each button; ASettingsWindow::createSpinButton gives it
// its range and its limit on the characters that can be typed.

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
