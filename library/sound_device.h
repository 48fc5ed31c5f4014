#pragma once
// The program's sound output: a mixer in the program's PCM format, the listener's position for
// sounds played at a place in the world, and a master volume. Sounds (sound.h) play on it; an
// audio sink pulls the mixed frames from Mixer(). No 3-D listener exists here, so the 3-D paths
// of the sounds stay off.
#include "library/tracked_sound.h"
#include "platform/core/audio_mixer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace library {

class SoundDevice {
public:
    static constexpr int kTrackedVoices = 8;
    // How long the start-up keeps trying to open the output, and the pause between tries.
    static constexpr int32_t kStartupCentiseconds = 154;
    static constexpr int kRetryMilliseconds = 250;
    // A master volume at or below this makes the device inaudible.
    static constexpr int32_t kInaudibleVolume = -8000;

    // What the start-up waits on. `open` answers whether the output could be had; the defaults
    // always have it, read a steady centisecond clock and really sleep.
    struct Startup {
        std::function<bool()> open;
        std::function<int32_t()> centiseconds;
        std::function<void(int milliseconds)> sleep;
        // False for an output no other program can hold: a refusal is final, and the start-up
        // tries once, without a pause.
        bool retry = true;
    };

    SoundDevice(int32_t sampleRate, int32_t bits, int32_t channels, bool threeD, bool softwareVolume);
    SoundDevice(int32_t sampleRate, int32_t bits, int32_t channels, bool threeD, bool softwareVolume, Startup startup);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Master volume in hundredths of a decibel. With software volume it is an offset added to
    // every voice's volume when that is set; otherwise the mixer's own volume.
    void SetVolume(int32_t volume);
    int32_t GetVolume() const;
    // 100 % is 0, 50 % is -693, 0 % is silent.
    void SetVolumePercent(int percent);
    void SetAudible(bool audible);
    bool IsReady() const { return ready_; }
    bool IsAudible() const { return audible_; }

    // Distance, rolloff and Doppler factors belong to a 3-D listener, which does not exist; the
    // two distances become the defaults of sounds made later.
    void SetListenerParams(double distanceFactor, double rolloffFactor, double dopplerFactor, int32_t minDistance,
                           int32_t maxDistance);
    // Moves the listener and re-attenuates every tracked voice (without the 3-D switch).
    void SetListener(int32_t x, int32_t y, int32_t z, int32_t vx, int32_t vy, int32_t vz);
    // Keeps a voice playing at a place for re-attenuation when the listener moves.
    void TrackVoice(TrackedSound* sound, int voice, int32_t x, int32_t y, int32_t z);
    void ForgetSound(const TrackedSound* sound);

    // The mixer the sink pulls from; null when the device is not ready.
    std::shared_ptr<platform::AudioMixer> Mixer() const { return mixer_; }

private:
    friend class Sound;

    struct TrackedVoice {
        TrackedSound* sound = nullptr;
        int voice = -1;
        int32_t x = 0, y = 0, z = 0;
    };

    int32_t sampleRate_;
    int32_t bits_;
    int32_t channels_;
    std::shared_ptr<platform::AudioMixer> mixer_;
    std::array<TrackedVoice, kTrackedVoices> tracked_{};
    int32_t listenerX_ = 0, listenerY_ = 0, listenerZ_ = 0;
    int32_t listenerVx_ = 0, listenerVy_ = 0, listenerVz_ = 0;
    int32_t defaultMinDistance_ = 1;
    int32_t defaultMaxDistance_ = 1000000;
    bool ready_ = false;
    bool audible_ = false;
    bool threeD_ = false;
    int32_t startVolume_ = 0;
    int32_t volumeOffset_ = 0;
    bool softwareVolume_ = false;
};

} // namespace library
