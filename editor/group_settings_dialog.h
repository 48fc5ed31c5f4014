#pragma once
// "Adjust object groups settings": the draw order, detail level and smart translucency of every
// selected object at once. The objects change with each choice; Cancel gives them their own
// settings back.
#include <vector>

#include "editor/model/group_edit.h"
#include "platform/ui/dialogs/dialog.h"

namespace editor {

class GroupSettingsDialog : public platform::Dialog {
public:
    static constexpr int kId = 286;
    static constexpr int kDrawOrder = 1214;
    static constexpr int kDetailLevel = 1215;
    static constexpr int kSmartTranslucency = 1216;

    GroupSettingsDialog();

    // Before DoModal: the selection, not empty.
    void Attach(std::vector<editor::model::SelectedObject>& nodes);

protected:
    void OnInitDialog() override;
    void OnCancel() override;

private:
    void OnChanged(editor::model::GroupEdit::Setting setting, uint32_t value);

    editor::model::GroupEdit edit_{editor::model::GroupEdit::kSettings};
    int drawOrder_ = 0;
    int detailLevel_ = 0;
    int smartTranslucency_ = 0;
    bool initialising_ = true;
};

} // namespace editor
