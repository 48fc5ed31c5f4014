#pragma once
// The page of a nested record, which names another file of its kind: its id, its name and the
// file it names. The program's style gives the template, ids, limits and texts.
#include <string>

#include "editorui/nested_page_style.h"
#include "editorui/record_prop_page.h"
#include "platform/ui/services/file_path.h"

namespace editorui {

// What the page holds while the record names no file.
inline constexpr const char* kNestedNoneSelected = "None Selected";

// Asks for a nested file with the style's chooser. True, with `name` (without its folder), when
// the user chose one the record can hold; a name too long is refused with the style's message.
bool ChooseNestedFile(const NestedPageStyle& style, QWidget* parent, std::string& name);

// `Record` is the type the sheet hands its pages: the nested kind itself, or the base of a file's
// kinds (the sheet hands this page only nested records).
template <typename Nested, typename Record = Nested>
class NestedPropPage : public RecordPropPage<Record> {
public:
    NestedPropPage(const NestedPageStyle& style, platform::PropertySheet* sheet, bool lastPage)
        : RecordPropPage<Record>(*style.dialogTemplate, QString::fromUtf8(style.tabCaption), sheet, lastPage)
        , style_(style)
    {
        this->Bind().Int(style.ids.idEdit, id_).Range(0, style.lastId);
        this->Bind().Text(style.ids.nameEdit, name_).MaxChars(int(style.nameWidth) - 1);
        this->TextField(name_, &Nested::name, style.nameWidth);
        this->SetIdBox(style.ids.idEdit);
        this->SetHelpLine(style.ids.helpLine);
        this->Help(style.ids.idEdit, style.idHelp);
        this->Help(style.ids.nameEdit, style.nameHelp);
        this->On(style.ids.chooseButton, platform::Notification::kClicked, [this] { OnChooseFile(); });
    }

    const NestedPageStyle& Style() const { return style_; }

    void LoadRecord(const Record& loaded) override
    {
        const Nested& record = static_cast<const Nested&>(loaded);
        id_ = int(record.id);
        nestedFile_ = record.nestedFile.empty() ? kNestedNoneSelected : record.nestedFile;
        if (this->HasWindow()) {
            this->SetItemText(style_.ids.fileStatic, platform::DecodeFileName(nestedFile_));
        }
        // The name through its field binding; the controls from the members.
        RecordPropPage<Record>::LoadRecord(loaded);
    }
    int StoreRecord(Record& record, int mode) override { return StoreRecord(record, mode, nullptr); }
    // `idChanged`, when given, is set to 1 when mode 2 writes another id.
    int StoreRecord(Record& stored, int mode, int* idChanged)
    {
        Nested& record = static_cast<Nested&>(stored);
        bool valid = this->ReadControls();
        if (mode == kStoreValidate) {
            return valid ? 1 : 0;
        }
        bool write = mode == kStoreWrite;
        bool changed = false;
        if (id_ != int(record.id)) {
            changed = true;
            if (write) {
                record.id = static_cast<decltype(record.id)>(id_);
                if (idChanged) {
                    *idChanged = 1;
                }
            }
        }
        changed = this->CompareFields(stored, write) || changed;
        if (nestedFile_ == kNestedNoneSelected) {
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

    void OnChooseFile()
    {
        std::string name;
        if (ChooseNestedFile(style_, this->Window(), name)) {
            nestedFile_ = name;
            this->SetItemText(style_.ids.fileStatic, platform::DecodeFileName(nestedFile_));
        }
    }

    const std::string& NestedFileName() const { return nestedFile_; }

protected:
    int WizardButtons() const override { return platform::kWizFinish; }
    void OnInitDialog() override
    {
        this->SetItemText(style_.ids.fileStatic, platform::DecodeFileName(nestedFile_));
        RecordPropPage<Record>::OnInitDialog();
    }

private:
    const NestedPageStyle& style_;
    int id_ = 0;
    std::string name_;
    std::string nestedFile_;
};

} // namespace editorui
