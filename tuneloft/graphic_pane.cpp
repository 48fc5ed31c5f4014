/*
 * Edits a value made of an archive, a graphic and five numbers, with a live preview beside it.
 * Load splits the text into members, fills the archive combo and then the graphic combo, and
 * starts the preview, which fetches its sprite through a callback that reads the current
 * selection. Choosing another archive or graphic sets the numbers back to zero. ValueText joins
 * the parts again for Store, taking the names from the combos and the numbers from the members.
 */
#include "tuneloft/graphic_pane.h"

#include "editorui/blob_member_combo.h"
#include "editorui/display/graphic_preview.h"
#include "library/record_line.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace editorui::display;
using namespace editorui;
using namespace tuneloft::model;

namespace tuneloft {

namespace {

using platform::Notification;

GraphicPreview::Controls PaneControls()
{
    GraphicPreview::Controls ids;
    ids.preview = tl::kGraphicFrame;
    ids.readout = tl::kGraphicReadout;
    ids.displayGraphic = 1014;
    ids.stopAnimation = 1017;
    ids.displayOrigin = 1018;
    for (int& swatch : ids.swatches)
        swatch = 0;
    ids.originAtFrameBase = true;
    return ids;
}

} // namespace

GraphicPane::GraphicPane(GraphicDisplaySettings& settings, const BlobMemberList& archives, SpriteFinder finder)
    : ParameterPane(TemplateFor<tl::kGraphicPane>())
    , archives_(archives)
    , finder_(std::move(finder))
{
    // Only the numbers are bound to controls; archive and graphic are copied from the combos by
    // the selection handlers.
    Bind().Int(1007, lightPermutation);
    Bind().Int(1008, paletteOffset);
    Bind().Int(1260, hue);
    Bind().Int(1261, saturation);
    Bind().Int(1262, value);
    // The callback looks up the selection each time it is called, so the preview needs no word of
    // which sprite is chosen. It captures this pane, so the preview must not outlive it.
    preview_ = std::make_unique<GraphicPreview>(
        *this, settings, [this] { return finder_(SelectedArchive(), SelectedGraphic()); }, PaneControls());
    On(tl::kArchiveCombo, Notification::kSelChange, [this] { OnSelchangeArchive(); });
    On(tl::kGraphicCombo, Notification::kSelChange, [this] { OnSelchangeGraphic(); });
    ToolTip(1007,
            "Adjust light color and intensity. 0-23 = white, 24-47 = red, 48-71 = green, 72-95 = blue. (full "
            "intensity = lower number)");
    ToolTip(1008, "Select the palette offset to use with the current graphic.");
    ToolTip(1014, "Turns on/off the display of graphics and animations.");
    ToolTip(tl::kArchiveCombo, "Select the blob file where the graphic you want is located.");
    ToolTip(tl::kGraphicCombo, "Select the name of the graphic you want to use.");
    ToolTip(1017, "Turns on/off the animation display.");
    ToolTip(1018, "Turns on/off the graphic origin display");
    ToolTip(1019, "Adjust the currently displayed frame of the animation.");
    ToolTip(1020, "Adjust the currently displayed frame of the animation.");
    ToolTip(1151, "Adjust the red component of the graphic display areas background color.");
    ToolTip(1152, "Adjust the green component of the graphic display areas background color.");
    ToolTip(1153, "Adjust the blue component of the graphic display areas background color.");
    ToolTip(1154, "Link the graphic color sliders together. Moving one moves them all.");
    ToolTip(1260, "Adjust the hue of the current graphic.");
    ToolTip(1264, "Adjust the hue of the current graphic.");
    ToolTip(1261, "Adjust the saturation of the current graphic.");
    ToolTip(1265, "Adjust the saturation of the current graphic.");
    ToolTip(1262, "Adjust the value of the current graphic.");
    ToolTip(1266, "Adjust the value of the current graphic.");
}

GraphicPane::~GraphicPane()
{
    // The preview works on the window's controls: it goes first.
    preview_.reset();
}

void GraphicPane::OnInitDialog()
{
    ParameterPane::OnInitDialog();
    preview_->Attach();
}

void GraphicPane::OnShowWindow(bool show)
{
    // Hiding the pane first brings the numbers in the controls into the members, where ValueText
    // reads them.
    if (!show)
        UpdateData(true);
    preview_->SetRunning(show);
}

void GraphicPane::OnMouseMove(const QPoint& point)
{
    preview_->OnMouseMove(point);
}

void GraphicPane::EnablePreview(bool on)
{
    // Being active is not enough: a pane that has no window or is hidden stays stopped.
    preview_->SetRunning(on && Window() && Window()->isVisible());
}

void GraphicPane::ResetNumbers()
{
    lightPermutation = paletteOffset = hue = saturation = value = 0;
}

void GraphicPane::Load(std::string_view, std::string_view text)
{
    // The reset comes before parsing because the loop below may stop early: "a.blb,torch,5" sets
    // the light permutation to 5 and leaves the other four at 0.
    ResetNumbers();
    std::string copy(text);
    if (copy.empty()) {
        archive = graphic = "None";
    } else {
        RecordLine line(copy);
        ReadCsvField(archive, line);
        ReadCsvField(graphic, line);
        // An absent number, and every one after it, is 0.
        for (int* number : {&lightPermutation, &paletteOffset, &hue, &saturation, &value}) {
            if (!line.HasText())
                break;
            *number = ReadCsvInt(line);
        }
    }
    // The archive combo goes first: filling it may change both names to "None", and the graphic
    // list depends on the archive.
    FillArchiveCombo();
    FillGraphicCombo();
    preview_->ApplyDisplaySettings();
    preview_->Invalidate();
    preview_->SetRunning(true);
}

void GraphicPane::FillArchiveCombo()
{
    // A value with no archive, such as ",torch,5", drops its graphic and numbers too, since they
    // mean nothing without one.
    if (archive.empty()) {
        archive = graphic = "None";
        ResetNumbers();
    }
    ::FillArchiveCombo(ItemAs<platform::ComboBox>(tl::kArchiveCombo), &archives_, archive, NameMatch::kExact);
}

void GraphicPane::FillGraphicCombo()
{
    ::FillMemberCombo(ItemAs<platform::ComboBox>(tl::kGraphicCombo), &archives_, archive, graphic, NameMatch::kExact);
}

void GraphicPane::OnSelchangeArchive()
{
    archive = SelectedArchive();
    // The old graphic belonged to the previous archive, so the choice starts over at "None".
    graphic = "None";
    // The order matters: saving copies the controls into the members, the reset then clears them,
    // and UpdateData(false) shows the zeros. Resetting before the save would let the old numbers
    // come back from the controls.
    UpdateData(true);
    ResetNumbers();
    FillGraphicCombo();
    preview_->ApplyDisplaySettings();
    UpdateData(false);
    preview_->Draw(true);
}

void GraphicPane::OnSelchangeGraphic()
{
    graphic = SelectedGraphic();
    preview_->ApplyDisplaySettings();
    UpdateData(true);
    // As with a new archive, the reset sits between the two exchanges so that the zeros replace
    // what the controls held.
    ResetNumbers();
    UpdateData(false);
    preview_->Draw(true);
}

std::string GraphicPane::SelectedArchive() const
{
    return SelectedText(ItemAs<platform::ComboBox>(tl::kArchiveCombo), archive);
}

std::string GraphicPane::SelectedGraphic() const
{
    return SelectedText(ItemAs<platform::ComboBox>(tl::kGraphicCombo), graphic);
}

std::string GraphicPane::ValueText() const
{
    const std::string a = SelectedArchive();
    const std::string g = SelectedGraphic();
    // The order here is the stored order and must match the one Load reads.
    const int numbers[] = {lightPermutation, paletteOffset, hue, saturation, value};
    int count = 5;
    // Only zeros at the end are dropped, because a number is known by its position: 0, 5, 0, 0, 0
    // gives a count of 2 and the text "a.blb,torch,0,5".
    while (count > 0 && numbers[count - 1] == 0)
        --count;
    if (count == 0)
        return ArchiveMemberText(a, g);
    std::string out = a + "," + g;
    for (int i = 0; i < count; ++i) {
        out += ',';
        out += std::to_string(numbers[i]);
    }
    return out;
}

bool GraphicPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    return StoreText(model, name, stored, ValueText());
}

} // namespace tuneloft
