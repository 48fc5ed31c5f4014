/*
 * Checks TestServices itself, the set of doubles that replaces the program's services for as long
 * as the object lives. Code under test reaches the doubles through the static Services accessors,
 * while the test steers and reads them through the object's members. These are plain TESTs that
 * create the object themselves, because its construction and destruction are part of what is
 * checked.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QObject>

#include "platform/testing/test_services.h"
#include "platform/ui/services/profile.h"
#include "platform/ui/services/services.h"

namespace platform::testing_support {
namespace {

TEST(TestServicesTest, InstallsEveryDoubleAndPutsBackWhatWasThere)
{
    // Taken before the inner object exists, to compare with what its destruction restores.
    ServiceSet outer = Services::Current();
    SettingsStore::Roots outerRoots = SettingsStore::CurrentRoots();
    {
        TestServices inner;
        EXPECT_EQ(&Services::Messages(), &inner.messages);
        EXPECT_EQ(&Services::FileDialogs(), &inner.fileDialogs);
        EXPECT_EQ(&Services::FolderDialogs(), &inner.folderDialogs);
        EXPECT_EQ(&Services::ColorDialogs(), &inner.colorDialogs);
        EXPECT_EQ(&Services::Modal(), &inner.modal);
        EXPECT_EQ(&Services::Timers(), &inner.timers);
        EXPECT_EQ(&Services::Activation(), &inner.activation);
        EXPECT_EQ(&Services::Clipboard(), &inner.clipboard);
        EXPECT_EQ(&Services::Console(), &inner.console);
        EXPECT_EQ(&Services::Clock(), &inner.clock);
        EXPECT_TRUE(SettingsStore::CurrentRoots().user.startsWith(inner.SettingsFolder()));
        EXPECT_TRUE(SettingsStore::CurrentRoots().system.startsWith(inner.SettingsFolder()));
        // A real write shows that the settings land below the temporary user root, beyond the
        // roots merely being set.
        EXPECT_TRUE(Profile("Probe").WriteInt("Settings", "Key", 1));
        EXPECT_TRUE(QFile::exists(inner.SettingsFolder() + "/user/Quillmarsh/Probe.ini"));
    }
    EXPECT_EQ(Services::Current().messages, outer.messages);
    EXPECT_EQ(Services::Current().clock, outer.clock);
    EXPECT_EQ(SettingsStore::CurrentRoots().user, outerRoots.user);
    EXPECT_EQ(SettingsStore::CurrentRoots().system, outerRoots.system);
}

TEST(TestServicesTest, EndingWithUnusedAnswersFails)
{
    // The inner braces end the object's life within the checked statement, since its destructor is
    // what reports the unused answer.
    EXPECT_NONFATAL_FAILURE(
        {
            TestServices services;
            services.modal.ExpectClose("About Gearsmith", 1);
        },
        "modal dialog never came: \"About Gearsmith\"");
}

TEST(TestServicesTest, ActivationTellsLivingSubscribersOfChangesOnly)
{
    TestServices services;
    std::vector<std::string> log;
    QObject frame;
    // Held by pointer so that it can be destroyed halfway, which must end its subscription without
    // an explicit call.
    auto view = std::make_unique<QObject>();
    Services::Activation().Subscribe(&frame, [&](bool active) { log.push_back(active ? "frame on" : "frame off"); });
    Services::Activation().Subscribe(view.get(), [&](bool active) { log.push_back(active ? "view on" : "view off"); });
    EXPECT_TRUE(Services::Activation().IsActive());
    services.activation.SetActive(true); // no change
    services.activation.SetActive(false);
    view.reset();
    services.activation.SetActive(true);
    // Setting true at the start logs nothing as the state is already active; false reaches both
    // subscribers in the order they subscribed; the last true reaches only the frame, the view
    // being gone.
    EXPECT_EQ(log, (std::vector<std::string>{"frame off", "view off", "frame on"}));
}

TEST(TestServicesTest, ClockConsoleAndClipboardAreTheTestsOwn)
{
    TestServices services;
    // The tick count wraps at 32 bits: 0xFFFFFFF0 + 0x20 is 0x100000010, of which 0x10 remains.
    services.clock.Set(0xFFFFFFF0u);
    services.clock.Advance(0x20);
    EXPECT_EQ(Services::Clock().TickCount(), 0x10u);
    Services::Console().Write("Frame: 1   \r");
    Services::Console().Write("2 frames successfully added.\n");
    // The carriage return is kept as written, so progress text stays in the record instead of
    // being overwritten by the next line.
    EXPECT_EQ(services.console.Text(), "Frame: 1   \r2 frames successfully added.\n");
    Services::Clipboard().SetText("copied");
    EXPECT_EQ(services.clipboard.Text(), "copied");
}

} // namespace
} // namespace platform::testing_support
