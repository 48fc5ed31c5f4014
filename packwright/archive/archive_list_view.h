#pragma once
// The member list the archive model fills and empties: one row per member, name and size.
#include "packwright/archive/archive_member.h"

namespace packwright::archive {

class ArchiveListView {
public:
    virtual ~ArchiveListView() = default;
    virtual void AddListItem(const ArchiveMember& member) = 0;
    // Deletes every row.
    virtual void ClearList() = 0;
};

} // namespace packwright::archive
