#pragma once
// Every service double installed for as long as the object lives, and the settings store, the
// user's data folder (XDG_DATA_HOME, where file types are registered) and the system's data
// folders (XDG_DATA_DIRS, where an installed suite's entries are) pointed at a fresh temporary
// folder. At the end (or at Verify) every scripted answer must have been used.
#include <QTemporaryDir>

#include "platform/testing/capturing_console.h"
#include "platform/testing/fake_activation.h"
#include "platform/testing/fake_clipboard.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/manual_timers.h"
#include "platform/testing/scripted_color_dialogs.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "platform/testing/scripted_folder_dialogs.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/scoped_environment.h"
#include "platform/testing/scripted_modal_runner.h"
#include "platform/ui/services/services.h"
#include "platform/ui/services/settings_store.h"

namespace platform::testing_support {

class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    // Fails the test for every scripted answer that was never asked for.
    void Verify();

    // The temporary folder the settings store now lives in.
    QString SettingsFolder() const { return settingsDir_.path(); }
    // The temporary folder that stands for the user's data folder.
    QString DataFolder() const { return settingsDir_.filePath(QStringLiteral("data")); }
    // The temporary folder that stands for the system's data folders: empty, nothing installed.
    QString SystemDataFolder() const { return settingsDir_.filePath(QStringLiteral("system-data")); }

    ScriptedMessages messages;
    ScriptedFileDialogs fileDialogs;
    ScriptedFolderDialogs folderDialogs;
    ScriptedColorDialogs colorDialogs;
    ScriptedModalRunner modal;
    ManualTimers timers;
    FakeActivation activation;
    FakeClipboard clipboard;
    CapturingConsole console;
    ManualClock clock;

private:
    QTemporaryDir settingsDir_;
    ServiceSet previous_;
    SettingsStore::Roots previousRoots_;
    ScopedEnvironment dataHome_;
    ScopedEnvironment dataDirs_;
    bool verified_ = false;
};

} // namespace platform::testing_support
