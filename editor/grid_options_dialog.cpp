/*
 * Edits four bound numbers and passes them to the setGrid_ callback on Apply. OnInitDialog records
 * the starting values, and OnCancel sends them back if Apply succeeded in the meantime. OK does
 * not call setGrid_ here; the caller reads the fields.
 */
#include "editor/grid_options_dialog.h"
#include "platform/ui/layout/template_table.h"

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Label("These parameters are in tiles."),
    Edit(GridOptionsDialog::kBaseX, "Base X Tile"),
    Edit(GridOptionsDialog::kBaseY, "Base Y Tile"),
    Edit(GridOptionsDialog::kSizeX, "Size X"),
    Edit(GridOptionsDialog::kSizeY, "Size Y"),
    Button(GridOptionsDialog::kApply, "Apply"),
    DefButton(1, "OK", kSameRow),
    Button(2, "Cancel", kSameRow),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{
    GridOptionsDialog::kId, "Grid Options", 0, 0, kPopup | kCaption | kSysMenu | kModalFrame | kCentered, kControls};

} // namespace

GridOptionsDialog::GridOptionsDialog(SetGrid setGrid) : Dialog(kTemplate), setGrid_(std::move(setGrid))
{
    Bind().Int(kBaseX, baseX).Range(0, 2048);
    Bind().Int(kBaseY, baseY).Range(0, 2048);
    // A grid of size 0 has no lines to draw.
    Bind().Int(kSizeX, sizeX).Range(1, 2048);
    Bind().Int(kSizeY, sizeY).Range(1, 2048);
    On(kApply, platform::Notification::kClicked, [this] { OnApply(); });
}

void GridOptionsDialog::OnInitDialog()
{
    // Stored in the argument order of setGrid_, sizes before bases, as OnCancel passes them on by
    // index.
    opened_[0] = sizeX;
    opened_[1] = sizeY;
    opened_[2] = baseX;
    opened_[3] = baseY;
    applied_ = false;
    Dialog::OnInitDialog();
}

void GridOptionsDialog::OnApply()
{
    // A value outside its range, such as a size of 0, leaves the view's grid and applied_ as they
    // were.
    if (!UpdateData(true))
        return;
    if (setGrid_)
        setGrid_(sizeX, sizeY, baseX, baseY);
    applied_ = true;
}

void GridOptionsDialog::OnCancel()
{
    // Opened with 1, 1, 0, 0 and applied with 4, 4, 0, 0, Cancel calls setGrid_(1, 1, 0, 0).
    if (applied_ && setGrid_)
        setGrid_(opened_[0], opened_[1], opened_[2], opened_[3]);
    Dialog::OnCancel();
}

} // namespace editor
