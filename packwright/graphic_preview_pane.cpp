/*
 * Shows a sprite read from an open file and keeps its animation in step with the pane's window.
 * The pane owns the sprite and a GraphicPreview that draws it; the preview is made when the dialog
 * is initialised, so the methods that can run earlier test for it first. Edits in the boxes redraw
 * the preview, while showing, hiding and loading switch its timer. The preview asks for the sprite
 * through a callback, which lets LoadSprite replace the sprite without rebuilding the preview.
 */
#include "packwright/graphic_preview_pane.h"

#include "editorui/display/graphic_preview.h"
#include "library/sprite.h"
#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/up_down.h"

using namespace library;
using namespace editorui::display;

namespace packwright {

namespace {

constexpr int kShiftLimit = 65535;

// Tells the shared preview which of this pane's controls to work on; fields not set here keep the
// defaults of Controls.
GraphicPreview::Controls PaneControls()
{
    GraphicPreview::Controls c;
    c.preview = pw::kPreviewFrame;
    c.readout = pw::kCoordinates;
    c.lightPermutation = pw::kLightPermutation;
    c.paletteOffset = pw::kPaletteShift;
    c.timerId = pw::kAnimationTimer;
    return c;
}

const QString kNoCoordinates = QStringLiteral("Relative Coordinates ( -, - )");

} // namespace

GraphicPreviewPane::GraphicPreviewPane() : Dialog(TemplateFor<pw::kGraphicPaneDialog>())
{
    SwallowDialogKeys();
    // The bound range runs both ways, from -65535 to 65535, and is applied when UpdateData(true)
    // reads the box.
    Bind().Int(pw::kLightPermutation, lightPermutation_).Range(-kShiftLimit, kShiftLimit);
    Bind().Int(pw::kPaletteShift, paletteShift_).Range(-kShiftLimit, kShiftLimit);
    ToolTip(pw::kPreviewFrame, QStringLiteral("Display area for the currently selected graphic."));
    ToolTip(pw::kDisplayGraphics,
            QStringLiteral("The selected graphic is displayed if this is checked. If it is not "
                           "checked only the current background color is displayed."));
    ToolTip(pw::kDisplayOrigin,
            QStringLiteral("The origin point of the graphic is displayed with lines if this is checked."));
    ToolTip(
        pw::kStopAnimation,
        QStringLiteral("If checked the animation is stopped and you can flip through the animation frame by frame."));
    for (int id : {pw::kFrameSpin, pw::kFrameEdit})
        ToolTip(id, QStringLiteral("Select the current animation frame to be displayed using the spin control."));
    ToolTip(pw::kLightPermutation,
            QStringLiteral("Enter the light permutation to be used with this graphic. FOR DISPLAY ONLY"));
    ToolTip(pw::kPaletteShift,
            QStringLiteral("Enter the palette offset to be used with this graphic. FOR DISPLAY ONLY."));
    for (int id : {pw::kWhiteSwatch, pw::kRedSwatch, pw::kGreenSwatch, pw::kBlueSwatch})
        ToolTip(id, QStringLiteral("Click this color to change it."));
    ToolTip(pw::kRedSlider, QStringLiteral("Changes the red component of the background color."));
    ToolTip(pw::kGreenSlider, QStringLiteral("Changes the green component of the background color."));
    ToolTip(pw::kBlueSlider, QStringLiteral("Changes the blue component of the background color."));
    ToolTip(pw::kLinkSliders,
            QStringLiteral("If checked any movement to any of the color sliders moves all three "
                           "sliders the same distance."));
    for (int id : {pw::kHueEdit, pw::kHueSpin})
        ToolTip(id, QStringLiteral("Enter or adjust the hue for this objects palette."));
    for (int id : {pw::kSaturationEdit, pw::kSaturationSpin})
        ToolTip(id, QStringLiteral("Enter or adjust the saturation for this objects palette."));
    for (int id : {pw::kValueEdit, pw::kValueSpin})
        ToolTip(id, QStringLiteral("Enter or adjust the value for this objects palette."));
    // Leaving a shift box checks it against its range.
    On({pw::kLightPermutation, pw::kPaletteShift}, platform::Notification::kKillFocus,
       [this](platform::NotifyEvent&) { UpdateData(true); });
    // A changed box shows at once.
    for (int id : {pw::kHueEdit, pw::kSaturationEdit, pw::kValueEdit, pw::kLightPermutation, pw::kPaletteShift,
                   pw::kFrameEdit}) {
        On(id, platform::Notification::kChange, [this] {
            // A box can change before OnInitDialog has made the preview, and there is nothing to
            // redraw then.
            if (preview_)
                preview_->Invalidate();
        });
    }
}

GraphicPreviewPane::~GraphicPreviewPane()
{
    // The preview works on the window's controls: it goes first.
    preview_.reset();
    // The window is destroyed here, while this class's members still exist; a hide or mouse event
    // arriving meanwhile finds preview_ null and does nothing.
    DestroyWindow();
}

void GraphicPreviewPane::OnInitDialog()
{
    Dialog::OnInitDialog();
    // A preview that exists already is kept and attached again. Its settings were chosen when it
    // was made, so a later SetDisplaySettings does not reach it.
    if (!preview_) {
        GraphicDisplaySettings& settings = settings_ ? *settings_ : ownSettings_;
        // The callback reads sprite_ at each call and may return null, as it does until the first
        // LoadSprite.
        preview_ = std::make_unique<GraphicPreview>(
            *this, settings, [this] { return sprite_.get(); }, PaneControls());
    }
    preview_->Attach();
    ResetShifts();
}

void GraphicPreviewPane::ResetShifts()
{
    for (int id : {pw::kHueSpin, pw::kSaturationSpin, pw::kValueSpin})
        ItemAs<platform::UpDown>(id)->SetPos(0);
    // The bound fields and their boxes are set together, so they agree without a data exchange.
    // The frame box is not part of this; LoadSprite resets it.
    lightPermutation_ = 0;
    paletteShift_ = 0;
    SetItemInt(pw::kLightPermutation, 0);
    SetItemInt(pw::kPaletteShift, 0);
    SetItemText(pw::kCoordinates, kNoCoordinates);
}

void GraphicPreviewPane::LoadSprite(std::FILE* file)
{
    // The animation stops before the sprite is destroyed, so no timer tick can ask for it halfway
    // through the exchange.
    if (preview_)
        preview_->SetRunning(false);
    // Freed first so that two sprites are never held at once; if building the new one throws, the
    // pane is left with none rather than with the old one.
    sprite_.reset();
    sprite_ = std::make_unique<Sprite>(file, 0L, false);
    // Without a preview or window the sprite is just kept; a preview made later finds it through
    // the callback.
    if (!preview_ || !HasWindow())
        return;
    // The frame spin follows the new sprite.
    preview_->ApplyDisplaySettings();
    ResetShifts();
    SetItemInt(pw::kFrameEdit, 0);
    preview_->SetRunning(true);
}

void GraphicPreviewPane::SetAnimationTimer(bool on)
{
    if (!preview_)
        return;
    // Stopping first makes a call with on set a restart, even if the animation is running already.
    preview_->SetRunning(false);
    if (on)
        preview_->SetRunning(true);
}

void GraphicPreviewPane::OnShowWindow(bool show)
{
    // Hiding the pane stops the animation and showing it starts it again.
    if (preview_)
        preview_->SetRunning(show);
}

void GraphicPreviewPane::OnMouseMove(const QPoint& point)
{
    if (preview_)
        preview_->OnMouseMove(point);
}

} // namespace packwright
