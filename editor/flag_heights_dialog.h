#pragma once
// "Set Physic Flag Heights": the low and high heights of every physics flag, one flag at a time
// picked in a physics palette. The pair shown is stored when another flag is picked and on Done.
#include "editor/flag_dialog_base.h"
#include "editor/model/flag_heights_editor.h"

namespace editor {

class FlagHeightsDialog : public FlagDialogBase {
public:
    static constexpr int kId = 292;
    static constexpr int kLow = 1218;
    static constexpr int kHigh = 1219;
    static constexpr int kPalette = 1300;

    explicit FlagHeightsDialog(FlagMapAccess map);

    void OnPhysicsFlagSelected(int flag) override;
    void OnFlagHeightsChanged() override;
    int CurrentFlag() const { return editor_.Flag(); }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void LoadHeights();
    void Store();

    editor::model::FlagHeightsEditor editor_;
    int low_ = 0;
    int high_ = 0;
};

} // namespace editor
