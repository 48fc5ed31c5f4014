/*
 * Swaps the process-wide services and settings roots for test doubles on construction and puts the
 * earlier ones back on destruction, so nested objects must end in reverse order.
 */
#include "platform/testing/test_services.h"

namespace platform::testing_support {

// DataFolder() reads settingsDir_, which must therefore stay declared before both environment
// members.
TestServices::TestServices()
    : dataHome_("XDG_DATA_HOME", DataFolder().toLocal8Bit())
    , dataDirs_("XDG_DATA_DIRS", SystemDataFolder().toLocal8Bit())
{
    ServiceSet set;
    set.messages = &messages;
    set.fileDialogs = &fileDialogs;
    set.folderDialogs = &folderDialogs;
    set.colorDialogs = &colorDialogs;
    set.modal = &modal;
    set.timers = &timers;
    set.activation = &activation;
    set.clipboard = &clipboard;
    set.console = &console;
    set.clock = &clock;
    previous_ = Services::Install(set);
    previousRoots_ = SettingsStore::SetRoots(
        {settingsDir_.filePath(QStringLiteral("user")), settingsDir_.filePath(QStringLiteral("system"))});
}

TestServices::~TestServices()
{
    // An explicit Verify() already reported unused answers; a second pass here would repeat it.
    if (!verified_) {
        Verify();
    }
    SettingsStore::SetRoots(previousRoots_);
    Services::Install(previous_);
}

void TestServices::Verify()
{
    verified_ = true;
    messages.VerifyAllUsed();
    fileDialogs.VerifyAllUsed();
    folderDialogs.VerifyAllUsed();
    colorDialogs.VerifyAllUsed();
    modal.VerifyAllUsed();
}

} // namespace platform::testing_support
