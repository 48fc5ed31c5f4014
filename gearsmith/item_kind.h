#pragma once
// The record kinds of an item file as the editor shows them: the top folder of the tree, the
// caption of the kind's sheet, whether its tabs stack, and the first id a new record gets.
#include <span>

namespace gearsmith {

struct ItemKind {
    int typeCode;
    const char* folder;
    const char* sheetCaption;
    bool stackedTabs;
    int firstNewId;
};

// In the order the folders are added (type codes 1, 4, 6, ... 18).
std::span<const ItemKind> ItemKinds();
// Null for a type code that is no kind of the editor's.
const ItemKind* FindItemKind(int typeCode);
// The folder of the records whose kind is none of the above.
constexpr const char* kUnknownFolder = "Unknown";
constexpr const char* kUnknownCategory = "Unknown";
constexpr int kNestedTypeCode = 18;

} // namespace gearsmith
