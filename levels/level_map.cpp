#include "levels/level_map.h"

#include "library/message_sink.h"
#include "platform/core/byte_reader.h"

using namespace library;

namespace levels {

LevelMap::LevelMap(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    std::string error;
    const bool read = platform::ReadWholeFile(path, bytes, LevelFile::kMaxFileBytes, &error);
    if (!read && error.empty()) {
        ReportMessage("Could not open level file: %s", path.string().c_str());
        return;
    }
    if (!read || !LevelFile::Parse(bytes, path.filename().string(), contents_, error)) {
        contents_ = LevelContents{};
        ReportMessage("The level file %s is damaged and was not read: %s.", path.string().c_str(), error.c_str());
        return;
    }
    loaded_ = true;
}

} // namespace levels
