// The skill tree and the Edit commands over whole files.
#include <QByteArray>
#include <memory>
#include <vector>

#include <cerrno>
#include <cstring>

#include "knackworks/tests/checked_templates.h"
#include "knackworks/tests/knackworks_fixture.h"
#include "platform/testing/shown_as_running.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/framework_strings.h"

using namespace library;

namespace knackworks {
namespace {

namespace cmd = platform::cmd;

const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this skill record?");

struct SkillSpec {
    int id;
    const char* name;
    const char* category;
};

class SkillViewTest : public KnackworksTest {
protected:
    // A skill file of the skills, with the sample item and vehicle files beside it.
    QString WriteSkills(const std::vector<SkillSpec>& skills)
    {
        for (const char* ext : {".itm", ".veh"}) {
            QFile::remove(dir.filePath(QStringLiteral("skills") + ext));
            EXPECT_TRUE(
                QFile::copy(Sample(QStringLiteral("kestrion") + ext), dir.filePath(QStringLiteral("skills") + ext)));
        }
        SkillSet set;
        for (const SkillSpec& s : skills) {
            auto record = std::make_unique<SkillRecord>();
            record->id = s.id;
            record->name = s.name;
            record->category = s.category;
            set.Add(std::move(record));
        }
        const QString path = dir.filePath(QStringLiteral("skills.rpg"));
        QFile::remove(path);
        EXPECT_TRUE(set.WriteFile(platform::ToFilePath(path)));
        return path;
    }
    void StartOn(const std::vector<SkillSpec>& skills) { ASSERT_TRUE(Start(WriteSkills(skills))); }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (int32_t i = 0; i < Set()->Count(); ++i) {
            ids.push_back(Set()->At(i)->id);
        }
        return ids;
    }
};

// Every sample skill shown and left unchanged marks nothing, and the save writes the file back as
// it was, but for the blanks the tree takes out of numeric logic when it is filled.
TEST_F(SkillViewTest, SampleSkillsLoadCompareUnchangedAndWriteBack)
{
    const QString path = CopySample();
    ASSERT_TRUE(Start(path));
    EXPECT_EQ(Children(), QStringList({"Attributes", "Characters", "Combat", "Piloting", "Support", "Unknown"}));
    EXPECT_EQ(Children({"Attributes"}), QStringList({"-00001 Strength", "-00002 Agility"}));
    EXPECT_EQ(view->Embedded().Shown(), view->BlankPane()->Window());
    int shown = 0;
    for (const QString& category : Children()) {
        for (const QString& skill : Children({category})) {
            ASSERT_TRUE(Select({category, skill}));
            EXPECT_EQ(view->Embedded().Shown(), Form().Window());
            EXPECT_EQ(Text(SkillForm::kName), skill.mid(7));
            ++shown;
        }
    }
    EXPECT_EQ(shown, 6);
    ASSERT_TRUE(Select({"Unknown"}));
    EXPECT_EQ(view->Embedded().Shown(), view->BlankPane()->Window());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Set()->FindById(10)->logic, "1&3&-1002");

    frame->SendCommand(cmd::kFileSave);
    QByteArray expected = ReadFile(Sample(QStringLiteral("kestrion.rpg")));
    expected.replace("\"1 & 3 & -1002\"", "\"1&3&-1002\"");
    EXPECT_EQ(ReadFile(path), expected);
}

// The layout check and the gallery see the form as the running program shows a skill, at both
// fonts: every control and label at its place with its texts, and with the skill's values in it
// the same picture.
TEST_F(SkillViewTest, TheCheckedFormIsWhatTheProgramShows)
{
    CheckedTemplates checked;
    const QString path = CopySample();
    for (const bool large : {false, true}) {
        const QFont font =
            large ? platform::testing_support::LargeDialogFont() : platform::testing_support::DefaultDialogFont();
        const platform::testing_support::ScopedApplicationFont started(font);
        ASSERT_TRUE(Start(path));
        ASSERT_TRUE(Select({"Attributes", "-00001 Strength"}));
        QCoreApplication::processEvents();
        ASSERT_EQ(Form().Window()->font(), font);
        // The category, item and vehicle pickers list the skill, item and vehicle files.
        platform::testing_support::ExpectBuiltAsRunning(
            checked.Form(), *Form().Window(),
            large ? QStringLiteral("knackworks-137-large") : QStringLiteral("knackworks-137"),
            {SkillForm::kCategory, SkillForm::kInventoryItem, SkillForm::kVehicle});
    }
}

// An empty file has only "Unknown"; a skill without a category sits there and takes it. The
// tree joins its nodes with lines, the root ones too.
TEST_F(SkillViewTest, EmptyFileAndEmptyCategory)
{
    StartOn({});
    EXPECT_TRUE(Tree().ShowsLines());
    EXPECT_TRUE(Tree().rootIsDecorated());
    EXPECT_EQ(Children(), QStringList({"Unknown"}));
    EXPECT_TRUE(view->CanAddSkill());
    EXPECT_FALSE(view->HasSkills());
    StartOn({{5, "Loner", ""}});
    EXPECT_EQ(Children({"Unknown"}), QStringList({"000005 Loner"}));
    EXPECT_EQ(Set()->At(0)->category, "Unknown");
}

// Two skills of one id: each node selects, stores and deletes its own record.
TEST_F(SkillViewTest, DuplicateIdsKeepTheirOwnRecords)
{
    StartOn({{7, "First", "Magic"}, {7, "Second", "Magic"}});
    ASSERT_TRUE(Select({"Magic", "000007 Second"}));
    EXPECT_EQ(Text(SkillForm::kName), "Second");
    Type(SkillForm::kName, "Renamed");
    ASSERT_TRUE(Select({"Magic", "000007 First"}));
    EXPECT_EQ(Set()->At(0)->name, "First");
    EXPECT_EQ(Set()->At(1)->name, "Renamed");
    EXPECT_EQ(Text(SkillForm::kName), "First");
    EXPECT_EQ(Children({"Magic"}), QStringList({"000007 First", "000007 Renamed"}));

    Type(SkillForm::kPrice, "99");
    ASSERT_TRUE(Select({"Magic", "000007 Renamed"}));
    EXPECT_EQ(Set()->At(0)->price, 99);
    EXPECT_EQ(Set()->At(1)->price, 0);

    services.messages.Expect(kDeleteQuestion, platform::kIdYes);
    frame->SendCommand(kDeleteSkill);
    ASSERT_EQ(Set()->Count(), 1u);
    EXPECT_EQ(Set()->At(0)->name, "First");
    EXPECT_EQ(Set()->At(0)->price, 99);
    EXPECT_EQ(Children({"Magic"}), QStringList({"000007 First"}));
}

// New Skill takes the lowest free id from 1 on.
TEST_F(SkillViewTest, NewSkillTakesTheLowestFreeId)
{
    struct Case {
        std::vector<SkillSpec> skills;
        int expected;
    };
    const Case cases[] = {
        {{{1, "One", "A"}, {2, "Two", "A"}, {4, "Four", "A"}}, 3},
        {{{0, "Zero", "A"}, {2, "Two", "A"}}, 1},
        {{{-1, "Attribute", "A"}}, 1},
    };
    for (const Case& c : cases) {
        StartOn(c.skills);
        frame->SendCommand(kNewSkill);
        ASSERT_EQ(Set()->Count(), c.skills.size() + 1);
        const SkillRecord& added = *Set()->At(Set()->Count() - 1);
        EXPECT_EQ(added.id, c.expected);
        EXPECT_EQ(added.name, "New Skill");
        EXPECT_EQ(added.category, "Unknown");
        EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), SkillTree::Label(added));
        EXPECT_EQ(Text(SkillForm::kName), "New Skill");
        EXPECT_TRUE(Doc()->IsModified());
    }
}

// Delete asks; Cut does not; Paste adds the held skill (as stored) again under a new id, as often
// as asked.
// With a category selected Copy, Cut and Delete do nothing.
TEST_F(SkillViewTest, DeleteCopyCutAndPaste)
{
    StartOn({{1, "One", "A"}, {2, "Two", "B"}, {4, "Four", "A"}});
    ASSERT_TRUE(Select({"B"}));
    EXPECT_TRUE(view->HasSkills());
    EXPECT_FALSE(view->IsSkillSelected());
    frame->SendCommand(cmd::kEditCopy);
    frame->SendCommand(cmd::kEditCut);
    frame->SendCommand(kDeleteSkill);
    EXPECT_FALSE(view->HasClipboardSkill());
    EXPECT_EQ(Set()->Count(), 3u);
    EXPECT_FALSE(Doc()->IsModified());

    Set()->FindById(2)->price = 250;
    ASSERT_TRUE(Select({"B", "000002 Two"}));
    services.messages.Expect(kDeleteQuestion, platform::kIdNo);
    frame->SendCommand(kDeleteSkill);
    EXPECT_EQ(Set()->Count(), 3u);
    EXPECT_FALSE(Doc()->IsModified());

    frame->SendCommand(cmd::kEditCut);
    EXPECT_EQ(Ids(), std::vector<int>({1, 4}));
    EXPECT_TRUE(Children({"B"}).isEmpty());
    EXPECT_TRUE(Doc()->IsModified());
    ASSERT_TRUE(view->CanPasteSkill());

    frame->SendCommand(cmd::kEditPaste);
    frame->SendCommand(cmd::kEditPaste);
    EXPECT_EQ(Ids(), std::vector<int>({1, 4, 2, 3}));
    for (const SkillRecord* pasted : {Set()->At(2), Set()->At(3)}) {
        EXPECT_EQ(pasted->name, "New Skill");
        EXPECT_EQ(pasted->category, "B");
        EXPECT_EQ(pasted->price, 250);
    }
    EXPECT_EQ(Children({"B"}), QStringList({"000002 New Skill", "000003 New Skill"}));
}

// A field that fails its check keeps the selection and refuses New Skill and Paste.
TEST_F(SkillViewTest, FailingFieldRefusesSelectionNewAndPaste)
{
    StartOn({{1, "One", "A"}, {2, "Two", "A"}});
    ASSERT_TRUE(Select({"A", "000001 One"}));
    frame->SendCommand(cmd::kEditCopy);
    Type(SkillForm::kQuantity, "40000");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(-32768, 32767));
    EXPECT_FALSE(Select({"A", "000002 Two"}));
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "000001 One");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(-32768, 32767));
    frame->SendCommand(kNewSkill);
    services.messages.Expect(platform::DataExchange::IntRangeMessage(-32768, 32767));
    frame->SendCommand(cmd::kEditPaste);
    EXPECT_EQ(Set()->Count(), 2u);
    EXPECT_EQ(Set()->At(0)->inventoryQuantities[0], 0);
}

// A commit relabels a renamed skill, moves one to its new (new) category and relabels a new id;
// an id another skill holds is refused.
TEST_F(SkillViewTest, CommitUpdatesTheTree)
{
    StartOn({{1, "One", "A"}, {2, "Two", "A"}});
    ASSERT_TRUE(Select({"A", "000001 One"}));
    Type(SkillForm::kName, "Uno");
    platform::SetControlText(FormControl(SkillForm::kCategory), "Fresh");
    Type(SkillForm::kSkillId, "12");
    ASSERT_TRUE(Select({"A"}));
    EXPECT_EQ(Children(), QStringList({"A", "Fresh", "Unknown"}));
    EXPECT_EQ(Children({"Fresh"}), QStringList({"000012 Uno"}));
    EXPECT_EQ(Children({"A"}), QStringList({"000002 Two"}));
    EXPECT_EQ(Set()->At(0)->id, 12);
    EXPECT_EQ(view->CategoryList().front(), "Fresh");

    ASSERT_TRUE(Select({"A", "000002 Two"}));
    Type(SkillForm::kSkillId, "12");
    services.messages.Expect(QStringLiteral("The id 12 is already used by the skill \"000012 Uno\".\nPlease choose "
                                            "another id."));
    EXPECT_FALSE(Select({"A"}));
    EXPECT_EQ(Set()->At(1)->id, 2);
}

// The shown skill as a save and New take it: a taken id stops the save (nothing written, the
// focus on the id), a stored name shows as the skill holds it, and New commits before it asks.
TEST_F(SkillViewTest, SaveAndNewTakeTheShownSkill)
{
    StartOn({{1, "One", "A"}, {2, "Two", "A"}});
    const QString path = Doc()->PathName();
    const QByteArray before = ReadFile(path);
    ASSERT_TRUE(Select({"A", "000002 Two"}));
    Type(SkillForm::kSkillId, "1");
    services.messages.Expect(QStringLiteral("The id 1 is already used by the skill \"000001 One\".\nPlease choose "
                                            "another id."));
    frame->SendCommand(cmd::kFileSave);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(FormControl(SkillForm::kSkillId)->window()->focusWidget(), FormControl(SkillForm::kSkillId));

    Type(SkillForm::kSkillId, "2");
    Type(SkillForm::kName, "Say \"hi\"");
    frame->SendCommand(cmd::kFileSave);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Set()->At(1)->name, "Say 'hi'");
    EXPECT_EQ(Text(SkillForm::kName), "Say 'hi'");

    Type(SkillForm::kName, "Edited");
    services.messages.Expect(platform::FrameworkStrings::AskToSave(QStringLiteral("skills.rpg")), platform::kIdCancel);
    frame->SendCommand(cmd::kFileNew);
    EXPECT_EQ(Doc()->PathName(), path);
    EXPECT_EQ(Set()->At(1)->name, "Edited");
}

// A full file offers neither New Skill nor Paste; Delete stays on, and does nothing on a category.
TEST_F(SkillViewTest, FullFile)
{
    std::vector<SkillSpec> skills;
    for (int id = 1; id <= int(SkillSet::kCapacity); ++id) {
        skills.push_back({id, "S", "A"});
    }
    StartOn(skills);
    ASSERT_TRUE(Select({"A"}));
    EXPECT_FALSE(view->CanAddSkill());
    EXPECT_TRUE(view->HasSkills());
    frame->SendCommand(kDeleteSkill);
    EXPECT_EQ(Set()->Count(), SkillSet::kCapacity);
}

// A save that cannot write says so, keeps the document modified and the file as it was.
TEST_F(SkillViewTest, FailedSaveKeepsTheFlagAndTheFile)
{
    StartOn({{1, "One", "A"}});
    const QString path = Doc()->PathName();
    const QByteArray before = ReadFile(path);
    ASSERT_TRUE(Select({"A", "000001 One"}));
    Type(SkillForm::kName, "Renamed");
    ASSERT_TRUE(Select({"A"}));
    ASSERT_TRUE(Doc()->IsModified());

    const QString unwritable = dir.filePath("missing/folder/skills.rpg");
    services.fileDialogs.ExpectSave(unwritable);
    services.messages.Expect(platform::FrameworkStrings::SaveFailed(
        unwritable, unwritable + ": " + QString::fromLocal8Bit(std::strerror(ENOENT))));
    frame->SendCommand(cmd::kFileSaveAs);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->PathName(), path);
    EXPECT_EQ(ReadFile(path), before);
}

} // namespace
} // namespace knackworks
