/*
 * Hands out each service, choosing at every call between the object in the installed ServiceSet
 * and a default built on first use, and builds the common message and save prompts on top of them.
 * A newly installed set therefore takes effect at the next call, while a reference kept from
 * before still names the old service. ChooseSaveTarget runs the chooser, the write check and the
 * replace question in that order, and each of them can end it without a path.
 */
#include "platform/ui/services/services.h"

#include <QPointer>

#include "platform/core/safe_save.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/after_layout.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/qt_activation_service.h"
#include "platform/ui/services/qt_clipboard_service.h"
#include "platform/ui/services/qt_color_dialog_service.h"
#include "platform/ui/services/qt_file_dialog_service.h"
#include "platform/ui/services/qt_folder_dialog_service.h"
#include "platform/ui/services/qt_message_service.h"
#include "platform/ui/services/qt_modal_runner.h"
#include "platform/ui/services/qt_timer_service.h"
#include "platform/ui/services/steady_clock_service.h"
#include "platform/ui/services/stdout_console.h"

#include <filesystem>
#include <string>

namespace platform {

namespace {

ServiceSet g_installed;

// The Qt implementation of a service, made on first use (some need the application object).
template <typename Impl>
Impl& Default()
{
    // One instance per Impl for the whole process, destroyed at exit, so references to it hold
    // while the program runs.
    static Impl impl;
    return impl;
}

// Interface is deduced from the installed pointer, so callers name only Impl. While a double is
// installed, the default is not constructed here.
template <typename Impl, typename Interface>
Interface& Pick(Interface* installed)
{
    return installed ? *installed : Default<Impl>();
}

} // namespace

MessageService& Services::Messages()
{
    return Pick<QtMessageService>(g_installed.messages);
}
FileDialogService& Services::FileDialogs()
{
    return Pick<QtFileDialogService>(g_installed.fileDialogs);
}
FolderDialogService& Services::FolderDialogs()
{
    return Pick<QtFolderDialogService>(g_installed.folderDialogs);
}
ColorDialogService& Services::ColorDialogs()
{
    return Pick<QtColorDialogService>(g_installed.colorDialogs);
}
ModalRunner& Services::Modal()
{
    return Pick<QtModalRunner>(g_installed.modal);
}
TimerService& Services::Timers()
{
    return Pick<QtTimerService>(g_installed.timers);
}
ActivationService& Services::Activation()
{
    return Pick<QtActivationService>(g_installed.activation);
}
ClipboardService& Services::Clipboard()
{
    return Pick<QtClipboardService>(g_installed.clipboard);
}
ConsoleService& Services::Console()
{
    return Pick<StdoutConsole>(g_installed.console);
}
ClockService& Services::Clock()
{
    return Pick<SteadyClockService>(g_installed.clock);
}

ServiceSet Services::Install(const ServiceSet& set)
{
    ServiceSet previous = g_installed;
    // The whole set is swapped: a member left null goes back to its default and does not keep the
    // service installed before. To change a single service, start from Current().
    g_installed = set;
    return previous;
}

ServiceSet Services::Current()
{
    return g_installed;
}

int ShowMessage(QWidget* owner, const QString& text, const QString& caption, MessageButtons buttons, MessageIcon icon,
                int defaultAnswer)
{
    // A box with nothing to choose is said once a layout has ended; one that asks cannot wait.
    if (InLayout() && buttons == MessageButtons::kOk) {
        // The owner may be deleted before the box is shown; the guarded pointer then reads null
        // and the box comes up without an owner.
        const QPointer<QWidget> kept(owner);
        AfterLayout(nullptr, QStringLiteral("message:") + caption + QLatin1Char('\n') + text,
                    [kept, hadOwner = owner != nullptr, text, caption, icon, defaultAnswer] {
                        Services::Messages().Show({hadOwner ? kept.data() : nullptr, text, caption, icon,
                                                   MessageButtons::kOk, defaultAnswer});
                    });
        // Answered before the box has been shown, so code after the call must not count on the
        // user having seen it.
        return kIdOk;
    }
    return Services::Messages().Show({owner, text, caption, icon, buttons, defaultAnswer});
}

bool AskToReplace(QWidget* owner, const QString& path, const QString& caption)
{
    // A box with Yes and No is not put off by ShowMessage, so the answer comes from the box
    // itself. Any answer other than kIdYes counts as No.
    return ShowMessage(owner, QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path), caption,
                       MessageButtons::kYesNo, MessageIcon::kExclamation, kIdNo) == kIdYes;
}

void ShowSaveRefused(QWidget* owner, const QString& path, const QString& reason, const QString& caption)
{
    // With only an OK button, this box is put off when a layout is running, and the call returns
    // before it appears.
    ShowMessage(owner, FrameworkStrings::SaveFailed(path, reason), caption, MessageButtons::kOk, MessageIcon::kStop);
}

std::optional<QString> ChooseSaveTarget(const FileDialogRequest& request, const QString& caption)
{
    std::optional<QString> chosen = Services::FileDialogs().SaveFile(request);
    if (!chosen) {
        return std::nullopt;
    }
    const std::filesystem::path path = ToFilePath(*chosen);
    std::string refusal;
    if (!CheckSaveTarget(path, &refusal)) {
        ShowSaveRefused(request.owner, *chosen, DecodeFileName(refusal), caption);
        return std::nullopt;
    }
    std::error_code error;
    // This form of exists reports errors through its argument and answers false, so a path that
    // cannot be examined is returned without a question.
    if (std::filesystem::exists(path, error) && !AskToReplace(request.owner, *chosen, caption)) {
        return std::nullopt;
    }
    return chosen;
}

void Beep()
{
    Services::Messages().Beep();
}

} // namespace platform
