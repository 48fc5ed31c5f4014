#include "editor/flag_dialog_base.h"

#include "editor/flag_palette.h"
#include "editor/model/flag_texts.h"
#include "editor/model/map_header.h"
#include "editor/physics_height_dialog.h"
#include "platform/ui/file_text.h"

namespace editor {

FlagDialogBase::FlagDialogBase(const platform::DialogTemplate& dialogTemplate, FlagMapAccess map)
    : Dialog(dialogTemplate)
    , map_(std::move(map))
{
    FlagPalette::RegisterKinds();
}

void FlagDialogBase::OnInitDialog()
{
    for (QWidget* child : Window()->findChildren<QWidget*>())
        if (auto* palette = qobject_cast<FlagPalette*>(child))
            palette->onPick = [this, physics = palette->IsPhysics()](int flag, bool right) {
                OnPick(flag, physics, right);
            };
    Dialog::OnInitDialog();
}

FlagPalette* FlagDialogBase::Palette(int id) const
{
    return ItemAs<FlagPalette>(id);
}

void FlagDialogBase::ShowFlagText(int flag, bool physics, bool withHeights)
{
    SetItemText(kFlagLine, platform::FromFileText(FlagLine(flag, physics, withHeights ? Heights() : nullptr)));
}

void FlagDialogBase::OnPick(int flag, bool physics, bool right)
{
    if (!physics) {
        OnVisionFlagSelected(flag);
        return;
    }
    if (right) {
        EditHeights(flag);
        OnFlagHeightsChanged();
    }
    OnPhysicsFlagSelected(flag);
}

void FlagDialogBase::EditHeights(int flag)
{
    if (EditPhysicsHeights(Window(), Heights(), flag))
        MarkModified();
}

} // namespace editor
