#pragma once
// "Set physics for floor #n": the physics flag that every tile of one floor pattern gets, and
// whether it replaces flags the tiles already have.
#include "editor/flag_dialog_base.h"

namespace editor {

class FloorPhysicsDialog : public FlagDialogBase {
public:
    static constexpr int kId = 282;
    static constexpr int kOverride = 1198;
    static constexpr int kPalette = 1301;

    FloorPhysicsDialog(int floor, FlagMapAccess map);

    void OnPhysicsFlagSelected(int flag) override;

    // Read after IDOK.
    int physicsFlag = 0;
    int overrideNonBlank = 0;

protected:
    void OnInitDialog() override;

private:
    void EnableOverride();

    int floor_;
};

} // namespace editor
