#pragma once
// A fault at the n-th step of a kind that the profile's saves take (profile_storage.h: each
// fsync, rename and link): the step fails with an errno, as on a full disk, or the process is
// killed right before it, as by a crash or kill -9. Steps after it go through.

#include "profile_storage.h"

#include <signal.h>

#include <cstring>

struct SaveFault {
    const char* step = ""; // "fsync", "rename" or "link"
    int at = 0;            // the n-th of them since the fault was set, from 1
    int error = 0;         // 0: the process is killed there
};

namespace save_faults {

inline SaveFault pending;
inline int seen = 0;

inline int strike(const char* step) {
    if (std::strcmp(step, pending.step) != 0 || ++seen != pending.at) {
        return 0;
    }
    if (pending.error == 0) {
        ::raise(SIGKILL);
    }
    return pending.error;
}

} // namespace save_faults

// Sets `fault` for the saves that follow, until the guard goes.
class InjectedSaveFault {
public:
    explicit InjectedSaveFault(const SaveFault& fault) {
        save_faults::pending = fault;
        save_faults::seen = 0;
        setSaveStepFault(&save_faults::strike);
    }
    ~InjectedSaveFault() { setSaveStepFault(nullptr); }
    InjectedSaveFault(const InjectedSaveFault&) = delete;
    InjectedSaveFault& operator=(const InjectedSaveFault&) = delete;
};
