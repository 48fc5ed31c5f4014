#include "packwright/packwright_prompts.h"

#include "packwright/packwright_ids.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/framework_strings.h"
#include "platform/ui/resources.h"
#include "platform/ui/services.h"

namespace packwright {

namespace {

QString Caption()
{
    platform::Application* app = platform::Application::Instance();
    return app ? app->Title() : QStringLiteral("Packwright");
}

} // namespace

void PackwrightPrompts::ShowMessage(const std::string& text)
{
    platform::ShowMessage(owner_, QString::fromStdString(text), Caption());
}

void PackwrightPrompts::ShowError(const std::string& text)
{
    platform::ShowMessage(owner_, QString::fromStdString(text), platform::FrameworkStrings::ErrorCaption(),
                          platform::MessageButtons::kOk, platform::MessageIcon::kStop);
}

bool PackwrightPrompts::ConfirmOverwrite(const std::filesystem::path&)
{
    platform::Dialog dialog(*platform::Resources::Dialog(pw::kOverwriteDialog));
    return dialog.DoModal(owner_) == platform::kIdOk;
}

bool PackwrightPrompts::AskYesNo(const std::string& text)
{
    return platform::ShowMessage(owner_, QString::fromStdString(text), Caption(), platform::MessageButtons::kYesNo,
                                 platform::MessageIcon::kExclamation) == platform::kIdYes;
}

} // namespace packwright
