/*
 * Asks for one frame of a series, then for the sheet settings, and builds the sheet only after the
 * settings dialog has ended. InitInstance does the asking and leaves the chosen path and the
 * dialog object in members, from which Assemble later fills its request. The outcome is shown to
 * the user, and a failure also travels through exitCode_ to ExitInstance, which returns it.
 */
#include "spritetools/cellweaver/cellweaver_main.h"

#include <QFileInfo>

#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/services/services.h"
#include "platform/ui/services/settings_key.h"
#include "spritetools/cellweaver/model/sheet_assembler.h"
#include "spritetools/cellweaver/settings_dialog.h"

using namespace cellweaver::model;

namespace cellweaver {

namespace {

constexpr size_t kPathBuffer = 512;

} // namespace

CellweaverMain::CellweaverMain() : Application(QStringLiteral("Cellweaver"))
{
}

// Defined here, where SettingsDialog and SettingsKey are complete types; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
CellweaverMain::~CellweaverMain() = default;

bool CellweaverMain::InitInstance()
{
    key_ = std::make_unique<platform::SettingsKey>(QString::fromLatin1(kKeyPath));
    key_->SelectSubkey(QStringLiteral("Misc"), true);
    const std::string folder = key_->GetString(QStringLiteral("InitialDirectory"), "C:\\", kPathBuffer);

    platform::FileDialogRequest request;
    request.title = QStringLiteral("Cellweaver v0.03 (Select Base Input File or CFS File)");
    request.filter = QStringLiteral("Zero BMP Files (*000.bmp)|*000.BMP|BMP Files (*.bmp)|*.BMP|All Files (*.*)|*.*||");
    request.folder = platform::DecodeFileName(folder);
    const auto chosen = platform::Services::FileDialogs().OpenFile(request);
    if (!chosen)
        return true; // nothing open: the program ends
    chosen_ = *chosen;
    // The folder is stored before the settings are asked, so a cancelled dialog still moves the
    // next start there.
    key_->SetString(QStringLiteral("InitialDirectory"),
                    platform::EncodeFileName(QFileInfo(chosen_).absolutePath() + QLatin1Char('/')));

    // Held in a member because Assemble reads the entered numbers from it after the dialog has
    // ended.
    settings_ = std::make_unique<SettingsDialog>();
    // The work starts once the dialog is gone, so nothing of it stands behind the messages.
    settings_->WhenEnded([this](int code) {
        if (code == platform::kIdOk)
            Assemble();
    });
    settings_->CreatePopup();
    settings_->ShowWindow(true);
    return true;
}

int CellweaverMain::ExitInstance()
{
    key_.reset();
    return exitCode_;
}

void CellweaverMain::Assemble()
{
    const std::string chosen = platform::EncodeFileName(chosen_);
    auto& console = platform::Services::Console();
    SheetAssembler assembler([&console](std::string_view text) { console.Write(text); });
    // outputName and autoSheetWidth keep their defaults: the sheet is named after the series, and
    // 640 pixels decide the automatic columns.
    SheetAssembler::Request request;
    request.chosenPath = chosen;
    request.startIndex = settings_->startIndex;
    request.frameCount = settings_->maxFrames;
    request.columns = settings_->columns;
    // A series named without digits makes its sheet the chosen file itself.
    request.mayReplace = [](const std::string& output) {
        return platform::AskToReplace(nullptr, platform::DecodeFileName(output), QString::fromLatin1(kTitle));
    };
    const auto written = assembler.AssembleFrames(request);
    // An empty result has two meanings, told apart by Error(): when that is empty too, the user
    // kept the existing sheet and exitCode_ stays 0.
    if (!written && assembler.Error().empty())
        return; // the sheet there was kept
    if (!written) {
        // Started from the desktop nobody sees standard output: the line goes into a box too.
        if (!console.SeenByUser())
            platform::ShowMessage(nullptr, platform::DecodeFileName(assembler.Error()), platform::ProgramTitle(),
                                  platform::MessageButtons::kOk, platform::MessageIcon::kStop);
        exitCode_ = 1;
        return;
    }
    platform::ShowMessage(nullptr, QStringLiteral("Output File Created: %1").arg(platform::DecodeFileName(*written)),
                          QStringLiteral("Cellweaver v0.03 (Complete)"));
}

} // namespace cellweaver
