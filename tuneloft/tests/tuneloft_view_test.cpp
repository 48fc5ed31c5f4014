/*
 * Runs the program on the sample configuration and checks how a value travels between the model,
 * the pane shown for its key, and the file. Selecting a key loads its text into a pane chosen by
 * the help file's type; selecting another node, saving or closing takes the text back and stores
 * it if the value changed. So the tests edit a control, move the selection, then read the model
 * and the modified flag. Expected messages and dialogs are queued before the step that raises
 * them.
 */
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/testing_core/comma_decimal_locale.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/message_service.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/notification_sink.h"
#include "tuneloft/choice_pane.h"
#include "tuneloft/color_pane.h"
#include "tuneloft/float_pane.h"
#include "tuneloft/int_pane.h"
#include "tuneloft/string_pane.h"
#include "tuneloft/tests/tuneloft_fixture.h"
#include "tuneloft/yes_no_pane.h"

namespace tuneloft {
namespace {

using TuneloftViewTest = TuneloftTest;

// Each instantiation is a plain function, so a table row can name its pane type through a function
// pointer. The cast yields null for a null pane, so no pane at all counts as false.
template <typename Pane>
bool Is(ParameterPane* pane)
{
    return dynamic_cast<Pane*>(pane) != nullptr;
}

TEST_F(TuneloftViewTest, EachKeyShowsThePaneOfItsTypeWithItsHelpSentence)
{
    Start();
    struct Case {
        const char* section;
        const char* key;
        bool (*pane)(ParameterPane*);
        const char* help;
        const char* shown; // the value control's text
        int edit;
    };
    // The last column is the control that holds the value, which differs by pane type. What is
    // shown need not be the stored text: Gravity is stored as 9.800000 and shown as 9.8, and
    // Difficulty is stored as an index but shows the option's words.
    const Case cases[] = {
        {"Game", "Title", Is<StringPane>, "The title shown on the start screen.", "Kestrion", 1000},
        {"Game", "StartCash", Is<IntPane>, "The money a new player starts with.", "500", 1003},
        {"Game", "Gravity", Is<FloatPane>, "The pull towards the ground, in pixels per second squared.", "9.8", 1005},
        {"Game", "Difficulty", Is<ChoicePane>, "How hard the enemies fight.", "Normal", 1007},
        {"Level", "ItmFile", Is<StringPane>, "The item file of the level, beside this file.", "kestrion.itm", 1000},
    };
    for (const Case& c : cases) {
        Select(c.section, c.key);
        ParameterPane* pane = View()->ShownPane();
        ASSERT_TRUE(pane) << c.key;
        EXPECT_TRUE(c.pane(pane)) << c.key;
        EXPECT_EQ(Help().toStdString(), c.help) << c.key;
        EXPECT_EQ(pane->ItemText(c.edit).toStdString(), c.shown) << c.key;
        EXPECT_TRUE(pane->Window()->isVisible()) << c.key;
    }
    Select("Game", "Fullscreen");
    // The radio value is the button's position, not the stored number: 0 is the first button, Yes.
    EXPECT_EQ(dynamic_cast<YesNoPane*>(View()->ShownPane())->radio, 0);
    // A section is not editable.
    Select("Game");
    EXPECT_EQ(View()->ShownPane(), nullptr);
    // Each selection above also left the key before it, so this covers the store step of every
    // pane visited.
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(TuneloftViewTest, AKeyTheHelpFileLacksIsFreeText)
{
    Start();
    Model().SetString("Game", "Fresh", "abc");
    // The key was written straight into the model, so the view is filled again before its node is
    // looked up.
    View()->OnInitialUpdate();
    Select("Game", "Fresh");
    EXPECT_TRUE(Is<StringPane>(View()->ShownPane()));
    EXPECT_EQ(Help(), QString::fromLatin1(CTuneloftView::kNoHelpText));
}

TEST_F(TuneloftViewTest, LeavingAKeyStoresAChangedValueOnly)
{
    Start();
    Select("Game", "StartCash");
    View()->ShownPane()->SetItemText(1003, QStringLiteral("750"));
    Select("Game", "Title");
    // Moving to Title is what stored the 750; no save is involved.
    EXPECT_EQ(Stored("Game", "StartCash"), "750");
    EXPECT_TRUE(Doc()->IsModified());

    // Unchanged, or changed in letter case only: nothing stored.
    Doc()->SetModifiedFlag(false);
    // The Title pane is still on screen from the selection above, so this edits Title. The next
    // two selections leave Title and then Gravity, whose shown 9.8 must count as equal to the
    // stored 9.800000.
    View()->ShownPane()->ItemAs<platform::MultiLineEdit>(1000)->SetText(QStringLiteral("KESTRION"));
    Select("Game", "Gravity");
    Select("Game", "Difficulty");
    EXPECT_EQ(Stored("Game", "Title"), "Kestrion");
    EXPECT_EQ(Stored("Game", "Gravity"), "9.800000");
    EXPECT_FALSE(Doc()->IsModified());

    // An option chosen is stored as its index.
    View()->ShownPane()->ItemAs<platform::ComboBox>(1007)->SetCurSel(2);
    Select("Game");
    EXPECT_EQ(Stored("Game", "Difficulty"), "2");
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(TuneloftViewTest, ViewingNeverChangesAKey)
{
    Start();
    // An index beyond the options selects no row; leaving it keeps the index.
    Model().SetString("Game", "Difficulty", "9");
    // The model write does not set the modified flag, so a flag found set at the end could come
    // only from viewing the key.
    Select("Game", "Difficulty");
    EXPECT_EQ(View()->ShownPane()->ItemAs<platform::ComboBox>(1007)->GetCurSel(), -1);
    Select("Game");
    EXPECT_EQ(Stored("Game", "Difficulty"), "9");
    EXPECT_FALSE(Doc()->IsModified());
}

// Any number but 0 shows Yes and stays as it is until the user chooses; Yes chosen is 1.
TEST_F(TuneloftViewTest, AYesNoValueOtherThanZeroShowsYesAndIsKeptUntilChosen)
{
    Start();
    ShowActive(*Frame());
    Model().SetString("Game", "Fullscreen", "7");
    Select("Game", "Fullscreen");
    EXPECT_EQ(dynamic_cast<YesNoPane*>(View()->ShownPane())->radio, 0);
    Select("Game");
    EXPECT_EQ(Stored("Game", "Fullscreen"), "7");
    EXPECT_FALSE(Doc()->IsModified());
    // No comes first because 7 already shows Yes; the stored value then goes from 7 to 0 and from
    // 0 to 1, a real change each time.
    for (const auto& [radio, stored] : {std::pair{tl::kNoRadio, "0"}, std::pair{tl::kYesRadio, "1"}}) {
        Select("Game", "Fullscreen");
        QWidget* button = View()->ShownPane()->Item(radio);
        // Half the height from the left edge lands on the round indicator; the middle of a wide
        // button could lie beyond its label, where a click does not count.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
        Select("Game");
        EXPECT_EQ(Stored("Game", "Fullscreen"), stored);
        EXPECT_TRUE(Doc()->IsModified());
    }
}

TEST_F(TuneloftViewTest, AColourKeepsItsHexadecimalTextUntilItIsEditedAndIsThenStoredInDecimal)
{
    Start();
    Select("Game", "SkyColor");
    auto* pane = dynamic_cast<ColorPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    // The text has red in the high byte and the pane has it in the low one, so 0x4080C0 loads as
    // 0xC08040.
    EXPECT_EQ(pane->color, 0xC08040); // red 0x40 in the low byte
    Select("Game");
    EXPECT_EQ(Stored("Game", "SkyColor"), "0x4080C0");
    EXPECT_FALSE(Doc()->IsModified());

    // By the keys alone: Tab from the key to the swatch, and Space (Cancel) or Return.
    ShowActive(*Frame());
    Select("Game", "SkyColor");
    Tree().setFocus();
    TypeKey(Frame(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pane->Item(1006));
    services.colorDialogs.Expect(std::nullopt);
    TypeKey(Frame(), Qt::Key_Space);
    services.colorDialogs.Expect(0x0000FF); // pure red, as the dialog gives it
    TypeKey(Frame(), Qt::Key_Return);
    Select("Game");
    // The dialog's 0x0000FF is turned round to 0xFF0000 for storing, which is 255 * 65536 =
    // 16711680.
    EXPECT_EQ(Stored("Game", "SkyColor"), "16711680");
    EXPECT_TRUE(Doc()->IsModified());
    Doc()->SetModifiedFlag(false);
    Select("Game", "SkyColor");
    Select("Game");
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(TuneloftViewTest, ANumberOutsideTheRangeIsRefusedAndTheValueStays)
{
    Start();
    Select("Game", "StartCash");
    View()->ShownPane()->SetItemText(1003, QStringLiteral("100001"));
    // Queued before the selection, since leaving the key is what checks the range. 100001 is one
    // past the upper limit.
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 100000));
    Select("Game", "Title");
    EXPECT_EQ(Stored("Game", "StartCash"), "500");
    EXPECT_FALSE(Doc()->IsModified());

    Select("Game", "Gravity");
    View()->ShownPane()->SetItemText(1005, QStringLiteral("0.25"));
    services.messages.Expect(platform::DataExchange::NumberRangeMessage(0.5, 50));
    Select("Game");
    EXPECT_EQ(Stored("Game", "Gravity"), "9.800000");
}

TEST_F(TuneloftViewTest, FloatsKeepTheirDecimalPointUnderACommaLocale)
{
    // Must be in force before the program starts, so that the help file's ranges are read under it
    // too.
    CommaDecimalLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    Start();
    Select("Game", "Gravity");
    EXPECT_EQ(View()->ShownPane()->ItemText(1005), "9.8");
    // The type's range "0.5,50" reads as 0.5 to 50, not 0 to 50.
    struct Case {
        const char* typed;
        const char* stored;
        bool refused;
    };
    // 0.25 tells a correct range from one cut off at the decimal point: with a lower limit of 0 it
    // would be accepted. 0.5 is the limit itself and is allowed. Accepted values are stored with
    // six decimals.
    const Case cases[] = {{"0.25", "9.800000", true}, {"12.5", "12.500000", false}, {"0.5", "0.500000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Select("Game", "Gravity");
        View()->ShownPane()->SetItemText(1005, QString::fromLatin1(c.typed));
        if (c.refused)
            services.messages.Expect(platform::DataExchange::NumberRangeMessage(0.5, 50));
        Select("Game");
        EXPECT_EQ(Stored("Game", "Gravity"), c.stored);
    }
    // Shown again, the stored text compares equal: nothing new is stored.
    Doc()->SetModifiedFlag(false);
    Select("Game", "Gravity");
    Select("Game");
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(TuneloftViewTest, SavingStoresTheShownPaneFirstAndUnchangedFilesKeepTheirBytes)
{
    Start();
    const QString copy = Path(QStringLiteral("copy.cfg"));
    // This also makes the copy the document's file, so the save commands below write there and not
    // to configPath.
    ASSERT_TRUE(Doc()->DoSave(copy));
    EXPECT_EQ(ReadFile(copy), ReadFile(configPath));

    Select("Game", "StartCash");
    View()->ShownPane()->SetItemText(1003, QStringLiteral("42"));
    // The key has not been left, so the save itself must fetch the 42 from the pane.
    Frame()->SendCommand(platform::cmd::kFileSave);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(ReadFile(copy).contains("StartCash=42\r\n"));
    // Saved again with nothing edited: nothing new is stored.
    Frame()->SendCommand(platform::cmd::kFileSave);
    Select("Game");
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(TuneloftViewTest, AFailedSaveKeepsTheDocumentModifiedAndSaysSo)
{
    Start();
    Select("Game", "StartCash");
    View()->ShownPane()->SetItemText(1003, QStringLiteral("42"));
    const QString before = QString::fromLatin1(ReadFile(configPath));
    const QString nowhere = Path(QStringLiteral("missing/game.cfg"));
    // The folder does not exist, so the message carries the path and the system's own text for
    // ENOENT.
    services.messages.Expect(platform::FrameworkStrings::SaveFailed(
        nowhere, nowhere + ": " + QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_FALSE(Doc()->DoSave(nowhere));
    // The 42 was stored in the model before the write failed, so the edit survives as an unsaved
    // change.
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(QString::fromLatin1(ReadFile(configPath)), before);
}

TEST_F(TuneloftViewTest, ClosingStoresTheShownPaneBeforeTheSaveQuestion)
{
    Start();
    Select("Game", "StartCash");
    View()->ShownPane()->SetItemText(1003, QStringLiteral("77"));
    // Cancel keeps the window open, so the model can still be read after the close request.
    services.messages.Expect(platform::FrameworkStrings::AskToSave(Doc()->Title()), platform::kIdCancel);
    Frame()->close();
    EXPECT_EQ(Stored("Game", "StartCash"), "77");
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(TuneloftViewTest, WithoutAConfigurationNothingCanBeSaved)
{
    Start(QStringList{});
    // Asked through the document, because the fixture's Model() dereferences this pointer.
    EXPECT_EQ(Doc()->Model(), nullptr);
    EXPECT_FALSE(Frame()->UpdateCommand(platform::cmd::kFileSave).Enabled());
    EXPECT_FALSE(Frame()->UpdateCommand(platform::cmd::kFileSaveAs).Enabled());
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
}

TEST_F(TuneloftViewTest, WithoutAHelpFileEveryKeyIsFreeTextAndSaysWhy)
{
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect(QStringLiteral(
        "This program doesn't function very well without the help file.\nThe help file is neccessary for obtaining "
        "type information and\nhelp descriptions about the key values in the .cfg file."));
    // The fixture's Start would queue the help file for the dialog; here the dialog is cancelled,
    // so the program is started directly.
    ASSERT_TRUE(ProgramTest::Start({configPath}));
    Select("Game", "StartCash");
    EXPECT_TRUE(Is<StringPane>(View()->ShownPane()));
    EXPECT_EQ(Help(), QString::fromLatin1(CTuneloftView::kNoHelpFile));

    // Choosing the help file again shows the key in its own pane.
    services.fileDialogs.ExpectOpen(helpPath);
    // StartCash stays selected, and its pane is replaced without a new selection.
    Frame()->OnChangeHelpFile();
    EXPECT_TRUE(Is<IntPane>(View()->ShownPane()));
    EXPECT_EQ(Frame()->helpPath, helpPath);
}

} // namespace
} // namespace tuneloft
