/*
 * Fills the combos of a page and reads the choice back. The archive and member fillers empty the
 * combo, add what the list offers and end in SelectOrAdd, which makes sure the given name is
 * present and selected. Each function returns early on a null combo.
 */
#include "editorui/blob_member_combo.h"

#include "platform/core/path_resolver.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"

namespace editorui {

void FillArchiveCombo(platform::ComboBox* combo, const BlobMemberList* list, const std::string& archive,
                      NameMatch match)
{
    if (!combo) {
        return;
    }
    combo->ResetContent();
    if (list) {
        for (const BlobMemberEntry& entry : *list) {
            combo->AddString(platform::FromFileText(entry.archiveName));
        }
    }
    SelectOrAdd(combo, archive, match);
}

void FillMemberCombo(platform::ComboBox* combo, const BlobMemberList* list, const std::string& archive,
                     const std::string& member, NameMatch match)
{
    if (!combo) {
        return;
    }
    combo->ResetContent();
    if (list) {
        for (const BlobMemberEntry& entry : *list) {
            // The archive is compared ignoring case whatever `match` says, as that governs only
            // the member. If no entry fits, the combo holds just `member`.
            if (platform::EqualsNoCase(entry.archiveName, archive)) {
                for (const std::string& name : entry.members) {
                    combo->AddString(platform::FromFileText(name));
                }
                break;
            }
        }
    }
    SelectOrAdd(combo, member, match);
}

void SelectOrAdd(platform::ComboBox* combo, const std::string& name, NameMatch match)
{
    if (!combo) {
        return;
    }
    const QString text = platform::FromFileText(name);
    int index = combo->FindStringExact(-1, text);
    // With "Door" listed and "door" wanted, kIgnoringCase settles for "Door", while kExact adds
    // "door" and selects that.
    if (index < 0 || (match == NameMatch::kExact && combo->GetLBText(index) != text)) {
        index = combo->AddString(text);
    }
    combo->SetCurSel(index);
}

std::string SelectedText(const platform::ComboBox* combo, const std::string& fallback)
{
    if (!combo || combo->GetCurSel() < 0) {
        return fallback;
    }
    return platform::ToFileText(combo->GetLBText(combo->GetCurSel()));
}

void FillSlotCombo(platform::ComboBox* combo, const std::vector<PageSlot>& pageSlots, int current)
{
    if (!combo) {
        return;
    }
    combo->ResetContent();
    for (const PageSlot& slot : pageSlots) {
        combo->AddString(QString::fromStdString(slot.name));
    }
    // `current` is a position in pageSlots, so the combo must keep insertion order; a sorted one
    // could select another slot.
    combo->SetCurSel(current);
}

} // namespace editorui
