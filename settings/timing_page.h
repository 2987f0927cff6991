#pragma once
// The timing page of the settings: the band table of one telephone zone in 32 spin buttons, a
// row a band with its start and end hour and its unit length in seconds and tenths. One page
// window serves the four zone tabs; each turn shows the zone's table in the same fields.

#include "dialog_window.h"
#include "page_values.h"

#include <array>

class TimingPage : public DialogWindow {
    Q_OBJECT

public:
    TimingPage(const ResourceLibrary& module, QWidget* parent);

    // In the order of timingSpins(): the hours of each row, then the unit lengths.
    SpinButton* spin(int index) const { return spins_[static_cast<std::size_t>(index)]; }

    // The band table of the tariff model in the fields.
    void showModel();
    // The field Apply refuses: the first whose text is no number of its range; null when none.
    SpinButton* unreadableField() const;
    // The fields into the band table; the continuations after midnight take the unit length of
    // their row. Only once unreadableField() is null.
    void storeModel() const;

private:
    std::array<SpinButton*, timingSpinCount> spins_{};
};
