// The skill form: its pickers, the inventory adjustments, the stored texts and the thumb
// graphic dialog.
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <memory>

#include "editorui/graphic_slots.h"
#include "editorui/testing/skill_logic_keys.h"
#include "knackworks/tests/knackworks_fixture.h"
#include "platform/testing/dialog_input.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/notification.h"

using namespace library;
using namespace editorui;

namespace knackworks {
namespace {

class SkillFormTest : public KnackworksTest {
protected:
    // "Gun" (id 1): item 1234, which the item file lacks, 3 times in adjustment 1, item 2 seven
    // times in adjustment 5, no vehicle; "Other" (id 2). With the sample item and vehicle files
    // beside it unless `alone`.
    void StartOnGun(bool alone = false)
    {
        SkillSet set;
        auto gun = std::make_unique<SkillRecord>();
        gun->id = 1;
        gun->name = "Gun";
        gun->category = "A";
        gun->inventoryItemIds[0] = 1234;
        gun->inventoryQuantities[0] = 3;
        gun->inventoryItemIds[4] = 2;
        gun->inventoryQuantities[4] = 7;
        set.Add(std::move(gun));
        auto other = std::make_unique<SkillRecord>();
        other->id = 2;
        other->name = "Other";
        other->category = "A";
        set.Add(std::move(other));
        const QString path = dir.filePath(QStringLiteral("skills.rpg"));
        ASSERT_TRUE(set.WriteFile(platform::ToFilePath(path)));
        for (const char* ext : {".itm", ".veh"}) {
            if (!alone) {
                ASSERT_TRUE(QFile::copy(Sample(QStringLiteral("kestrion") + ext),
                                        dir.filePath(QStringLiteral("skills") + ext)));
            }
        }
        ASSERT_TRUE(Start(path));
    }
    platform::ComboBox* Combo(int id) const { return Form().ItemAs<platform::ComboBox>(id); }
    void Choose(int id, const QString& line) { platform::testing_support::ChooseLine(Form(), id, line); }
    QString Chosen(int id) const { return Combo(id)->GetLBText(Combo(id)->GetCurSel()); }
    const SkillRecord& Gun() const { return *Set()->At(0); }
};

// An id the item file lacks shows as the Missing line and is kept by a commit that did not
// touch it; no vehicle shows as "* None Selected".
TEST_F(SkillFormTest, MissingAndNoneLines)
{
    StartOnGun();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    EXPECT_EQ(Chosen(SkillForm::kInventoryItem), "* 01234 Missing from current item file.");
    EXPECT_EQ(Chosen(SkillForm::kVehicle), "* None Selected");
    EXPECT_EQ(Text(SkillForm::kItemLabel), "Item Id's from skills.itm");
    EXPECT_EQ(Text(SkillForm::kVehicleLabel), "Vehicle Id's from skills.veh");
    // Each shown whole, the file's whole path in its tooltip.
    const std::pair<int, QString> tips[] = {
        {SkillForm::kItemLabel, "Item Id's from " + dir.filePath(QStringLiteral("skills.itm"))},
        {SkillForm::kVehicleLabel, "Vehicle Id's from " + dir.filePath(QStringLiteral("skills.veh"))},
    };
    for (const auto& [id, tip] : tips) {
        const QWidget* label = FormControl(id);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(Text(id)), label->contentsRect().width()) << id;
        EXPECT_EQ(label->toolTip(), tip) << id;
    }
    EXPECT_EQ(Text(SkillForm::kQuantity), "3");
    ASSERT_TRUE(Select({"A", "000002 Other"}));
    EXPECT_EQ(Gun().inventoryItemIds[0], 1234);
    EXPECT_FALSE(Doc()->IsModified());
    // "Other" names no item: "* None Selected" stands for 0.
    EXPECT_EQ(Chosen(SkillForm::kInventoryItem), "* None Selected");
}

// Without the companion files each pick is asked for once the skill is shown, each file's
// messages together; cancelled, the lists stay empty and the skill keeps its item ids.
TEST_F(SkillFormTest, MissingCompanionFilesKeepTheIds)
{
    StartOnGun(true);
    ExpectItemFileCancelled();
    ExpectVehicleFileCancelled();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    EXPECT_TRUE(services.fileDialogs.Requests().empty()) << "asked while the form was filled";
    RunPosted();
    services.Verify();
    ASSERT_TRUE(Select({"A"}));
    EXPECT_EQ(Gun().inventoryItemIds[0], 1234);
    EXPECT_EQ(Gun().inventoryItemIds[4], 2);
    EXPECT_EQ(Gun().defaultVehicleId, -1);
    EXPECT_FALSE(Doc()->IsModified());
}

// Switching adjustments keeps what was chosen and typed for each; picking the Missing line
// itself names no item.
TEST_F(SkillFormTest, AdjustmentsKeepTheirItemAndQuantity)
{
    StartOnGun();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    Choose(SkillForm::kInventoryItem, "Bolt Rifle");
    Type(SkillForm::kQuantity, "-4");
    Choose(SkillForm::kAdjustment, "5");
    EXPECT_EQ(Chosen(SkillForm::kInventoryItem), "Bolt Cells");
    EXPECT_EQ(Text(SkillForm::kQuantity), "7");
    Type(SkillForm::kQuantity, "40000");
    Choose(SkillForm::kAdjustment, "1");
    EXPECT_EQ(Chosen(SkillForm::kInventoryItem), "Bolt Rifle");
    EXPECT_EQ(Text(SkillForm::kQuantity), "-4");
    ASSERT_TRUE(Select({"A"}));
    EXPECT_EQ(Gun().inventoryItemIds[0], 3);
    EXPECT_EQ(Gun().inventoryQuantities[0], -4);
    EXPECT_EQ(Gun().inventoryItemIds[4], 2);
    // A quantity left unchecked by the switch is still kept within the record's 16 bits.
    EXPECT_EQ(Gun().inventoryQuantities[4], 32767);
    EXPECT_TRUE(Doc()->IsModified());

    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    Choose(SkillForm::kAdjustment, "2");
    Choose(SkillForm::kInventoryItem, "Coin Purse");
    Choose(SkillForm::kAdjustment, "1");
    Choose(SkillForm::kVehicle, "* None Selected");
    ASSERT_TRUE(Select({"A"}));
    EXPECT_EQ(Gun().inventoryItemIds[1], 1);
    EXPECT_EQ(Gun().defaultVehicleId, -1);
}

// What the record's line cannot hold is replaced as the form stores it; a category typed in is
// offered from the next skill on; the quantity is checked against the record's 16 bits.
TEST_F(SkillFormTest, StoredTextsAndChecks)
{
    StartOnGun();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    Type(SkillForm::kName, "Fire \"Blast\" (x)");
    Type(SkillForm::kDescription, "Says \"hot\"");
    Type(SkillLogicControls::kNumeric, " 2 & -1005 ");
    platform::SetControlText(FormControl(SkillForm::kCategory), "Pyro");
    ASSERT_TRUE(Select({"A"}));
    EXPECT_EQ(Gun().name, "Fire 'Blast'  x");
    EXPECT_EQ(Gun().description, "Says 'hot'");
    EXPECT_EQ(Gun().logic, "2&-1005");
    EXPECT_EQ(Gun().category, "Pyro");
    ASSERT_TRUE(Select({"A", "000002 Other"}));
    EXPECT_GE(Combo(SkillForm::kCategory)->FindStringExact(-1, "Pyro"), 0);

    struct Case {
        const char* typed;
        bool passes;
    };
    for (const Case& c : {Case{"32767", true}, Case{"-32768", true}, Case{"32768", false}, Case{"-65535", false}}) {
        Type(SkillForm::kQuantity, c.typed);
        if (!c.passes) {
            services.messages.Expect(platform::DataExchange::IntRangeMessage(-32768, 32767));
        }
        EXPECT_EQ(Form().Validate(), c.passes) << c.typed;
    }
}

// A name and a category at their limit, in ordinary letters, show whole from their start once
// the record is shown again.
TEST_F(SkillFormTest, TextsAtTheirLimitShowWhole)
{
    StartOnGun();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
    const QString category = name.left(23);
    Type(SkillForm::kName, name);
    platform::SetControlText(FormControl(SkillForm::kCategory), category);
    ASSERT_TRUE(Select({"A", "000002 Other"}));
    ASSERT_TRUE(Select({category, "000001 " + name}));
    auto* nameEdit = Form().ItemAs<QLineEdit>(SkillForm::kName);
    auto* categoryEdit = Combo(SkillForm::kCategory)->lineEdit();
    for (QLineEdit* edit : {nameEdit, categoryEdit}) {
        ASSERT_NE(edit, nullptr);
        SCOPED_TRACE(edit->text().toStdString());
        EXPECT_EQ(edit->cursorPosition(), 0);
        // What a line edit leaves for its text: its contents less the frame and text margins.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 4, room.width());
    }
}

// The thumb dialog: a skill without a thumbnail opens on "None"; OK stores the packed shifts;
// Cancel and a failing field write nothing.
TEST_F(SkillFormTest, ThumbGraphicDialog)
{
    StartOnGun();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    const QString title = QStringLiteral("Current Thumb Graphic");
    services.modal.Expect(title, [](QDialog& d) {
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, GraphicSlots::kBlobCombo)), "None");
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, GraphicSlots::kGraphicCombo)), "None");
        platform::SetControlText(platform::FindControl(&d, GraphicSlots::kLightPermutation), "5");
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdCancel))->click();
    });
    Form().EditThumbGraphic();
    EXPECT_EQ(Form().Thumb().lightPermutation, 0);
    EXPECT_EQ(Text(SkillForm::kBlobName), "None");

    services.modal.Expect(title, [this](QDialog& d) {
        platform::SetControlText(platform::FindControl(&d, GraphicSlots::kLightPermutation), "32566");
        services.messages.Expect(platform::DataExchange::IntRangeMessage(-32565, 32565));
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
        platform::SetControlText(platform::FindControl(&d, GraphicSlots::kLightPermutation), "12");
        platform::SetControlText(platform::FindControl(&d, GraphicSlots::kHue), "40");
        platform::SetControlText(platform::FindControl(&d, GraphicSlots::kSaturation), "-10");
        platform::SetControlText(platform::FindControl(&d, GraphicSlots::kValue), "5");
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
    });
    Form().EditThumbGraphic();
    EXPECT_EQ(Form().Thumb().lightPermutation, 12);
    EXPECT_EQ(uint32_t(Form().Thumb().hsv), 0x0028F605u);
    ASSERT_TRUE(Select({"A"}));
    EXPECT_EQ(Gun().thumbnail.blobName, "None");
    EXPECT_EQ(Gun().thumbnail.graphicName, "None");
    EXPECT_EQ(uint32_t(Gun().thumbnail.hsv), 0x0028F605u);
    EXPECT_TRUE(Doc()->IsModified());

    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    services.modal.Expect(title, [](QDialog& d) {
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, GraphicSlots::kHue)), "40");
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, GraphicSlots::kSaturation)), "-10");
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, GraphicSlots::kValue)), "5");
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdCancel))->click();
    });
    Form().EditThumbGraphic();
}

// The skill-logic controls in the form: the file's skills by category with the special cases
// (the folders show their expand buttons and lines, from the root on), and text and numeric forms
// converted into each other.
TEST_F(SkillFormTest, SkillLogicControls)
{
    StartOnGun();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    auto* tree = Form().ItemAs<platform::TreeControl>(SkillLogicControls::kTree);
    EXPECT_TRUE(tree->rootIsDecorated());
    EXPECT_TRUE(tree->ShowsLines());
    EXPECT_EQ(platform::testing_support::ChildTextsAt(*tree, {}), QStringList({"-- Special Cases --", "A", "Unknown"}));
    EXPECT_EQ(platform::testing_support::ChildTextsAt(*tree, {"A"}), QStringList({"000001 Gun", "000002 Other"}));
    const auto notify = [this](int id, platform::Notification code) {
        platform::testing_support::Notify(Form(), id, code);
    };
    Type(SkillLogicControls::kNumeric, "2");
    notify(SkillLogicControls::kNumeric, platform::Notification::kKillFocus);
    EXPECT_EQ(Text(SkillLogicControls::kText), "Other ");
    Type(SkillLogicControls::kText, "");
    ASSERT_TRUE(tree->SelectItem(platform::testing_support::NodeAt(*tree, {"A", "000001 Gun"})));
    notify(SkillLogicControls::kTree, platform::Notification::kDoubleClicked);
    notify(SkillLogicControls::kFirstOperator, platform::Notification::kClicked);
    EXPECT_EQ(Text(SkillLogicControls::kText), "Gun & ");
    EXPECT_EQ(Text(SkillLogicControls::kNumeric), "1 & ");
}

// By the keys alone: a node the arrows picked does on Return what a double click on it does.
TEST_F(SkillFormTest, ReturnOnANodeOfTheLogicTreeDoesWhatADoubleClickDoes)
{
    ASSERT_TRUE(Start(CopySample()));
    ShowActive(*frame);
    ASSERT_TRUE(Tree().SelectItem(Tree().GetChildItem(Tree().GetRootItem())));
    const QStringList met = editorui::testing::ExpectReturnDoesWhatADoubleClickDoes(Form());
    for (const char* kind : {"skill", "attribute", "category", "*Experience", "*Points"}) {
        EXPECT_TRUE(met.contains(kind)) << kind;
    }
}

TEST_F(SkillFormTest, OperatorToolTipsShowTheirSymbolOnce)
{
    StartOnGun();
    ASSERT_TRUE(Select({"A", "000001 Gun"}));
    const std::pair<int, const char*> tips[] = {
        {1003, "Inserts '&' symbol in Text Logic Display"}, {1004, "Inserts '|' symbol in Text Logic Display"},
        {1005, "Inserts '!' symbol in Text Logic Display"}, {1006, "Inserts '(' symbol in Text Logic Display"},
        {1007, "Inserts ')' symbol in Text Logic Display"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Form().Item(id)->toolTip(), tip) << id;
}

} // namespace
} // namespace knackworks
