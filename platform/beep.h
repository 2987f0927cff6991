#pragma once
// DosBeep: a tone of a frequency for a duration, the program's only sound. It is called from the
// GUI thread and from worker threads, and returns when the tone has ended.

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep(unsigned frequency, unsigned milliseconds) = 0;
};

// Routes every later DosBeep to `beeper` (a recorder in tests, the desktop bell where no audio
// device opens); null restores the built-in tone.
void setBeeper(Beeper* beeper);

// Plays a sine tone through ALSA; false when no audio device could be opened.
bool playTone(unsigned frequency, unsigned milliseconds);

void DosBeep(unsigned frequency, unsigned milliseconds);

// The program's three tones. Before every message box, whatever it says: 750 Hz for 500 ms.
inline void messageBeep() {
    DosBeep(750, 500);
}

// Before the window of a start whose resource module cannot be loaded: the message tone, twice as
// long.
inline void resourceErrorBeep() {
    DosBeep(750, 1000);
}

// A settings page refuses what was typed into it: lower and shorter than the message tone.
inline void pageErrorBeep() {
    DosBeep(100, 110);
}
