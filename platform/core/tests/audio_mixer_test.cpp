/*
 * Compares the mixer's output, sample for sample, with values worked out by hand. A test builds an
 * AudioMixer for a device format, makes voices from raw sample bytes, starts them and pulls frames
 * through Mix. Mixing is what moves a voice's cursor, so successive Mix calls on one mixer carry
 * on the same sounds, and the order of calls decides the expected bytes. Helpers turn 16-bit
 * samples into bytes and back. The last test mixes on a second thread while voices are made and
 * destroyed.
 */
#include "platform/core/audio_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace platform;

namespace {

using Bytes = std::vector<uint8_t>;

// Also the format a mixer made without arguments has. 8-bit samples are unsigned around 128, so
// 128 is silence and 228 is +100; 16-bit ones are signed around 0.
const AudioFormat kMono8{22050, 8, 1};
const AudioFormat kStereo8{22050, 8, 2};
const AudioFormat kStereo16{22050, 16, 2};

std::vector<uint8_t> Mix(AudioMixer& m, size_t frames)
{
    // Sized in bytes from the mixer's own format: 2 frames of 16-bit stereo take 8. The 0xAA
    // filling is neither kind of silence, so a frame that Mix skips, or adds to instead of
    // overwriting, does not pass for a quiet one.
    std::vector<uint8_t> out(frames * static_cast<size_t>(m.DeviceFormat().BlockAlign()), 0xAA);
    m.Mix(out.data(), frames);
    return out;
}

// Lays samples out low byte first: -100 is 0xFF9C and becomes 0x9C, 0xFF. Values must fit in 16
// signed bits, or the cast changes them.
std::vector<uint8_t> Pcm16(std::initializer_list<int> samples)
{
    std::vector<uint8_t> out;
    for (int s : samples) {
        auto w = static_cast<uint16_t>(static_cast<int16_t>(s));
        out.push_back(static_cast<uint8_t>(w & 0xff));
        out.push_back(static_cast<uint8_t>(w >> 8));
    }
    return out;
}

std::vector<int> Samples16(const std::vector<uint8_t>& bytes)
{
    std::vector<int> out;
    // The cast through uint16_t to int16_t brings the sign back: 0x9C and 0xFF join to 65436,
    // which reads as -100. An odd last byte is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<int16_t>(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8))));
    return out;
}

// A steady +100 tone of `frames` frames at the given volume and pan, mixed on a device.
std::vector<uint8_t> HearTone(const AudioFormat& device, int32_t volume, int32_t pan, size_t frames)
{
    AudioMixer m(device);
    // A format the mixer refuses falls back to 8-bit mono, which would make the expected bytes
    // meaningless; this shows it was taken.
    EXPECT_EQ(m.DeviceFormat(), device);
    int v = m.CreateVoice(kMono8, std::vector<uint8_t>(frames, 228));
    m.SetVolume(v, volume);
    m.SetPan(v, pan);
    m.Play(v, false);
    return Mix(m, frames);
}

// Starts a voice from its first frame and returns its id, for tests that need no volume, pan or
// rate set before it plays.
int StartVoice(AudioMixer& m, const AudioFormat& f, const std::vector<uint8_t>& data, bool loop = false)
{
    int v = m.CreateVoice(f, data);
    EXPECT_GE(v, 0);
    m.Play(v, loop);
    return v;
}

} // namespace

// An 8-bit sample of +100 from the middle, at the default device format.
TEST(AudioMixer, VolumeAndPanScaleAnEightBitSoundOnAMonoDevice)
{
    // Volume and pan count in hundredths of a decibel, a gain of 10^(v/2000): -600 gives 0.501, so
    // +100 becomes 50 and the byte 178. Pan lowers the opposite side, and a mono device averages
    // the two: pan 600 gives (50 + 100) / 2 = 75, so 203.
    struct Case {
        int32_t volume, pan;
        uint8_t expected;
    } cases[] = {
        {0, 0, 228},       {-600, 0, 178}, // about half
        {-2000, 0, 138},                   // a tenth
        {-4000, 0, 129},                   // a hundredth
        {-10000, 0, 128},                  // silent
        {-20000, 0, 128},                  // below the range: silent
        {500, 0, 228},                     // above the range: full
        {0, 10000, 178},                   // one side silent: the mono mix keeps half
        {0, -10000, 178},  {0, 600, 203},  // left at half, right full
        {0, -2000, 183},                   // right at a tenth
        {-600, -600, 166},                 // both together: (0.5 + 0.25) / 2 of 100
    };
    for (const Case& c : cases)
        EXPECT_EQ(HearTone(kMono8, c.volume, c.pan, 2), Bytes(2, c.expected)) << c.volume << " " << c.pan;
}

TEST(AudioMixer, PanAttenuatesTheOtherSideOnAStereoDevice)
{
    // Volume applies to both sides and pan to one more: -600 with pan -600 leaves the left at 50
    // (178) and takes the right to 25 (153).
    struct Case {
        int32_t volume, pan;
        uint8_t left, right;
    } cases[] = {
        {0, 0, 228, 228},      {0, 600, 178, 228},     {0, -2000, 228, 138}, {0, 10000, 128, 228},
        {0, -10000, 228, 128}, {-600, -600, 178, 153}, {0, 30000, 128, 228}, // clamped to the right
    };
    for (const Case& c : cases)
        EXPECT_EQ(HearTone(kStereo8, c.volume, c.pan, 1), (Bytes{c.left, c.right})) << c.volume << " " << c.pan;
}

TEST(AudioMixer, MasterVolumeScalesTheWholeMixAndVoicesSumWithClipping)
{
    AudioMixer m;
    // Two frames, one for each Mix below: the silent second result must come from the master
    // volume, not from the sound having ended.
    StartVoice(m, kMono8, {228, 228});
    m.SetMasterVolume(-600);
    EXPECT_EQ(Mix(m, 1)[0], 178);
    m.SetMasterVolume(-30000);
    EXPECT_EQ(m.MasterVolume(), AudioMixer::kSilent);
    EXPECT_EQ(Mix(m, 1)[0], 128);

    AudioMixer sum;
    StartVoice(sum, kMono8, {228, 228, 228});
    int b = StartVoice(sum, kMono8, {88, 88, 88});
    EXPECT_EQ(Mix(sum, 1)[0], 128 + 100 - 40);
    // Silenced but still playing, so the next sum is the first voice's second frame plus the new
    // voice's first: 100 + 100.
    sum.SetVolume(b, AudioMixer::kSilent);
    StartVoice(sum, kMono8, {228, 228});
    EXPECT_EQ(Mix(sum, 1)[0], 255); // 200 clipped
    // A 0 byte is -128. Four of them make -512, and the two voices still at +100 bring that to
    // -312; their lengths are chosen so that both have a frame left here.
    StartVoice(sum, kMono8, {0, 0});
    StartVoice(sum, kMono8, {0, 0});
    StartVoice(sum, kMono8, {0, 0});
    StartVoice(sum, kMono8, {0, 0});
    EXPECT_EQ(Mix(sum, 1)[0], 0); // -312 clipped
}

TEST(AudioMixer, ASoundStopsAtItsEndAndRewinds)
{
    AudioMixer m;
    int v = StartVoice(m, kMono8, {138, 148, 158});
    auto first = Mix(m, 2);
    EXPECT_EQ(first, (std::vector<uint8_t>{138, 148}));
    EXPECT_EQ(m.Position(v), 2);
    EXPECT_TRUE(m.Status(v).playing);
    EXPECT_FALSE(m.Status(v).looping);
    // One frame is left of the three; the rest of the request is filled with silence, and reaching
    // the end puts the cursor back to 0.
    EXPECT_EQ(Mix(m, 3), (std::vector<uint8_t>{158, 128, 128}));
    EXPECT_FALSE(m.Status(v).playing);
    EXPECT_EQ(m.Position(v), 0);
    // Playing again starts from the cursor.
    m.Play(v, false);
    EXPECT_EQ(Mix(m, 1)[0], 138);
}

TEST(AudioMixer, ALoopingVoiceWrapsUntilStopped)
{
    AudioMixer m;
    int v = StartVoice(m, kMono8, {138, 148, 158}, true);
    // Seven frames over a sound of three wrap twice and leave the cursor at 7 - 6 = 1, where the
    // later Play takes up.
    EXPECT_EQ(Mix(m, 7), (std::vector<uint8_t>{138, 148, 158, 138, 148, 158, 138}));
    EXPECT_TRUE(m.Status(v).looping);
    EXPECT_TRUE(m.Stop(v));
    EXPECT_FALSE(m.Status(v).playing);
    EXPECT_FALSE(m.Status(v).looping);
    EXPECT_EQ(Mix(m, 2), (std::vector<uint8_t>{128, 128}));
    // Stopping keeps the cursor where it was.
    EXPECT_EQ(m.Position(v), 1);
    m.Play(v, false);
    EXPECT_EQ(Mix(m, 3), (std::vector<uint8_t>{148, 158, 128}));
}

TEST(AudioMixer, SetPositionStartsFromAByteOffset)
{
    AudioMixer m;
    // Three frames of 4 bytes, 12 in all. An offset inside a frame is rounded down to its start (9
    // to 8), so that sides and sample bytes stay aligned; 12 is the end itself and is refused,
    // with the cursor unmoved.
    int v = m.CreateVoice(kStereo16, Pcm16({100, -100, 200, -200, 300, -300}));
    EXPECT_TRUE(m.SetPosition(v, 4));
    EXPECT_EQ(m.Position(v), 4);
    EXPECT_TRUE(m.SetPosition(v, 9)); // inside the third frame
    EXPECT_EQ(m.Position(v), 8);
    EXPECT_FALSE(m.SetPosition(v, 12));
    EXPECT_EQ(m.Position(v), 8);
}

TEST(AudioMixer, SixteenBitAndStereoBuffersAreConverted)
{
    // 16-bit mono into the default device.
    AudioMixer m;
    // Going to 8 bits keeps the high byte: 4660 / 256 is 18, so 146, and the two extremes land on
    // 255 and 0 without wrapping.
    StartVoice(m, AudioFormat{22050, 16, 1}, Pcm16({4660, -12800, 32767, -32768}));
    EXPECT_EQ(Mix(m, 4), (std::vector<uint8_t>{146, 78, 255, 0}));

    // 16-bit stereo into a mono device: both sides averaged.
    AudioMixer s;
    // The first frame averages to (12800 - 2560) / 2 = 5120, which is 20 in 8 bits and so 148.
    StartVoice(s, kStereo16, Pcm16({12800, -2560, -25600, 0}));
    EXPECT_EQ(Mix(s, 2), (std::vector<uint8_t>{148, 78}));

    // 8-bit stereo into a 16-bit stereo device, sides kept apart.
    AudioMixer d(kStereo16);
    StartVoice(d, kStereo8, {228, 28, 129, 127});
    EXPECT_EQ(Samples16(Mix(d, 2)), (std::vector<int>{25600, -25600, 256, -256}));

    // 8-bit mono into a 16-bit stereo device, panned right.
    AudioMixer p(kStereo16);
    int w = p.CreateVoice(kMono8, Bytes{228});
    p.SetPan(w, AudioMixer::kPanRight);
    p.Play(w, false);
    EXPECT_EQ(Samples16(Mix(p, 1)), (std::vector<int>{0, 25600}));
}

TEST(AudioMixer, OtherRatesAreResampled)
{
    // Half the device rate: every frame twice, the gaps interpolated, the last one held.
    AudioMixer slow;
    // The cursor moves half a frame per output frame: 128, halfway to 178 is 153, and so on. At
    // 2.5 there is no next frame to blend with, so 228 is repeated before silence.
    StartVoice(slow, AudioFormat{11025, 8, 1}, {128, 178, 228});
    EXPECT_EQ(Mix(slow, 8), (std::vector<uint8_t>{128, 153, 178, 203, 228, 228, 128, 128}));

    // A looping sound interpolates across its wrap.
    AudioMixer wrap;
    // Past the last frame the neighbour is the first one again: halfway from 228 back to 128 is
    // 178.
    StartVoice(wrap, AudioFormat{11025, 8, 1}, {128, 228}, true);
    EXPECT_EQ(Mix(wrap, 6), (std::vector<uint8_t>{128, 178, 228, 178, 128, 178}));

    // Twice the device rate: every other frame.
    AudioMixer fast;
    StartVoice(fast, AudioFormat{44100, 8, 1}, {130, 140, 150, 160, 170, 180});
    EXPECT_EQ(Mix(fast, 4), (std::vector<uint8_t>{130, 150, 170, 128}));

    // A 16-bit device at another rate.
    AudioMixer dev(AudioFormat{44100, 16, 1});
    StartVoice(dev, AudioFormat{22050, 16, 1}, Pcm16({1000, 2000}));
    EXPECT_EQ(Samples16(Mix(dev, 5)), (std::vector<int>{1000, 1500, 2000, 2000, 0}));
}

TEST(AudioMixer, FrequencyOverridesTheDataRate)
{
    AudioMixer m;
    const std::vector<uint8_t> data{130, 140, 150, 160, 170, 180};
    int v = m.CreateVoice(kMono8, data);
    EXPECT_EQ(m.Frequency(v), 22050);
    m.SetFrequency(v, 44100);
    EXPECT_EQ(m.Frequency(v), 44100);
    m.Play(v, false);
    EXPECT_EQ(Mix(m, 4), (std::vector<uint8_t>{130, 150, 170, 128}));

    // Zero is a request for the data's rate, not a rate below the minimum, unlike the -5 further
    // down. The voice had run out and rewound, so the next Play begins at 130.
    m.SetFrequency(v, 0); // back to the data's own rate
    EXPECT_EQ(m.Frequency(v), 22050);
    m.Play(v, false);
    EXPECT_EQ(Mix(m, 7), (std::vector<uint8_t>{130, 140, 150, 160, 170, 180, 128}));

    struct Case {
        int32_t asked, kept;
    } cases[] = {
        {50, AudioMixer::kMinRate}, {-5, AudioMixer::kMinRate}, {900000, AudioMixer::kMaxRate}, {11025, 11025}};
    for (const Case& c : cases) {
        m.SetFrequency(v, c.asked);
        EXPECT_EQ(m.Frequency(v), c.kept) << c.asked;
    }
}

TEST(AudioMixer, RefusesFormatsAndDataItCannotPlay)
{
    // Bit depths, channel counts and rates are wrong one at a time, so each entry tests a single
    // check.
    const AudioFormat bad[] = {
        {22050, 12, 1}, {22050, 24, 2}, {22050, 8, 0}, {22050, 16, 3},
        {99, 8, 1},     {200001, 8, 1}, {0, 8, 1},     {-22050, 8, 1},
    };
    AudioMixer m;
    for (const AudioFormat& f : bad) {
        EXPECT_FALSE(f.IsPlayable());
        EXPECT_EQ(m.CreateVoice(f, Bytes{1, 2, 3, 4, 5, 6}), -1) << f.rate << " " << f.bits << " " << f.channels;
        EXPECT_FALSE(m.SetDeviceFormat(f));
        // A refused format leaves the device as it was; the constructor, which has no way to
        // answer false, falls back to the default.
        EXPECT_EQ(m.DeviceFormat(), kMono8);
        EXPECT_EQ(AudioMixer(f).DeviceFormat(), kMono8);
    }
    // No whole frame: nothing to play.
    EXPECT_EQ(m.CreateVoice(kMono8, Bytes{}), -1);
    // A 16-bit stereo frame takes 4 bytes, so 3 hold none.
    EXPECT_EQ(m.CreateVoice(kStereo16, Bytes{1, 2, 3}), -1);
    // A trailing part of a frame is dropped.
    int v = m.CreateVoice(AudioFormat{22050, 16, 1}, Bytes{1, 2, 3, 4, 5});
    ASSERT_GE(v, 0);
    // Of 5 bytes, 4 make two whole frames: offset 2 starts the second, and 4 is already the end.
    EXPECT_TRUE(m.SetPosition(v, 2));
    EXPECT_FALSE(m.SetPosition(v, 4));
}

TEST(AudioMixer, UnknownVoicesAnswerFailure)
{
    AudioMixer m;
    int v = m.CreateVoice(kMono8, Bytes{1, 2});
    m.DestroyVoice(v);
    // An id whose voice is gone, the id a failed CreateVoice returns, and one not handed out here.
    // Position answers -1 because 0 is a valid offset.
    for (int id : {v, -1, 99}) {
        EXPECT_FALSE(m.SetVolume(id, 0));
        EXPECT_FALSE(m.SetPan(id, 0));
        EXPECT_FALSE(m.SetFrequency(id, 22050));
        EXPECT_FALSE(m.SetPosition(id, 0));
        EXPECT_FALSE(m.Play(id, false));
        EXPECT_FALSE(m.Stop(id));
        EXPECT_EQ(m.Frequency(id), 0);
        EXPECT_EQ(m.Position(id), -1);
        EXPECT_FALSE(m.Status(id).exists);
        EXPECT_EQ(m.DuplicateVoice(id), -1);
    }
}

TEST(AudioMixer, DuplicatesShareTheDataAndPlayOnTheirOwn)
{
    AudioMixer m;
    int a = m.CreateVoice(kMono8, Bytes{138, 148, 158});
    int b = m.DuplicateVoice(a);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(m.Status(b).exists);
    EXPECT_FALSE(m.Status(b).playing);
    // Set after the copy was made, so it must not reach the duplicate, which is heard at full
    // volume below. The looping original must also fall silent once destroyed, or it would add to
    // those bytes.
    m.SetVolume(a, -600);
    m.Play(a, true);
    m.DestroyVoice(a); // the duplicate keeps the data
    m.Play(b, false);
    EXPECT_EQ(Mix(m, 4), (std::vector<uint8_t>{138, 148, 158, 128}));
}

TEST(AudioMixer, MixesWhileAnotherThreadChangesTheVoices)
{
    AudioMixer m;
    std::atomic<bool> done{false};
    std::thread sink([&] {
        std::vector<uint8_t> out(256);
        // The default device has one byte per frame, so the buffer's size is also its count of
        // frames.
        while (!done)
            m.Mix(out.data(), out.size());
    });
    std::vector<uint8_t> data(300, 200);
    for (int i = 0; i < 2000; ++i) {
        int v = m.CreateVoice(kMono8, data);
        int d = m.DuplicateVoice(v);
        m.SetPosition(v, static_cast<size_t>(i % 300));
        m.Play(v, i % 2 == 0);
        m.Play(d, false);
        m.DestroyVoice(v);
        // Leaves every third duplicate to play out. The looping voices are destroyed each round,
        // so what remains is one-shot sounds of 300 frames, which the 1000 frames mixed after the
        // join are enough to finish.
        if (i % 3)
            m.DestroyVoice(d);
    }
    // The sink must be told to end before the join, which would otherwise wait forever; joining
    // also keeps its buffer and the mixer alive until it has stopped.
    done = true;
    sink.join();
    // Whatever is left still mixes and finishes.
    Mix(m, 1000);
    EXPECT_EQ(Mix(m, 1)[0], 128);
}
