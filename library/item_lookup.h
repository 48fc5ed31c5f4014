#pragma once
// What item validation needs of an item set: whether an item id exists. The set makes records
// of every kind, so the records ask it through this.
#include <cstdint>

namespace library {

class ItemLookup {
public:
    virtual ~ItemLookup() = default;
    // Whether the set holds a record with this id (0 to 5100).
    virtual bool HasItem(int64_t id) const = 0;
};

} // namespace library
