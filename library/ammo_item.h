#pragma once
// Ammunition: the common part alone.
#include "library/item_record.h"

namespace library {

class AmmoItem : public ItemRecord {
public:
    static constexpr int kTypeCode = 4;

    AmmoItem() = default;
    explicit AmmoItem(RecordLine& line) : ItemRecord(line) {}

    int TypeCode() const override { return kTypeCode; }
};

} // namespace library
