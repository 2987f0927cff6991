#include "beep.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::atomic<Beeper*> installedBeeper{nullptr};

constexpr unsigned sampleRate = 44100;

// On a machine without a sound card ALSA explains at length why no device opens; the tone then
// falls back to the desktop bell, and those lines would only clutter the terminal.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The few functions of libasound that a tone needs, looked up when the first tone is played: a
// start that never beeps does not load the library.
struct Alsa {
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_writei) write = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_drain) drain = nullptr;
    decltype(&snd_pcm_close) close = nullptr;

    bool complete() const {
        return setErrorHandler && open && setParams && write && recover && drain && close;
    }
};

template <class F>
void lookUp(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
}

// Null when the library or one of its functions is missing: then no audio device opens.
const Alsa* alsa() {
    static const Alsa* const loaded = []() -> const Alsa* {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return nullptr;
        }
        static Alsa functions;
        lookUp(library, "snd_lib_error_set_handler", functions.setErrorHandler);
        lookUp(library, "snd_pcm_open", functions.open);
        lookUp(library, "snd_pcm_set_params", functions.setParams);
        lookUp(library, "snd_pcm_writei", functions.write);
        lookUp(library, "snd_pcm_recover", functions.recover);
        lookUp(library, "snd_pcm_drain", functions.drain);
        lookUp(library, "snd_pcm_close", functions.close);
        if (!functions.complete()) {
            return nullptr;
        }
        functions.setErrorHandler(quietAlsaError);
        return &functions;
    }();
    return loaded;
}

std::vector<short> sineSamples(unsigned frequency, unsigned milliseconds) {
    const std::size_t count = static_cast<std::size_t>(sampleRate) * milliseconds / 1000;
    std::vector<short> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double phase =
            2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate;
        samples[i] = static_cast<short>(8000.0 * std::sin(phase));
    }
    return samples;
}

} // namespace

void setBeeper(Beeper* beeper) {
    installedBeeper.store(beeper);
}

bool playTone(unsigned frequency, unsigned milliseconds) {
    const Alsa* sound = alsa();
    snd_pcm_t* pcm = nullptr;
    if (sound == nullptr || sound->open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        return false;
    }
    bool played = false;
    if (sound->setParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, sampleRate, 1,
                         100000) >= 0) {
        const std::vector<short> samples = sineSamples(frequency, milliseconds);
        const snd_pcm_sframes_t written = sound->write(pcm, samples.data(), samples.size());
        if (written < 0) {
            sound->recover(pcm, static_cast<int>(written), 1);
        } else {
            sound->drain(pcm);
            played = true;
        }
    }
    sound->close(pcm);
    return played;
}

void DosBeep(unsigned frequency, unsigned milliseconds) {
    if (Beeper* beeper = installedBeeper.load()) {
        beeper->beep(frequency, milliseconds);
    } else {
        playTone(frequency, milliseconds);
    }
}
