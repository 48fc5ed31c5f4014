#include "levels/level_map.h"

#include "library/message_sink.h"
#include "platform/core/byte_reader.h"

using namespace library;

namespace levels {

LevelMap::LevelMap(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    std::string error;
    // The header first: a file shorter than it promises is refused before the rest is read.
    const bool read = platform::ReadFileAfterHead(path, bytes, LevelFile::kMaxFileBytes, LevelFile::kHeadBytes,
                                                  LevelFile::NeededBytes, &error);
    if (!read && error.empty()) {
        ReportMessage("Could not open level file: %s", path.string().c_str());
        return;
    }
    if (!read || !LevelFile::Parse(bytes, path.filename().string(), contents_, error)) {
        contents_ = LevelContents{};
        ReportMessage("%s", DamagedFileText("level", path.string(), error).c_str());
        return;
    }
    loaded_ = true;
}

} // namespace levels
