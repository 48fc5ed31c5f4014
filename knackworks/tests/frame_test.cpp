// Knackworks' main window: its commands and when they are enabled, the toolbar, the desktop
// registration, the close after the shown skill was stored, and the About box.
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "knackworks/tests/knackworks_fixture.h"
#include "platform/testing/window_look.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/tool_bar.h"

namespace knackworks {
namespace {

namespace cmd = platform::cmd;

class FrameTest : public KnackworksTest {};

TEST_F(FrameTest, CommandsFollowTheSelectionAndTheClipboard)
{
    ASSERT_TRUE(Start(CopySample()));
    struct Case {
        int id;
        bool onCategory; // a category selected, nothing copied
        bool onSkill;    // a skill selected and copied
    };
    const Case cases[] = {
        {cmd::kFileSave, true, true}, {cmd::kFileSaveAs, true, true},     {kNewSkill, true, true},
        {cmd::kEditCut, false, true}, {cmd::kEditCopy, false, true},      {cmd::kEditPaste, false, true},
        {kDeleteSkill, true, true},   {kChangeBlobDirectory, true, true},
    };
    ASSERT_TRUE(Select({"Combat"}));
    for (const Case& c : cases) {
        EXPECT_EQ(frame->UpdateCommand(c.id).Enabled(), c.onCategory) << c.id;
    }
    ASSERT_TRUE(Select({"Combat", "000002 Gunnery"}));
    frame->SendCommand(cmd::kEditCopy);
    for (const Case& c : cases) {
        EXPECT_EQ(frame->UpdateCommand(c.id).Enabled(), c.onSkill) << c.id;
    }
    platform::ToolBar* bar = frame->FindToolBar(cmd::kViewToolBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Commands(),
              (std::vector<int>{cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, 0, cmd::kEditCut, cmd::kEditCopy,
                                cmd::kEditPaste, 0, kNewSkill, kDeleteSkill, 0, cmd::kAppAbout}));
    for (QAction* action : bar->actions()) {
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->toolTip().toStdString();
    }
    QStringList menus;
    for (QMenu* menu : frame->Menus()) {
        menus << menu->title();
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Help"}));
    EXPECT_TRUE(QFile::exists(services.DataFolder() + "/applications/quillmarsh-knackworks.desktop"));
    EXPECT_TRUE(ReadFile(services.DataFolder() + "/mime/packages/x-quillmarsh-knackworks-document.xml")
                    .contains("<glob pattern=\"*.rpg\"/>"));
    // With the program's own icons, as its resources hold them.
    QString icons = services.DataFolder() + "/icons/hicolor/scalable/";
    EXPECT_TRUE(ReadFile(icons + "apps/quillmarsh-knackworks.svg").startsWith("<svg"));
    EXPECT_TRUE(ReadFile(icons + "mimetypes/application-x-quillmarsh-knackworks-document.svg").startsWith("<svg"));
}

// A File New starts afresh: the tree of the empty file, nothing held for Paste.
TEST_F(FrameTest, NewDocumentStartsAfresh)
{
    ASSERT_TRUE(Start(CopySample()));
    ASSERT_TRUE(Select({"Combat", "000002 Gunnery"}));
    frame->SendCommand(cmd::kEditCopy);
    ASSERT_TRUE(frame->SendCommand(cmd::kFileNew));
    EXPECT_EQ(Children(), QStringList({"Unknown"}));
    EXPECT_FALSE(view->HasClipboardSkill());
    EXPECT_EQ(view->Embedded().Shown(), view->BlankPane()->Window());
}

// The settings are written once as the program ends, however it is asked to end.
TEST_F(FrameTest, EachEndingWritesTheSettingsOnce)
{
    ExpectEachEndingWritesTheSettingsOnce({CopySample()});
}

// The window stays open while a field of the shown skill fails its check; the stored skill
// then reaches the ask-to-save prompt.
TEST_F(FrameTest, CloseWaitsForTheShownSkill)
{
    ASSERT_TRUE(Start(CopySample()));
    ASSERT_TRUE(Select({"Combat", "000002 Gunnery"}));
    Type(SkillForm::kPrice, "x");
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    frame->close();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(Doc()->IsModified());

    Type(SkillForm::kPrice, "175");
    services.messages.Expect(platform::FrameworkStrings::AskToSave(QStringLiteral("kestrion.rpg")),
                             platform::kIdCancel);
    frame->close();
    EXPECT_EQ(Set()->FindById(2)->price, 175);
    EXPECT_TRUE(Doc()->IsModified());
}

// The About box, the body and the skill's pane in one grey.
TEST_F(FrameTest, AboutBox)
{
    ASSERT_TRUE(Start(CopySample()));
    ASSERT_TRUE(Select({"Combat", "000002 Gunnery"}));
    platform::testing_support::ExpectOneGreyAndTheAboutBox(
        services.modal, *frame, *view, view->Embedded().Window(view->Embedded().Shown()), "About Knackworks", false);
}

// Ctrl+O typed into the window asks for the file to open.
TEST_F(FrameTest, CtrlOTypedInTheWindowAsksForAFile)
{
    ASSERT_TRUE(Start(CopySample()));
    ShowActive(*frame);
    services.fileDialogs.ExpectOpen(std::nullopt);
    TypeKey(frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(services.fileDialogs.Pending(), 0u);
}

// In a new untitled document, New Skill from the Edit menu asks for the item file once:
// cancelled, it says so once. The vehicle file of the document before stays.
TEST_F(FrameTest, NewSkillInANewUntitledDocumentAsksForTheItemFileOnce)
{
    ASSERT_TRUE(Start(CopySample()));
    ASSERT_TRUE(Select({"Combat", "000002 Gunnery"}));
    ShowActive(*frame);
    TypeKey(frame, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Set()->Count(), 0u);
    ExpectItemFileCancelled();
    QAction* newSkill = nullptr;
    for (QAction* menu : frame->menuBar()->actions()) {
        for (QAction* item : menu->menu() ? menu->menu()->actions() : QList<QAction*>()) {
            if (item->text() == QStringLiteral("New Skill")) {
                newSkill = item;
            }
        }
    }
    ASSERT_NE(newSkill, nullptr);
    newSkill->trigger();
    RunPosted();
    services.Verify();
    EXPECT_EQ(Set()->Count(), 1u);
    EXPECT_EQ(Text(SkillForm::kName), "New Skill");
}

} // namespace
} // namespace knackworks
