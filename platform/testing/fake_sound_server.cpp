/*
 * Plays the server's end of a PulseAudio connection on a thread of its own, in blocking steps:
 * accept, answer commands and gather sound until stopAfter_ bytes have come, then hold the
 * connection open. The test's thread waits on changed_ for accepted_ and sound_, which mutex_
 * guards. A byte written to the wake pipe ends the server thread from whichever poll it stands in,
 * and the destructor closes the descriptors only after joining it.
 */
#include "platform/testing/fake_sound_server.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::testing_support {

namespace {

constexpr auto kHangGuard = std::chrono::seconds(60);
constexpr uint32_t kControl = 0xFFFFFFFF; // the channel of commands and replies
constexpr uint32_t kReply = 2, kCreatePlaybackStream = 3, kAuth = 8, kSetClientName = 9;
// Below the version where shared memory is offered: the sound comes in the packets.
constexpr uint32_t kVersion = 13;

uint32_t Be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
void PutBe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    // A tagged word takes five bytes, so in a command the second word's tag is at offset 5 and its
    // value at 6.
    out.push_back('L');
    PutBe32(out, v);
}

} // namespace

FakeSoundServer::FakeSoundServer(uint32_t stopAfter) : stopAfter_(stopAfter)
{
    const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("server")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The strict comparison leaves room for the terminating zero: where sun_path holds 108 bytes,
    // the longest path copied has 107.
    if (path.size() < int(sizeof(address.sun_path)))
        std::copy(path.begin(), path.end(), address.sun_path);
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(listener_, 4), 0);
    EXPECT_EQ(pipe(wake_.data()), 0);
    address_ = "unix:" + path;
    // The socket already listens here, so a client may connect before the thread reaches accept.
    thread_ = std::thread([this] { Serve(); });
}

FakeSoundServer::~FakeSoundServer()
{
    const char end = 0;
    // Nobody reads this byte, so the pipe stays readable and each later poll returns at once too.
    EXPECT_EQ(write(wake_[1], &end, 1), 1);
    thread_.join();
    for (int fd : {client_, listener_, wake_[0], wake_[1]})
        if (fd >= 0)
            close(fd);
}

bool FakeSoundServer::WaitForClient()
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kHangGuard, [this] { return accepted_; });
}

std::vector<uint8_t> FakeSoundServer::WaitForSound()
{
    std::unique_lock lock(mutex_);
    // With stopAfter_ 0 this holds at once and the result is empty; after a timeout it is whatever
    // had come.
    changed_.wait_for(lock, kHangGuard, [this] { return sound_.size() >= stopAfter_; });
    return sound_;
}

// False once the test ends or the client goes.
bool FakeSoundServer::ReadFully(uint8_t* data, size_t size)
{
    for (size_t done = 0; done < size;) {
        std::array<pollfd, 2> fds{pollfd{client_, POLLIN, 0}, pollfd{wake_[0], POLLIN, 0}};
        // The wake pipe is looked at before reading, so the test's end wins over data still
        // waiting.
        if (poll(fds.data(), fds.size(), -1) <= 0 || fds[1].revents)
            return false;
        const ssize_t got = read(client_, data + done, size - done);
        if (got <= 0)
            return false;
        done += size_t(got);
    }
    return true;
}

void FakeSoundServer::Send(const std::vector<uint8_t>& tags)
{
    std::vector<uint8_t> packet;
    for (uint32_t word : {uint32_t(tags.size()), kControl, 0u, 0u, 0u})
        PutBe32(packet, word);
    packet.insert(packet.end(), tags.begin(), tags.end());
    EXPECT_EQ(write(client_, packet.data(), packet.size()), ssize_t(packet.size()));
}

// The reply to a command, or nothing for one this server leaves unanswered.
std::vector<uint8_t> FakeSoundServer::Answer(const std::vector<uint8_t>& command) const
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
        // Stereo, for example: the spec takes bytes 10 to 16, the map's tag and count 17 and 18,
        // its two channels 19 and 20, so end is 21.
        const size_t end = map + 2 + command[map + 1];
        for (uint32_t word : {0u, 0u, stopAfter_}) // channel, stream index, bytes asked for
            PutU32(reply, word);
        for (uint32_t word : {4 * stopAfter_, stopAfter_, stopAfter_, stopAfter_ / 4}) // the buffer
            PutU32(reply, word);
        reply.insert(reply.end(), command.begin() + long(spec), command.begin() + long(end));
        // The output's index and name, not suspended, no latency.
        PutU32(reply, 0);
        // A zero-terminated string after 't', '0' for false, and 'U' with eight bytes of time.
        reply.insert(reply.end(), {'t', 'o', 'u', 't', 0, '0', 'U', 0, 0, 0, 0, 0, 0, 0, 0});
        return reply;
    }
    default: return {};
    }
}

void FakeSoundServer::Converse()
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
            // Packets are kept whole, so the sound may pass the limit: with stopAfter_ 1000, two
            // packets of 600 give 1200.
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

void FakeSoundServer::Serve()
{
    std::array<pollfd, 2> fds{pollfd{listener_, POLLIN, 0}, pollfd{wake_[0], POLLIN, 0}};
    if (poll(fds.data(), fds.size(), -1) <= 0 || fds[1].revents)
        return;
    client_ = accept(listener_, nullptr, nullptr);
    {
        // Set under the lock, so a waiter between its check and its sleep can't miss the
        // notification.
        std::lock_guard lock(mutex_);
        accepted_ = true;
    }
    changed_.notify_all();
    if (stopAfter_ > 0)
        Converse();
    // Silent, or stopped: the connection stays open, unread, till the test ends.
    pollfd wake{wake_[0], POLLIN, 0};
    // Returns at once if the wake byte already ended the conversation.
    poll(&wake, 1, -1);
}

} // namespace platform::testing_support
