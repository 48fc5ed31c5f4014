#pragma once
// One PCM sound, loaded from a WAV file, a "WAVE" resource, an archive member's bytes, a WAV image
// in memory or raw PCM, held in 1 to 16 voices sharing one copy of the data so that it can
// overlap itself. It plays plainly (volume offset, pan, frequency shift, looping) or at a place
// in the world, attenuated and panned by its distance from the device's listener.
#include "library/tracked_sound.h"
#include "library/wave_format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace library {

class ResourceModule;
class BlobArchive;
class SoundDevice;

class Sound : public TrackedSound {
public:
    static constexpr int kMaxVoices = 16;
    // Sounds at least this long (centiseconds) are followed when the listener moves.
    static constexpr int32_t kTrackedLength = 300;

    // From the file `path` names when it exists, else from the module's "WAVE" resource.
    Sound(SoundDevice* device, const ResourceModule* module, int resourceId, int voices, const std::string& path,
          bool threeD);
    // From the archive's member `memberName`; no voices when the member is missing.
    Sound(SoundDevice* device, BlobArchive* archive, const std::string& memberName, int voices, bool threeD);
    // From the bytes of a WAV image read from an archive member named `memberName`.
    Sound(SoundDevice* device, const std::string& memberName, std::span<const uint8_t> image, int voices, bool threeD);
    // One voice from a WAV image in memory.
    Sound(SoundDevice* device, std::span<const uint8_t> image);
    // One voice from raw PCM in `format`.
    Sound(SoundDevice* device, const WaveFormat& format, std::span<const uint8_t> data);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // The voice at the round-robin position, or -1. A voice playing in a loop is never taken
    // over: the play that reaches it gets -1 and the position moves on past it.
    int NextVoice();
    // Plays the next voice from the start; the voice, or a negative value.
    int Play(int32_t volume, int32_t pan, bool loop, int32_t frequencyShift);
    // Plays the next voice as heard from the listener; -1 beyond the maximum distance.
    int PlayAt(int32_t x, int32_t y, int32_t z, int32_t vx, int32_t vy, int32_t vz, bool loop);
    // Re-attenuates a voice playing at (x, y, z); false once it has finished or was stopped
    // for being out of range.
    bool UpdateVoice(int voice, int32_t x, int32_t y, int32_t z) override;
    // One voice, or every voice for -1.
    void Stop(int voice);
    void SetFrequencyShift(int32_t shift);
    void SetDistances(int32_t minDistance, int32_t maxDistance);
    // Centiseconds into the sound; -1 for voice -1, an empty sound or a failure.
    int32_t PlayPosition(int voice) const;
    // One voice, or any voice for -1.
    bool IsPlaying(int voice) const;
    int32_t Length() const { return length_; }
    const ResourceModule* Instance() const { return module_; }
    int ResourceId() const { return resourceId_; }

private:
    struct Mix {
        int32_t volume;
        int32_t pan;
    };

    Sound(SoundDevice* device, const ResourceModule* module, int resourceId, int voices);
    bool Ready() const;
    void LoadImage(std::span<const uint8_t> image);
    void LoadPcm(const WaveFormat& format, std::span<const uint8_t> data);
    int32_t ShiftedFrequency(int32_t shift) const;
    // Volume and pan heard from the listener, the master offset included; false beyond the
    // maximum distance.
    bool Attenuate(int32_t x, int32_t y, Mix& mix) const;
    int32_t WithOffset(int64_t volume) const;

    SoundDevice* device_;
    std::array<int, kMaxVoices> voices_{};
    int resourceId_;
    const ResourceModule* module_;
    int voiceCount_ = 0;
    int nextVoice_ = 0;
    int32_t baseFrequency_ = 0;
    std::string sourceName_;
    int32_t length_ = 0;
    size_t dataSize_ = 0;
    int32_t minDistance_ = 1;
    int32_t maxDistance_ = 1000000;
};

} // namespace library
