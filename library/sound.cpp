/*
 * Loads one PCM wave into a set of mixer voices and plays them in turn. Construction leaves
 * voiceCount_ at zero when the device is not ready, and the loading steps set it back to zero on
 * failure. Later calls go by that count, so a sound that failed to load stays silent instead of
 * raising an error. Plain and positioned plays both take their voice from NextVoice; a positioned
 * one also derives volume and pan from the listener and hands long or looping voices to the
 * device, which calls back into UpdateVoice when the listener moves.
 */
#include "library/sound.h"

#include "library/blob_archive.h"
#include "library/sound_device.h"

#include <algorithm>
#include <limits>

namespace library {

namespace {

// Unsigned 128-bit arithmetic for products that can outgrow 64 bits; __extension__ keeps pedantic
// builds from warning about the type.
__extension__ typedef unsigned __int128 Wide;

int32_t ClampToInt32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Without an archive the image stays empty and goes through the same parsing as any other.
std::vector<uint8_t> MemberImage(BlobArchive* archive, const std::string& name)
{
    std::vector<uint8_t> bytes;
    if (archive)
        archive->LoadMember(name, bytes);
    return bytes;
}

} // namespace

// The temporary image lives until the delegated constructor returns, long enough for the span that
// constructor takes.
Sound::Sound(SoundDevice* device, BlobArchive* archive, const std::string& memberName, int voices, bool threeD)
    : Sound(device, memberName, MemberImage(archive, memberName), voices, threeD)
{
}

Sound::Sound(SoundDevice* device, const ResourceModule* module, int resourceId, int voices)
    : device_(device)
    , resourceId_(resourceId)
    , module_(module)
{
    // The 3-D switch would hold only with a listener, which the device never has.
    if (!Ready())
        return;
    minDistance_ = device_->defaultMinDistance_;
    maxDistance_ = device_->defaultMaxDistance_;
    // A nonzero count tells the delegating constructors to go on and load. Requests are forced
    // into range: 0 becomes 1 and 40 becomes 16.
    voiceCount_ = std::clamp(voices, 1, kMaxVoices);
}

Sound::Sound(SoundDevice* device, const ResourceModule* module, int resourceId, int voices, const std::string& path,
             bool threeD)
    : Sound(device, module, resourceId, voices)
{
    sourceName_ = path;
    if (!voiceCount_)
        return;
    auto image = LoadWaveImage(module, resourceId, path);
    if (image)
        LoadImage(*image);
    else
        voiceCount_ = 0;
}

// Reloadable from its archive, unlike sounds made from memory.
Sound::Sound(SoundDevice* device, const std::string& memberName, std::span<const uint8_t> image, int voices,
             bool threeD)
    : Sound(device, nullptr, 0, voices)
{
    sourceName_ = memberName;
    if (voiceCount_)
        LoadImage(image);
}

Sound::Sound(SoundDevice* device, std::span<const uint8_t> image) : Sound(device, nullptr, -1, 1)
{
    if (voiceCount_)
        LoadImage(image);
}

Sound::Sound(SoundDevice* device, const WaveFormat& format, std::span<const uint8_t> data)
    : Sound(device, nullptr, -1, 1)
{
    if (voiceCount_)
        LoadPcm(format, data);
}

// The device must still exist here. It drops its tracking entries first, so that a later listener
// move cannot call into a destroyed sound.
Sound::~Sound()
{
    if (!Ready())
        return;
    device_->ForgetSound(this);
    for (int i = 0; i < voiceCount_; ++i)
        device_->mixer_->DestroyVoice(voices_[i]);
}

bool Sound::Ready() const
{
    return device_ && device_->IsReady();
}

void Sound::LoadImage(std::span<const uint8_t> image)
{
    WaveFormat format;
    auto data = ParseWave(image, format);
    if (!data) {
        voiceCount_ = 0;
        return;
    }
    LoadPcm(format, *data);
}

void Sound::LoadPcm(const WaveFormat& format, std::span<const uint8_t> data)
{
    dataSize_ = data.size();
    // Length in centiseconds: 44100 bytes at 22050 bytes per second give 44100 * 100 / 22050 =
    // 200. A zero byte rate gives length 0 instead of a division by zero.
    length_ = format.avgBytesPerSec ? ClampToInt32(static_cast<int64_t>(data.size() * 100 / format.avgBytesPerSec)) : 0;
    if (format.formatTag != WaveFormat::kPcm) {
        voiceCount_ = 0;
        return;
    }
    platform::AudioMixer& mixer = *device_->mixer_;
    const platform::AudioFormat pcm{ClampToInt32(format.samplesPerSec), format.bitsPerSample, format.channels};
    int first = mixer.CreateVoice(pcm, data);
    if (first < 0) {
        voiceCount_ = 0;
        return;
    }
    voices_[0] = first;
    int made = 1;
    // Running out of duplicates is not a failure: the sound keeps the voices made so far, and
    // voiceCount_ shrinks to match so that no unset entry of voices_ is used.
    for (; made < voiceCount_; ++made) {
        int duplicate = mixer.DuplicateVoice(first);
        if (duplicate < 0)
            break;
        voices_[made] = duplicate;
    }
    voiceCount_ = made;
    // Frequency shifts are reckoned from this rate, so they do not build up from one play to the
    // next.
    baseFrequency_ = mixer.Frequency(first);
}

int Sound::NextVoice()
{
    if (!Ready() || !voiceCount_ || !device_->IsAudible())
        return -1;
    int v = nextVoice_;
    // The position advances before the looping test, so a looping voice costs one refused play and
    // the next call tries the voice after it. A voice playing without a loop is handed out again
    // and restarted by the caller.
    nextVoice_ = (nextVoice_ + 1) % voiceCount_;
    if (device_->mixer_->Status(voices_[v]).looping)
        return -1;
    return v;
}

// The sum is made in 64 bits and held at or above the mixer's silent level, so a low master offset
// cannot push it past the bottom.
int32_t Sound::WithOffset(int64_t volume) const
{
    return ClampToInt32(std::max<int64_t>(volume + device_->volumeOffset_, platform::AudioMixer::kSilent));
}

// The shift is in ten-thousandths of the base rate: at 22050, a shift of 5000 gives 33075 and
// -5000 gives 11025.
int32_t Sound::ShiftedFrequency(int32_t shift) const
{
    const int64_t base = baseFrequency_;
    return ClampToInt32(base + base * shift / 10000);
}

int Sound::Play(int32_t volume, int32_t pan, bool loop, int32_t frequencyShift)
{
    int v = NextVoice();
    if (v < 0)
        return v;
    platform::AudioMixer& mixer = *device_->mixer_;
    const int id = voices_[v];
    mixer.SetVolume(id, WithOffset(volume));
    mixer.SetPan(id, pan);
    mixer.SetPosition(id, 0);
    mixer.SetFrequency(id, ShiftedFrequency(frequencyShift));
    mixer.Play(id, loop);
    return v;
}

bool Sound::Attenuate(int32_t x, int32_t y, Mix& mix) const
{
    const int64_t dx = static_cast<int64_t>(x) - device_->listenerX_;
    const int64_t dy = static_cast<int64_t>(y) - device_->listenerY_;
    // Distance is the larger of the two axis distances, so the zones around the listener are
    // squares; z plays no part.
    const int64_t d = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    // Passing this test also bounds dx and dy by maxDistance_, so their squares below fit in 64
    // bits.
    if (d > maxDistance_)
        return false;
    int64_t volume = 0;
    int64_t pan = 0;
    if (d > minDistance_) {
        // -10000 x (dx^2 + dy^2) / (max - min)^2, exact: the squares need more than 64 bits.
        const Wide squares = static_cast<Wide>(dx * dx) + static_cast<Wide>(dy * dy);
        // Never zero here: d lies above the minimum and not above the maximum, so the two differ.
        // With a range of 1000, dx 300 and dy 400, the ratio is 250000 * 10000 / 1000000 = 2500
        // and the volume -2500.
        const Wide range = static_cast<Wide>(static_cast<int64_t>(maxDistance_) - minDistance_);
        const Wide ratio = squares * 10000 / (range * range);
        volume = ratio >= 10000 ? platform::AudioMixer::kSilent : -static_cast<int64_t>(ratio);
        const int64_t across = dx < 0 ? -dx : dx;
        // Pan grows with the square of the sideways distance and is full from 100 units on: dx 50
        // gives 2500, dx -50 gives -2500.
        pan = across >= 100 ? 10000 : across * across;
        if (dx < 0)
            pan = -pan;
    }
    mix.volume = WithOffset(volume);
    mix.pan = static_cast<int32_t>(pan);
    return true;
}

int Sound::PlayAt(int32_t x, int32_t y, int32_t z, int32_t vx, int32_t vy, int32_t vz, bool loop)
{
    if (!Ready())
        return -1;
    // The voice is taken before the range check, so a play out of range still moves the
    // round-robin position on.
    int v = NextVoice();
    if (v < 0)
        return v;
    Mix mix;
    if (!Attenuate(x, y, mix))
        return -1;
    platform::AudioMixer& mixer = *device_->mixer_;
    const int id = voices_[v];
    mixer.SetVolume(id, mix.volume);
    mixer.SetPan(id, mix.pan);
    mixer.SetPosition(id, 0);
    mixer.Play(id, loop);
    // Short one-shot sounds keep the mix they started with; only long or looping ones follow the
    // listener.
    if (length_ >= kTrackedLength || loop)
        device_->TrackVoice(this, v, x, y, z);
    return v;
}

// A false answer makes SetListener free the tracking slot, so it must mean that the voice no
// longer sounds at that place.
bool Sound::UpdateVoice(int voice, int32_t x, int32_t y, int32_t z)
{
    if (!Ready() || voice < 0 || voice >= voiceCount_)
        return false;
    platform::AudioMixer& mixer = *device_->mixer_;
    const int id = voices_[voice];
    if (!mixer.Status(id).playing)
        return false;
    Mix mix;
    if (!Attenuate(x, y, mix)) {
        mixer.Stop(id);
        return false;
    }
    mixer.SetVolume(id, mix.volume);
    mixer.SetPan(id, mix.pan);
    return true;
}

void Sound::Stop(int voice)
{
    if (!Ready())
        return;
    for (int i = 0; i < voiceCount_; ++i)
        if (voice == -1 || voice == i)
            device_->mixer_->Stop(voices_[i]);
}

void Sound::SetFrequencyShift(int32_t shift)
{
    if (!Ready() || !device_->IsAudible() || !voiceCount_)
        return;
    device_->mixer_->SetFrequency(voices_[0], ShiftedFrequency(shift));
}

void Sound::SetDistances(int32_t minDistance, int32_t maxDistance)
{
    minDistance_ = minDistance;
    // The maximum is never below the minimum: (500, 200) is stored as 500 and 500, which means
    // full volume up to 500 and nothing beyond.
    maxDistance_ = std::max(maxDistance, minDistance);
}

int32_t Sound::PlayPosition(int voice) const
{
    if (voice < 0 || voice >= voiceCount_ || !dataSize_)
        return -1;
    const int64_t cursor = device_->mixer_->Position(voices_[voice]);
    if (cursor < 0)
        return -1;
    // Scales the cursor's share of the data to the length: cursor 22050 of 44100 bytes in a sound
    // of length 200 gives 100.
    return ClampToInt32(static_cast<int64_t>(static_cast<Wide>(length_) * static_cast<Wide>(cursor) / dataSize_));
}

bool Sound::IsPlaying(int voice) const
{
    if (!Ready())
        return false;
    for (int i = 0; i < voiceCount_; ++i)
        if ((voice == -1 || voice == i) && device_->mixer_->Status(voices_[i]).playing)
            return true;
    return false;
}

} // namespace library
