#pragma once
// Names another item file whose items belong to the same set.
#include "library/item_record.h"

#include <string>

namespace library {

class NestedItem : public ItemRecord {
public:
    static constexpr int kTypeCode = 18;
    static constexpr size_t kNestedFileWidth = 32;

    NestedItem() = default;
    // A short line: version field, id, name, nested file.
    explicit NestedItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    void WriteFileNames(std::string& out) const override;
    int32_t Checksum(uint32_t key) const override;

    std::string nestedFile; // a path; relative to the file that names it

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
