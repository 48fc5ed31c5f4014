/*
 * Turns the archive's messages and questions into modal windows over the owner widget and reduces
 * each answer to a bool. The owner is held by a QPointer, so it reads as null once the widget is
 * deleted.
 */
#include "packwright/packwright_prompts.h"

#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "platform/ui/app/application.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"

namespace packwright {

namespace {

QString Caption()
{
    // Without an application object the fixed name serves as caption.
    platform::Application* app = platform::Application::Instance();
    return app ? app->Title() : QStringLiteral("Packwright");
}

} // namespace

void PackwrightPrompts::ShowMessage(const std::string& text)
{
    platform::ShowMessage(owner_, platform::FromFileText(text), Caption());
}

void PackwrightPrompts::ShowError(const std::string& text)
{
    // Error text is decoded as a file name is, unlike the text of the other two boxes.
    platform::ShowMessage(owner_, platform::FrameworkStrings::Sentence(platform::DecodeFileName(text)), Caption(),
                          platform::MessageButtons::kOk, platform::MessageIcon::kStop);
}

bool PackwrightPrompts::ConfirmOverwrite(const std::filesystem::path&)
{
    platform::Dialog dialog(TemplateFor<pw::kOverwriteDialog>());
    // The path is not shown: the template's wording is fixed. Any result but OK means no.
    return dialog.DoModal(owner_) == platform::kIdOk;
}

bool PackwrightPrompts::AskYesNo(const std::string& text)
{
    return platform::ShowMessage(owner_, platform::FromFileText(text), Caption(), platform::MessageButtons::kYesNo,
                                 platform::MessageIcon::kExclamation) == platform::kIdYes;
}

} // namespace packwright
