/*
 * Exercises Sound and the device it plays through by comparing the mixed bytes, where 128 is
 * silence. A typical test builds a WAV image in memory, constructs a Sound on a device, starts a
 * voice and pulls a few frames from the mixer. The order of calls matters: mixing moves the
 * playing voices on, an accepted play moves the sound's turn to its next voice, and SetListener at
 * once re-attenuates or stops the voices the device follows. Play and PlayAt give the voice
 * number, or -1 when nothing starts.
 */
#include "library/sound.h"

#include "library/blob_archive.h"
#include "library/resource_module.h"
#include "library/sound_device.h"
#include "platform/core/byte_reader.h"
#include "library/testing/wave_image.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

using namespace wave_image;
using namespace library;
using Bytes = std::vector<uint8_t>;

namespace {

// The buffer starts as 0xAA, neither silence nor a sample expected here, so bytes the mixer leaves
// unwritten show up in a comparison. A call also moves the playing voices on by that many frames.
Bytes Mix(SoundDevice& d, size_t frames)
{
    Bytes out(frames * static_cast<size_t>(d.Mixer()->DeviceFormat().BlockAlign()), 0xAA);
    d.Mixer()->Mix(out.data(), frames);
    return out;
}

// A steady 8-bit tone of +100 at the device rate, long enough not to end during a test.
Bytes Tone(size_t frames = 2000)
{
    // 8-bit samples are unsigned around 128, hence 228 = 128 + 100.
    return Simple(1, 22050, 8, Bytes(frames, 228));
}

// The voices used by `plays` plays in a row.
std::vector<int> PlaySequence(Sound& s, int plays)
{
    std::vector<int> used;
    // Nothing is mixed between the plays, so an earlier voice is still sounding when its turn
    // comes round and is taken over.
    for (int i = 0; i < plays; ++i)
        used.push_back(s.Play(0, 0, false, 0));
    return used;
}

} // namespace

TEST(Sound, LoadsFromEachSource)
{
    platform::testing_support::TempDir dir;
    static const Bytes fromResource = Simple(1, 22050, 8, {140, 141, 142});
    const Bytes fromFile = Simple(1, 22050, 8, {150, 151, 152});
    const std::string path = dir.Write("tone.wav", std::string(fromFile.begin(), fromFile.end())).string();
    ResourceModule module;
    module.Add("WAVE", 12, fromResource);
    {
        // A version-2 archive holding one other member before the sound.
        platform::ByteWriter w;
        // The header has 8 bytes (version, member count), then a 40-byte entry for each member: 32
        // of name, 4 of offset, 4 of size. Two entries put the first member at 8 + 2 * 40 = 88,
        // and its 2 bytes push the sound to 90.
        w.I32(2);
        w.I32(2);
        w.FixedText("other.wav", 32);
        w.I32(8 + 2 * 40);
        w.I32(2);
        w.FixedText("tone.wav", 32);
        w.I32(8 + 2 * 40 + 2);
        w.I32(static_cast<int32_t>(fromFile.size()));
        w.Bytes("xx", 2);
        w.Bytes(fromFile.data(), fromFile.size());
        dir.Write("sounds.blo", std::string(w.bytes().begin(), w.bytes().end()));
    }
    // The archive is opened without the .blo ending its file was written with.
    BlobArchive archive((dir.path() / "sounds").string(), false);

    SoundDevice d(22050, 8, 1, false, true);
    // The rows share one device. The upper-case spellings show that files and archive members are
    // found whatever the case of their names.
    struct Case {
        const char* name;
        std::unique_ptr<Sound> sound;
        // What a mono 8-bit device gives. In the 16-bit stereo row 0x3200 is 12800, and 12800 /
        // 256 = 50 makes the first frame 178; 0xCE00 is the same below the middle, 78; the third
        // frame is silence past the end.
        Bytes heard;
        // The id passed in is kept even when a file supplies the samples. Members report 0, bare
        // images and raw samples -1.
        int resourceId;
    } cases[] = {
        {"file", std::make_unique<Sound>(&d, &module, 12, 1, path, false), {150, 151, 152}, 12},
        {"file over resource",
         std::make_unique<Sound>(&d, &module, 12, 1, dir.path().string() + "/TONE.wav", false),
         {150, 151, 152},
         12},
        {"resource", std::make_unique<Sound>(&d, &module, 12, 1, "", false), {140, 141, 142}, 12},
        {"missing file, resource",
         std::make_unique<Sound>(&d, &module, 12, 1, path + ".no", false),
         {140, 141, 142},
         12},
        {"member bytes", std::make_unique<Sound>(&d, "tone.wav", fromFile, 1, false), {150, 151, 152}, 0},
        {"archive member", std::make_unique<Sound>(&d, &archive, "TONE.WAV", 1, false), {150, 151, 152}, 0},
        {"image in memory", std::make_unique<Sound>(&d, fromFile), {150, 151, 152}, -1},
        {"raw pcm",
         std::make_unique<Sound>(&d, WaveFormat{1, 1, 22050, 22050, 1, 8, 0}, Bytes{160, 161, 162}),
         {160, 161, 162},
         -1},
        {"16-bit stereo",
         std::make_unique<Sound>(&d, Simple(2, 22050, 16, {0, 0x32, 0, 0x32, 0, 0xCE, 0, 0xCE})),
         {178, 78, 128},
         -1},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.sound->ResourceId(), c.resourceId) << c.name;
        ASSERT_EQ(c.sound->Play(0, 0, false, 0), 0) << c.name;
        Bytes heard = Mix(d, c.heard.size());
        EXPECT_EQ(heard, c.heard) << c.name;
        // Runs the sound out, so that its voice cannot add to the next row's output.
        Mix(d, 10);
    }
    EXPECT_EQ(cases[0].sound->Instance(), &module);
}

TEST(Sound, WhatCannotBeReadOrPlayedHasNoVoices)
{
    platform::testing_support::TempDir dir;
    SoundDevice d(22050, 8, 1, false, true);
    ResourceModule empty;
    struct Case {
        const char* name;
        // An image fails on one point at a time; "half a frame", for example, has 2 data bytes
        // where a 16-bit stereo frame takes 4.
        Bytes image;
    } cases[] = {
        {"not a wav", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no data", Riff({Fmt(1, 22050, 8)})},
        {"empty data", Riff({Fmt(1, 22050, 8), Data({})})},
        {"short format", Riff({Fmt(1, 22050, 8, 14), Data({1, 2})})},
        {"no format", Riff({Data({1, 2})})},
        {"float samples", Riff({Fmt(1, 22050, 32, 18, 3), Data(Bytes(8, 0))})},
        {"24-bit", Riff({Fmt(1, 22050, 24), Data(Bytes(6, 0))})},
        {"four channels", Riff({Fmt(4, 22050, 8), Data(Bytes(8, 0))})},
        {"rate 0", Riff({Fmt(1, 0, 8), Data(Bytes(8, 0))})},
        {"half a frame", Riff({Fmt(2, 22050, 16), Data({1, 2})})},
    };
    for (const Case& c : cases) {
        Sound memory(&d, c.image);
        EXPECT_EQ(memory.Play(0, 0, false, 0), -1) << c.name;
        // Asking for 4 voices must not create them when the image is refused: PlayPosition gives
        // -1 even for voice 0, as it does for a voice out of range.
        Sound member(&d, "x.wav", c.image, 4, false);
        EXPECT_EQ(member.Play(0, 0, false, 0), -1) << c.name;
        EXPECT_EQ(member.PlayPosition(0), -1) << c.name;
    }
    // Here neither the file nor resource 3 exists; below, the file exists but ends after four
    // bytes. Both still give a Sound that can be called and plays nothing.
    Sound nothing(&d, &empty, 3, 2, (dir.path() / "none.wav").string(), false);
    EXPECT_EQ(nothing.Play(0, 0, false, 0), -1);
    const std::string unreadable = dir.Write("bad.wav", "RIFF").string();
    Sound bad(&d, &empty, 3, 2, unreadable, false);
    EXPECT_EQ(bad.Play(0, 0, false, 0), -1);
}

// The number asked for is held between 1 and 16. A row makes one play more than there are voices,
// so 40 gives 0 to 15 and then 0 again.
TEST(Sound, VoiceCountIsClampedAndUsedInTurn)
{
    SoundDevice d(22050, 8, 1, false, true);
    const Bytes tone = Tone();
    struct Case {
        int asked;
        std::vector<int> used;
    } cases[] = {
        {0, {0, 0}},    {-4, {0, 0}},      {1, {0, 0}},
        {2, {0, 1, 0}}, {3, {0, 1, 2, 0}}, {40, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}},
    };
    for (const Case& c : cases) {
        Sound s(&d, "tone.wav", tone, c.asked, false);
        EXPECT_EQ(PlaySequence(s, static_cast<int>(c.used.size())), c.used) << c.asked;
    }
}

TEST(Sound, ALoopingVoiceIsNeverTakenOver)
{
    SoundDevice d(22050, 8, 1, false, true);
    Sound s(&d, "tone.wav", Tone(), 2, false);
    EXPECT_EQ(s.Play(0, 0, true, 0), 0);
    EXPECT_EQ(s.Play(0, 0, false, 0), 1);
    // The looping voice refuses the play that reaches it; the next play goes on to the other voice.
    EXPECT_EQ(s.Play(0, 0, false, 0), -1);
    // A voice that plays once may be taken over while it sounds; only the loop refuses. That
    // refusal does move the turn, unlike the refusal of an inaudible device.
    EXPECT_EQ(s.Play(0, 0, false, 0), 1);
    EXPECT_EQ(s.Play(0, 0, false, 0), -1);
    EXPECT_TRUE(s.IsPlaying(0));
    // Two tones of +100 would make 328, which is held at 255.
    EXPECT_EQ(Mix(d, 1)[0], 255); // both voices sound
    s.Stop(0);
    EXPECT_FALSE(s.IsPlaying(0));
    EXPECT_TRUE(s.IsPlaying(1));
    // For IsPlaying -1 means any voice; for Stop, below, it means all of them.
    EXPECT_TRUE(s.IsPlaying(-1));
    EXPECT_EQ(s.Play(0, 0, false, 0), 1);
    EXPECT_EQ(s.Play(0, 0, false, 0), 0);
    s.Stop(-1);
    EXPECT_FALSE(s.IsPlaying(-1));
    EXPECT_EQ(Mix(d, 1)[0], 128);
    // Out-of-range voices are nothing.
    s.Stop(7);
    EXPECT_FALSE(s.IsPlaying(7));
}

TEST(Sound, PlayAppliesVolumePanAndFrequencyShift)
{
    SoundDevice d(22050, 8, 2, false, true);
    // A ramp rising by 4 a frame from the middle.
    Bytes ramp;
    // The last step is 128 + 4 * 25 = 228, still inside a byte.
    for (int i = 0; i < 26; ++i)
        ramp.push_back(static_cast<uint8_t>(128 + 4 * i));
    Sound s(&d, "ramp.wav", Simple(1, 22050, 8, ramp), 1, false);
    struct Case {
        // Volume and pan count hundredths of a decibel, shift counts ten-thousandths of the sample
        // rate. A volume of -600 about halves a sample, so 132 becomes 130. A positive pan lowers
        // the left side, a negative one the right. A shift of 20001 gives 22050 + 44102 = 66152,
        // so an output frame moves three steps of 4 up the ramp: 128, 140, 152.
        int32_t volume, pan, shift;
        Bytes heard; // left, right of the first three frames
    } cases[] = {
        {0, 0, 0, {128, 128, 132, 132, 136, 136}},      {-600, 0, 0, {128, 128, 130, 130, 132, 132}},
        {0, -10000, 0, {128, 128, 132, 128, 136, 128}}, {0, 600, 0, {128, 128, 130, 132, 132, 136}},
        {0, 0, 10000, {128, 128, 136, 136, 144, 144}},  // twice the rate
        {0, 0, -5000, {128, 128, 130, 130, 132, 132}},  // half the rate
        {0, 0, 20001, {128, 128, 140, 140, 152, 152}},  // 22050 + 44102: three times and a bit
        {-20000, 0, 0, {128, 128, 128, 128, 128, 128}}, // never below silence
    };
    for (const Case& c : cases) {
        ASSERT_EQ(s.Play(c.volume, c.pan, false, c.shift), 0);
        EXPECT_EQ(Mix(d, 3), c.heard) << c.volume << " " << c.pan << " " << c.shift;
        s.Stop(-1);
    }
}

TEST(Sound, FrequencyShiftChangesTheFirstVoiceOnly)
{
    SoundDevice d(22050, 8, 1, false, true);
    Bytes ramp;
    for (int i = 0; i < 40; ++i)
        ramp.push_back(static_cast<uint8_t>(128 + i));
    Sound s(&d, "ramp.wav", Simple(1, 22050, 8, ramp), 2, false);
    EXPECT_EQ(s.Play(0, 0, false, 0), 0);
    // Voice 0 is the one playing, so it now takes two steps of the ramp for each frame.
    s.SetFrequencyShift(10000);
    EXPECT_EQ(Mix(d, 3), (Bytes{128, 130, 132}));
    s.Stop(-1);
    EXPECT_EQ(s.Play(0, 0, false, 0), 1);
    // Voice 1 plays now and keeps its rate. The call reaches voice 0, which is stopped and is set
    // back by its next Play.
    s.SetFrequencyShift(10000);
    EXPECT_EQ(Mix(d, 3), (Bytes{128, 129, 130}));
    s.Stop(-1);
    EXPECT_EQ(s.Play(0, 0, false, 0), 0); // Play sets the frequency again
    EXPECT_EQ(Mix(d, 3), (Bytes{128, 129, 130}));
}

TEST(Sound, LengthAndPlayPosition)
{
    SoundDevice d(22050, 8, 1, false, true);
    Sound s(&d, "second.wav", Tone(22050), 2, false);
    // Length counts hundredths of a second: 22050 one-byte frames at 22050 bytes a second make
    // 100.
    EXPECT_EQ(s.Length(), 100);
    EXPECT_EQ(s.Play(0, 0, false, 0), 0);
    Mix(d, 11025);
    EXPECT_EQ(s.PlayPosition(0), 50);
    EXPECT_EQ(s.PlayPosition(1), 0);
    // Here -1 is simply out of range; it does not stand for all voices as it does in Stop.
    EXPECT_EQ(s.PlayPosition(-1), -1);
    EXPECT_EQ(s.PlayPosition(2), -1);

    // 11025 frames of 4 bytes are 44100 bytes a second, so 66150 bytes last 1.5 seconds.
    Sound stereo(&d, "stereo.wav", Simple(2, 11025, 16, Bytes(44100 * 3 / 2, 0)), 1, false);
    EXPECT_EQ(stereo.Length(), 150);
    // A format whose byte rate is 0 has no length.
    Bytes zeroRate = Simple(1, 22050, 8, Bytes(100, 128));
    // Bytes 28 to 31 of a plain WAV header are the byte rate, which the length is worked out from.
    // The sample rate is untouched, so the sound still plays.
    zeroRate[28] = zeroRate[29] = zeroRate[30] = zeroRate[31] = 0;
    Sound unknown(&d, "zero.wav", zeroRate, 1, false);
    EXPECT_EQ(unknown.Length(), 0);
    EXPECT_EQ(unknown.Play(0, 0, false, 0), 0);
    Mix(d, 10);
    EXPECT_EQ(unknown.PlayPosition(0), 0);
}

TEST(Sound, InaudibleDeviceRefusesPlays)
{
    SoundDevice d(22050, 8, 1, false, true);
    Sound s(&d, "tone.wav", Tone(), 2, false);
    // A device at -8000 counts as inaudible, and both kinds of play are refused without using up a
    // voice.
    d.SetVolume(-8000);
    EXPECT_EQ(s.Play(0, 0, false, 0), -1);
    EXPECT_EQ(s.PlayAt(0, 0, 0, 0, 0, 0, false), -1);
    d.SetVolume(0);
    d.SetAudible(false);
    EXPECT_EQ(s.Play(0, 0, false, 0), -1);
    d.SetAudible(true);
    EXPECT_EQ(s.Play(0, 0, false, 0), 0); // refused plays did not move the turn
}

// The positional arithmetic heard on a stereo device, the tone being +100 on both sides.
TEST(Sound, PlayAtAttenuatesAndPansByDistance)
{
    struct Case {
        const char* name;
        // Up to the minimum a voice is at full volume and centred. Past it, the volume is -10000
        // times the squared distance over the squared difference of maximum and minimum, and the
        // pan is the squared sideways offset with its sign, held at fully to one side. At (-50,
        // 300) that is 2500 + 90000 = 92500 over 1000^2, or -925, with a pan of -(50^2) = -2500.
        int32_t listenerX, listenerY, x, y, minDistance, maxDistance, offset;
        // At the maximum a voice still starts, though silent, as 1100^2 / 1000^2 takes the volume
        // past -10000. One unit further nothing starts.
        int voice;
        // The tone after attenuation: -102 leaves 0.889 of 100, so 217; -2168 leaves about 8, so
        // 136.
        uint8_t left, right;
    } cases[] = {
        // -10000 x 101^2 / 1000^2 = -102, and 101^2 pans fully right.
        {"just past the minimum", 0, 0, 101, 0, 100, 1100, 0, 0, 128, 217},
        {"on the left", 0, 0, -101, 0, 100, 1100, 0, 0, 217, 128},
        {"relative to the listener", 1000, -40, 1101, -40, 100, 1100, 0, 0, 128, 217},
        {"at the minimum", 0, 0, 100, 0, 100, 1100, 0, 0, 228, 228},
        {"at the maximum", 0, 0, 0, 1100, 100, 1100, 0, 0, 128, 128},
        {"beyond the maximum", 0, 0, 0, 1101, 100, 1100, 0, -1, 128, 128},
        // -925 overall; pan -2500.
        {"both axes", 0, 0, -50, 300, 100, 1100, 0, 0, 162, 130},
        {"master offset added", 0, 0, 100, 0, 100, 1100, -600, 0, 178, 178},
        // Squares past 32 bits: -25 and fully left.
        {"far on the defaults", 0, 0, -50000, 0, 1, 1000000, 0, 0, 225, 128},
        {"extreme coordinates", INT_MIN, 0, INT_MAX, 0, 1, INT_MAX, 0, -1, 128, 128},
        // -10000 x (2e9)^2 / (2^32 - 2)^2 = -2168.
        {"extreme distances", -2000000000, 0, 0, 0, -INT_MAX, INT_MAX, 0, 0, 128, 136},
        {"negative minimum", 0, 0, 1000, 0, -1000, 1000, 0, 0, 128, 134},
    };
    for (const Case& c : cases) {
        // A new device for each row, so that volume, listener and playing voices do not carry
        // over.
        SoundDevice d(22050, 8, 2, false, true);
        d.SetVolume(c.offset);
        d.SetListener(c.listenerX, c.listenerY, 0, 0, 0, 0);
        Sound s(&d, "tone.wav", Tone(), 1, false);
        s.SetDistances(c.minDistance, c.maxDistance);
        EXPECT_EQ(s.PlayAt(c.x, c.y, 0, 0, 0, 0, false), c.voice) << c.name;
        Bytes heard = Mix(d, 1);
        EXPECT_EQ(heard[0], c.left) << c.name;
        EXPECT_EQ(heard[1], c.right) << c.name;
    }
}

TEST(Sound, PlayAtBeyondRangeStillUsesUpTheTurn)
{
    SoundDevice d(22050, 8, 1, false, true);
    Sound s(&d, "tone.wav", Tone(), 2, false);
    s.SetDistances(100, 1100);
    // The turn has moved although nothing started, so voice 0 is passed over and the next play
    // gets voice 1.
    EXPECT_EQ(s.PlayAt(5000, 0, 0, 0, 0, 0, false), -1);
    EXPECT_FALSE(s.IsPlaying(-1));
    EXPECT_EQ(s.Play(0, 0, false, 0), 1);
    // The maximum is never below the minimum.
    s.SetDistances(500, 200);
    // The maximum of 200 is raised to the minimum, 500, so a source at 500 is still in range and
    // one at 501 is not.
    EXPECT_EQ(s.PlayAt(500, 0, 0, 0, 0, 0, false), 0);
    EXPECT_EQ(s.PlayAt(501, 0, 0, 0, 0, 0, false), -1);
}

TEST(Sound, LongSoundsAndLoopsFollowTheListener)
{
    struct Case {
        const char* name;
        // At 22050 frames a second, 66150 frames last exactly 3 seconds, the length from which a
        // voice that plays once is followed. A loop is followed however short it is.
        size_t frames;
        bool loop;
        bool threeD;
        bool followed;
    } cases[] = {
        {"2.99 seconds", 65930, false, false, false},
        {"3.00 seconds", 66150, false, false, true},
        {"short loop", 100, true, false, true},
        {"3-D device", 66150, false, true, false},
    };
    for (const Case& c : cases) {
        SoundDevice d(22050, 8, 1, c.threeD, true);
        Sound s(&d, "long.wav", Tone(c.frames), 1, false);
        s.SetDistances(100, 1100);
        ASSERT_EQ(s.PlayAt(500, 0, 0, 0, 0, 0, c.loop), 0) << c.name;
        // Moving away past the maximum stops a followed voice.
        d.SetListener(-1000, 0, 0, 0, 0, 0);
        // From -1000 the source at 500 is 1500 away, past 1100. A voice that is not followed plays
        // on as it was started.
        EXPECT_EQ(s.IsPlaying(0), !c.followed) << c.name;
    }
}

TEST(Sound, TrackedVoicesAreReattenuated)
{
    SoundDevice d(22050, 8, 2, false, true);
    Sound s(&d, "tone.wav", Tone(), 1, false);
    s.SetDistances(100, 1100);
    ASSERT_EQ(s.PlayAt(101, 0, 0, 0, 0, 0, true), 0);
    EXPECT_EQ(Mix(d, 1), (Bytes{128, 217}));
    // The source is now 100 away, which is the minimum, so both sides are at full volume.
    d.SetListener(1, 0, 0, 0, 0, 0);
    EXPECT_EQ(Mix(d, 1), (Bytes{228, 228}));
    // The source is now 101 to the left, which swaps the two sides of the first result.
    d.SetListener(202, 0, 0, 0, 0, 0);
    EXPECT_EQ(Mix(d, 1), (Bytes{217, 128}));
    // A stopped voice is no longer followed: UpdateVoice reports it finished.
    s.Stop(0);
    EXPECT_FALSE(s.UpdateVoice(0, 101, 0, 0));
    // The sound has one voice, so voice 5 does not exist and is reported like a finished one.
    EXPECT_FALSE(s.UpdateVoice(5, 101, 0, 0));
}

TEST(Sound, TheDeviceFollowsEightVoicesAtMost)
{
    SoundDevice d(22050, 8, 1, false, true);
    // One voice more than the device can follow. All nine loop, so length plays no part.
    Sound s(&d, "tone.wav", Tone(), 9, false);
    s.SetDistances(100, 1100);
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(s.PlayAt(i, 0, 0, 0, 0, 0, true), i);
    d.SetListener(5000, 0, 0, 0, 0, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(s.IsPlaying(i)) << i;
    // The ninth voice did start, but it has no slot, so the listener's move does not reach it.
    EXPECT_TRUE(s.IsPlaying(8));
}

TEST(Sound, ADeletedSoundIsForgottenByTheDevice)
{
    SoundDevice d(22050, 8, 1, false, true);
    auto first = std::make_unique<Sound>(&d, "a.wav", Tone(), 8, false);
    for (int i = 0; i < 8; ++i)
        first->PlayAt(0, 0, 0, 0, 0, 0, true);
    // Destroying the sound has to take its eight voices out of the device's slots; left there, the
    // SetListener call below would reach a deleted object.
    first.reset();
    // The slots are free again, and moving the listener touches nothing that is gone.
    Sound second(&d, "b.wav", Tone(), 1, false);
    second.SetDistances(100, 1100);
    ASSERT_EQ(second.PlayAt(0, 0, 0, 0, 0, 0, true), 0);
    d.SetListener(5000, 0, 0, 0, 0, 0);
    // That the voice stops on the listener's move shows it was given a slot.
    EXPECT_FALSE(second.IsPlaying(0));
    EXPECT_EQ(Mix(d, 1)[0], 128);
}

// Files laid out the way other recorders and converters write them.
TEST(Sound, LoadsFilesOfOtherToolsConventions)
{
    const std::string corpus = std::string(KES_SOURCE_DIR) + "/library/fuzz/corpus/wave_format/";
    SoundDevice d(22050, 8, 1, false, true);
    struct Case {
        const char* file;
        bool plays;
    } cases[] = {
        {"pcm8_mono_odd.wav", true},        {"pcm8_stereo_odd_nopad.wav", true},
        {"pcm16_stereo_list.wav", true},    {"pcm16_mono_fmt18_fact.wav", true},
        {"pcm16_mono_odd_bytes.wav", true}, {"pcm16_stereo_cue_smpl.wav", true},
        {"pcm8_mono_bext_first.wav", true}, {"two_data.wav", true},
        {"pcm16_extensible.wav", false}, // not plain PCM
        {"streaming_sizes.wav", false},  // the data chunk claims more than the file holds
        {"fmt_short.wav", false},
    };
    for (const Case& c : cases) {
        // With no module there is no resource to fall back on, so the play succeeds only if the
        // file itself was loaded.
        Sound s(&d, nullptr, 1, 1, corpus + c.file, false);
        EXPECT_EQ(s.Play(0, 0, false, 0) == 0, c.plays) << c.file;
        s.Stop(-1);
    }
}
