#pragma once
// The one place through which program code reaches the services of the window system. Each
// starts as its Qt implementation; tests install doubles (platform/testing) in their place.
#include <QString>
#include <optional>

#include "platform/ui/services/activation_service.h"
#include "platform/ui/services/clipboard_service.h"
#include "platform/ui/services/clock_service.h"
#include "platform/ui/services/color_dialog_service.h"
#include "platform/ui/services/console_service.h"
#include "platform/ui/services/file_dialog_service.h"
#include "platform/ui/services/folder_dialog_service.h"
#include "platform/ui/services/message_service.h"
#include "platform/ui/services/modal_runner.h"
#include "platform/ui/services/timer_service.h"

namespace platform {

// A null member stands for the Qt implementation. Installed services are not owned.
struct ServiceSet {
    MessageService* messages = nullptr;
    FileDialogService* fileDialogs = nullptr;
    FolderDialogService* folderDialogs = nullptr;
    ColorDialogService* colorDialogs = nullptr;
    ModalRunner* modal = nullptr;
    TimerService* timers = nullptr;
    ActivationService* activation = nullptr;
    ClipboardService* clipboard = nullptr;
    ConsoleService* console = nullptr;
    ClockService* clock = nullptr;
};

class Services {
public:
    static MessageService& Messages();
    static FileDialogService& FileDialogs();
    static FolderDialogService& FolderDialogs();
    static ColorDialogService& ColorDialogs();
    static ModalRunner& Modal();
    static TimerService& Timers();
    static ActivationService& Activation();
    static ClipboardService& Clipboard();
    static ConsoleService& Console();
    static ClockService& Clock();

    // Puts `set` in place and answers the set it replaced, to be installed again afterwards.
    static ServiceSet Install(const ServiceSet& set);
    static ServiceSet Current();
};

// Shorthands for the commonest calls.
int ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                MessageButtons buttons = MessageButtons::kOk, MessageIcon icon = MessageIcon::kNone,
                int defaultAnswer = 0);
// "<path> already exists.\nDo you want to replace it?" with Yes and No, No the default; true
// for Yes.
bool AskToReplace(QWidget* owner, const QString& path, const QString& caption);
// A refused save of `path`, naming the file and the reason (FrameworkStrings::SaveFailed).
void ShowSaveRefused(QWidget* owner, const QString& path, const QString& reason, const QString& caption);
// The save chooser, then what the chosen file allows: one a save would refuse (read-only, no
// regular file) is refused at once, named with the reason, before one that exists is asked about
// (AskToReplace); nothing then, as after Cancel.
std::optional<QString> ChooseSaveTarget(const FileDialogRequest& request, const QString& caption);
void Beep();

} // namespace platform
