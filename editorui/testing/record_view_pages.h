#pragma once
// The pages a record view shows in its sheets, checked as the view lays them out: a page grows
// for a text at its limit only as far as the room the view's window leaves its sheet.
#include <vector>

#include "editorui/record_tree_view.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/app/window_room.h"

namespace editorui::testing {

// The room a page of a view's sheet gets in a main window on the test's screen: the view's
// sheets are made before the window shows, so the frame leaves the view the room a window has
// before it shows.
inline int RecordViewPageRoom()
{
    const int client = platform::WindowRoom::WidthBeforeShown();
    return client > 0 ? platform::PropertySheet::PageRoom(RecordViewSheetRoom(client), false) : 0;
}

// `templates` with each shown in a sheet of `viewSheet` dialog units, the view's, given that room.
inline std::vector<platform::testing_support::CheckedTemplate>
InRecordView(std::vector<platform::testing_support::CheckedTemplate> templates, QSize viewSheet)
{
    const int room = RecordViewPageRoom();
    for (platform::testing_support::CheckedTemplate& t : templates) {
        if (t.sheetUnits == viewSheet) {
            t.room = room;
        }
    }
    return templates;
}

} // namespace editorui::testing
