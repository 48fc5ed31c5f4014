/*
 * Mixes any number of playing voices into one block of 8-bit or 16-bit samples at the device's
 * rate. Control calls change a voice's state under mutex_, and Mix holds the same lock for a whole
 * block, so a change takes effect between blocks. Within a block MixVoice resamples each playing
 * voice and adds it to accumulator_ on the 16-bit scale; only the finished sum is clamped and
 * converted. Sample data sits in shared buffers, so duplicated voices differ only in their playing
 * state.
 */
#include "platform/core/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr uint64_t kOne = uint64_t(1) << 32; // one frame in the 32.32 play position

// Hundredths of a decibel to a linear factor; the bottom of the range is true silence.
double Gain(int32_t volume)
{
    if (volume <= AudioMixer::kSilent)
        return 0.0;
    // The volume is divided by 100 for decibels and by 20 for amplitude: 0 gives 1.0 and -600
    // gives about 0.5.
    return std::pow(10.0, volume / 2000.0);
}

// One frame of the buffer as left and right samples on the 16-bit scale.
void ReadFrame(const uint8_t* data, const AudioFormat& f, size_t frame, double& left, double& right)
{
    const uint8_t* p = data + frame * static_cast<size_t>(f.BlockAlign());
    auto sample = [&](int channel) -> double {
        // 8-bit samples are unsigned round 128, so 0xC0 becomes 64 * 256 = 16384. 16-bit ones are
        // signed, low byte first.
        if (f.bits == 8)
            return (static_cast<int>(p[channel]) - 128) * 256.0;
        const uint8_t* s = p + channel * 2;
        return static_cast<int16_t>(static_cast<uint16_t>(s[0] | (s[1] << 8)));
    };
    left = sample(0);
    right = f.channels == 2 ? sample(1) : left;
}

} // namespace

bool AudioFormat::IsPlayable() const
{
    return (bits == 8 || bits == 16) && (channels == 1 || channels == 2) && rate >= AudioMixer::kMinRate &&
        rate <= AudioMixer::kMaxRate;
}

AudioMixer::AudioMixer(const AudioFormat& device)
{
    // An unplayable format leaves device_ at its default, since MixVoice divides by its rate.
    if (device.IsPlayable())
        device_ = device;
}

bool AudioMixer::SetDeviceFormat(const AudioFormat& format)
{
    if (!format.IsPlayable())
        return false;
    // Playing voices need no adjustment: MixVoice works out its step from the device rate anew for
    // each block.
    std::lock_guard lock(mutex_);
    device_ = format;
    return true;
}

AudioFormat AudioMixer::DeviceFormat() const
{
    std::lock_guard lock(mutex_);
    return device_;
}

void AudioMixer::SetMasterVolume(int32_t volume)
{
    std::lock_guard lock(mutex_);
    masterVolume_ = std::clamp(volume, kSilent, 0);
}

int32_t AudioMixer::MasterVolume() const
{
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

// Takes no lock: the caller must hold mutex_ for as long as it uses the pointer.
AudioMixer::Voice* AudioMixer::Find(int voice)
{
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const AudioMixer::Voice* AudioMixer::Find(int voice) const
{
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

int AudioMixer::CreateVoice(const AudioFormat& format, std::span<const uint8_t> data)
{
    if (!format.IsPlayable())
        return -1;
    // A partial frame at the end is dropped: 10 bytes in blocks of 4 give 2 frames, and 8 bytes
    // are copied. Data without one whole frame is refused, so a buffer is never empty.
    size_t frames = data.size() / static_cast<size_t>(format.BlockAlign());
    if (frames == 0)
        return -1;
    auto buffer = std::make_shared<Buffer>();
    buffer->format = format;
    buffer->frames = frames;
    buffer->data.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(frames * format.BlockAlign()));

    // The samples are copied before the lock is taken, so a long sound does not hold up Mix.
    std::lock_guard lock(mutex_);
    Voice v;
    v.frequency = format.rate;
    v.buffer = std::move(buffer);
    int id = nextId_++;
    voices_.emplace(id, std::move(v));
    return id;
}

int AudioMixer::DuplicateVoice(int voice)
{
    std::lock_guard lock(mutex_);
    const Voice* original = Find(voice);
    if (!original)
        return -1;
    // Only the buffer is shared. Volume, pan and position start at their defaults and the
    // frequency at the buffer's own rate, whatever the original has been set to.
    Voice v;
    v.buffer = original->buffer;
    v.frequency = v.buffer->format.rate;
    int id = nextId_++;
    voices_.emplace(id, std::move(v));
    return id;
}

void AudioMixer::DestroyVoice(int voice)
{
    std::lock_guard lock(mutex_);
    // An unknown id is ignored. The buffer goes with the last voice that shares it.
    voices_.erase(voice);
}

// Runs the change with the lock held, so it must touch only the Voice it is given and not call
// methods that lock. An unknown voice gives false.
template <class Change>
bool AudioMixer::Update(int voice, Change change)
{
    std::lock_guard lock(mutex_);
    Voice* v = Find(voice);
    if (!v)
        return false;
    return change(*v);
}

bool AudioMixer::SetVolume(int voice, int32_t volume)
{
    return Update(voice, [&](Voice& v) {
        v.volume = std::clamp(volume, kSilent, 0);
        return true;
    });
}

bool AudioMixer::SetPan(int voice, int32_t pan)
{
    return Update(voice, [&](Voice& v) {
        v.pan = std::clamp(pan, kPanLeft, kPanRight);
        return true;
    });
}

bool AudioMixer::SetFrequency(int voice, int32_t frequency)
{
    return Update(voice, [&](Voice& v) {
        // Zero restores the sound's own rate.
        v.frequency = frequency == 0 ? v.buffer->format.rate : std::clamp(frequency, kMinRate, kMaxRate);
        return true;
    });
}

bool AudioMixer::SetPosition(int voice, size_t byteOffset)
{
    return Update(voice, [&](Voice& v) {
        // Rounds down to a whole frame: byte 7 in blocks of 4 is frame 1. An offset past the last
        // frame is refused and the position kept, because MixVoice reads the frame before it tests
        // for the end.
        size_t frame = byteOffset / static_cast<size_t>(v.buffer->format.BlockAlign());
        if (frame >= v.buffer->frames)
            return false;
        v.position = static_cast<uint64_t>(frame) << 32;
        return true;
    });
}

bool AudioMixer::Play(int voice, bool loop)
{
    return Update(voice, [&](Voice& v) {
        // The position is left alone, so a stopped voice resumes where it was; one that ran out
        // starts from frame 0, where MixVoice put it.
        v.playing = true;
        v.looping = loop;
        return true;
    });
}

bool AudioMixer::Stop(int voice)
{
    return Update(voice, [](Voice& v) {
        v.playing = false;
        return true;
    });
}

int32_t AudioMixer::Frequency(int voice) const
{
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v ? v->frequency : 0;
}

int64_t AudioMixer::Position(int voice) const
{
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    if (!v)
        return -1;
    // The fraction is dropped, so the result is the byte offset of a whole frame.
    return static_cast<int64_t>((v->position >> 32) * static_cast<uint64_t>(v->buffer->format.BlockAlign()));
}

VoiceStatus AudioMixer::Status(int voice) const
{
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    VoiceStatus s;
    if (v) {
        s.exists = true;
        s.playing = v->playing;
        s.looping = v->playing && v->looping;
    }
    return s;
}

void AudioMixer::MixVoice(Voice& v, double master, size_t frames, bool mono)
{
    const Buffer& b = *v.buffer;
    double gain = Gain(v.volume) * master;
    // Pan only weakens the far side: a pan of 600 halves the left and leaves the right at full
    // gain.
    double left = gain * Gain(std::min(0, -v.pan));
    double right = gain * Gain(std::min(0, v.pan));
    // Source frames per output frame in 32.32: 22050 on a 44100 device gives 0.5, or 1 << 31.
    const uint64_t step = (static_cast<uint64_t>(v.frequency) << 32) / static_cast<uint64_t>(device_.rate);
    const uint64_t end = static_cast<uint64_t>(b.frames) << 32;
    double* acc = accumulator_.data();

    for (size_t f = 0; f < frames; ++f) {
        size_t i = static_cast<size_t>(v.position >> 32);
        // Linear interpolation towards the next frame: the first one again when looping, the
        // last one held at the end.
        size_t j = i + 1 < b.frames ? i + 1 : (v.looping ? 0 : i);
        double t = static_cast<double>(v.position & (kOne - 1)) / static_cast<double>(kOne);
        double l0, r0, l1, r1;
        ReadFrame(b.data.data(), b.format, i, l0, r0);
        ReadFrame(b.data.data(), b.format, j, l1, r1);
        double l = (l0 + (l1 - l0) * t) * left;
        double r = (r0 + (r1 - r0) * t) * right;
        if (mono) {
            acc[f] += (l + r) / 2;
        } else {
            acc[2 * f] += l;
            acc[2 * f + 1] += r;
        }
        v.position += step;
        if (v.position >= end) {
            if (v.looping) {
                // The remainder keeps the loop in time: in 3 frames, 2.5 plus a step of 1 wraps to
                // 0.5. It also holds when one step spans several rounds of a short buffer.
                v.position %= end;
            } else {
                // The rest of the block gets nothing from this voice.
                v.playing = false;
                v.position = 0;
                return;
            }
        }
    }
}

void AudioMixer::Mix(uint8_t* out, size_t frames)
{
    Mix(out, frames, DeviceFormat().channels);
}

void AudioMixer::Mix(uint8_t* out, size_t frames, int32_t channels)
{
    // The caller's channel count overrides the device's, but the sample size still comes from
    // device_.bits, so out needs frames * channels samples of that size.
    std::lock_guard lock(mutex_);
    channels = std::clamp(channels, 1, 2);
    const size_t samples = frames * static_cast<size_t>(channels);
    accumulator_.assign(samples, 0.0);
    const double master = Gain(masterVolume_);
    for (auto& entry : voices_)
        if (entry.second.playing)
            MixVoice(entry.second, master, frames, channels == 1);

    for (size_t s = 0; s < samples; ++s) {
        if (device_.bits == 8) {
            // Clamping waits until all voices are summed. A sum of 16384 gives 64 + 128 = 192
            // here, and silence gives 128.
            double x = std::clamp(std::round(accumulator_[s] / 256.0), -128.0, 127.0);
            out[s] = static_cast<uint8_t>(static_cast<int>(x) + 128);
        } else {
            double x = std::clamp(std::round(accumulator_[s]), -32768.0, 32767.0);
            auto w = static_cast<uint16_t>(static_cast<int16_t>(x));
            out[2 * s] = static_cast<uint8_t>(w & 0xff);
            out[2 * s + 1] = static_cast<uint8_t>(w >> 8);
        }
    }
}

} // namespace platform
