#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editorui/display/sound_output.h"
#include "library/sound.h"
#include "library/testing/wave_image.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/ui/services/null_audio_sink.h"

using namespace library;
using namespace editorui::display;

namespace {

using platform::testing_support::CaptureAudioSink;

// A start-up clock that moves only when the start-up pauses.
struct ManualStartup {
    int32_t now = 0;
    int pauses = 0;

    SoundDevice::Startup Make()
    {
        SoundDevice::Startup s;
        s.centiseconds = [this] { return now; };
        s.sleep = [this](int ms) {
            ++pauses;
            now += ms / 10;
        };
        return s;
    }
};

// A sound output on a capture sink, its start-up on a manual clock.
struct CapturedOutput {
    explicit CapturedOutput(const platform::AudioFormat& format, bool softwareVolume = true)
    {
        auto sink = std::make_unique<CaptureAudioSink>();
        capture = sink.get();
        output = std::make_unique<SoundOutput>(std::move(sink), format.rate, format.bits, format.channels, false,
                                               softwareVolume, clock.Make());
    }

    SoundDevice& Device() { return output->Device(); }

    ManualStartup clock;
    CaptureAudioSink* capture = nullptr;
    std::unique_ptr<SoundOutput> output;
};

const std::vector<uint8_t> kSamples{0x80, 0xC0, 0xFF, 0x40, 0x00, 0x90, 0x7F, 0x81};

// What a sample of 8-bit mono sounds like in `format` at the same rate: the same level on
// every channel.
std::vector<uint8_t> Expected(const platform::AudioFormat& format, const std::vector<uint8_t>& samples)
{
    std::vector<uint8_t> out;
    for (const uint8_t s : samples) {
        for (int c = 0; c < format.channels; ++c) {
            if (format.bits == 8) {
                out.push_back(s);
            } else {
                const auto v = static_cast<uint16_t>((s - 128) * 256);
                out.push_back(static_cast<uint8_t>(v & 0xFF));
                out.push_back(static_cast<uint8_t>(v >> 8));
            }
        }
    }
    return out;
}

TEST(SoundOutputTest, PlayedSoundReachesTheSinkFrameForFrame)
{
    const platform::AudioFormat formats[] = {{22050, 8, 1}, {22050, 16, 1}, {22050, 8, 2}, {22050, 16, 2}};
    for (const platform::AudioFormat& device : formats) {
        SCOPED_TRACE(testing::Message() << device.bits << " bits, " << device.channels << " channels");
        CapturedOutput out(device);
        CaptureAudioSink* capture = out.capture;
        ASSERT_TRUE(out.Device().IsReady());
        EXPECT_EQ(out.clock.pauses, 0);
        ASSERT_TRUE(capture->IsOpen());
        // The device's rate and width, in two channels.
        const platform::AudioFormat format{device.rate, device.bits, 2};
        EXPECT_EQ(capture->Format(), format);
        EXPECT_EQ(out.Device().Mixer()->DeviceFormat(), device);

        Sound sound(&out.Device(), wave_image::Simple(1, 22050, 8, kSamples));
        // Nothing plays before the sound is played.
        capture->Pull(3);
        EXPECT_EQ(sound.Play(0, 0, false, 0), 0);
        capture->Pull(kSamples.size() + 2);

        std::vector<uint8_t> expected = Expected(format, {0x80, 0x80, 0x80});
        const std::vector<uint8_t> played = Expected(format, kSamples);
        expected.insert(expected.end(), played.begin(), played.end());
        const std::vector<uint8_t> tail = Expected(format, {0x80, 0x80});
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(capture->Captured(), expected);
        EXPECT_FALSE(sound.IsPlaying(-1));
    }
}

TEST(SoundOutputTest, MasterVolumeAndSilencingReachTheSink)
{
    CapturedOutput out(platform::AudioFormat{22050, 8, 1}, false);
    CaptureAudioSink* capture = out.capture;
    Sound sound(&out.Device(), wave_image::Simple(1, 22050, 8, {0xFF, 0x00, 0xC0, 0x40}));

    // -602 hundredths of a decibel halve the amplitude.
    out.Device().SetVolume(-602);
    ASSERT_EQ(sound.Play(0, 0, false, 0), 0);
    capture->Pull(4);
    EXPECT_EQ(capture->Captured(), (std::vector<uint8_t>{0xC0, 0xC0, 0x40, 0x40, 0xA0, 0xA0, 0x60, 0x60}));

    // Inaudible: the play is refused and nothing is heard.
    out.Device().SetVolumePercent(0);
    EXPECT_EQ(sound.Play(0, 0, false, 0), -1);
    capture->Pull(1);
    EXPECT_EQ(capture->Captured(), (std::vector<uint8_t>{0xC0, 0xC0, 0x40, 0x40, 0xA0, 0xA0, 0x60, 0x60, 0x80, 0x80}));
}

// The programs' device of one channel at 8 bits, heard through its two-channel stream: a pan
// attenuates the other side by its amount (full left: the right silent, the left at full
// level), and a stereo sound keeps its sides.
TEST(SoundOutputTest, PanAndAStereoSoundsSidesAreHeardFromADeviceOfOneChannel)
{
    // +100 on the left, and on the right +100 or nothing.
    const std::vector<uint8_t> mono{228, 228};
    const std::vector<uint8_t> leftOnly{228, 128, 228, 128};
    struct Case {
        const char* what;
        uint16_t channels;
        const std::vector<uint8_t>* samples;
        int32_t pan;
        uint8_t left, right;
    } cases[] = {
        {"mono, centred", 1, &mono, 0, 228, 228},
        {"mono, full left", 1, &mono, platform::AudioMixer::kPanLeft, 228, 128},
        {"mono, full right", 1, &mono, platform::AudioMixer::kPanRight, 128, 228},
        {"mono, right at half", 1, &mono, -600, 228, 178},
        {"mono, left at a tenth", 1, &mono, 2000, 138, 228},
        {"left-only stereo, centred", 2, &leftOnly, 0, 228, 128},
        {"left-only stereo, full right", 2, &leftOnly, platform::AudioMixer::kPanRight, 128, 128},
        {"left-only stereo, full left", 2, &leftOnly, platform::AudioMixer::kPanLeft, 228, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapturedOutput out(platform::AudioFormat{22050, 8, 1});
        Sound sound(&out.Device(), wave_image::Simple(c.channels, 22050, 8, *c.samples));
        ASSERT_EQ(sound.Play(0, c.pan, false, 0), 0);
        out.capture->Pull(2);
        EXPECT_EQ(out.capture->Captured(), (std::vector<uint8_t>{c.left, c.right, c.left, c.right}));
    }
}

TEST(SoundOutputTest, OutputThatCannotOpenLeavesTheDeviceNotReady)
{
    ManualStartup clock;
    SoundOutput out(std::make_unique<platform::NullAudioSink>(), 22050, 8, 1, false, true, clock.Make());
    EXPECT_FALSE(out.Device().IsReady());
    EXPECT_FALSE(out.Device().IsAudible());
    EXPECT_EQ(out.Device().Mixer(), nullptr);
    // A sink's refusal is final: the window's thread does not pause for another try.
    EXPECT_EQ(clock.pauses, 0);

    Sound sound(&out.Device(), wave_image::Simple(1, 22050, 8, kSamples));
    EXPECT_EQ(sound.Play(0, 0, false, 0), -1);
    EXPECT_EQ(sound.PlayAt(0, 0, 0, 0, 0, 0, false), -1);
    EXPECT_FALSE(sound.IsPlaying(-1));
}

TEST(SoundOutputTest, FormatTheMixerCannotProduceOpensTheSinkInTheMixersOwn)
{
    CapturedOutput out(platform::AudioFormat{22050, 12, 1});
    CaptureAudioSink* capture = out.capture;
    ASSERT_TRUE(out.Device().IsReady());
    EXPECT_EQ(out.Device().Mixer()->DeviceFormat(), (platform::AudioFormat{22050, 8, 1}));
    EXPECT_EQ(capture->Format(), (platform::AudioFormat{22050, 8, 2}));

    Sound sound(&out.Device(), wave_image::Simple(1, 22050, 8, {0x10, 0xE0}));
    ASSERT_EQ(sound.Play(0, 0, false, 0), 0);
    capture->Pull(2);
    EXPECT_EQ(capture->Captured(), (std::vector<uint8_t>{0x10, 0x10, 0xE0, 0xE0}));
}

} // namespace
