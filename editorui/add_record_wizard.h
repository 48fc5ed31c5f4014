#pragma once
// An Add command of a record editor: the kind's sheet run as a wizard over a new record at its
// defaults. Finish writes the record only when some value differs from the defaults; a record
// the file would refuse (its id taken) is refused in place, the wizard staying open; otherwise
// the program's insert takes it. Cancel, or Finish with every default, drops it. The view's
// previews pause while the wizard runs and start again after it.
#include <QWidget>
#include <functional>
#include <memory>

#include "editorui/display/preview_frame_view.h"
#include "editorui/record_prop_sheet.h"
#include "platform/ui/services/activation_service.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/services.h"

namespace editorui {

// A row of a record editor's Add commands: the command, the wizard's caption, the kind's type
// code and a record of the kind at its defaults.
template <typename Record>
struct AddRecordCommand {
    int id;
    const char* caption;
    int typeCode;
    std::unique_ptr<Record> (*make)();
};

// A new record of `Kind` at its defaults, held as its base `Record`.
template <typename Record, typename Kind>
std::unique_ptr<Record> MakeRecord()
{
    return std::make_unique<Kind>();
}

template <typename Kind>
struct AddWizardRun {
    // Load the record into the sheet before the run (else the pages start from their own values).
    bool loadFirst = true;
    // Run on Finish before the sheet's values are compared, for fields the sheet does not set.
    std::function<void(Kind&)> onFinish;
};

// Where an Add wizard's record goes: the file's check of the record as Finish made it (false,
// after its message, keeps the wizard open), the insert, and the view whose previews pause while
// the wizard runs.
template <typename Record>
struct AddWizardTarget {
    std::function<bool(const Record&)> accepts;
    std::function<bool(std::unique_ptr<Record>)> insert;
    editorui::display::PreviewFrameView* view = nullptr;
};

// Answers whether the insert took the record.
template <typename Record, typename Kind>
bool RunAddWizard(RecordPropSheet<Kind>& sheet, std::unique_ptr<Kind> record, QWidget* parent,
                  const AddWizardRun<Kind>& run, const AddWizardTarget<Record>& target)
{
    if (target.view) {
        target.view->EnableGraphicPreviews(0);
    }
    sheet.SetWizardMode();
    if (run.loadFirst) {
        sheet.LoadRecord(*record);
    }
    // Finish takes the values into the record while the wizard is still up, so that the file can
    // refuse them in place. After a refusal the record holds them already: it stays changed.
    bool changed = false;
    sheet.SetFinishCheck([&] {
        if (run.onFinish) {
            run.onFinish(*record);
        }
        changed = sheet.StoreRecord(*record, kStoreCompare) != 0 || changed;
        if (!changed) {
            return true;
        }
        sheet.StoreRecord(*record, kStoreWrite);
        if (target.accepts && !target.accepts(*record)) {
            sheet.FocusIdBox();
            return false;
        }
        return true;
    });
    const bool finished = sheet.DoModal(parent) == platform::kIdWizFinish;
    sheet.SetFinishCheck({});
    const bool inserted = finished && changed && target.insert && target.insert(std::move(record));
    if (target.view) {
        target.view->EnableGraphicPreviews(platform::Services::Activation().IsActive() ? 1 : 0);
    }
    return inserted;
}

} // namespace editorui
