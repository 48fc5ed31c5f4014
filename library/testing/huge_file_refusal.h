#pragma once
// A reader handed a file far larger than its format holds (a sparse file past 4 GiB) must refuse
// it unread, as it refuses a damaged file, in a process whose memory is capped.
#include "library/message_sink.h"
#include "platform/testing_core/memory_limit.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Writes `start` and a hole at `path`, then runs `refused` on it in a capped child. True when
// `refused` answered true and the reader reported exactly one text, beginning with `damaged`
// and giving the size bound as the reason; with a null `damaged`, when it reported nothing.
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
        if (!refused(path))
            return false;
        if (!damaged)
            return reports.empty();
        return reports.size() == 1 && reports[0].starts_with(damaged) &&
            reports[0].find(" is damaged and was not read: the file is larger than ") != std::string::npos;
    });
}

// Writes `start`, a head that promises more than 1 GiB holds, and a hole to 1 GiB at `path`,
// then runs `refused` on it in a capped child. True when `refused` answered true in well under a
// second and the reader reported exactly one text, beginning with `damaged` and saying the file
// holds fewer bytes than its head promises.
inline bool RefusesFileShorterThanItsHead(const std::filesystem::path& path, const std::string& start,
                                          const char* damaged,
                                          const std::function<bool(const std::filesystem::path&)>& refused)
{
    platform::testing_support::WriteSparseFile(path, start, uint64_t{1} << 30);
    return platform::testing_support::InCappedChild([&] {
        std::vector<std::string> reports;
        library::SetMessageSink([&](const char* text) {
            reports.emplace_back(text);
            return 0;
        });
        const auto begun = std::chrono::steady_clock::now();
        if (!refused(path) || std::chrono::steady_clock::now() - begun > std::chrono::milliseconds(500))
            return false;
        return reports.size() == 1 && reports[0].starts_with(damaged) &&
            reports[0].find(" is damaged and was not read: the file holds 1073741824 bytes, fewer than the ") !=
            std::string::npos;
    });
}
