/*
 * Builds one spin button for each limit of timingSpins(), then moves the band table between model
 * and fields: showModel fills them from timingFromModel(), and storeModel gathers each field's
 * number into one TimingValues for timingToModel().
 */
#include "timing_page.h"

#include "page_spins.h"
#include "settings_window.h"
#include "trelxdlge.h"

TimingPage::TimingPage(const ResourceLibrary& module, QWidget* parent)
    : DialogWindow(module, idTimingPage, parent) {
    const auto& limits = timingSpins();
    for (int i = 0; i < timingSpinCount; ++i) {
        spins_[i] = ASettingsWindow::createSpinButton(limits[i], this);
    }
}

void TimingPage::showModel() {
    const TimingValues values = timingFromModel();
    for (int i = 0; i < timingSpinCount; ++i) {
        spins_[i]->setValue(static_cast<int>(values[i]));
    }
}

SpinButton* TimingPage::unreadableField() const {
    return firstUnreadable(spins_);
}

void TimingPage::storeModel() const {
    TimingValues values{};
    for (int i = 0; i < timingSpinCount; ++i) {
        // Needs unreadableField() to have returned null first.
        values[i] = numberOf(spins_[i]);
    }
    timingToModel(values);
}
