// Object defaults files: whole records are read after the magic, and written again they read
// back the same.
#include "editor/model/object_defaults_file.h"

#include <cstdlib>

using namespace editor::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<ObjectDefaultEntry> entries;
    std::string error;
    if (!ObjectDefaultsFile::Parse(std::span<const uint8_t>(data, size), entries, error))
        return 0;
    if (entries.size() != (size - ObjectDefaultsFile::kMagicBytes) / ObjectDefaultsFile::kRecordBytes)
        std::abort();
    const std::vector<uint8_t> image = ObjectDefaultsFile::Write(entries);
    std::vector<ObjectDefaultEntry> back;
    if (!ObjectDefaultsFile::Parse(image, back, error) || back != entries)
        std::abort();
    return 0;
}
