#include "bell_beeper.h"

#include "gui_link.h"

#include <QApplication>

namespace {
void desktopBell() {
    QApplication::beep();
}
} // namespace

BellBeeper::BellBeeper(Tone tone, Bell bell)
    : tone_(tone)
    , bell_(bell != nullptr ? bell : desktopBell)
    , gui_(GuiLink::create()) {}

BellBeeper::~BellBeeper() {
    gui_->revoke();
}

void BellBeeper::beep(unsigned frequency, unsigned milliseconds) {
    if (tone_(frequency, milliseconds)) {
        return;
    }
    // The bell does not wait for its sound; the caller goes on as after the tone.
    gui_->post([bell = bell_] { bell(); });
}
