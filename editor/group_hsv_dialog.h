#pragma once
// "Adjust object groups HSV settings": the hue, saturation and value shifts of every selected
// object at once. The objects change as the user types; Cancel gives them their own shifts back.
#include <functional>
#include <vector>

#include "editor/model/group_edit.h"
#include "platform/ui/dialogs/dialog.h"

namespace editor {

class GroupHsvDialog : public platform::Dialog {
public:
    static constexpr int kId = 283;
    static constexpr int kHue = 1206;
    static constexpr int kSaturation = 1207;
    static constexpr int kValue = 1208;

    GroupHsvDialog();

    // Before DoModal: the selection (not empty) and what repaints the objects after a change.
    void Attach(std::vector<editor::model::SelectedObject>& nodes, std::function<void()> repaint);

protected:
    void OnInitDialog() override;
    void OnCancel() override;

private:
    void OnEditChanged();
    void Repaint() const;

    editor::model::GroupEdit edit_{editor::model::GroupEdit::kTint};
    std::function<void()> repaint_;
    int hue_ = 0;
    int saturation_ = 0;
    int value_ = 0;
    bool initialising_ = true;
};

} // namespace editor
