#include "editorui/nested_prop_page.h"

#include <QCoreApplication>

#include "editorui/nested_file_dialog.h"
#include "platform/ui/file_path.h"
#include "platform/ui/services.h"

using namespace platform::dlg;

namespace {

constexpr platform::ControlSpec kControls[] = {
    Edit(NestedPropPage::kIdEdit, "Item ID#"),
    Edit(NestedPropPage::kNameEdit, "Name"),
    Label("Nested Item File Name", kCenter),
    Static(NestedPropPage::kFileStatic, "", kCenter | kBorder),
    Button(NestedPropPage::kChooseButton, "Choose File..."),
    HelpLine(NestedPropPage::kHelpLine),
};

} // namespace

const platform::DialogTemplate NestedPropPage::kTemplate{169, "Nested", 360, 341, kChild, kControls};

NestedPropPage::NestedPropPage(const platform::DialogTemplate& dialogTemplate, QString caption,
                               platform::PropertySheet* sheet, bool lastPage)
    : RecordPropPage(dialogTemplate, std::move(caption), sheet, lastPage)
{
    Bind().Int(kIdEdit, id_).Range(0, 65535);
    Bind().Text(kNameEdit, name_).MaxChars(int(ItemRecord::kNameWidth) - 1);
    TextField(name_, &ItemRecord::name, ItemRecord::kNameWidth);
    SetHelpLine(kHelpLine);
    Help(kIdEdit, "The id number of this nested item.");
    Help(kNameEdit, "The name of this nested item. This is for your info only, it is not displayed anywhere else. "
                    "Keep it shorter than 18 characters if possible.");
    On(kChooseButton, platform::Notification::kClicked, [this] { OnChooseFile(); });
}

void NestedPropPage::OnInitDialog()
{
    SetItemText(kFileStatic, platform::DecodeFileName(nestedFile_));
    RecordPropPage::OnInitDialog();
}

void NestedPropPage::LoadRecord(const NestedItem& record)
{
    id_ = record.id;
    nestedFile_ = record.nestedFile.empty() ? kNoneSelected : record.nestedFile;
    if (HasWindow()) {
        SetItemText(kFileStatic, platform::DecodeFileName(nestedFile_));
    }
    // The name through its field binding; the controls from the members.
    RecordPropPage::LoadRecord(record);
}

int NestedPropPage::StoreRecord(NestedItem& record, int mode, int* idChanged)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    bool write = mode == kStoreWrite;
    bool changed = false;
    if (id_ != record.id) {
        changed = true;
        if (write) {
            record.id = id_;
            if (idChanged) {
                *idChanged = 1;
            }
        }
    }
    changed = CompareFields(record, write) || changed;
    if (nestedFile_ == kNoneSelected) {
        nestedFile_.clear();
    }
    if (nestedFile_ != record.nestedFile) {
        changed = true;
        if (write) {
            record.nestedFile = nestedFile_;
        }
    }
    return changed ? 1 : 0;
}

void NestedPropPage::OnChooseFile()
{
    NestedFileDialog dialog(QStringLiteral("itm"), QString(), QStringLiteral("Item Files (*.itm)|*.itm||"), Window());
    dialog.SetTitle(QStringLiteral("Select a item file"));
    if (!dialog.DoModal()) {
        return;
    }
    std::string name = platform::EncodeFileName(dialog.GetFileName());
    if (name.size() >= NestedItem::kNestedFileWidth) {
        platform::ShowMessage(Window(),
                              QStringLiteral("Nested item filenames are limited to 32 characters in length.\n"
                                             "The file you selected is being ignored."),
                              QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                              platform::MessageIcon::kStop);
        return;
    }
    nestedFile_ = name;
    SetItemText(kFileStatic, platform::DecodeFileName(nestedFile_));
}
