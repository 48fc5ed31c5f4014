#pragma once
// Version-2 archive images in which several directory entries may share one member's data, as
// the archive editor writes them when members are identical.
#include "platform/core/byte_reader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// Writes bytes to a file, making its folders.
inline void SaveBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class BlobImage {
public:
    // A member with data of its own; answers the index of that data.
    int Add(const std::string& name, std::vector<uint8_t> data)
    {
        data_.push_back(std::move(data));
        int index = static_cast<int>(data_.size()) - 1;
        Alias(name, index);
        return index;
    }
    // A member sharing the data of an earlier Add.
    void Alias(const std::string& name, int data) { entries_.push_back({name, data}); }

    std::vector<uint8_t> Build() const
    {
        std::vector<int32_t> offsets;
        int32_t at = static_cast<int32_t>(8 + 40 * entries_.size());
        for (const auto& d : data_) {
            offsets.push_back(at);
            at += static_cast<int32_t>(d.size());
        }
        platform::ByteWriter w;
        w.I32(2);
        w.I32(static_cast<int32_t>(entries_.size()));
        for (const auto& [name, data] : entries_) {
            w.FixedText(name, 32);
            w.I32(offsets[data]);
            w.I32(static_cast<int32_t>(data_[data].size()));
        }
        for (const auto& d : data_)
            w.Bytes(d.data(), d.size());
        return w.bytes();
    }

    void Save(const std::filesystem::path& path) const { SaveBytes(path, Build()); }

private:
    std::vector<std::pair<std::string, int>> entries_;
    std::vector<std::vector<uint8_t>> data_;
};
