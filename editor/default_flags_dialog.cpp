/*
 * Edits one object's default flags on a canvas, with the display settings around it. The
 * constructor copies the settings into members, OnInitDialog applies them to the controls and the
 * destructor copies them back, so in between the members hold the current values. Three sliders
 * serve two colours: editingGrid_ says whether a movement changes grid_ or back_. ShowPalette
 * switches the palette, the captions and the canvas mode together, so that they agree on physics
 * or vision. The canvas is looked up by id for each use and skipped when it is absent.
 */
#include "editor/default_flags_dialog.h"

#include "editor/editor_settings.h"
#include "editor/flag_canvas.h"
#include "editor/flag_palette.h"
#include "editor/model/flag_grid_painter.h"
#include "editor/model/flag_palette_layout.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/ui/layout/template_table.h"

using namespace editor::model;

namespace editor {

namespace {

using namespace platform::dlg;

// The position in this array is also the channel's index in a Colour: 0 red, 1 green, 2 blue.
// Reordering it would make a slider change another channel.
constexpr int kSliders[] = {DefaultFlagsDialog::kRed, DefaultFlagsDialog::kGreen, DefaultFlagsDialog::kBlue};

// The vision palette is not listed, because OnInitDialog creates it on top of the physics one.
// kGroupStart opens a new set of radio buttons, which keeps the choice of colour apart from the
// choice of palette.
constexpr platform::ControlSpec kControls[] = {
    Custom(DefaultFlagsDialog::kCanvas, FlagCanvas::kKind).Size(FlagCanvas::kSide, FlagCanvas::kSide).With(kPixelSize),
    ColumnBreak(),
    Static(DefaultFlagsDialog::kPaletteCaption, "Physics Palette"),
    Custom(DefaultFlagsDialog::kPhysicsPalette, FlagPalette::kPhysicsKind)
        .Size(FlagPaletteLayout::kWidth, FlagPaletteLayout::kHeight)
        .With(kPixelSize),
    Static(DefaultFlagsDialog::kDrawCaption, "Draw physics flags for this object"),
    Static(FlagDialogBase::kFlagLine, ""),
    Group("Colors", DefaultFlagsDialog::kColors),
    Slider(DefaultFlagsDialog::kRed, "Red"),
    Slider(DefaultFlagsDialog::kGreen, "Green"),
    Slider(DefaultFlagsDialog::kBlue, "Blue"),
    Check(DefaultFlagsDialog::kLinkSliders, "Link Sliders?"),
    Radio(DefaultFlagsDialog::kSetBackColor, "Set Back Color", kGroupStart),
    Radio(DefaultFlagsDialog::kSetGridColor, "Set Grid Color"),
    EndGroup(),
    Check(DefaultFlagsDialog::kDrawGrid, "Draw Grid?"),
    Check(DefaultFlagsDialog::kDrawOverlay, "Draw Flag Overlay?"),
    Radio(DefaultFlagsDialog::kShowPhysics, "Show Physics Palette", kGroupStart),
    Radio(DefaultFlagsDialog::kShowVision, "Show Vision Palette"),
    DefButton(1, "Done"),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{DefaultFlagsDialog::kId,
                                             "Set objects default flags",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

} // namespace

DefaultFlagsDialog::DefaultFlagsDialog(int spriteIndex, int row, DefaultFlagsSources sources, FlagMapAccess map)
    : FlagDialogBase(kTemplate, std::move(map))
    , spriteIndex_(spriteIndex)
    , row_(row)
    , sources_(sources)
{
    // The template asks for FlagCanvas::kKind, so that kind has to be registered before the
    // dialog's controls are created.
    FlagCanvas::RegisterKind();
    // Without settings the members keep their defaults: link and grid on, 128 in each background
    // channel and 200 in each grid channel.
    if (const EditorSettings* s = sources_.settings) {
        linkSliders_ = s->flagsLinkSliders;
        drawGrid_ = s->flagsDrawGrid;
        // Copies as many values as the settings array holds, while the destructor writes back
        // three; both arrays in the settings must therefore have exactly three elements.
        std::copy(std::begin(s->flagsBackColor), std::end(s->flagsBackColor), back_.begin());
        std::copy(std::begin(s->flagsGridColor), std::end(s->flagsGridColor), grid_.begin());
    }
    // The index is captured by value, so each handler keeps its own channel after the loop has
    // ended.
    for (int i = 0; i < 3; ++i)
        On(kSliders[i], platform::Notification::kScroll, [this, i] { OnSlider(i); });
    On(kSetBackColor, platform::Notification::kClicked, [this] { EditColour(false); });
    On(kSetGridColor, platform::Notification::kClicked, [this] { EditColour(true); });
    On(kLinkSliders, platform::Notification::kClicked, [this] { linkSliders_ = ItemChecked(kLinkSliders); });
    On(kDrawGrid, platform::Notification::kClicked, [this] { OnDrawGrid(); });
    On(kDrawOverlay, platform::Notification::kClicked, [this] {
        if (FlagCanvas* canvas = Canvas())
            canvas->SetOverlay(ItemChecked(kDrawOverlay));
    });
    On(kShowPhysics, platform::Notification::kClicked, [this] { ShowPalette(true); });
    On(kShowVision, platform::Notification::kClicked, [this] { ShowPalette(false); });
}

DefaultFlagsDialog::~DefaultFlagsDialog()
{
    // Runs however the dialog was closed, as no result is checked. The settings object has to
    // outlive the dialog.
    if (EditorSettings* s = sources_.settings) {
        s->flagsLinkSliders = linkSliders_;
        s->flagsDrawGrid = drawGrid_;
        std::copy(back_.begin(), back_.end(), s->flagsBackColor);
        std::copy(grid_.begin(), grid_.end(), s->flagsGridColor);
    }
}

FlagCanvas* DefaultFlagsDialog::Canvas() const
{
    return ItemAs<FlagCanvas>(kCanvas);
}

void DefaultFlagsDialog::OnInitDialog()
{
    // The vision palette lies where the physics palette is; one of them shows at a time.
    if (FlagPalette* physics = Palette(kPhysicsPalette)) {
        // Its id is set by hand because ShowPalette finds it by kVisionPalette. It starts hidden
        // to match physicsShown_, which starts true.
        auto* vision = new FlagPalette(false, Window());
        platform::SetControlId(vision, kVisionPalette);
        vision->move(physics->pos());
        vision->hide();
    }
    FlagDialogBase::OnInitDialog();
    if (FlagCanvas* canvas = Canvas()) {
        canvas->Open(sources_.catalogue, sources_.defaults, spriteIndex_, row_);
        canvas->SetBackColor(back_);
        canvas->SetGridColor(grid_);
        canvas->SetDrawGrid(drawGrid_);
    }
    // The range is set before EditColour places the sliders, so that the colours are shown on a
    // scale of 0 to 255.
    for (int id : kSliders)
        if (auto* slider = ItemAs<platform::SliderControl>(id))
            slider->SetRange(0, 255);
    CheckItem(kLinkSliders, linkSliders_);
    CheckItem(kDrawGrid, drawGrid_);
    CheckItem(kDrawOverlay, true);
    CheckItem(kShowPhysics, physicsShown_);
    CheckItem(kShowVision, !physicsShown_);
    // The sliders start on the background colour under the template's own caption.
    EditColour(false, false);
    // Reads the check box back into drawGrid_, so it has to come after CheckItem(kDrawGrid);
    // earlier it would replace the stored setting with the box's initial state.
    OnDrawGrid();
    ShowFlagText(0, true, true);
    // On the desktop, not over the small window it was opened from.
    CenterWindow();
}

// Unlinked, only the moved channel changes: with back_ at {128, 128, 128}, moving green (index 1)
// to 200 gives {128, 200, 128}. Linked, MoveLinked is given the whole colour, and the other two
// sliders are then placed from what the colour holds. The colour is a reference to the member, so
// nothing has to be stored afterwards.
void DefaultFlagsDialog::OnSlider(int moved)
{
    auto* slider = ItemAs<platform::SliderControl>(kSliders[moved]);
    if (!slider)
        return;
    Colour& colour = editingGrid_ ? grid_ : back_;
    if (linkSliders_) {
        MoveLinked(colour, moved, slider->GetPos());
        for (int i = 0; i < 3; ++i)
            if (i != moved)
                if (auto* other = ItemAs<platform::SliderControl>(kSliders[i]))
                    other->SetPos(colour[static_cast<size_t>(i)]);
    } else {
        colour[static_cast<size_t>(moved)] = slider->GetPos();
    }
    if (FlagCanvas* canvas = Canvas()) {
        if (editingGrid_)
            canvas->SetGridColor(grid_);
        else
            canvas->SetBackColor(back_);
    }
}

// Turns the shared sliders over to one of the two colours. editingGrid_ is set before they are
// placed, so a scroll handled from then on changes the newly chosen colour and not the previous
// one.
void DefaultFlagsDialog::EditColour(bool grid, bool caption)
{
    editingGrid_ = grid;
    CheckItem(grid ? kSetGridColor : kSetBackColor, true);
    const Colour& colour = grid ? grid_ : back_;
    for (int i = 0; i < 3; ++i)
        if (auto* slider = ItemAs<platform::SliderControl>(kSliders[i]))
            slider->SetPos(colour[static_cast<size_t>(i)]);
    if (caption)
        SetItemText(kColors,
                    grid ? QStringLiteral("Current grid colors") : QStringLiteral("Current background colors"));
}

// Takes the check box as the truth and brings the rest into line. If the grid is switched off
// while its colour is being edited, the sliders fall back to the background colour, so they never
// stay on a colour whose button is disabled.
void DefaultFlagsDialog::OnDrawGrid()
{
    drawGrid_ = ItemChecked(kDrawGrid);
    EnableItem(kSetGridColor, drawGrid_);
    // Without a grid there is no grid colour to edit.
    if (!drawGrid_ && editingGrid_)
        EditColour(false);
    if (FlagCanvas* canvas = Canvas())
        canvas->SetDrawGrid(drawGrid_);
}

void DefaultFlagsDialog::ShowPalette(bool physics)
{
    physicsShown_ = physics;
    if (QWidget* p = Palette(kPhysicsPalette))
        p->setVisible(physics);
    if (QWidget* v = Palette(kVisionPalette))
        v->setVisible(!physics);
    SetItemText(kPaletteCaption, physics ? QStringLiteral("Physics Palette") : QStringLiteral("Vision Palette"));
    SetItemText(kDrawCaption,
                physics ? QStringLiteral("Draw physics flags for this object")
                        : QStringLiteral("Draw vision flags for this object"));
    const FlagPalette* shown = Palette(physics ? kPhysicsPalette : kVisionPalette);
    // Each palette has its own selection, so after a switch the text describes the selected flag
    // of the palette now on view, or flag 0 if that palette does not exist.
    ShowFlagText(shown ? shown->GetSelectedFlag() : 0, physics, physics);
    if (FlagCanvas* canvas = Canvas())
        canvas->SetPhysicsMode(physics);
}

void DefaultFlagsDialog::OnPhysicsFlagSelected(int flag)
{
    if (FlagCanvas* canvas = Canvas())
        canvas->SetPhysicsFlag(flag);
    ShowFlagText(flag, true, true);
}

void DefaultFlagsDialog::OnVisionFlagSelected(int flag)
{
    if (FlagCanvas* canvas = Canvas())
        canvas->SetVisionFlag(flag);
    ShowFlagText(flag, false, false);
}

} // namespace editor
