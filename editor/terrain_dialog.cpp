/*
 * Lets the user pick a terrain type from 0 to 15 for one floor, with the chosen list index bound
 * to `terrain`.
 */
#include "editor/terrain_dialog.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Static(TerrainDialog::kText, ""),
    Combo(TerrainDialog::kTerrain),
    DefButton(1, "OK"),
    Button(2, "Cancel", kSameRow),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{
    TerrainDialog::kId, "Change Terrain Setting", 0, 0, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
    kControls};

} // namespace

TerrainDialog::TerrainDialog() : Dialog(kTemplate)
{
    Bind().ComboIndex(kTerrain, terrain);
}

void TerrainDialog::OnInitDialog()
{
    // Each entry's text equals its index, so the bound index is the terrain type itself. The
    // entries are added before the base class initialises the dialog.
    if (auto* list = ItemAs<platform::ComboBox>(kTerrain))
        for (int i = 0; i < 16; ++i)
            list->AddString(QString::number(i));
    SetItemText(kText, QStringLiteral("Select terrain type for floor #%1.").arg(floor));
    Dialog::OnInitDialog();
}

} // namespace editor
