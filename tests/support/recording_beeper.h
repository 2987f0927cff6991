/*
 * Registers itself through setBeeper when made and clears the registration when destroyed; beep
 * appends under a mutex, and beeps() returns a copy taken under the same lock, which tests compare
 * with Beep's defaulted ==.
 */
#pragma once
// Records every DosBeep while it is installed; any thread may beep.

#include "beep.h"

#include <mutex>
#include <utility>
#include <vector>

struct Beep {
    unsigned frequency;
    unsigned milliseconds;
    bool operator==(const Beep&) const = default;
};

class RecordingBeeper : public Beeper {
public:
    RecordingBeeper() { setBeeper(this); }
    ~RecordingBeeper() override { setBeeper(nullptr); }

    void beep(unsigned frequency, unsigned milliseconds) override {
        std::lock_guard lock(mutex_);
        beeps_.push_back({frequency, milliseconds});
    }
    std::vector<Beep> beeps() const {
        std::lock_guard lock(mutex_);
        return beeps_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Beep> beeps_;
};
