/*
 * Checks spin buttons in the order given and reads their numbers, an unreadable one reading as 0.
 */
#include "page_spins.h"

#include "spin_button.h"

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
