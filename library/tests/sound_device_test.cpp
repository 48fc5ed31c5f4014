#include "library/sound_device.h"

#include "library/sound.h"
#include "library/testing/wave_image.h"

#include <gtest/gtest.h>

using namespace library;

using Bytes = std::vector<uint8_t>;

namespace {

uint8_t MixOne(SoundDevice& d)
{
    uint8_t out = 0xAA;
    d.Mixer()->Mix(&out, 1);
    return out;
}

// A start-up whose clock only moves while it sleeps; the output opens on the given try (0 = never).
struct ScriptedStartup {
    int openOnTry = 0;
    int tries = 0;
    int sleeps = 0;
    int32_t now = 5000;

    SoundDevice::Startup Make()
    {
        return SoundDevice::Startup{
            [this] { return ++tries == openOnTry; },
            [this] { return now; },
            [this](int ms) {
                ++sleeps;
                now += ms / 10;
            },
        };
    }
};

} // namespace

TEST(SoundDevice, VolumePercentAndAudibility)
{
    struct Case {
        int percent;
        int32_t volume;
        bool audible;
    } cases[] = {
        {100, 0, true},   {50, -693, true},   {10, -2302, true},
        {1, -4605, true}, {0, -10000, false}, {-20, -10000, false}, // nothing below silence
    };
    for (const Case& c : cases) {
        SoundDevice d(22050, 8, 1, false, true);
        d.SetVolumePercent(c.percent);
        EXPECT_EQ(d.GetVolume(), c.volume) << c.percent;
        EXPECT_EQ(d.IsAudible(), c.audible) << c.percent;
    }
    SoundDevice d(22050, 8, 1, false, true);
    d.SetVolume(-7999);
    EXPECT_TRUE(d.IsAudible());
    d.SetVolume(-8000);
    EXPECT_FALSE(d.IsAudible());
    d.SetAudible(true);
    EXPECT_TRUE(d.IsAudible());
}

TEST(SoundDevice, SoftwareVolumeIsAnOffsetAndHardwareVolumeTheMixersOwn)
{
    static const Bytes image = wave_image::Simple(1, 22050, 8, Bytes(100, 228));
    // Software volume: the offset goes into each voice's volume when it is set.
    {
        SoundDevice d(22050, 8, 1, false, true);
        Sound s(&d, image);
        d.SetVolume(-600);
        EXPECT_EQ(d.GetVolume(), -600);
        EXPECT_EQ(d.Mixer()->MasterVolume(), 0);
        EXPECT_EQ(s.Play(0, 0, false, 0), 0);
        EXPECT_EQ(MixOne(d), 178);
        d.SetVolume(0); // a playing voice keeps its volume
        EXPECT_EQ(MixOne(d), 178);
    }
    // Hardware volume: the whole mix; given back when the device goes.
    std::shared_ptr<platform::AudioMixer> mixer;
    {
        SoundDevice d(22050, 8, 1, false, false);
        mixer = d.Mixer();
        Sound s(&d, image);
        d.SetVolume(-600);
        EXPECT_EQ(d.GetVolume(), -600);
        EXPECT_EQ(mixer->MasterVolume(), -600);
        EXPECT_EQ(s.Play(0, 0, false, 0), 0);
        EXPECT_EQ(MixOne(d), 178);
    }
    EXPECT_EQ(mixer->MasterVolume(), 0);
}

TEST(SoundDevice, StartUpRetriesForAWhileThenGivesUp)
{
    // Tries at 0, 25, ... 150 centiseconds; 175 is too late.
    ScriptedStartup never;
    SoundDevice d(22050, 8, 1, false, false, never.Make());
    EXPECT_EQ(never.tries, 7);
    EXPECT_EQ(never.sleeps, 7);
    EXPECT_FALSE(d.IsReady());
    EXPECT_FALSE(d.IsAudible());
    d.SetAudible(true);
    EXPECT_FALSE(d.IsAudible());
    d.SetVolume(-100);
    EXPECT_FALSE(d.IsAudible());
    EXPECT_EQ(d.GetVolume(), 0);
    EXPECT_EQ(d.Mixer(), nullptr);

    // Every sound on it is silent.
    Sound s(&d, wave_image::Simple(1, 22050, 8, Bytes(100, 228)));
    EXPECT_EQ(s.Play(0, 0, false, 0), -1);
    EXPECT_EQ(s.PlayAt(0, 0, 0, 0, 0, 0, false), -1);
    EXPECT_EQ(s.PlayPosition(0), -1);
    EXPECT_FALSE(s.IsPlaying(-1));
    s.Stop(-1);
    s.SetFrequencyShift(100);

    ScriptedStartup third;
    third.openOnTry = 3;
    SoundDevice late(22050, 8, 1, false, false, third.Make());
    EXPECT_EQ(third.tries, 3);
    EXPECT_EQ(third.sleeps, 2);
    EXPECT_TRUE(late.IsReady());
    EXPECT_TRUE(late.IsAudible());

    // An output whose refusal is final is tried once, with no pause after it.
    ScriptedStartup once;
    SoundDevice::Startup finalRefusal = once.Make();
    finalRefusal.retry = false;
    SoundDevice refused(22050, 8, 1, false, false, finalRefusal);
    EXPECT_EQ(once.tries, 1);
    EXPECT_EQ(once.sleeps, 0);
    EXPECT_FALSE(refused.IsReady());
}

TEST(SoundDevice, MixesInTheProgramsFormat)
{
    struct Case {
        int32_t rate, bits, channels;
        platform::AudioFormat mixed;
    } cases[] = {
        {22050, 8, 1, {22050, 8, 1}},
        {44100, 16, 2, {44100, 16, 2}},
        {11025, 8, 2, {11025, 8, 2}},
        {22050, 12, 1, {22050, 8, 1}}, // not producible: the mixer keeps its own
    };
    for (const Case& c : cases) {
        SoundDevice d(c.rate, c.bits, c.channels, false, true);
        EXPECT_TRUE(d.IsReady());
        EXPECT_EQ(d.Mixer()->DeviceFormat(), c.mixed) << c.rate << " " << c.bits << " " << c.channels;
    }
}
