/*
 * Connects the palettes of a dialog to virtual hooks that derived dialogs override. OnInitDialog
 * finds the palettes among the window's children and sets their onPick, which leads to OnPick;
 * from there a vision pick goes straight to its hook, while a physics pick may first edit heights.
 * The map is reached through the callbacks in map_ on each use, and Heights may answer null.
 */
#include "editor/flag_dialog_base.h"

#include <QWidget>
#include <algorithm>

#include "editor/flag_palette.h"
#include "editor/model/flag_texts.h"
#include "editor/model/map_header.h"
#include "editor/physics_height_dialog.h"
#include "platform/ui/controls/file_text.h"

using namespace editor::model;

namespace editor {

FlagDialogBase::FlagDialogBase(const platform::DialogTemplate& dialogTemplate, FlagMapAccess map)
    : Dialog(dialogTemplate)
    , map_(std::move(map))
{
    FlagPalette::RegisterKinds();
}

void FlagDialogBase::OnInitDialog()
{
    QWidget* window = Window();
    // The window's margin: where its leftmost control starts.
    int margin = window->width();
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            margin = std::min(margin, control->x());
    int width = window->width();
    for (FlagPalette* palette : window->findChildren<FlagPalette*>()) {
        palette->onPick = [this, physics = palette->IsPhysics()](int flag, bool right) {
            OnPick(flag, physics, right);
        };
        // A palette keeps its size, wider than the field it was given: the window grows to
        // show every flag, with the window's margin on its right.
        const QRect placed(palette->mapTo(window, QPoint(0, 0)), palette->size());
        // QRect::right() is the last pixel inside, hence the 1. A palette 200 wide at x 10 with a
        // margin of 10 needs 209 + 1 + 10 = 220.
        width = std::max(width, placed.right() + 1 + margin);
    }
    if (const int growth = width - window->width(); growth > 0) {
        window->setFixedWidth(width);
        // Centred as it was.
        window->move(window->x() - growth / 2, window->y());
    }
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
        // Comes before the selection hook, so that a dialog showing heights reloads them first.
        // FlagHeightsDialog stores its edit values on a selection and would otherwise write the
        // old pair over the new one.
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
