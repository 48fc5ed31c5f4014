#pragma once
// The ten kinds of level object as the editor shows them: the tree's folder, the caption of the
// kind's sheet, its Add command with the wizard's caption, and a new record of the kind at its
// defaults.
#include <memory>
#include <span>

#include "propwright/records/lio_record.h"

namespace propwright {

struct LioKind {
    int typeCode;
    const char* folder;
    const char* sheetCaption;
    int addCommand;
    const char* addCaption;
    std::unique_ptr<propwright::records::LioRecord> (*make)();
};

// In type-code order, 1 to 10.
std::span<const LioKind> LioKinds();
// Null for a type code that is no kind.
const LioKind* FindLioKind(int typeCode);

} // namespace propwright
