#pragma once
// The bytes of a small blob archive for the tests that list archive members.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An archive header and directory; every member is empty and starts after the directory.
inline std::string Archive(int32_t version, const std::vector<std::string>& names, std::optional<int32_t> count = {})
{
    const size_t width = version == 1 ? 14 : 32;
    const size_t entry = version == 1 ? 22 : 40;
    auto i32 = [](std::string& out, int32_t v) {
        for (int b = 0; b < 4; ++b)
            out += char((uint32_t(v) >> (8 * b)) & 0xFF);
    };
    std::string out;
    i32(out, version);
    i32(out, count.value_or(int32_t(names.size())));
    const int32_t data = int32_t(8 + names.size() * entry);
    for (const std::string& name : names) {
        std::string field = name.substr(0, width);
        field.resize(width, '\0');
        out += field;
        i32(out, data);
        i32(out, 0);
    }
    return out;
}
