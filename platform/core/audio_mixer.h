#pragma once
// Software mixer in place of the sound card's buffers. Sound data is 8-bit (unsigned) or 16-bit
// (signed) PCM, mono or stereo, at any rate; voices play it with their own volume, pan,
// frequency and looping, and are mixed at the device's rate and sample width, in its channels or
// in those of the stream that plays it. An audio sink pulls mixed frames from its own thread, so
// every call takes the mixer's lock.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace platform {

struct AudioFormat {
    int32_t rate = 22050; // frames per second
    int32_t bits = 8;     // 8 or 16
    int32_t channels = 1; // 1 or 2, left first

    int32_t BlockAlign() const { return bits / 8 * channels; }
    // 8 or 16 bits, 1 or 2 channels, a rate from kMinRate to kMaxRate.
    bool IsPlayable() const;
    bool operator==(const AudioFormat&) const = default;
};

struct VoiceStatus {
    bool exists = false;
    bool playing = false;
    bool looping = false;
};

class AudioMixer {
public:
    // Volumes are hundredths of a decibel, 0 (full) down to kSilent. A pan attenuates the other
    // side by its amount in hundredths of a decibel: kPanLeft silences the right, kPanRight the left.
    static constexpr int32_t kSilent = -10000;
    static constexpr int32_t kPanLeft = -10000;
    static constexpr int32_t kPanRight = 10000;
    static constexpr int32_t kMinRate = 100;
    static constexpr int32_t kMaxRate = 200000;

    explicit AudioMixer(const AudioFormat& device = AudioFormat{});

    // A format the mixer cannot produce is refused and the current one kept.
    bool SetDeviceFormat(const AudioFormat& format);
    AudioFormat DeviceFormat() const;

    // Applied to the whole mix; clamped to kSilent..0.
    void SetMasterVolume(int32_t volume);
    int32_t MasterVolume() const;

    // A stopped voice over a copy of the whole frames of `data`; -1 when the format cannot be
    // played or the data holds no whole frame.
    int CreateVoice(const AudioFormat& format, std::span<const uint8_t> data);
    // A further stopped voice sharing the data of `voice`; -1 when there is no such voice.
    int DuplicateVoice(int voice);
    void DestroyVoice(int voice);

    // Each answers false for an unknown voice. Volume and pan are clamped to their ranges.
    bool SetVolume(int voice, int32_t volume);
    bool SetPan(int voice, int32_t pan);
    // 0 restores the data's own rate; other values are clamped to kMinRate..kMaxRate.
    bool SetFrequency(int voice, int32_t frequency);
    // A byte offset into the voice's data; false when it lies beyond the data.
    bool SetPosition(int voice, size_t byteOffset);
    bool Play(int voice, bool loop);
    bool Stop(int voice);

    // 0 for an unknown voice.
    int32_t Frequency(int voice) const;
    // The play cursor in bytes of the voice's data; -1 for an unknown voice. A voice that ran
    // to its end without looping has stopped and rewound to 0.
    int64_t Position(int voice) const;
    VoiceStatus Status(int voice) const;

    // Writes `frames` frames of the device format to `out` and advances every playing voice.
    void Mix(uint8_t* out, size_t frames);
    // The same in `channels` channels (1 or 2) at the device's rate and width: a stream of two
    // channels keeps pan and a stereo sound's sides whatever the device's own count.
    void Mix(uint8_t* out, size_t frames, int32_t channels);

private:
    struct Buffer {
        AudioFormat format;
        std::vector<uint8_t> data;
        size_t frames = 0;
    };
    struct Voice {
        std::shared_ptr<const Buffer> buffer;
        int32_t volume = 0;
        int32_t pan = 0;
        int32_t frequency = 0;
        uint64_t position = 0; // in frames, 32.32 fixed point
        bool playing = false;
        bool looping = false;
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    // Runs `change` on the voice under the lock; false for an unknown voice.
    template <class Change>
    bool Update(int voice, Change change);
    void MixVoice(Voice& v, double master, size_t frames, bool mono);

    mutable std::mutex mutex_;
    AudioFormat device_;
    int32_t masterVolume_ = 0;
    std::map<int, Voice> voices_;
    int nextId_ = 0;
    std::vector<double> accumulator_;
};

} // namespace platform
