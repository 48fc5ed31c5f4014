#include "spritetools/spriteforge/header_editor.h"
#include "platform/ui/services/file_path.h"

#include "editorui/display/preview_picture.h"
#include "editorui/display/widget_presenter.h"
#include "library/blit_flags.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/window_display.h"
#include "platform/core/safe_save.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/up_down.h"
#include "platform/ui/app/wait_cursor.h"
#include "spritetools/spriteforge/model/sheet_export.h"
#include "spritetools/spriteforge/model/sprite_compile_settings.h"
#include "spritetools/spriteforge/model/sprite_folder.h"
#include "spritetools/spriteforge/spriteforge_ids.h"
#include "spritetools/spriteforge/spriteforge_templates.h"
#include "spritetools/spriteforge/sprite_texts.h"

#include <filesystem>

using namespace library;
using namespace editorui::display;
using namespace spriteforge::model;

namespace spriteforge {

namespace {

using namespace ids;

// Each entry takes 4 bytes, of which the first three are packed with the third highest: 10, 20, 30
// give 0x1E140A. The index must stay within the palette. A sprite without a palette gives 0, so
// its whole grid is black.
uint32_t PaletteColour(const Sprite& sprite, int index)
{
    const auto* p = sprite.PaletteCopy();
    if (!p)
        return 0;
    const uint8_t* e = p->data() + 4 * index;
    return uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
}

} // namespace

HeaderEditor::HeaderEditor(std::string path, std::unique_ptr<Sprite> sprite, std::string previous, std::string next,
                           std::function<void(int)> ended)
    : Dialog(TemplateFor<ids::kHeaderDialog>())
    , path_(std::move(path))
    , previous_(std::move(previous))
    , next_(std::move(next))
    , sprite_(std::move(sprite))
{
    WhenEnded(std::move(ended));
    Bind().Int(kEdAnimationTime, edit_.animationTime);
    Bind().Int(kEdSortAdjust, edit_.sortAdjust);
    Bind().Int(kEdPaletteStart, edit_.userPaletteStart);
    Bind().Int(kEdPaletteLength, edit_.userPaletteLength);
    Bind().Text(kEdName, edit_.name).MaxChars(SpriteCompileSettings::kNameKept);
    Bind().Text(kEdInfo, edit_.info).MaxChars(SpriteCompileSettings::kInfoKept);
    Bind().ComboIndex(kEdBlitMode, edit_.blitMode);
    Bind().ComboIndex(kEdRowMeaning, edit_.rowMeaning);
    Bind().ComboIndex(kEdSortTransform, edit_.sortTransform);
    On(kEdPrevious, platform::Notification::kClicked, [this] { Finish(kPreviousFile); });
    On(kEdNext, platform::Notification::kClicked, [this] { Finish(kNextFile); });
    On(kEdDecompile, platform::Notification::kClicked, [this] { Decompile(); });
    On(kEdBackground, platform::Notification::kClicked, [this] {
        // Eight greys in turn: 0, 32 and so on up to 224, then 256 wraps to 0.
        background_ = (background_ + 32) % 256;
        DrawPreview();
    });
    On(kEdShowPalette, platform::Notification::kClicked, [this] { DrawPreview(); });
    On(kEdFrame, platform::Notification::kChange, [this] { DrawPreview(); });
}

HeaderEditor::~HeaderEditor()
{
    if (shadeTables_)
        FreeShadeTables();
}

void HeaderEditor::OnInitDialog()
{
    picture_ = nullptr; // the preview of a window built before went with it
    // Taken before the base class runs, so the bound controls start from the header. A window
    // built again starts from the header as well, not from edits still unsaved.
    edit_ = HeaderEdit::FromHeader(sprite_->Header());
    FillCombo(*this, kEdBlitMode, kBlitModes);
    FillCombo(*this, kEdRowMeaning, kRowMeanings);
    FillCombo(*this, kEdSortTransform, kSortTransforms);
    SetItemText(kEdPrevious, platform::DecodeFileName("Previous File " + SpriteFolder::FileName(previous_)));
    SetItemText(kEdNext, platform::DecodeFileName("Next File " + SpriteFolder::FileName(next_)));
    Dialog::OnInitDialog();
    // The preview picture does not exist yet, so a change notification from this text draws
    // nothing.
    SetItemText(kEdFrame, "0");
    // 12 frames give 0 to 11; the floor of 0 keeps a sprite without frames from giving -1 as the
    // upper end.
    if (auto* spin = ItemAs<platform::UpDown>(kEdFrameSpin))
        spin->SetRange(0, std::max(sprite_->FrameCount() - 1, 0));
    const SpriteHeader& h = sprite_->Header();
    SetItemText(kEdPath, platform::DecodeFileName(path_));
    SetItemText(kEdFrames, QString("Frames: %1").arg(h.frameCount));
    SetItemText(kEdRowsColumns, QString("Rows: %1  Cols: %2").arg(h.rows).arg(h.columns));
    SetItemText(kEdFrameSize, QString("Frame Size: %1x%2").arg(h.frameWidth).arg(h.frameHeight));
    SetItemText(kEdMaxSolid, QString("MaxSolidIndex: %1").arg(h.maxSolidIndex));
    SetItemText(kEdEmpty, "");
    if (QWidget* frame = Item(kEdPreview)) {
        picture_ = MakePreviewPicture(frame, shadeTables_);
        picture_->show();
    }
    // The repeated drawing is what brings a moved mouse's position to the screen, as OnMouseMove
    // only stores the point.
    StartTimer(1, 100);
    DrawPreview();
}

void HeaderEditor::DrawPreview()
{
    // drawing_ turns away a call that comes in while another is still running. Each return after
    // it is set must reset it, or the preview stays frozen.
    if (!picture_ || !sprite_ || drawing_)
        return;
    drawing_ = true;
    WidgetPresenter presenter(picture_);
    WindowDisplay display(&presenter, false, true, false, false, nullptr);
    if (!display.Buffer()) {
        drawing_ = false;
        return;
    }
    const int format = display.PixelFormat();
    const int width = display.Width();
    const int height = display.Height();
    display.FillRect(RgbToPixel(format, uint32_t(background_) * 0x010101), nullptr);
    if (ItemChecked(kEdShowPalette)) {
        // A grid of 16 by 16 cells. At a width of 262 the step is 16, so column 1 runs from 20 to
        // 34 and column 2 starts at 36, which leaves background between them.
        const int cw = (width - 6) / 16, ch = (height - 6) / 16;
        for (int i = 0; i < 256; ++i) {
            const Rect cell{4 + (i % 16) * cw, 4 + (i / 16) * ch, 4 + (i % 16) * cw + cw - 2,
                            4 + (i / 16) * ch + ch - 2};
            display.FillRect(RgbToPixel(format, PaletteColour(*sprite_, i)), &cell);
        }
    } else {
        // The frame field's digits only; the frame count itself and beyond draw nothing.
        QString digits;
        for (QChar c : ItemText(kEdFrame))
            if (c.isDigit())
                digits += c;
        // Nine digits fit an int. An empty field gives frame 0, and as a minus sign is dropped
        // too, the number is never negative and needs only the upper check.
        const int frame = digits.left(9).toInt();
        // In a 200 by 100 preview the point (120, 40) reads (20, -10); before the mouse has moved
        // it reads (0, 0).
        const QPoint fromCentre = mouse_ ? *mouse_ - QPoint(width / 2, height / 2) : QPoint();
        SetItemText(kEdMouse, QString("(%1, %2)").arg(fromCentre.x()).arg(fromCentre.y()));
        if (frame < sprite_->FrameCount())
            sprite_->Draw(frame, display, width / 2, height / 2, BlitFlags::kCentre | 3);
    }
    display.Present(0);
    drawing_ = false;
}

void HeaderEditor::OnTimer(int id)
{
    if (id == 1)
        DrawPreview();
}

void HeaderEditor::OnMouseMove(const QPoint& p)
{
    if (const QWidget* frame = Item(kEdPreview))
        mouse_ = p - frame->geometry().topLeft();
}

bool HeaderEditor::SaveChanges()
{
    if (!UpdateData(true))
        return false;
    std::string refusal;
    if (edit_.SaveIfChanged(*sprite_, path_, &refusal) == HeaderEdit::Outcome::kWriteFailed) {
        ShowSaveRefused(path_, refusal);
        return false;
    }
    return true;
}

// Code 0 ends the dialog without taking in the fields, so neither a bad value nor a refused save
// can hold it up. With another code either one keeps the dialog open.
void HeaderEditor::Finish(int code)
{
    if (code != 0 && !SaveChanges())
        return;
    EndDialog(code);
}

void HeaderEditor::OnOK()
{
    Finish(1);
}

void HeaderEditor::OnCancel()
{
    Finish(0);
}

// Works from sprite_ as it stands, so field edits not yet saved are not in the sheet. Only a
// declined replacement returns to the open editor; the other paths end it with 0, and those edits
// are lost.
void HeaderEditor::Decompile()
{
    // The BMP beside the sprite is often the designer's own sheet.
    const std::string output = SheetExport::OutputPath(path_);
    // A sheet that could not be written is refused before the user is asked to replace it.
    std::string error;
    if (!platform::CheckSaveTarget(output, &error)) {
        ShowSaveRefused(output, error);
        Finish(0);
        return;
    }
    std::error_code exists;
    if (std::filesystem::exists(output, exists) &&
        !platform::AskToReplace(Window(), platform::DecodeFileName(output), "Spriteforge"))
        return;
    std::vector<uint8_t> bmp;
    {
        // Lives only in this block, so the wait cursor is gone before the messages below.
        platform::WaitCursor wait;
        bmp = SheetExport::Build(*sprite_);
    }
    if (bmp.empty()) {
        ShowError("The sprite's frames do not make a sheet.");
    } else if (!platform::SafeSave(output, std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()),
                                   &error)) {
        ShowSaveRefused(output, error);
    } else {
        platform::ShowMessage(Window(), "CFS file decompiled, output file created", "Spriteforge (Complete)");
    }
    Finish(0);
}

} // namespace spriteforge
