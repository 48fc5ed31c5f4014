#pragma once
// An Add command of a record editor: the kind's sheet run as a wizard over a new record at its
// defaults. Finish writes the record only when some value differs from the defaults and hands it
// to the program's insert; Cancel, or Finish with every default, drops it.
#include <QWidget>
#include <functional>
#include <memory>

#include "editorui/record_prop_sheet.h"
#include "platform/ui/property_sheet.h"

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

// Answers whether the insert took the record.
template <typename Record, typename Kind>
bool RunAddWizard(RecordPropSheet<Kind>& sheet, std::unique_ptr<Kind> record, QWidget* parent,
                  const AddWizardRun<Kind>& run, const std::function<bool(std::unique_ptr<Record>)>& insert)
{
    sheet.SetWizardMode();
    if (run.loadFirst) {
        sheet.LoadRecord(*record);
    }
    if (sheet.DoModal(parent) != platform::kIdWizFinish) {
        return false;
    }
    if (run.onFinish) {
        run.onFinish(*record);
    }
    if (!sheet.StoreRecord(*record, kStoreCompare)) {
        return false;
    }
    sheet.StoreRecord(*record, kStoreWrite);
    return insert && insert(std::move(record));
}
