#pragma once
// Resources built into a program, found by type ("CFS", "WAVE", "BITMAP") and id, as a module's
// resource section held them. A module refers to the bytes it is given; they stay the owner's
// (static arrays in a program) and must outlive it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ResourceModule {
public:
    void Add(std::string type, int id, std::span<const uint8_t> bytes);
    // The resource's bytes; nothing when the module has none of that type and id.
    std::optional<std::span<const uint8_t>> Find(std::string_view type, int id) const;

private:
    struct Resource {
        std::string type;
        int id;
        std::span<const uint8_t> bytes;
    };
    std::vector<Resource> resources_;
};
