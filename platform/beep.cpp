#include "beep.h"

#include <alsa/asoundlib.h>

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
    static const bool quiet = [] {
        snd_lib_error_set_handler(quietAlsaError);
        return true;
    }();
    (void)quiet;
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        return false;
    }
    bool played = false;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, sampleRate, 1,
                           100000) >= 0) {
        const std::vector<short> samples = sineSamples(frequency, milliseconds);
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), samples.size());
        if (written < 0) {
            snd_pcm_recover(pcm, static_cast<int>(written), 1);
        } else {
            snd_pcm_drain(pcm);
            played = true;
        }
    }
    snd_pcm_close(pcm);
    return played;
}

void DosBeep(unsigned frequency, unsigned milliseconds) {
    if (Beeper* beeper = installedBeeper.load()) {
        beeper->beep(frequency, milliseconds);
    } else {
        playTone(frequency, milliseconds);
    }
}
