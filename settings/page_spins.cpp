#include "page_spins.h"

#include "dialog_window.h"
#include "spin_button.h"

SpinButton* createSpinButton(DialogWindow* page, int id, SpinRange range, int limit) {
    SpinButton* spin = page->spinButton(id);
    spin->setRange(range.low, range.high);
    spin->setLimit(limit);
    return spin;
}

SpinButton* createSpinButton(DialogWindow* page, const SpinLimits& limits) {
    return createSpinButton(page, limits.id, {0, static_cast<int>(limits.max)},
                            static_cast<int>(limits.limit));
}

SpinButton* firstUnreadable(std::span<SpinButton* const> spins) {
    for (SpinButton* spin : spins) {
        if (!spin->currentNumber().has_value()) {
            return spin;
        }
    }
    return nullptr;
}

unsigned numberOf(const SpinButton* spin) {
    return static_cast<unsigned>(spin->currentNumber().value_or(0));
}
