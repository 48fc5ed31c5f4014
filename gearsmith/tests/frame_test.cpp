#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>

#include "platform/ui/app/recent_file_list.h"

#include "editorui/dir_tree_ctrl.h"
#include "gearsmith_fixture.h"
#include "library/sprite_library.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/testing/window_look.h"
#include "platform/ui/app/tool_bar.h"
#include "editorui/display/testing/preview_frame_sinks.h"

using namespace library;
using namespace editorui::display;
using namespace editorui;

namespace gearsmith {
namespace {

namespace cmd = platform::cmd;
using FrameTest = GearsmithTest;

const QString kMissingMessage =
    QStringLiteral("The directory %1 does not exist.\nBlob files will be read from the default blob directory.");

// First start: the preview settings' defaults and the working folder as the blob directory.
TEST_F(FrameTest, FirstStartTakesTheDefaults)
{
    ASSERT_TRUE(Start({}));
    const GraphicDisplaySettings& s = frame->DisplaySettings();
    EXPECT_EQ(s.backRed, 128);
    EXPECT_EQ(s.backGreen, 128);
    EXPECT_EQ(s.backBlue, 128);
    EXPECT_EQ(s.lightColors[0], 0xFFFFFFu);
    EXPECT_EQ(s.lightColors[1], 0x0000FFu);
    EXPECT_EQ(s.lightColors[2], 0x00FF00u);
    EXPECT_EQ(s.lightColors[3], 0xFF0000u);
    EXPECT_EQ(s.linkSliders, 1);
    EXPECT_EQ(s.displayGraphic, 1);
    EXPECT_EQ(s.stopAnimation, 0);
    EXPECT_EQ(s.displayOrigin, 1);
    EXPECT_EQ(QString::fromStdString(frame->BlobDirectory()), QDir::currentPath());
    EXPECT_TRUE(Doc()->PathName().isEmpty());
    EXPECT_EQ(app->RecentFiles()->Size(), 5);
}

// Stored values out of range are read clamped and written back as read; flags go back as 0 or 1.
TEST_F(FrameTest, StoredSettingsAreClampedAndNormalised)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs}));
    frame->close();
    ASSERT_TRUE(frame->IsDestroyed());
    app->WriteProfileInt("Settings", "GraphicRedBackColor", 300);
    app->WriteProfileInt("Settings", "GraphicGrnBackColor", -5);
    app->WriteProfileInt("Settings", "GraphicBluBackColor", 77);
    app->WriteProfileInt("Settings", "GraphicStopAnimation", 7);
    app->WriteProfileInt("Settings", "GraphicRedLightColor", 0x123456);

    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs}));
    const GraphicDisplaySettings& s = frame->DisplaySettings();
    EXPECT_EQ(s.backRed, 255);
    EXPECT_EQ(s.backGreen, 0);
    EXPECT_EQ(s.backBlue, 77);
    EXPECT_EQ(s.lightColors[1], 0x123456u);
    EXPECT_NE(s.stopAnimation, 0);
    frame->close();
    ASSERT_TRUE(frame->IsDestroyed());
    EXPECT_EQ(app->GetProfileInt("Settings", "GraphicRedBackColor", 0), 255);
    EXPECT_EQ(app->GetProfileInt("Settings", "GraphicGrnBackColor", 1), 0);
    EXPECT_EQ(app->GetProfileInt("Settings", "GraphicStopAnimation", 0), 1);
    EXPECT_EQ(app->GetProfileInt("Settings", "GraphicRedLightColor", 0), 0x123456);
}

// The display choices and the blob folder are written once as the program ends, however it is
// asked to end.
TEST_F(FrameTest, EachEndingWritesTheSettingsOnce)
{
    ExpectEachEndingWritesTheSettingsOnce({CopyFixture(QStringLiteral("items.itm"))});
}

// However a user ends the program, with keys typed on after the ending, it ends cleanly: the
// frame's sound output closes while the window round it is whole. A few runs a way: a start takes
// long here.
TEST_F(FrameTest, EveryEndingIsCleanWithKeysTypedOn)
{
    ExpectEveryEndingIsCleanWithKeysTypedOn({}, editorui::display::testing_support::kPreviewFrameSinks, {}, 3);
}

// The blob directory: a flag naming a folder is used and never stored; one naming a missing folder
// is reported once and the stored folder is used; without a flag the folder in use is stored.
TEST_F(FrameTest, BlobDirectoryFromFlagOrProfile)
{
    const QString other = dir.filePath("other");
    QDir().mkpath(other);
    ASSERT_TRUE(Start({}));
    frame->SetBlobDirectory(blobs);
    frame->close();
    EXPECT_EQ(app->GetProfileString("Settings", "BlobPathName", ""), blobs);

    // A document path before or after the flag makes no difference.
    itemsPath = CopyFixture("items.itm");
    for (const QStringList& args : {QStringList{"-b:" + other, itemsPath}, QStringList{itemsPath, "-blob:" + other}}) {
        ASSERT_TRUE(Start(args));
        EXPECT_EQ(QString::fromStdString(frame->BlobDirectory()), other);
        EXPECT_EQ(Doc()->PathName(), itemsPath);
        frame->close();
        EXPECT_EQ(app->GetProfileString("Settings", "BlobPathName", ""), blobs);
    }

    const QString missing = dir.filePath("nowhere");
    services.messages.Expect(kMissingMessage.arg(missing));
    ASSERT_TRUE(Start({"-b:" + missing}));
    EXPECT_EQ(QString::fromStdString(frame->BlobDirectory()), blobs);
    frame->SetBlobDirectory(other);
    frame->close();
    EXPECT_EQ(app->GetProfileString("Settings", "BlobPathName", ""), blobs);
}

// Choosing the folder in use changes nothing; another folder makes new libraries and new lists.
TEST_F(FrameTest, ChangingTheBlobDirectory)
{
    ASSERT_TRUE(Start({"-b:" + blobs}));
    SpriteLibrary* sprites = frame->Sprites();
    services.modal.ExpectClose("Select Blob Directory...", platform::kIdOk);
    ASSERT_TRUE(frame->SendCommand(32801));
    EXPECT_EQ(frame->Sprites(), sprites);
    EXPECT_EQ(QString::fromStdString(frame->BlobDirectory()), blobs);

    services.modal.ExpectClose("Select Blob Directory...", platform::kIdCancel);
    EXPECT_EQ(frame->ChooseBlobDirectory(), 0);

    // The parent folder of the blob folder, picked in the tree.
    services.modal.Expect("Select Blob Directory...", [](QDialog& dialog) {
        auto* tree = dialog.findChild<DirTreeCtrl*>();
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(tree->GetSelectedItem(), nullptr);
        tree->SelectItem(tree->GetParentItem(tree->GetSelectedItem()));
        dialog.done(platform::kIdOk);
    });
    ASSERT_TRUE(frame->SendCommand(32801));
    EXPECT_NE(frame->Sprites(), sprites);
    EXPECT_EQ(QDir(QString::fromStdString(frame->BlobDirectory())), QDir(dir.path()));
}

// What the menus and the toolbar offer, and when each command is enabled.
TEST_F(FrameTest, CommandsAndTheirUpdateRules)
{
    StartOnItems();
    struct Case {
        int id;
        bool enabled;
    };
    const Case cases[] = {
        {cmd::kFileNew, true},
        {cmd::kFileOpen, true},
        {cmd::kFileSave, true},
        {cmd::kFileSaveAs, true},
        {cmd::kAppExit, true},
        {cmd::kAppAbout, true},
        {cmd::kViewToolBar, true},
        {32796, true},
        {32797, true},
        {32801, true},
        // Nothing selected, nothing copied, nothing found yet.
        {cmd::kEditCut, false},
        {cmd::kEditCopy, false},
        {cmd::kEditPaste, false},
        {cmd::kEditFind, true},
        {32787, false},
        {32786, true},
        {32778, true},
        {32794, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame->UpdateCommand(c.id).Enabled(), c.enabled) << c.id;
    }
    // Save stays enabled with nothing changed, and with an untitled document.
    EXPECT_FALSE(Doc()->IsModified());
    ASSERT_TRUE(frame->SendCommand(cmd::kFileNew));
    EXPECT_TRUE(frame->UpdateCommand(cmd::kFileSave).Enabled());

    platform::ToolBar* bar = frame->FindToolBar(cmd::kViewToolBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Commands(),
              (std::vector<int>{cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, 0, cmd::kEditFind, 32787, 0,
                                cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste, 0, cmd::kAppAbout}));
    QStringList menus;
    for (QMenu* menu : frame->Menus()) {
        menus << menu->title();
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "Item", "&Help"}));
    // The File menu: the document commands, Import, the recent files and Exit.
    QStringList fileItems;
    for (QAction* action : frame->Menus().front()->actions()) {
        if (!action->isSeparator()) {
            fileItems << action->text();
        }
    }
    ASSERT_GE(fileItems.size(), 6);
    EXPECT_EQ(fileItems.mid(0, 5),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "Import Items..."}));
    EXPECT_EQ(fileItems.back(), "E&xit");
}

// About runs its box: the program's icon beside its texts, in the grey of the main window's body
// and of the record's sheet.
TEST_F(FrameTest, AboutBox)
{
    StartOnItems();
    ASSERT_TRUE(Tree().SelectItem(Node({"Projectile Items", "Blaster"})));
    platform::testing_support::ExpectOneGreyAndTheAboutBox(
        services.modal, *frame, *view, view->Embedded().Window(view->Embedded().Shown()), "About Gearsmith", true);
}

} // namespace
} // namespace gearsmith
