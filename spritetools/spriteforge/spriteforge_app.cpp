/*
 * Runs the program as a chain of dialogs, starting from a file on the command line or one the user
 * picks. Choose settles on a path, remembers its folder and opens either the compile dialog or,
 * through EditSprite, the header editor. The editor's callback leads to a neighbouring file or
 * back to Choose. The settings key opened by LoadSettings must exist before Choose runs, because
 * Choose writes the folder through it. Paths are kept in the encoded std::string form and decoded
 * where Qt needs them.
 */
#include "spritetools/spriteforge/spriteforge_app.h"

#include "editorui/display/library_messages.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/services.h"
#include "platform/ui/services/settings_key.h"
#include "spritetools/spriteforge/compile_dialog.h"
#include "spritetools/spriteforge/header_editor.h"
#include "spritetools/spriteforge/model/sprite_file_read.h"
#include "spritetools/spriteforge/model/sprite_folder.h"
#include "spritetools/spriteforge/spriteforge_ids.h"
#include "spritetools/spriteforge/sprite_texts.h"

#include <QDir>

using namespace editorui::display;
using namespace spriteforge::model;

namespace spriteforge {

namespace {

// The stored numbers, in the order the settings store lists them.
struct StoredValue {
    const char* name;
    // A pointer to member lets loading and storing walk the same table, so the two cannot disagree
    // on a name or field.
    int32_t SpriteCompileSettings::*member;
    int32_t defaultValue;
};

// A new numeric setting is kept between runs once it has a row here. Changing a name leaves the
// value saved under the old one unread, and the default applies instead. The frame count starts at
// -1, which stands for an automatic count.
constexpr StoredValue kStored[] = {
    {"FrameWidth", &SpriteCompileSettings::frameWidth, 0},
    {"FrameHeight", &SpriteCompileSettings::frameHeight, 0},
    {"FrameCount", &SpriteCompileSettings::frameCount, -1},
    {"AnimationTime", &SpriteCompileSettings::animationTime, 0},
    {"SortAdjust", &SpriteCompileSettings::sortAdjust, 0},
    {"SortTransform", &SpriteCompileSettings::sortTransform, 0},
    {"LightCount", &SpriteCompileSettings::lightCount, 0},
    {"ShadowCount", &SpriteCompileSettings::shadowCount, 0},
    {"CompileFlag", &SpriteCompileSettings::compileFlags, 0},
    {"ExtraData", &SpriteCompileSettings::extraData, 0},
};

} // namespace

SpriteforgeApp::SpriteforgeApp() : Application("Spriteforge")
{
}

SpriteforgeApp::~SpriteforgeApp() = default;

// Leaves the key open with "Misc" selected for the later writes. Values are stored unsigned, so a
// frame count of -1 travels as 0xFFFFFFFF and the cast turns it back. Settings outside the table,
// such as the name and info text, keep their initial values.
void SpriteforgeApp::LoadSettings()
{
    key_ = std::make_unique<platform::SettingsKey>(kKeyPath);
    key_->SelectSubkey("Misc", true);
    initialDirectory_ = key_->GetString("InitialDirectory", "C:\\", 512);
    for (const StoredValue& v : kStored)
        settings_.*v.member = static_cast<int32_t>(key_->GetDword(v.name, static_cast<uint32_t>(v.defaultValue)));
}

void SpriteforgeApp::StoreSettings()
{
    for (const StoredValue& v : kStored)
        key_->SetDword(v.name, static_cast<uint32_t>(settings_.*v.member));
}

bool SpriteforgeApp::InitInstance()
{
    InstallLibraryMessages(this);
    LoadSettings();
    const QStringList args = Arguments();
    // Only the first argument is used; with none, the empty path makes Choose ask. A cancelled
    // file dialog returns false from here.
    return Choose(args.isEmpty() ? std::string() : platform::EncodeFileName(args.front()));
}

// The exit code is 1 after a failed compile and 0 otherwise. Once the key is released, neither
// Choose nor StoreSettings may run, as both write through it.
int SpriteforgeApp::ExitInstance()
{
    key_.reset();
    return exitCode_;
}

bool SpriteforgeApp::Choose(std::string path)
{
    if (path.empty()) {
        platform::FileDialogRequest request;
        request.title = "Spriteforge v0.21 (Select File)";
        request.filter = "Common Files (*.bmp,*.cfs)|*.BMP;*.CFS|BMP Files (*.bmp)|*.BMP|CFS Files (*.cfs)|*.CFS|All "
                         "Files (*.*)|*.*||";
        request.folder = platform::DecodeFileName(initialDirectory_);
        request.fileName = platform::DecodeFileName(lastFile_);
        const auto chosen = platform::Services::FileDialogs().OpenFile(request);
        // Cancelling returns before the last file, the folder or the list is touched.
        if (!chosen)
            return false;
        path = platform::EncodeFileName(*chosen);
    }
    // A name that is not UTF-8 reached us as another name: said so before any dialog, and the
    // choice comes back.
    if (const QString name = platform::DecodeFileName(path); platform::NamesUnrepresentableFile(name)) {
        ShowError(platform::FrameworkStrings::OpenFailed(name, platform::FrameworkStrings::UnrepresentableName()));
        return Choose();
    }
    lastFile_ = path;
    const std::string folder = platform::EncodeFileName(QFileInfo(platform::DecodeFileName(path)).absolutePath());
    // The folder is stored as soon as a file is chosen, whatever becomes of its dialog.
    initialDirectory_ = folder + "/";
    key_->SetString("InitialDirectory", initialDirectory_);
    files_ = SpriteFolder::List(folder);
    // Previous and Next step over a name the program cannot represent, as it refuses to open one.
    std::erase_if(files_, [](const std::string& file) {
        return platform::EncodeFileName(platform::DecodeFileName(file)) != file;
    });

    // The test is on the extension alone, so a file picked through "All Files" goes to the compile
    // dialog unless it ends in .cfs.
    if (!SpriteFolder::IsSpritePath(path)) {
        auto dialog = std::make_unique<CompileDialog>(settings_, path, [this](CompileDialog::Outcome outcome) {
            // Settings are stored after a successful compile and not otherwise, so a failed or
            // cancelled one leaves the saved numbers alone.
            if (outcome == CompileDialog::Outcome::kCompiled) {
                StoreSettings();
                platform::ShowMessage(nullptr, "Output File Created", "Spriteforge (Complete)");
            } else if (outcome == CompileDialog::Outcome::kFailed) {
                exitCode_ = 1;
            }
        });
        dialog->CreatePopup();
        dialog->ShowWindow(true);
        // Dialogs are added and not removed while the program runs. A callback can therefore open
        // the next dialog while the one that called it still exists, and CurrentDialog finds the
        // newest at the back.
        dialogs_.push_back(std::move(dialog));
        return true;
    }
    // The list was built from the absolute folder, so a relative argument has to be made absolute
    // before it can match an entry.
    EditSprite(platform::EncodeFileName(QFileInfo(platform::DecodeFileName(path)).absoluteFilePath()));
    return true;
}

void SpriteforgeApp::EditSprite(const std::string& path)
{
    SpriteFileRead read = SpriteFileRead::From(path);
    if (!read.sprite) {
        // Nothing of a file that did not read is shown, saved or decompiled: back to the choice.
        ShowError(QStringLiteral("The sprite file %1 was not read: %2.")
                      .arg(platform::DecodeFileName(path), platform::DecodeFileName(read.refusal)));
        Choose();
        return;
    }
    // A file outside the list steps to itself.
    const auto around = SpriteFolder::Neighbours(files_, path).value_or(std::make_pair(path, path));
    // The neighbours are captured by value, so the callback does not depend on what files_ holds
    // later. Stepping wraps: with a, b and c in the folder, Next on c opens a. The list itself is
    // read in Choose, so stepping does not pick up files added since.
    auto dialog = std::make_unique<HeaderEditor>(path, std::move(read.sprite), around.first, around.second,
                                                 [this, around](int code) {
                                                     if (code == ids::kPreviousFile)
                                                         EditSprite(around.first);
                                                     else if (code == ids::kNextFile)
                                                         EditSprite(around.second);
                                                     else
                                                         Choose();
                                                 });
    dialog->CreatePopup();
    dialog->ShowWindow(true);
    dialogs_.push_back(std::move(dialog));
}

} // namespace spriteforge
