/*
 * Keeps a list of resources searched from the front by type name and id. Add and Find match alike,
 * so a pair has at most one entry.
 */
#include "library/resource_module.h"

#include "platform/core/path_resolver.h"

namespace library {

ResourceModule& ResourceModule::Program()
{
    // Built on the first call, so static initialisers can already use it.
    static ResourceModule program;
    return program;
}

void ResourceModule::Add(std::string_view type, int id, std::span<const uint8_t> bytes)
{
    // Ids 1 and 65537 name the same entry.
    const auto key = static_cast<uint16_t>(id);
    for (Entry& e : entries_) {
        if (e.id == key && platform::EqualsNoCase(e.type, type)) {
            e.bytes = bytes;
            return;
        }
    }
    entries_.push_back(Entry{std::string(type), key, bytes});
}

std::optional<std::span<const uint8_t>> ResourceModule::Find(std::string_view type, int id) const
{
    const auto key = static_cast<uint16_t>(id);
    for (const Entry& e : entries_)
        if (e.id == key && platform::EqualsNoCase(e.type, type))
            return e.bytes;
    return std::nullopt;
}

} // namespace library
