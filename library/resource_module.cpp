#include "library/resource_module.h"

void ResourceModule::Add(std::string type, int id, std::span<const uint8_t> bytes)
{
    resources_.push_back(Resource{std::move(type), id, bytes});
}

std::optional<std::span<const uint8_t>> ResourceModule::Find(std::string_view type, int id) const
{
    for (const Resource& r : resources_)
        if (r.id == id && r.type == type)
            return r.bytes;
    return std::nullopt;
}
