#pragma once
// For a test of a program that must never wait on a named pipe: should it wait there longer than
// `patience`, the watchdog stands in as the pipe's writer again and again, so that the open and
// the reads go on (reading nothing) and the test fails on Fired() instead of hanging.
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace platform::testing_support {

class PipeWatchdog {
public:
    PipeWatchdog(std::filesystem::path pipe, std::chrono::milliseconds patience)
        : pipe_(std::move(pipe))
        , thread_([this, patience] { Watch(patience); })
    {
    }
    ~PipeWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // Whether anything was still waiting when the patience ran out.
    bool Fired() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return fired_;
    }

private:
    void Watch(std::chrono::milliseconds patience)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return stopped_; }))
            return;
        fired_ = true;
        // A reader blocked in its open goes on once a writer has come, even one gone again; its
        // reads then end, there being no writer left.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopped_; })) {
            const int fd = ::open(pipe_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }

    std::filesystem::path pipe_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    bool fired_ = false;
    std::thread thread_;
};

} // namespace platform::testing_support
