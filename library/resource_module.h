#pragma once
// Data built into a program (sounds, sprites, bitmaps), found by a type name and a numeric id
// the way the programs always found their resources. The bytes are the program's own static
// arrays and are never copied.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace library {

class ResourceModule {
public:
    // The running program's own resources: what a missing module stands for.
    static ResourceModule& Program();

    // Adds or replaces the resource (type, id); `bytes` must outlive the module.
    void Add(std::string_view type, int id, std::span<const uint8_t> bytes);
    // Type names compare ignoring case; ids by their low 16 bits, as resource ids always were.
    std::optional<std::span<const uint8_t>> Find(std::string_view type, int id) const;

private:
    struct Entry {
        std::string type;
        uint16_t id = 0;
        std::span<const uint8_t> bytes;
    };
    std::vector<Entry> entries_;
};

} // namespace library
