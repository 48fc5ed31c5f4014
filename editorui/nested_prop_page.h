#pragma once
// The page of a nested item record: its id, its name and the item file it names.
#include <string>

#include "editorui/record_prop_page.h"
#include "library/nested_item.h"

class NestedPropPage : public RecordPropPage<NestedItem> {
public:
    // Template 169 "Nested": id 1282, name 1283, file name static 1116, button 1115, help 1284.
    static const platform::DialogTemplate kTemplate;
    static constexpr int kIdEdit = 1282;
    static constexpr int kNameEdit = 1283;
    static constexpr int kFileStatic = 1116;
    static constexpr int kChooseButton = 1115;
    static constexpr int kHelpLine = 1284;
    // What the page holds while the record names no file.
    static constexpr const char* kNoneSelected = "None Selected";

    NestedPropPage(const platform::DialogTemplate& dialogTemplate, QString caption, platform::PropertySheet* sheet,
                   bool lastPage);

    void LoadRecord(const NestedItem& record) override;
    int StoreRecord(NestedItem& record, int mode) override { return StoreRecord(record, mode, nullptr); }
    // `idChanged`, when given, is set to 1 when mode 2 writes another id.
    int StoreRecord(NestedItem& record, int mode, int* idChanged);

    void OnChooseFile();

    const std::string& NestedFileName() const { return nestedFile_; }

protected:
    int WizardButtons() const override { return platform::kWizFinish; }
    void OnInitDialog() override;

private:
    int id_ = 0;
    std::string name_;
    std::string nestedFile_;
};
