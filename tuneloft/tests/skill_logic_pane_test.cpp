#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "editorui/testing/skill_logic_keys.h"
#include "library/skill_set.h"
#include "platform/testing/refused_open_table.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/message_service.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/notification_sink.h"
#include "samples/content/sample_records.h"
#include "tuneloft/int_pane.h"
#include "tuneloft/skill_logic_pane.h"
#include "tuneloft/tests/tuneloft_fixture.h"
#include "tuneloft/tuneloft_ids.h"

using namespace library;
using namespace samples;

namespace tuneloft {
namespace {

using platform::testing_support::NodeAt;

// The sample configuration beside the sample skill file: Driving 1, Field Repair 3, Strength -1
// and Agility -2 among them.
class SkillLogicPaneTest : public TuneloftTest {
protected:
    void SetUp() override
    {
        TuneloftTest::SetUp();
        SkillSet skills;
        FillSampleSkills(skills);
        skillPath = Path(QStringLiteral("kestrion.rpg"));
        ASSERT_TRUE(skills.WriteFile(platform::ToFilePath(skillPath)));
    }

    SkillLogicPane* Pane() const { return dynamic_cast<SkillLogicPane*>(View()->ShownPane()); }
    platform::MultiLineEdit* Box(int id) const { return Pane()->ItemAs<platform::MultiLineEdit>(id); }
    platform::TreeControl* SkillTree() const { return Pane()->ItemAs<platform::TreeControl>(1014); }
    void Type(int id, const QString& text)
    {
        Box(id)->SetSel(0, -1);
        Box(id)->ReplaceSel(text);
    }
    void DoubleClick(const QStringList& path, const QString& level)
    {
        ASSERT_TRUE(SkillTree()->SelectItem(NodeAt(*SkillTree(), path))) << path.join('/').toStdString();
        Pane()->SetItemText(1021, level);
        platform::SendNotification(SkillTree(), platform::Notification::kDoubleClicked);
    }
    void Click(int id) { Pane()->ItemAs<QPushButton>(id)->click(); }
    // The skill file's label shows `before` and the file's name whole, every line within the
    // label, and the whole text as its tooltip.
    void ExpectSkillFileShown(const QString& before, const QString& path)
    {
        auto* label = Pane()->ItemAs<QLabel>(1010);
        ASSERT_TRUE(label);
        const QString shown = label->text();
        EXPECT_TRUE(shown.startsWith(before.trimmed())) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("/") + QFileInfo(path).fileName())) << shown.toStdString();
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, shown).height(),
                  label->contentsRect().height())
            << shown.toStdString();
        for (const QString& line : shown.split(QLatin1Char('\n'))) {
            EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
        }
        EXPECT_EQ(label->toolTip(), before + path);
    }

    QString skillPath;
};

TEST_F(SkillLogicPaneTest, BothFormsFollowEachOtherAndTheNumericFormIsStoredWithoutBlanks)
{
    Start();
    Select("Player", "ScoutLogic");
    ASSERT_TRUE(Pane());
    EXPECT_EQ(Box(1002)->Text(), "Driving & Field Repair & Strength >= 2 ");
    ExpectSkillFileShown(QStringLiteral("Available skills/attributes in file:\n"), skillPath);
    // Each category once, "Unknown" even when no skill has it, and no class-id case here.
    QStringList roots;
    for (platform::TreeItem* c = SkillTree()->GetChildItem(nullptr); c; c = SkillTree()->GetNextSiblingItem(c))
        roots << SkillTree()->GetItemText(c);
    EXPECT_EQ(
        roots,
        QStringList({"-- Special Cases --", "Attributes", "Characters", "Combat", "Piloting", "Support", "Unknown"}));
    EXPECT_EQ(NodeAt(*SkillTree(), {"-- Special Cases --", "*ClassId"}), nullptr);

    Type(1002, "");
    Click(1006);
    DoubleClick({"Attributes", "-0002 Agility"}, "7");
    Click(1004);
    DoubleClick({"-- Special Cases --", "*Points"}, "30");
    Click(1007);
    EXPECT_EQ(Box(1002)->Text(), "( Agility >= 7 | *Points >= 30 ) ");
    EXPECT_EQ(Box(1001)->Text(), "( -2007 | #30 ) ");

    // An attribute level beyond 999 inserts nothing.
    services.messages.Expect({QStringLiteral("The attribute level is out of range, min = 0, max = 999"),
                              QStringLiteral("Tuneloft"), std::nullopt, std::nullopt, platform::kIdOk, std::nullopt});
    DoubleClick({"Attributes", "-0001 Strength"}, "1000");
    EXPECT_EQ(Box(1002)->Text(), "( Agility >= 7 | *Points >= 30 ) ");

    Select("Player");
    EXPECT_EQ(Stored("Player", "ScoutLogic"), "(-2007|#30)");
    EXPECT_TRUE(Doc()->IsModified());

    // The numeric form typed converts to names; a second load rebuilds the same tree.
    Select("Player", "ScoutLogic");
    Type(1001, "2&-1005");
    EXPECT_EQ(Box(1002)->Text(), "Gunnery & Strength >= 5 ");
    EXPECT_EQ(SkillTree()->topLevelItemCount(), 7);
}

// By the keys alone: a node the arrows picked does on Return what a double click on it does, and
// Return acts on no pane.
TEST_F(SkillLogicPaneTest, ReturnOnANodeDoesWhatADoubleClickDoes)
{
    Start();
    ShowActive(*Frame());
    Select("Player", "ScoutLogic");
    ASSERT_TRUE(Pane());
    const QStringList met = editorui::testing::ExpectReturnDoesWhatADoubleClickDoes(*Pane());
    EXPECT_EQ(met, QStringList({"*Experience", "*Points", "attribute", "category", "skill"}));
    EXPECT_EQ(Pane(), View()->ShownPane());
}

TEST_F(SkillLogicPaneTest, ToolTipsShowTheAndSymbolOnce)
{
    Start();
    Select("Player", "ScoutLogic");
    ASSERT_TRUE(Pane());
    const std::pair<int, const char*> tips[] = {
        {1003, "Inserts '&' symbol in Text Logic Display"},
        {1004, "Inserts '|' symbol in Text Logic Display"},
        {1021, "Default attribute level inserted in Text Logic Display"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Pane()->Item(id)->toolTip(), tip) << id;
}

TEST_F(SkillLogicPaneTest, WithoutTheSkillFileTheKeyIsNotShownAndNothingIsStoredIntoIt)
{
    QFile::remove(skillPath);
    Start();
    Select("Game", "StartCash");
    View()->ShownPane()->SetItemText(1003, QStringLiteral("9"));
    services.fileDialogs.ExpectOpen(std::nullopt);
    // The side file's messages are captioned with the program's title.
    for (const char* text : {"If you don't open an skill file, you will not be able to enter skill ids.",
                             "We couldn't load the skill file (.rpg) for some unknown reason."}) {
        services.messages.Expect({QString::fromLatin1(text), QStringLiteral("Tuneloft"), std::nullopt, std::nullopt,
                                  platform::kIdOk, std::nullopt});
    }
    Select("Player", "ScoutLogic");
    // The pane of the key before stays on screen.
    EXPECT_TRUE(dynamic_cast<IntPane*>(View()->ShownPane()));
    Select("Player");
    EXPECT_EQ(Stored("Game", "StartCash"), "9");
    EXPECT_EQ(Stored("Player", "ScoutLogic"), "1&3&-1002");
}

TEST_F(SkillLogicPaneTest, AChosenSkillFileIsRecordedWhenTheUserAgrees)
{
    const QString other = Path(QStringLiteral("other.rpg"));
    ASSERT_TRUE(QFile::copy(skillPath, other));
    Start();
    Select("Player", "ScoutLogic");
    services.fileDialogs.ExpectOpen(other);
    services.messages.Expect({QStringLiteral("Would you like this new skil file added to the current cfg file?"),
                              QStringLiteral("Tuneloft"), std::nullopt, std::nullopt, platform::kIdYes, std::nullopt});
    Frame()->SendCommand(32774); // Change Skill File
    EXPECT_EQ(Stored("Level", "RpgFile"), "other.rpg");
    EXPECT_TRUE(Doc()->IsModified());
    ExpectSkillFileShown(QStringLiteral("Available skills/attributes in file -- "), other);

    // With no configuration open, Yes records nothing. The help file is remembered now.
    Stop();
    ASSERT_TRUE(ProgramTest::Start({}));
    services.fileDialogs.ExpectOpen(other);
    services.messages.Expect(QStringLiteral("Would you like this new item file added to the current cfg file?"),
                             platform::kIdYes);
    View()->OnChangeItemFile();
    EXPECT_FALSE(Doc()->IsModified());
}

// A chosen file that cannot be read (a named pipe, a file the user may not read) is refused, named
// with the reason, by each chooser: the help file's at the start and its change, a skill-logic
// key's request and the change of the skill and item files. The file in use stays, and nothing
// is stored in the configuration or the settings.
TEST_F(SkillLogicPaneTest, AChosenFileThatCannotBeReadIsRefusedAndTheOneInUseStays)
{
    const QString pipe = Path(QStringLiteral("pipe.rpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString secret = Path(QStringLiteral("secret.rpg"));
    ASSERT_TRUE(QFile::copy(skillPath, secret));
    const QString other = Path(QStringLiteral("other.rpg"));
    ASSERT_TRUE(QFile::copy(skillPath, other));
    const QString skillAway = Path(QStringLiteral("away.rpg"));
    ASSERT_TRUE(QFile::rename(skillPath, skillAway));
    QString help = helpPath;
    GiveScratchToOrdinaryUser();
    ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::WriteOwner));
    const struct {
        const char* what;
        QString path;
        const char* reason;
    } kinds[] = {
        {"a named pipe", pipe, "it is not a regular file"},
        {"a file the user may not read", secret, "permission denied"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // Under a name no start has stored, so that the start asks for it.
        const QString moved = Path(QStringLiteral("help beside %1.cfg").arg(QLatin1String(kind.what)));
        ASSERT_TRUE(QFile::rename(help, moved));
        help = moved;
        const QString refusal = QStringLiteral("The file %1 could not be opened: %2.").arg(kind.path, kind.reason);
        const auto rows = [&] {
            // No help file is known: the start asks for one, and asks again after the refusal.
            Stop();
            services.fileDialogs.ExpectOpen(kind.path);
            services.messages.Expect(refusal);
            services.fileDialogs.ExpectOpen(help);
            ASSERT_TRUE(ProgramTest::Start({configPath}));
            services.messages.VerifyAllUsed();
            EXPECT_EQ(Frame()->helpPath, help);
            Select("Game", "StartCash");
            const QString sentence = Help();
            ASSERT_NE(sentence, QString::fromLatin1(CTuneloftView::kNoHelpText));

            services.fileDialogs.ExpectOpen(kind.path);
            services.messages.Expect(refusal);
            EXPECT_TRUE(platform::testing_support::ChooseMenuItem(Frame(), tl::kChangeHelpFile));
            services.messages.VerifyAllUsed();
            EXPECT_EQ(Frame()->helpPath, help);
            Select("Game", "StartCash");
            EXPECT_EQ(Help(), sentence);

            // The key's skill file is not there: its request asks for one. The refusal said why,
            // and no box after it calls the reason unknown.
            const std::string skills = Stored("Level", "RpgFile");
            services.fileDialogs.ExpectOpen(kind.path);
            services.messages.Expect(refusal);
            Select("Player", "ScoutLogic");
            services.messages.VerifyAllUsed();
            EXPECT_EQ(Pane(), nullptr);

            // A skill file in use stays in use.
            services.fileDialogs.ExpectOpen(other);
            services.messages.Expect(QStringLiteral("Would you like this new skil file added to the current cfg file?"),
                                     platform::kIdNo);
            EXPECT_TRUE(platform::testing_support::ChooseMenuItem(Frame(), tl::kChangeSkillFile));
            services.fileDialogs.ExpectOpen(kind.path);
            services.messages.Expect(refusal);
            EXPECT_TRUE(platform::testing_support::ChooseMenuItem(Frame(), tl::kChangeSkillFile));
            services.messages.VerifyAllUsed();
            Select("Game", "StartCash");
            Select("Player", "ScoutLogic");
            ASSERT_TRUE(Pane());
            ExpectSkillFileShown(QStringLiteral("Available skills/attributes in file:\n"), other);

            services.fileDialogs.ExpectOpen(kind.path);
            services.messages.Expect(refusal);
            EXPECT_TRUE(platform::testing_support::ChooseMenuItem(Frame(), tl::kChangeItemFile));
            services.messages.VerifyAllUsed();
            EXPECT_EQ(Stored("Level", "RpgFile"), skills);
            EXPECT_FALSE(Doc()->IsModified());
            Stop();
        };
        if (kind.path == secret)
            EXPECT_TRUE(AsOrdinaryUser(rows));
        else
            rows();
    }
}

} // namespace
} // namespace tuneloft
