#pragma once
// Builds blob archive images byte by byte, as the archive editor lays them out.
#include "platform/testing_core/memory_limit.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct FixtureMember {
    std::string name;
    std::string data;
};

inline void PutI32(std::string& s, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>(static_cast<uint32_t>(v) >> (8 * i)));
}

inline void PutI32At(std::string& s, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

// Offset of entry i's name, offset and length fields in an archive of that version.
inline size_t EntryAt(int32_t version, size_t i)
{
    return 8 + i * (version == 1 ? 22 : 40);
}

// An archive whose members follow the directory in order. Names are written into their field
// as given (a name as long as the field has no terminator).
inline std::string BuildArchive(int32_t version, const std::vector<FixtureMember>& members)
{
    const size_t nameWidth = version == 1 ? 14 : 32;
    std::string s;
    PutI32(s, version);
    PutI32(s, static_cast<int32_t>(members.size()));
    size_t dataAt = EntryAt(version, members.size());
    for (const FixtureMember& m : members) {
        std::string field(nameWidth, '\0');
        std::memcpy(field.data(), m.name.data(), std::min(m.name.size(), nameWidth));
        s += field;
        PutI32(s, static_cast<int32_t>(dataAt));
        PutI32(s, static_cast<int32_t>(m.data.size()));
        dataAt += m.data.size();
    }
    for (const FixtureMember& m : members)
        s += m.data;
    return s;
}

inline std::vector<uint8_t> AsBytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

inline std::string AsText(const std::vector<uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

using platform::testing_support::WriteSparseFile;

// The header of an archive claiming 0x7FFFFFFF version-2 members, in a file just large enough
// for their directory (86 GB): every check against the file size passes.
inline std::filesystem::path WriteHugeDirectoryArchive(const std::filesystem::path& path)
{
    std::string header;
    PutI32(header, 2);
    PutI32(header, 0x7FFFFFFF);
    return WriteSparseFile(path, header, 8 + uint64_t{0x7FFFFFFF} * 40);
}
