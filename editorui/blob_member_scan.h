#pragma once
// Builds a BlobMemberList from the archives (.blo) of one folder: the directory of each archive
// is read with the library's strict reader, so an archive of another version or with a damaged
// directory adds nothing.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "editorui/blob_member_list.h"

namespace editorui {

struct BlobMemberScan {
    // The members kept: those whose name from its last '.' begins with this (".cfs", ".wav"),
    // letter case ignored.
    std::string extension;
    // Archive file names, compared whole and ignoring case, that are never read.
    std::vector<std::string> excluded;
};

// Member names longer than a record's reference can hold are cut to this.
constexpr size_t kBlobMemberNameLimit = 23;

// "None" first, then one entry per archive holding a kept member, in the reverse of the
// folder's listing order. Archives whose names begin with "f_" or "o_" are skipped.
BlobMemberList ScanBlobMembers(const std::filesystem::path& folder, const BlobMemberScan& scan);

} // namespace editorui
