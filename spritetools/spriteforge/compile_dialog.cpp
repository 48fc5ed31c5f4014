/*
 * Runs the dialog that compiles one sheet to a sprite, and holds message and combo box helpers,
 * some of which the header editor calls too. Opening it overlays the caller's settings with those
 * of the earlier sprite and reads the sheet's size from its head. OK takes the controls back into
 * the settings, measures the frames against the sheet, then compiles and saves. A refused value or
 * a declined question leaves the dialog open, while a failed compile closes it. The settings
 * belong to the caller and must outlive the dialog.
 */
#include "spritetools/spriteforge/compile_dialog.h"
#include "platform/ui/services/file_path.h"

#include "library/bmp_image.h"
#include "library/sprite.h"
#include "platform/core/byte_reader.h"
#include "platform/core/regular_file.h"
#include "platform/core/safe_save.h"
#include "platform/ui/app/application.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/app/wait_cursor.h"
#include "spritetools/spriteforge/model/compile_prefill.h"
#include "spritetools/spriteforge/model/sprite_compiler.h"
#include "spritetools/spriteforge/spriteforge_ids.h"
#include "spritetools/spriteforge/spriteforge_templates.h"
#include "spritetools/spriteforge/sprite_texts.h"

#include <cstdio>
#include <memory>

using namespace library;
using namespace spriteforge::model;

namespace spriteforge {

namespace {

using namespace ids;

// The whole BMP file, or nothing when it cannot be read, is larger than a BMP holds or is shorter
// than its head promises.
std::vector<uint8_t> ReadBmpFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileAfterHead(path, bytes, BmpImage::kMaxFileBytes, BmpImage::kHeadBytes, BmpImage::ImageBytes))
        bytes.clear();
    return bytes;
}

// The first `count` bytes, or fewer when the file is shorter.
std::vector<uint8_t> ReadHead(const std::string& path, size_t count)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(platform::OpenRegularFileStream(path), &std::fclose);
    std::vector<uint8_t> bytes;
    if (!f)
        return bytes;
    // The buffer needs its full size before fread fills it, and is then cut to the bytes that
    // arrived: a 30-byte file asked for 54 gives 30.
    bytes.resize(count);
    bytes.resize(std::fread(bytes.data(), 1, count, f.get()));
    return bytes;
}

void ShowNote(const QString& text, platform::MessageIcon icon)
{
    platform::ShowMessage(nullptr, text, platform::ProgramTitle(), platform::MessageButtons::kOk, icon);
}

} // namespace

// Clearing first keeps a window that is built again from listing every line twice. Without such a
// combo box in the dialog nothing happens.
void FillCombo(platform::Dialog& dialog, int id, std::span<const char* const> lines)
{
    if (auto* combo = dialog.ItemAs<platform::ComboBox>(id)) {
        combo->ResetContent();
        for (const char* line : lines)
            combo->AddString(QString::fromUtf8(line));
    }
}

void ShowError(const QString& text)
{
    ShowNote(text, platform::MessageIcon::kStop);
}

void ShowWarning(const QString& text)
{
    ShowNote(text, platform::MessageIcon::kExclamation);
}

void ShowSaveRefused(const std::string& path, const std::string& reason)
{
    platform::ShowSaveRefused(nullptr, platform::DecodeFileName(path), platform::DecodeFileName(reason),
                              platform::Application::Instance()->Title());
}

// The check boxes have no binding: OnInitDialog sets them and OnOK reads them back, so a new one
// outside kFirstFlag to kLastFlag needs a step in both.
CompileDialog::CompileDialog(SpriteCompileSettings& settings, std::string sheetPath, std::function<void(Outcome)> ended)
    : Dialog(TemplateFor<ids::kCompileDialog>())
    , settings_(settings)
    , sheetPath_(std::move(sheetPath))
{
    // The outcome is read when the dialog ends, so End has to store it before it calls EndDialog.
    // The integer result is ignored, being 0 for both cancelled and failed.
    if (ended)
        WhenEnded([this, ended = std::move(ended)](int) { ended(outcome_); });
    Bind().Int(kFrameWidth, settings_.frameWidth);
    Bind().Int(kFrameHeight, settings_.frameHeight);
    Bind().Int(kFrameCount, settings_.frameCount);
    Bind().Int(kAnimationTime, settings_.animationTime);
    Bind().Int(kExtraData, settings_.extraData).Range(0, 32767);
    Bind().Int(kSortAdjust, settings_.sortAdjust);
    using S = SpriteCompileSettings;
    Bind().Text(kName, settings_.name).MaxChars(S::kTextRead).Keeps(S::kNameKept);
    Bind().Text(kInfo, settings_.info).MaxChars(S::kTextRead).Keeps(S::kInfoKept);
    Bind().ComboIndex(kBlitMode, settings_.blitMode);
    Bind().Int(kPaletteStart, settings_.userPaletteStart);
    Bind().Int(kPaletteLength, settings_.userPaletteLength);
    Bind().ComboIndex(kSortTransform, settings_.sortTransform);
    Bind().ComboIndex(kRowMeaning, settings_.rowMeaning);
    for (int id = kLights; id <= kLastFlag; ++id)
        On(id, platform::Notification::kClicked, [this] { UpdateEnabling(); });
    On(kRawFlag, platform::Notification::kClicked, [this] { UpdateEnabling(); });
}

void CompileDialog::OnInitDialog()
{
    // Comes before the base class's OnInitDialog so that the bound controls start from the
    // prefill. It writes into the caller's settings, which keep it even after Cancel.
    CompilePrefill::FromSprite(ReadHead(SpriteCompiler::OutputPath(sheetPath_), Sprite::kHeadBytes), settings_);
    // When the head gives no size, sheetRead_ stays false and OnOK skips the frame checks.
    if (const auto size = SpriteCompiler::SheetSize(ReadHead(sheetPath_, 54))) {
        sheetRead_ = true;
        sheetWidth_ = size->first;
        sheetHeight_ = size->second;
        SetItemText(kSheetSize, QString("Size: %1 x %2").arg(sheetWidth_).arg(sheetHeight_));
    }
    FillCombo(*this, kBlitMode, kBlitModes);
    FillCombo(*this, kSortTransform, kSortTransforms);
    FillCombo(*this, kRowMeaning, kRowMeanings);
    Dialog::OnInitDialog();
    // Lights bring shadows with them. A prefill of 1 light and 0 shadows checks the shadow box but
    // not the light box, which wants exactly 32; OK then stores 0 lights and 8 shadows.
    CheckItem(kShadows, settings_.shadowCount == 8 || settings_.lightCount >= 1);
    CheckItem(kLights, settings_.lightCount == 32);
    for (int id = kFirstFlag; id <= kLastFlag; ++id)
        CheckItem(id, settings_.compileFlags & (1 << (id - kFirstFlag)));
    CheckItem(kRawFlag, settings_.compileFlags & SpriteCompileSettings::kRaw);
    UpdateEnabling();
}

void CompileDialog::UpdateEnabling()
{
    // Raw disables the run of boxes without clearing their checks. OnOK reads the checks alone, so
    // a disabled box that is checked still counts.
    const bool enable = !ItemChecked(kRawFlag);
    for (int id = kLights; id <= kLastFlag; ++id)
        EnableItem(id, enable);
}

void CompileDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    settings_.lightCount = ItemChecked(kLights) ? 32 : 0;
    settings_.shadowCount = ItemChecked(kShadows) || ItemChecked(kLights) ? 8 : 0;
    // Built afresh from the boxes, so a prefilled bit that has no box is dropped.
    int flags = 0;
    for (int id = kFirstFlag; id <= kLastFlag; ++id)
        if (ItemChecked(id))
            flags |= 1 << (id - kFirstFlag);
    if (ItemChecked(kRawFlag))
        flags |= SpriteCompileSettings::kRaw;
    settings_.compileFlags = flags;

    // The frames are measured against a sheet whose size is known; of any other file the compile
    // says what it is not.
    if (sheetRead_) {
        // Must come before the remainders below, which divide by the frame size: a zero width or
        // height has to be refused here.
        if (const std::string refusal = SpriteCompiler::Refusal(settings_, sheetWidth_, sheetHeight_);
            !refusal.empty()) {
            ShowError(platform::DecodeFileName(refusal));
            return;
        }
        // A sheet 100 wide with frames 32 wide leaves 4 over and asks. Any answer but yes returns
        // to the open dialog, with the settings already updated.
        if (sheetWidth_ % settings_.frameWidth != 0 || sheetHeight_ % settings_.frameHeight != 0) {
            if (platform::ShowMessage(
                    Window(), "Bitmap size is not a multiple of the specified frame size, continue anyhow?", "Warning",
                    platform::MessageButtons::kYesNo, platform::MessageIcon::kExclamation) != platform::kIdYes)
                return;
        }
    }
    End(CompileNow() ? Outcome::kCompiled : Outcome::kFailed);
}

void CompileDialog::OnCancel()
{
    End(Outcome::kCancelled);
}

void CompileDialog::End(Outcome outcome)
{
    outcome_ = outcome;
    EndDialog(outcome == Outcome::kCompiled ? 1 : 0);
}

bool CompileDialog::CompileNow()
{
    platform::WaitCursor wait;
    const std::string output = SpriteCompiler::OutputPath(sheetPath_);
    // What is there but no regular file (a pipe, a folder) is never waited on: it reads as no
    // bytes, which are no BMP.
    std::string notRegular;
    // Only tells failures apart; the stream is closed unread. No stream and an empty notRegular
    // means the file could not be opened, while a filled one goes on to the compile with no bytes.
    std::FILE* probe = platform::OpenRegularFileStream(sheetPath_, &notRegular);
    if (!probe && notRegular.empty()) {
        ShowError("ERROR: Could not open input file");
        return false;
    }
    if (probe)
        std::fclose(probe);
    const SpriteCompiler::Result result = SpriteCompiler::Compile(ReadBmpFile(sheetPath_), settings_, sheetPath_);
    if (!result.error.empty()) {
        ShowError(platform::DecodeFileName(result.error));
        return false;
    }
    if (!result.warning.empty())
        ShowWarning(platform::DecodeFileName(result.warning));
    // The save is the last step, so after a compile error this method leaves the earlier sprite as
    // it was.
    std::string refusal;
    if (!platform::SafeSave(output,
                            std::string_view(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size()),
                            &refusal)) {
        ShowSaveRefused(output, refusal);
        return false;
    }
    return true;
}

} // namespace spriteforge
