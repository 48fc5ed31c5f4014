#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/testing/capture_audio_sink.h"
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

using testing_support::ScopedEnvironment;

// A sound server of the test's own on a Unix socket, for one client. A silent one accepts the
// connection and then never reads nor answers. One that stops mid-sound speaks the server's side
// of the native protocol as far as a playback stream (the hello, the client's name, the stream,
// asking for `stopAfter` bytes of sound), takes those bytes and then stops, reading and answering
// nothing more, its connection left open.
class FakeSoundServer {
public:
    explicit FakeSoundServer(uint32_t stopAfter = 0) : stopAfter_(stopAfter)
    {
        const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("server")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() < int(sizeof(address.sun_path)))
            std::copy(path.begin(), path.end(), address.sun_path);
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(listener_, 4), 0);
        EXPECT_EQ(pipe(wake_.data()), 0);
        address_ = "unix:" + path;
        thread_ = std::thread([this] { Serve(); });
    }

    ~FakeSoundServer()
    {
        const char end = 0;
        EXPECT_EQ(write(wake_[1], &end, 1), 1);
        thread_.join();
        for (int fd : {client_, listener_, wake_[0], wake_[1]})
            if (fd >= 0)
                close(fd);
    }

    QByteArray Address() const { return address_; }

    // These wait for the server's side; the bound only keeps a broken sink from hanging the run.
    bool WaitForClient()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kHangGuard, [this] { return accepted_; });
    }
    std::vector<uint8_t> WaitForSound()
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kHangGuard, [this] { return sound_.size() >= stopAfter_; });
        return sound_;
    }

private:
    static constexpr auto kHangGuard = std::chrono::seconds(60);
    static constexpr uint32_t kControl = 0xFFFFFFFF; // the channel of commands and replies
    static constexpr uint32_t kReply = 2, kCreatePlaybackStream = 3, kAuth = 8, kSetClientName = 9;
    // Below the version where shared memory is offered: the sound comes in the packets.
    static constexpr uint32_t kVersion = 13;

    static uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
    static void PutBe32(std::vector<uint8_t>& out, uint32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(uint8_t(v >> shift));
    }
    static void PutU32(std::vector<uint8_t>& out, uint32_t v)
    {
        out.push_back('L');
        PutBe32(out, v);
    }

    // False once the test ends or the client goes.
    bool ReadFully(uint8_t* data, size_t size)
    {
        for (size_t done = 0; done < size;) {
            std::array<pollfd, 2> fds{pollfd{client_, POLLIN, 0}, pollfd{wake_[0], POLLIN, 0}};
            if (poll(fds.data(), fds.size(), -1) <= 0 || fds[1].revents)
                return false;
            const ssize_t got = read(client_, data + done, size - done);
            if (got <= 0)
                return false;
            done += size_t(got);
        }
        return true;
    }

    void Send(const std::vector<uint8_t>& tags)
    {
        std::vector<uint8_t> packet;
        for (uint32_t word : {uint32_t(tags.size()), kControl, 0u, 0u, 0u})
            PutBe32(packet, word);
        packet.insert(packet.end(), tags.begin(), tags.end());
        EXPECT_EQ(write(client_, packet.data(), packet.size()), ssize_t(packet.size()));
    }

    // The reply to a command, or nothing for one this server leaves unanswered.
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& command)
    {
        std::vector<uint8_t> reply;
        if (command.size() < 10 || command[0] != 'L' || command[5] != 'L')
            return reply;
        PutU32(reply, kReply);
        PutU32(reply, Be32(&command[6])); // the command's tag
        switch (Be32(&command[1])) {
        case kAuth: PutU32(reply, kVersion); return reply;
        case kSetClientName:
            PutU32(reply, 0); // the client's index
            return reply;
        case kCreatePlaybackStream: {
            // The stream gets the sample spec and channel map it asked for, which follow the tag.
            const size_t spec = 10, map = spec + 7;
            if (command.size() < map + 2 || command[spec] != 'a' || command[map] != 'm')
                return {};
            const size_t end = map + 2 + command[map + 1];
            for (uint32_t word : {0u, 0u, stopAfter_}) // channel, stream index, bytes asked for
                PutU32(reply, word);
            for (uint32_t word : {4 * stopAfter_, stopAfter_, stopAfter_, stopAfter_ / 4}) // the buffer
                PutU32(reply, word);
            reply.insert(reply.end(), command.begin() + long(spec), command.begin() + long(end));
            // The output's index and name, not suspended, no latency.
            PutU32(reply, 0);
            reply.insert(reply.end(), {'t', 'o', 'u', 't', 0, '0', 'U', 0, 0, 0, 0, 0, 0, 0, 0});
            return reply;
        }
        default: return {};
        }
    }

    void Converse()
    {
        for (;;) {
            std::array<uint8_t, 20> head{};
            if (!ReadFully(head.data(), head.size()))
                return;
            std::vector<uint8_t> body(Be32(&head[0]));
            if (!ReadFully(body.data(), body.size()))
                return;
            if (Be32(&head[4]) != kControl) {
                std::lock_guard lock(mutex_);
                sound_.insert(sound_.end(), body.begin(), body.end());
                changed_.notify_all();
                if (sound_.size() >= stopAfter_)
                    return;
                continue;
            }
            if (const std::vector<uint8_t> reply = Answer(body); !reply.empty())
                Send(reply);
        }
    }

    void Serve()
    {
        std::array<pollfd, 2> fds{pollfd{listener_, POLLIN, 0}, pollfd{wake_[0], POLLIN, 0}};
        if (poll(fds.data(), fds.size(), -1) <= 0 || fds[1].revents)
            return;
        client_ = accept(listener_, nullptr, nullptr);
        {
            std::lock_guard lock(mutex_);
            accepted_ = true;
        }
        changed_.notify_all();
        if (stopAfter_ > 0)
            Converse();
        // Silent, or stopped: the connection stays open, unread, till the test ends.
        pollfd wake{wake_[0], POLLIN, 0};
        poll(&wake, 1, -1);
    }

    const uint32_t stopAfter_;
    QTemporaryDir dir_;
    QByteArray address_;
    int listener_ = -1;
    int client_ = -1;
    std::array<int, 2> wake_{-1, -1};
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool accepted_ = false;
    std::vector<uint8_t> sound_;
};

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
