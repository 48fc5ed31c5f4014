/*
 * Holds a whole text file in memory and hands it out line by line, or gathers lines in memory and
 * saves them in one go.
 */
#include "platform/core/text_file.h"

#include "platform/core/byte_reader.h"
#include "platform/core/safe_save.h"

namespace platform {

bool TextFileReader::Open(const std::filesystem::path& path, uint64_t limit, std::string* refusal)
{
    // A second Open starts from the front again.
    pos_ = 0;
    return ReadWholeFile(path, data_, limit, refusal);
}

bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    // A line end at the very end of the text starts no further line: an a and its LF give one
    // line, and empty text gives none.
    if (pos_ >= data_.size())
        return false;
    // A CR directly before LF is part of the line end; the newline itself counts against the limit.
    while (pos_ < data_.size()) {
        char c = data_[pos_];
        if (c == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') {
            // With 8,191 characters held the line end stays unread, and the next call returns it
            // as an empty piece; with 8,190 it is consumed here.
            if (line.size() + 1 > kPieceLimit)
                return true;
            pos_ += 2;
            return true;
        }
        if (c == '\n') {
            if (line.size() + 1 > kPieceLimit)
                return true;
            ++pos_;
            return true;
        }
        // The character is left for the next call, so none is lost between pieces.
        if (line.size() == kPieceLimit)
            return true;
        line.push_back(c);
        ++pos_;
    }
    return true;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    TextFileReader r{std::string(text)};
    std::vector<std::string> out;
    std::string line;
    while (r.ReadLine(line))
        out.push_back(line);
    return out;
}

void TextFileWriter::WriteLine(std::string_view line)
{
    data_.append(line);
    data_.append("\r\n");
}

void TextFileWriter::Write(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            data_.push_back('\r');
        data_.push_back(text[i]);
    }
}

bool TextFileWriter::Save(const std::filesystem::path& path, std::string* error) const
{
    return SafeSave(path, data_, error);
}

} // namespace platform
