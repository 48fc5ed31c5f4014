#pragma once
// A reader handed a file far larger than its format holds (a sparse file past 4 GiB) must refuse
// it unread, as it refuses a damaged file, in a process whose memory is capped. "Unread" is held
// by the bytes the process read, a bound no load on the machine moves.
#include "library/message_sink.h"
#include "platform/testing_core/bytes_read.h"
#include "platform/testing_core/memory_limit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Writes `start` and a hole at `path`, then runs `refused` on it in a capped child. True when
// `refused` answered true having read at most a head (kHeadReadBound), and the reader reported exactly one text,
// beginning with `damaged` and giving the size bound as the reason; with a null `damaged`, when it reported nothing.
inline bool RefusesHugeFile(const std::filesystem::path& path, const std::string& start, const char* damaged,
                            const std::function<bool(const std::filesystem::path&)>& refused)
{
    platform::testing_support::WriteSparseFile(path, start, platform::testing_support::kHugeFileBytes);
    return platform::testing_support::InCappedChild([&] {
        std::vector<std::string> reports;
        library::SetMessageSink([&](const char* text) {
            reports.emplace_back(text);
            return 0;
        });
        bool answered = false;
        if (platform::testing_support::BytesReadBy([&] { answered = refused(path); }) >
                platform::testing_support::kHeadReadBound ||
            !answered)
            return false;
        if (!damaged)
            return reports.empty();
        return reports.size() == 1 && reports[0].starts_with(damaged) &&
            reports[0].find(" is damaged and was not read: the file is larger than ") != std::string::npos;
    });
}

// Writes `start`, a head that promises more than 1 GiB holds, and a hole to 1 GiB at `path`,
// then runs `refused` on it in a child that could hold the file. True when `refused` answered
// true having read at most a head (kHeadReadBound), with the memory held grown by far less than the
// file, and the
// reader reported exactly one text, beginning with `damaged` and saying the file holds fewer
// bytes than its head promises; with a null `damaged`, when it reported nothing.
inline bool RefusesFileShorterThanItsHead(const std::filesystem::path& path, const std::string& start,
                                          const char* damaged,
                                          const std::function<bool(const std::filesystem::path&)>& refused)
{
    constexpr uint64_t kFileBytes = uint64_t{1} << 30;
    platform::testing_support::WriteSparseFile(path, start, kFileBytes);
    return platform::testing_support::InCappedChild(
        [&] {
            std::vector<std::string> reports;
            library::SetMessageSink([&](const char* text) {
                reports.emplace_back(text);
                return 0;
            });
            const uint64_t peak = platform::testing_support::PeakResidentBytes();
            bool answered = false;
            if (platform::testing_support::BytesReadBy([&] { answered = refused(path); }) >
                    platform::testing_support::kHeadReadBound ||
                !answered || platform::testing_support::PeakResidentBytes() - peak > kFileBytes / 8)
                return false;
            if (!damaged)
                return reports.empty();
            return reports.size() == 1 && reports[0].starts_with(damaged) &&
                reports[0].find(" is damaged and was not read: the file holds 1073741824 bytes, fewer than the ") !=
                std::string::npos;
        },
        2 * kFileBytes);
}
