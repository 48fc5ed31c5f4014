/*
 * Opens the sound output and keeps the state that its sounds share: the mixer, the master volume,
 * the listener and a small table of tracked voices. The constructor settles readiness once, and
 * the mixer exists only when opening succeeded. Positioned sounds enter their voices in the table,
 * moving the listener updates those voices and frees the slots of finished ones, and a sound being
 * destroyed must remove its entries.
 */
#include "library/sound_device.h"

#include "library/clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace library {

SoundDevice::SoundDevice(int32_t sampleRate, int32_t bits, int32_t channels, bool threeD, bool softwareVolume)
    : SoundDevice(sampleRate, bits, channels, threeD, softwareVolume, Startup{})
{
}

SoundDevice::SoundDevice(int32_t sampleRate, int32_t bits, int32_t channels, bool threeD, bool softwareVolume,
                         Startup startup)
    : sampleRate_(sampleRate)
    , bits_(bits)
    , channels_(channels)
    , threeD_(threeD)
    , softwareVolume_(softwareVolume)
{
    // Each empty callback gets its default on its own, so a caller may replace just one.
    if (!startup.open)
        startup.open = [] { return true; };
    if (!startup.centiseconds)
        startup.centiseconds = GetCentiseconds;
    if (!startup.sleep)
        startup.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };

    // The output may still be held by a program that is closing: keep trying for a while.
    const int32_t t0 = startup.centiseconds();
    bool opened = false;
    // With a 250 ms pause and an open that fails at once, tries fall at 0, 25, 50 and so on up to
    // 150 centiseconds, seven in all. The difference is taken in 64 bits so that it cannot
    // overflow.
    while (!opened && static_cast<int64_t>(startup.centiseconds()) - t0 <= kStartupCentiseconds) {
        opened = startup.open();
        if (!opened && !startup.retry)
            break;
        if (!opened)
            startup.sleep(kRetryMilliseconds);
    }
    if (opened) {
        ready_ = true;
        mixer_ = std::make_shared<platform::AudioMixer>();
        // A format the mixer cannot produce leaves it in its own; sounds still play.
        mixer_->SetDeviceFormat(platform::AudioFormat{sampleRate_, bits_, channels_});
        // Kept for the destructor, since the mixer is shared and may outlive the device.
        startVolume_ = mixer_->MasterVolume();
    }
    audible_ = ready_;
}

SoundDevice::~SoundDevice()
{
    if (mixer_)
        mixer_->SetMasterVolume(startVolume_);
}

void SoundDevice::SetVolume(int32_t volume)
{
    // The threshold itself is inaudible: -8000 turns plays off, -7999 leaves them on. A device
    // that is not ready can never become audible.
    if (ready_)
        audible_ = volume > kInaudibleVolume;
    if (softwareVolume_) {
        volumeOffset_ = volume;
    } else {
        volumeOffset_ = 0;
        if (mixer_)
            mixer_->SetMasterVolume(volume);
    }
}

int32_t SoundDevice::GetVolume() const
{
    if (softwareVolume_)
        return volumeOffset_;
    return mixer_ ? mixer_->MasterVolume() : 0;
}

void SoundDevice::SetVolumePercent(int percent)
{
    // Zero has no finite logarithm, so it maps straight to silence. Other values use the natural
    // logarithm: 10 gives -2302.58, cut to -2302.
    if (percent <= 0) {
        SetVolume(platform::AudioMixer::kSilent);
        return;
    }
    SetVolume(static_cast<int32_t>(std::trunc(1000.0 * std::log(percent / 100.0))));
}

void SoundDevice::SetAudible(bool audible)
{
    if (ready_)
        audible_ = audible;
}

void SoundDevice::SetListenerParams(double distanceFactor, double rolloffFactor, double dopplerFactor,
                                    int32_t minDistance, int32_t maxDistance)
{
    defaultMinDistance_ = minDistance;
    defaultMaxDistance_ = maxDistance;
}

void SoundDevice::SetListener(int32_t x, int32_t y, int32_t z, int32_t vx, int32_t vy, int32_t vz)
{
    listenerX_ = x;
    listenerY_ = y;
    listenerZ_ = z;
    listenerVx_ = vx;
    listenerVy_ = vy;
    listenerVz_ = vz;
    if (threeD_)
        return;
    for (TrackedVoice& t : tracked_)
        if (t.sound && !t.sound->UpdateVoice(t.voice, t.x, t.y, t.z))
            t = TrackedVoice{};
}

// When other voices hold all the slots, nothing is stored and the new voice keeps its starting
// mix.
void SoundDevice::TrackVoice(TrackedSound* sound, int voice, int32_t x, int32_t y, int32_t z)
{
    for (TrackedVoice& t : tracked_) {
        if (!t.sound || (t.sound == sound && t.voice == voice)) {
            t = TrackedVoice{sound, voice, x, y, z};
            return;
        }
    }
}

void SoundDevice::ForgetSound(const TrackedSound* sound)
{
    for (TrackedVoice& t : tracked_)
        if (t.sound == sound)
            t = TrackedVoice{};
}

} // namespace library
