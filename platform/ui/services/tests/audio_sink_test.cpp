#include <gtest/gtest.h>

#include <QMediaDevices>
#include <string>
#include <vector>

#include "platform/testing/capture_audio_sink.h"
#include "platform/ui/services/audio_sink_choice.h"
#include "platform/ui/services/mixer_source.h"
#include "platform/ui/services/null_audio_sink.h"
#include "platform/ui/services/qt_audio_sink.h"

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

TEST(AudioSinkChoiceTest, WithoutAnOutputDeviceTheSinkIsNull)
{
    const QList<QAudioDevice> none;
    const QList<QAudioDevice> onlyNull{QAudioDevice(), QAudioDevice()};
    for (const QList<QAudioDevice>* outputs : {&none, &onlyNull}) {
        auto sink = ChooseAudioSink(*outputs, QAudioDevice());
        ASSERT_NE(sink, nullptr);
        EXPECT_NE(dynamic_cast<NullAudioSink*>(sink.get()), nullptr);
        EXPECT_FALSE(sink->Open(AudioFormat{}));
    }
}

TEST(AudioSinkChoiceTest, PreferredDeviceIsTakenOnlyWhenItIsAnOutput)
{
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    if (outputs.isEmpty())
        GTEST_SKIP() << "no audio output on this machine";
    auto preferred = ChooseAudioSink(outputs, outputs.back());
    auto* qt = dynamic_cast<QtAudioSink*>(preferred.get());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->Device(), outputs.back());

    auto fallback = ChooseAudioSink(outputs, QAudioDevice());
    qt = dynamic_cast<QtAudioSink*>(fallback.get());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->Device(), outputs.front());
    EXPECT_FALSE(fallback->Open(AudioFormat{22050, 12, 1}));
}

} // namespace
} // namespace platform
