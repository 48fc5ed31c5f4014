/*
 * Drives a modal editor in which skill logic is written as text with names and handed back in a
 * numeric form with ids. Each test fills a skill set, constructs the dialog for one program's
 * variant, and registers a handler under the expected caption before calling DoModal. The handler
 * works the tree, the edits and the buttons while the dialog is open, and ends by clicking button
 * 1 or 2, which makes DoModal return kIdOk or kIdCancel. After that, numericLogic on the dialog
 * object holds the result.
 */
#include "editorui/skill_logic_dialog.h"

#include "editorui/testing/skill_logic_keys.h"

#include "platform/testing/tree_nodes.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/multi_line_edit.h"

#include <QDialog>
#include <QTest>
#include <QKeyEvent>
#include <QPushButton>
#include <memory>

using namespace library;
using namespace editorui;

namespace skill_logic_dialog_test {
namespace {

using platform::testing_support::ChildNamed;
using platform::testing_support::ChildTexts;

using namespace platform;

class SkillLogicDialogTest : public testing_support::UiTest {
protected:
    // Ids below zero are attributes, which take a level in the logic; the others are skills, which
    // do not. The assertion only returns from this helper, so a failed add is reported but the
    // calling test runs on.
    void Add(int id, const char* name, const char* category)
    {
        auto r = std::make_unique<SkillRecord>();
        r->id = id;
        r->name = name;
        r->category = category;
        ASSERT_EQ(skills.Add(std::move(r)), RecordAddResult::kAdded);
    }
    SkillSet skills;
};

// The folders show their expand buttons and lines, from the root on.
TEST_F(SkillLogicDialogTest, TreeGroupsSkillsByCategoryWithTheSpecialCases)
{
    Add(12, "Sword", "Fighting");
    Add(-3, "Agility", "Fighting");
    Add(7, "Riding", "Travel");
    SkillLogicDialog dialog("game.rpg", skills, SkillLogicVariant::Motorloft());
    // The handler has to be registered first, because DoModal blocks until the dialog is closed,
    // and it is the handler that closes it.
    services.modal.Expect("Edit current vehicles skill logic", [&](QDialog& d) {
        auto* tree = FindControlAs<TreeControl>(&d, 1014);
        EXPECT_TRUE(tree->rootIsDecorated());
        EXPECT_TRUE(tree->ShowsLines());
        // "Unknown" is listed although no skill added here falls into it; the check further down
        // shows the folder is empty.
        EXPECT_EQ(ChildTexts(*tree, nullptr), (QStringList{"-- Special Cases --", "Fighting", "Travel", "Unknown"}));
        // Agility was added after Sword but is listed first, so the order does not follow that of
        // adding.
        EXPECT_EQ(ChildTexts(*tree, ChildNamed(*tree, nullptr, "Fighting")),
                  (QStringList{"-0003 Agility", "00012 Sword"}));
        EXPECT_FALSE(tree->ItemHasChildren(ChildNamed(*tree, nullptr, "Unknown")));
        EXPECT_EQ(ChildTexts(*tree, ChildNamed(*tree, nullptr, "-- Special Cases --")),
                  (QStringList{"*ClassId", "*Experience", "*Points"}));
        EXPECT_EQ(ControlText(FindControl(&d, 1175)), "Available skills/attributes in file -- game.rpg");
        FindControlAs<QPushButton>(&d, 2)->click();
    });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

TEST_F(SkillLogicDialogTest, TheFormsFollowEachOtherAndDoneGivesTheNumericLogic)
{
    Add(12, "Sword", "");
    Add(-3, "Agility", "Body");
    SkillLogicDialog dialog("game.rpg", skills, SkillLogicVariant::Gearsmith());
    dialog.itemName = "Lance";
    // An attribute and its level share one number, with the last three digits for the level: -3005
    // is attribute -3 at level 5. The text form spells it "Agility >= 5".
    dialog.numericLogic = "12&-3005";
    services.modal.Expect("Editing item 'Lance' skill logic", [&](QDialog& d) {
        auto* text = FindControlAs<MultiLineEdit>(&d, 1002);
        auto* numeric = FindControlAs<MultiLineEdit>(&d, 1001);
        EXPECT_EQ(text->Text(), "Sword & Agility >= 5 ");
        text->SetSel(0, -1);
        text->ReplaceSel("");
        // Clearing the text empties the numeric form at once, before any button is clicked.
        EXPECT_EQ(numeric->Text(), "");
        // This button puts in the opening "( ", and button 1003 in the loop below puts in "& ".
        FindControlAs<QPushButton>(&d, 1006)->click();
        auto* tree = FindControlAs<TreeControl>(&d, 1014);
        struct Pick {
            const char* category;
            const char* leaf;
            const char* level;
        };
        // Sword was added without a category and is found under "Unknown". Its level of 10 has no
        // effect, since a skill is inserted by name alone.
        for (const Pick& p : {Pick{"Unknown", "00012 Sword", "10"}, Pick{"Body", "-0003 Agility", "7"},
                              Pick{"-- Special Cases --", "*ClassId", "4"}}) {
            ASSERT_TRUE(tree->SelectItem(ChildNamed(*tree, ChildNamed(*tree, nullptr, p.category), p.leaf))) << p.leaf;
            SetControlText(FindControl(&d, 1021), p.level);
            SendNotification(tree, Notification::kDoubleClicked);
            // "& " follows the first two picks only, so the logic does not end in an operator.
            if (std::string(p.leaf) != "*ClassId")
                FindControlAs<QPushButton>(&d, 1003)->click();
        }
        EXPECT_EQ(text->Text(), "( Sword & Agility >= 7 & *ClassId = 4");
        // Skill 12 keeps its bare id, attribute -3 at level 7 becomes -3007, and the class id case
        // is written as % and its value.
        EXPECT_EQ(numeric->Text(), "( 12 & -3007 & %4");
        // Enter and Escape neither close the dialog nor type.
        for (auto key : {Qt::Key_Return, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // sendEvent delivers the key before it returns, so the event can live on the stack and
            // its effect can be checked straight away.
            QApplication::sendEvent(text, &press);
        }
        EXPECT_TRUE(d.isVisible());
        FindControlAs<QPushButton>(&d, 1)->click();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    // The same string as before the key presses, which shows that Enter added no text.
    EXPECT_EQ(dialog.numericLogic, "( 12 & -3007 & %4");
    // The record in the set itself now reads "Unknown" in place of the empty category, not just
    // its folder in the tree.
    EXPECT_EQ(skills.At(0)->category, "Unknown");
}

// Return on a node the arrows picked does what a double click on it does, in each program's
// editor, and ends nothing.
TEST_F(SkillLogicDialogTest, ReturnOnANodeDoesWhatADoubleClickDoes)
{
    Add(12, "Sword", "Fighting");
    Add(-3, "Agility", "Fighting");
    const std::pair<SkillLogicVariant, const char*> variants[] = {
        {SkillLogicVariant::Gearsmith(), "Editing item 'Lance' skill logic"},
        {SkillLogicVariant::Motorloft(), "Edit current vehicles skill logic"},
        {SkillLogicVariant::Propwright(), "Edit current lio's skill logic"},
    };
    for (const auto& [variant, caption] : variants) {
        SCOPED_TRACE(caption);
        SkillLogicDialog dialog("game.rpg", skills, variant);
        // Set for each variant, though only the first caption contains the name.
        dialog.itemName = "Lance";
        services.modal.Expect(caption, [&](QDialog& d) {
            d.activateWindow();
            // Keyboard focus belongs to the active window, and activation may arrive later than
            // the request, so the test waits for it before keys are used.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            const QStringList met = editorui::testing::ExpectReturnDoesWhatADoubleClickDoes(dialog);
            // The helper returns the kinds of node it met. Without this check it could pass over a
            // kind and the test would still succeed.
            for (const char* kind : {"skill", "attribute", "category", "*Experience", "*Points"}) {
                EXPECT_TRUE(met.contains(kind)) << kind;
            }
            EXPECT_TRUE(d.isVisible());
            FindControlAs<QPushButton>(&d, 2)->click();
        });
        EXPECT_EQ(dialog.DoModal(), kIdCancel);
    }
}

// A skill named with bytes past ASCII is shown, picked and turned into its id like any other.
TEST_F(SkillLogicDialogTest, ASkillNamedWithHighBytesIsFoundByName)
{
    Add(14, "Schl\xF6sser \x81\x9D", "K\xFCnste");
    SkillLogicDialog dialog("game.rpg", skills, SkillLogicVariant::Motorloft());
    dialog.numericLogic = "14";
    services.modal.Expect("Edit current vehicles skill logic", [&](QDialog& d) {
        auto* text = FindControlAs<MultiLineEdit>(&d, 1002);
        auto* tree = FindControlAs<TreeControl>(&d, 1014);
        // The text is converted back to file bytes, so the comparison is made on the bytes the
        // name was given in.
        EXPECT_EQ(ToFileText(text->Text()), "Schl\xF6sser \x81\x9D ");
        text->SetSel(0, -1);
        text->ReplaceSel("");
        TreeItem* folder = ChildNamed(*tree, nullptr, FromFileText("K\xFCnste"));
        // The tree is searched by displayed text, so the bytes of the label go through
        // FromFileText first. The label is the id padded to five places, then the name.
        ASSERT_TRUE(tree->SelectItem(ChildNamed(*tree, folder, FromFileText("00014 Schl\xF6sser \x81\x9D"))));
        SendNotification(tree, Notification::kDoubleClicked);
        FindControlAs<QPushButton>(&d, 1)->click();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    // The trailing space comes from the insertion, which ends a skill with one; the logic set
    // above had none.
    EXPECT_EQ(dialog.numericLogic, "14 ");
}

TEST_F(SkillLogicDialogTest, AnAttributeLevelOutOfRangeInsertsNothing)
{
    Add(-3, "Agility", "Body");
    SkillLogicDialog dialog("game.rpg", skills, SkillLogicVariant::Propwright());
    // The message is expected before the dialog opens because the double click inside the handler
    // raises it.
    services.messages.Expect("The attribute level is out of range, min = 0, max = 999");
    services.modal.Expect("Edit current lio's skill logic", [&](QDialog& d) {
        auto* tree = FindControlAs<TreeControl>(&d, 1014);
        ASSERT_TRUE(tree->SelectItem(ChildNamed(*tree, ChildNamed(*tree, nullptr, "Body"), "-0003 Agility")));
        // One above the maximum. A level of 1000 would not fit the three digits that the numeric
        // form has for it.
        SetControlText(FindControl(&d, 1021), "1000");
        SendNotification(tree, Notification::kDoubleClicked);
        EXPECT_EQ(FindControlAs<MultiLineEdit>(&d, 1002)->Text(), "");
        // The refused level leaves nothing behind that blocks closing: the dialog still ends with
        // kIdOk and empty logic.
        FindControlAs<QPushButton>(&d, 1)->click();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.numericLogic, "");
}

} // namespace
} // namespace skill_logic_dialog_test
