#pragma once
// A record file as the sets write it: every record's line, CR-LF ended, in the set's order; and
// the bound on the file they read.
#include "library/message_sink.h"
#include "platform/core/text_file.h"

#include <cstdint>
#include <filesystem>
#include <string>

template <class Records>
platform::TextFileWriter RecordFileWriter(const Records& records)
{
    platform::TextFileWriter writer;
    std::string line;
    for (const auto& record : records) {
        record->WriteLine(line);
        writer.WriteLine(line);
    }
    return writer;
}

// The most bytes the record file of a set of `capacity` records holds: each record's line at
// the longest a line is read, with its CR-LF.
constexpr uint64_t RecordFileLimit(uint64_t capacity)
{
    return capacity * (platform::TextFileReader::kPieceLimit + 2);
}

// Opens the record file of a set of `capacity` records. A file larger than such a file can be
// is not read, and is reported as a damaged file of its `kind` ("item").
inline bool OpenRecordFile(platform::TextFileReader& reader, const std::filesystem::path& path, uint64_t capacity,
                           const char* kind)
{
    std::string refusal;
    if (reader.Open(path, RecordFileLimit(capacity), &refusal))
        return true;
    if (!refusal.empty())
        ReportMessage("The %s file %s is damaged and was not read: %s.", kind, path.string().c_str(), refusal.c_str());
    return false;
}
