#pragma once
// The members of the blob archives of one folder that a kind of picker offers: one entry per
// archive that holds at least one member of the wanted kind, "None" first (with the single
// name "None" and nothing counted), each with its member names without their extension.
#include <string>
#include <vector>

namespace editorui {

struct BlobMemberEntry {
    std::string archiveName;          // the archive's file name without its extension
    std::vector<std::string> members; // kept member names, without their extension
};

using BlobMemberList = std::vector<BlobMemberEntry>;

} // namespace editorui
