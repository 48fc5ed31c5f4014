#pragma once
// The sheet of one item kind, made from its row of the sheet table: the pages of the row that
// are built, in tab order, the last one ending the wizard. Loading and storing go through every
// page (the graphics and sounds pages once per slot) in the row's record order.
#include <QString>

#include "editorui/table_prop_sheet.h"
#include "gearsmith/item_sheet_table.h"
#include "library/item_record.h"

namespace gearsmith {

class ItemPageHost;

// One row per page: its tab caption and the function that makes it. A page is plugged in by
// giving its row a maker; a sheet holds the pages of its list whose rows have one.
const ItemPageSpec& ItemPageSpecOf(ItemPageKind kind);

class ItemPropSheet : public editorui::TablePropSheet<library::ItemRecord, ItemPageKind> {
public:
    // `host` (null in a sheet that names no other records) outlives the sheet.
    ItemPropSheet(const ItemSheetSpec& spec, QString caption, ItemPageHost* host, int firstPage = 0);

    const ItemSheetSpec& Spec() const { return spec_; }
    // The page of that kind; null when the sheet has none.
    ItemPage* Page(ItemPageKind kind) const { return PageOf(kind); }
    ItemPage* GraphicsPage() const { return Page(ItemPageKind::kGraphics); }
    ItemPage* SoundsPage() const { return Page(ItemPageKind::kSounds); }

    // The skill page's list rebuilt from the skill set the view holds now (the file is not read
    // again), and its combo refilled; nothing in a sheet without one.
    void RefreshSkillLists();
    // The vehicle page's list rebuilt from the vehicle set the view holds now, its combo
    // refilled and reselected; nothing in a sheet without one.
    void RefreshVehicleLists();

private:
    const ItemSheetSpec& spec_;
};

} // namespace gearsmith
