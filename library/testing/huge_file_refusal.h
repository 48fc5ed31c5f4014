#pragma once
// A reader handed a file far larger than its format holds (a sparse file past 4 GiB) must refuse
// it unread, as it refuses a damaged file, in a process whose memory is capped.
#include "library/message_sink.h"
#include "platform/testing_core/memory_limit.h"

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
