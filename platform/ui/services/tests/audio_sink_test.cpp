#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/fake_sound_server.h"
#include "platform/testing/scoped_environment.h"
#include "platform/ui/services/audio_sink_choice.h"
#include "platform/ui/services/mixer_source.h"
#include "platform/ui/services/pulse_audio_sink.h"

namespace platform {
namespace {

using testing_support::CaptureAudioSink;

// A mixer in `format` playing `samples` (8-bit mono at the mixer's rate) once.
std::shared_ptr<AudioMixer> PlayingMixer(const AudioFormat& format, const std::vector<uint8_t>& samples)
{
    auto mixer = std::make_shared<AudioMixer>(format);
    const int voice = mixer->CreateVoice(AudioFormat{format.rate, 8, 1}, samples);
    EXPECT_TRUE(mixer->Play(voice, false));
    return mixer;
}

std::vector<uint8_t> Read(QIODevice& source, qint64 bytes)
{
    const QByteArray b = source.read(bytes);
    return std::vector<uint8_t>(b.begin(), b.end());
}

TEST(MixerSourceTest, ReadsWholeFramesOfSilenceWithoutAMixer)
{
    struct Case {
        AudioFormat format;
        qint64 asked;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {AudioFormat{22050, 8, 1}, 3, {0x80, 0x80, 0x80}},
        {AudioFormat{22050, 16, 1}, 5, {0, 0, 0, 0}},
        {AudioFormat{22050, 16, 2}, 7, {0, 0, 0, 0}},
        {AudioFormat{22050, 8, 2}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.bits << " bits, " << c.format.channels << " channels");
        MixerSource source(c.format);
        EXPECT_EQ(Read(source, c.asked), c.expected);
        EXPECT_GE(source.bytesAvailable(), c.format.rate * c.format.BlockAlign());
    }
}

TEST(MixerSourceTest, ReadsTheMixAndFallsSilentWhenDetached)
{
    const AudioFormat format{22050, 8, 1};
    MixerSource source(format);
    source.Attach(PlayingMixer(format, {0x10, 0x20, 0xF0, 0x90}));
    EXPECT_EQ(Read(source, 6), (std::vector<uint8_t>{0x10, 0x20, 0xF0, 0x90, 0x80, 0x80}));

    source.Attach(PlayingMixer(format, {0x00, 0xFF}));
    source.Attach(nullptr);
    EXPECT_EQ(Read(source, 2), (std::vector<uint8_t>{0x80, 0x80}));
}

TEST(MixerSourceTest, MixerInAnotherFormatGivesSilence)
{
    // The bytes of another format would play as noise.
    MixerSource source(AudioFormat{22050, 16, 1});
    source.Attach(PlayingMixer(AudioFormat{22050, 8, 1}, {0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(Read(source, 4), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(CaptureAudioSinkTest, KeepsWhatItPullsWhileOpen)
{
    const AudioFormat format{22050, 8, 1};
    CaptureAudioSink sink;
    sink.Attach(PlayingMixer(format, {1, 2, 3, 4, 5}));
    sink.Pull(2);
    EXPECT_TRUE(sink.Captured().empty());
    ASSERT_TRUE(sink.Open(format));
    EXPECT_EQ(sink.Format(), format);
    sink.Pull(2);
    sink.Pull(4);
    EXPECT_EQ(sink.Captured(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 0x80}));
    sink.Close();
    sink.Pull(2);
    EXPECT_EQ(sink.Captured().size(), 6u);
    EXPECT_FALSE(sink.Open(AudioFormat{22050, 12, 1}));
}

// A program's ending closes every sink there is, once each. A close turns the event loop, where
// sinks come and go: one made meanwhile is closed too, one gone meanwhile is not reached, and a
// sink closed already closes as nothing.
TEST(AudioSinkTest, CloseAllClosesEverySinkThereIsOnce)
{
    const AudioFormat format{22050, 8, 1};
    std::vector<std::string> closed;
    auto first = std::make_unique<CaptureAudioSink>();
    auto goneMeanwhile = std::make_unique<CaptureAudioSink>();
    CaptureAudioSink last;
    std::unique_ptr<CaptureAudioSink> madeMeanwhile;
    for (CaptureAudioSink* sink : {first.get(), goneMeanwhile.get(), &last})
        ASSERT_TRUE(sink->Open(format));
    first->WhileClosing([&] {
        closed.push_back("first");
        goneMeanwhile.reset();
        madeMeanwhile = std::make_unique<CaptureAudioSink>();
        EXPECT_TRUE(madeMeanwhile->Open(format));
        madeMeanwhile->WhileClosing([&] { closed.push_back("made meanwhile"); });
    });
    last.WhileClosing([&] { closed.push_back("last"); });

    AudioSink::CloseAll();
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "last", "made meanwhile"}));
    for (CaptureAudioSink* sink : {first.get(), &last, madeMeanwhile.get()})
        EXPECT_FALSE(sink->IsOpen());
    AudioSink::CloseAll();
    EXPECT_EQ(closed.size(), 3u);
}

// The threads of this process.
int Threads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

using testing_support::FakeSoundServer;
using testing_support::ScopedEnvironment;

// Without a sound server the system's sink does not open, starts none, and leaves no thread.
TEST(PulseAudioSinkTest, WithoutASoundServerItDoesNotOpenAndLeavesNoThread)
{
    QTemporaryDir dir;
    const ScopedEnvironment server("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath("none")));
    const int before = Threads();
    auto sink = ChooseSystemAudioSink();
    EXPECT_NE(dynamic_cast<PulseAudioSink*>(sink.get()), nullptr);
    for (const AudioFormat& format : {AudioFormat{22050, 16, 2}, AudioFormat{22050, 12, 1}})
        EXPECT_FALSE(sink->Open(format));
    EXPECT_EQ(Threads(), before);
    sink->Close();
}

// On a sound server the sink plays the mix, and its close ends its stream and its thread then and
// there: nothing of it is left for the process's ending.
TEST(PulseAudioSinkTest, PlaysTheMixAndItsCloseEndsItsThread)
{
    const AudioFormat format{22050, 8, 2};
    const int before = Threads();
    PulseAudioSink sink;
    if (!sink.Open(format))
        GTEST_SKIP() << "no sound server (PULSE_SERVER names one)";
    EXPECT_EQ(Threads(), before + 1);
    auto mixer = std::make_shared<AudioMixer>(format);
    const int voice = mixer->CreateVoice(AudioFormat{22050, 8, 1}, std::vector<uint8_t>(2205, 0xC0));
    sink.Attach(mixer);
    ASSERT_TRUE(mixer->Play(voice, false));
    // A tenth of a second of sound, pulled by the server as it plays: done within a few seconds.
    bool played = false;
    for (int round = 0; round < 500 && !played; ++round) {
        played = !mixer->Status(voice).playing;
        if (!played)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(played);
    sink.Close();
    EXPECT_EQ(Threads(), before);
    // Open again after a close, and closed by its destruction.
    EXPECT_TRUE(sink.Open(format));
}

// A server that accepts the connection and never answers: the open returns at once, the sound
// waits unheard, and the close ends the connection still being made and the sink's thread.
TEST(PulseAudioSinkTest, ServerThatNeverAnswersNeitherHoldsTheOpenNorTheClose)
{
    FakeSoundServer server;
    const ScopedEnvironment pulse("PULSE_SERVER", server.Address());
    const AudioFormat format{22050, 8, 2};
    const int before = Threads();
    PulseAudioSink sink;
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        auto mixer = std::make_shared<AudioMixer>(format);
        const int voice = mixer->CreateVoice(AudioFormat{22050, 8, 1}, std::vector<uint8_t>(64, 0xC0));
        ASSERT_TRUE(mixer->Play(voice, false));
        sink.Attach(mixer);
        ASSERT_TRUE(sink.Open(format));
        if (open == 0) {
            ASSERT_TRUE(server.WaitForClient());
        }
        sink.Close();
        EXPECT_EQ(Threads(), before);
        EXPECT_TRUE(mixer->Status(voice).playing);
    }
}

// A server that stops mid-sound: what it took was the mix, the rest waits unheard, and the close
// does not wait on it.
TEST(PulseAudioSinkTest, ServerThatStopsMidSoundDoesNotHoldTheClose)
{
    // A tenth of a second of 8-bit stereo, of a sound lasting a second.
    constexpr uint32_t kTaken = 4410;
    FakeSoundServer server(kTaken);
    const ScopedEnvironment pulse("PULSE_SERVER", server.Address());
    const AudioFormat format{22050, 8, 2};
    const int before = Threads();
    PulseAudioSink sink;
    auto mixer = std::make_shared<AudioMixer>(format);
    const int voice = mixer->CreateVoice(AudioFormat{22050, 8, 1}, std::vector<uint8_t>(22050, 0xC0));
    ASSERT_TRUE(mixer->Play(voice, false));
    sink.Attach(mixer);
    ASSERT_TRUE(sink.Open(format));
    EXPECT_EQ(server.WaitForSound(), std::vector<uint8_t>(kTaken, 0xC0));
    EXPECT_TRUE(mixer->Status(voice).playing);
    sink.Close();
    EXPECT_EQ(Threads(), before);
}

} // namespace
} // namespace platform
