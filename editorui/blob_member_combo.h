#pragma once
// Filling the slot, archive and member combos of the graphics and sounds pages; the archive and
// member combos keep a name the list lacks, so that it survives a store unchanged.
#include <string>
#include <vector>

#include "editorui/blob_member_list.h"
#include "editorui/slot_page_host.h"

namespace platform {
class ComboBox;
}

namespace editorui {

// How a name is matched to the combo's entries when it is selected.
enum class NameMatch {
    kIgnoringCase,
    kExact, // an entry differing in letter case only gets a twin of the name's own spelling
};

// The archive names of `list` (none without a list), then `archive` selected.
void FillArchiveCombo(platform::ComboBox* combo, const BlobMemberList* list, const std::string& archive,
                      NameMatch match = NameMatch::kIgnoringCase);
// The member names of the entry of `list` named `archive` (ignoring case), then `member` selected.
void FillMemberCombo(platform::ComboBox* combo, const BlobMemberList* list, const std::string& archive,
                     const std::string& member, NameMatch match = NameMatch::kIgnoringCase);
// Selects the entry equal to `name`, adding it first when there is none.
void SelectOrAdd(platform::ComboBox* combo, const std::string& name, NameMatch match = NameMatch::kIgnoringCase);
// The selected entry's text; `fallback` when none is selected.
std::string SelectedText(const platform::ComboBox* combo, const std::string& fallback);
// The slots' names in order, `current` selected.
void FillSlotCombo(platform::ComboBox* combo, const std::vector<PageSlot>& pageSlots, int current);

} // namespace editorui
