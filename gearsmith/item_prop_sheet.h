#pragma once
// The sheet of one item kind, made from its row of the sheet table: the pages of the row that
// are built, in tab order, the last one ending the wizard. Loading and storing go through every
// page (the graphics and sounds pages once per slot) in the row's record order.
#include <QString>

#include "editorui/record_prop_sheet.h"
#include "gearsmith/item_sheet_table.h"
#include "library/item_record.h"

namespace gearsmith {

class ItemPageHost;

class ItemPropSheet : public RecordPropSheet<ItemRecord> {
public:
    // `host` (null in a sheet that names no other records) outlives the sheet.
    ItemPropSheet(const ItemSheetSpec& spec, QString caption, ItemPageHost* host, int firstPage = 0);

    const ItemSheetSpec& Spec() const { return spec_; }
    // The page of that kind; null when the sheet has none.
    ItemPage* Page(ItemPageKind kind) const;
    ItemPage* GraphicsPage() const { return Page(ItemPageKind::kGraphics); }
    ItemPage* SoundsPage() const { return Page(ItemPageKind::kSounds); }

    // The skill page's list rebuilt from the skill set the view holds now (the file is not read
    // again), and its combo refilled; nothing in a sheet without one.
    void RefreshSkillLists();
    // The vehicle page's list rebuilt from the vehicle set the view holds now, its combo
    // refilled and reselected; nothing in a sheet without one.
    void RefreshVehicleLists();

    // Only while the graphics page is the active page.
    void EnablePreviewTimer(int on) override;

private:
    const ItemSheetSpec& spec_;
    std::vector<ItemPageKind> kinds_; // of the pages made, in tab order
};

} // namespace gearsmith
