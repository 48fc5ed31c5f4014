#pragma once
// Record and INI text files: written with CR-LF, read with CR-LF or LF. Lines are read the way
// the record files always were: with a buffer of 8,192 bytes, so a physical line longer than
// 8,191 characters (its newline counted) arrives in pieces, each handled as a line of its own.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextFileReader {
public:
    static constexpr size_t kPieceLimit = 8191;

    TextFileReader() = default;
    explicit TextFileReader(std::string contents) : data_(std::move(contents)) {}

    // Reads the whole file; false when it cannot be opened or is larger than `limit` bytes, the
    // most its format holds (then `refusal`, when given, says so; see ReadWholeFile).
    bool Open(const std::filesystem::path& path, uint64_t limit, std::string* refusal = nullptr);
    // Next piece of at most 8,191 characters, without its line end; false at the end.
    bool ReadLine(std::string& line);

private:
    std::string data_;
    size_t pos_ = 0;
};

// Splits text into pieces exactly as TextFileReader would.
std::vector<std::string> SplitLines(std::string_view text);

// Collects lines and writes them with CR-LF line ends.
class TextFileWriter {
public:
    void WriteLine(std::string_view line);
    // Writes raw text; every '\n' not preceded by '\r' becomes CR-LF.
    void Write(std::string_view text);
    const std::string& Contents() const { return data_; }
    // Safe save of the contents (see safe_save.h).
    bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    std::string data_;
};

} // namespace platform
