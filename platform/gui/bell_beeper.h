#pragma once
// DosBeep on a desktop: the tone through the sound card, and the desktop bell where no audio
// device opens (a machine without sound, a remote session).

#include "beep.h"

#include <memory>

class GuiLink;

class BellBeeper : public Beeper {
public:
    using Tone = bool (*)(unsigned frequency, unsigned milliseconds);
    using Bell = void (*)();

    // Built on the GUI thread, which is where the bell rings, whichever thread beeps.
    explicit BellBeeper(Tone tone = playTone, Bell bell = nullptr);
    ~BellBeeper() override;

    void beep(unsigned frequency, unsigned milliseconds) override;

private:
    Tone tone_;
    Bell bell_;
    std::shared_ptr<GuiLink> gui_;
};
