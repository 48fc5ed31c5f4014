#pragma once
// The sheet of one level object kind, made from its row of the sheet table: the pages of the row
// that are built, in tab order, the last one ending the wizard.
#include <QString>

#include "editorui/table_prop_sheet.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/records/lio_record.h"

namespace propwright {

class LioPageHost;

// One row per page: its tab caption and the function that makes it. A page is plugged in by
// giving its row a maker; a sheet holds the pages of its list whose rows have one.
const LioPageSpec& LioPageSpecOf(LioPageKind kind);

class LioPropSheet : public editorui::TablePropSheet<propwright::records::LioRecord, LioPageKind> {
public:
    // `host` (null in a sheet that reaches no other records) outlives the sheet.
    LioPropSheet(const LioSheetSpec& spec, QString caption, LioPageHost* host, int firstPage = 0);

    const LioSheetSpec& Spec() const { return spec_; }
    // The general page with graphics; null on the sheets without one.
    LioPage* GraphicsPage() const { return PageOf(LioPageKind::kLong); }
    LioPage* SoundsPage() const { return PageOf(LioPageKind::kSounds); }

private:
    const LioSheetSpec& spec_;
};

} // namespace propwright
