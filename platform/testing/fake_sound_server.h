#pragma once
// A sound server of the test's own on a Unix socket, for one client; PULSE_SERVER set to
// Address() points the system's sound output at it. A silent one accepts the connection and then
// never reads nor answers. One that stops mid-sound speaks the server's side of the native
// protocol as far as a playback stream (the hello, the client's name, the stream, asking for
// `stopAfter` bytes of sound), takes those bytes and then stops, reading and answering nothing
// more, its connection left open.
#include <QByteArray>
#include <QTemporaryDir>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::testing_support {

class FakeSoundServer {
public:
    explicit FakeSoundServer(uint32_t stopAfter = 0);
    ~FakeSoundServer();
    FakeSoundServer(const FakeSoundServer&) = delete;
    FakeSoundServer& operator=(const FakeSoundServer&) = delete;

    QByteArray Address() const { return address_; }

    // These wait for the server's side; their bound only keeps a broken client from hanging the
    // run. Whether a client connected; the sound taken (all of it, once it stopped).
    bool WaitForClient();
    std::vector<uint8_t> WaitForSound();

private:
    bool ReadFully(uint8_t* data, size_t size);
    void Send(const std::vector<uint8_t>& tags);
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& command) const;
    void Converse();
    void Serve();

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

} // namespace platform::testing_support
