#include <gtest/gtest.h>

#include <QKeyEvent>
#include <functional>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/tree_control.h"

namespace platform::file_text_test {
namespace {

using namespace dlg;

std::string AllHighBytes()
{
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b) {
        bytes += char(b);
    }
    return bytes;
}

// Names as the game's tools wrote them: every byte from 0x80 up, the five that Windows-1252
// leaves undefined, the edges of the range.
const std::string kNames[] = {
    "caf\xE9.wav",
    AllHighBytes(),
    "a\x81"
    "b\x8D"
    "c\x8F"
    "d\x90"
    "e\x9D",
    "\x80\x9F\xA0\xFF",
    "\x81",
    "Stra\xDF"
    "e \x93"
    "quoted\x94 \x85",
};

TEST(FileTextTest, EveryByteComesBackUnchanged)
{
    std::string all;
    for (int b = 0; b <= 0xFF; ++b) {
        all += char(b);
    }
    QString text = FromFileText(all);
    ASSERT_EQ(text.size(), 256);
    std::string back;
    EXPECT_TRUE(ToFileText(text, back));
    EXPECT_EQ(back, all);
    EXPECT_TRUE(FitsFileText(text));
}

TEST(FileTextTest, BytesShowAsWindows1252)
{
    const std::pair<char, char16_t> cases[] = {
        {'A', u'A'},
        {'\x80', u'\u20AC'},
        {'\x82', u'\u201A'},
        {'\x8A', u'\u0160'},
        {'\x92', u'\u2019'},
        {'\x99', u'\u2122'},
        {'\x9F', u'\u0178'},
        {'\xA0', u'\u00A0'},
        {'\xE9', u'\u00E9'},
        {'\xFF', u'\u00FF'},
        // Undefined in the code page: the character of the same value.
        {'\x81', u'\u0081'},
        {'\x8D', u'\u008D'},
        {'\x8F', u'\u008F'},
        {'\x90', u'\u0090'},
        {'\x9D', u'\u009D'},
    };
    for (auto [byte, character] : cases) {
        SCOPED_TRACE(int(static_cast<unsigned char>(byte)));
        EXPECT_EQ(FromFileText(std::string(1, byte)), QString(QChar(character)));
        EXPECT_EQ(ToFileText(QString(QChar(character))), std::string(1, byte));
    }
}

// Characters without a byte: C1 controls that Windows-1252 gives other characters, anything
// past its set. Each becomes '?' and the answer says so.
TEST(FileTextTest, CharactersOutsideTheEncodingAreReported)
{
    for (QString text : {QStringLiteral("\u4E2D"), QStringLiteral("a\u0080"), QStringLiteral("\u0100"),
                         QStringLiteral("x\U0001F600y"), QStringLiteral("\u2019\u0141")}) {
        SCOPED_TRACE(text.toStdString());
        std::string bytes = "old";
        EXPECT_FALSE(ToFileText(text, bytes));
        EXPECT_FALSE(FitsFileText(text));
        EXPECT_EQ(bytes.size(), size_t(text.size()));
        EXPECT_NE(bytes.find('?'), std::string::npos);
    }
    EXPECT_EQ(ToFileText(QStringLiteral("a\u4E2Db")), "a?b");
}

// One key press per character, as a keyboard layout that has them sends them.
void Type(QWidget* control, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(control, &press);
    }
}

constexpr int kEdit = 1;
constexpr int kEditableCombo = 2;
constexpr int kListCombo = 3;
constexpr int kList = 4;
constexpr int kListView = 5;
constexpr int kTree = 6;
constexpr int kStatic = 7;
constexpr int kLogic = 8;

constexpr ControlSpec kControls[] = {
    Edit(kEdit, "Name"),
    Combo(kEditableCombo, "Category", kDropDown | kSort),
    Combo(kListCombo, "Blob", kDropDownList | kSort),
    List(kList, "Members", kSort),
    dlg::ListView(kListView, "Files"),
    Tree(kTree, "Items", kSort),
    Static(kStatic, ""),
    Edit(kLogic, "Logic", kMultiLine),
};
constexpr DialogTemplate kTemplate{150, "Texts", 300, 300, kChild, kControls};

class TextsPage : public Dialog {
public:
    TextsPage() : Dialog(kTemplate)
    {
        Bind().Text(kEdit, name).MaxChars(128);
        Bind().ComboText(kEditableCombo, category);
        Bind().ComboText(kListCombo, blob);
        Bind().Text(kLogic, logic);
    }
    std::string name;
    std::string category;
    std::string blob;
    std::string logic;
};

class FileTextControlsTest : public testing_support::UiTest {
public:
    FileTextControlsTest()
    {
        window = page.Create(nullptr);
        page.ItemAs<platform::ListView>(kListView)->InsertColumn(0, "File Name", 200);
        ShowActive(*window);
    }

    TextsPage page;
    QWidget* window;
};

// Each name goes into every kind of control as the program puts it there and comes back as the
// same bytes.
TEST_F(FileTextControlsTest, NamesComeBackFromEveryControlUnchanged)
{
    auto* listCombo = page.ItemAs<ComboBox>(kListCombo);
    auto* list = page.ItemAs<ListBox>(kList);
    auto* view = page.ItemAs<platform::ListView>(kListView);
    auto* tree = page.ItemAs<TreeControl>(kTree);
    for (const std::string& name : kNames) {
        SCOPED_TRACE(testing::PrintToString(name));
        const QString shown = FromFileText(name);

        listCombo->ResetContent();
        listCombo->AddString(FromFileText("other"));
        int entry = listCombo->AddString(shown);
        EXPECT_EQ(ToFileText(listCombo->GetLBText(entry)), name);

        list->ResetContent();
        EXPECT_EQ(ToFileText(list->GetText(list->AddString(shown))), name);

        view->DeleteAllItems();
        EXPECT_EQ(ToFileText(view->GetItemText(view->InsertItem(0, shown), 0)), name);

        tree->DeleteAllItems();
        TreeItem* folder = tree->InsertItem(shown, nullptr, TreeControl::Insert::kSort);
        EXPECT_EQ(ToFileText(tree->GetItemText(tree->InsertItem(shown, folder, TreeControl::Insert::kSort))), name);

        SetControlText(page.Item(kStatic), shown);
        EXPECT_EQ(ToFileText(ControlText(page.Item(kStatic))), name);

        // The data exchange bindings: out to the controls, back into emptied members.
        page.name = page.category = page.blob = page.logic = name;
        ASSERT_TRUE(page.UpdateData(false));
        page.name = page.category = page.blob = page.logic = "";
        ASSERT_TRUE(page.UpdateData(true));
        EXPECT_EQ(page.name, name);
        EXPECT_EQ(page.category, name);
        EXPECT_EQ(page.blob, name);
        EXPECT_EQ(page.logic, name);
    }
}

// A name of as many bytes as the limit passes the limit, whatever its bytes.
TEST_F(FileTextControlsTest, TheLengthLimitCountsBytes)
{
    page.name = AllHighBytes();
    ASSERT_TRUE(page.UpdateData(false));
    page.name.clear();
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.name, AllHighBytes());
}

// Typing a character the encoding cannot hold: refused with the message, in every kind of edit;
// characters it holds are taken.
TEST_F(FileTextControlsTest, ATypedCharacterOutsideTheEncodingIsRefused)
{
    const QString refused = QStringLiteral("\u4E2D");
    const QString message = QStringLiteral("The character \"\u4E2D\" cannot be stored in this file.");
    EXPECT_EQ(FrameworkStrings::CharacterRefused(refused[0]), message);

    auto* edit = page.ItemAs<EditBox>(kEdit);
    auto* combo = page.ItemAs<ComboBox>(kEditableCombo);
    auto* multi = page.ItemAs<MultiLineEdit>(kLogic);
    auto* view = page.ItemAs<platform::ListView>(kListView);
    view->InsertItem(0, "caf\u00E9.wav");
    struct Case {
        const char* kind;
        std::function<QWidget*()> control; // made ready for typing
        std::function<QString()> text;
    };
    const Case cases[] = {
        {"edit", [&] { return edit; }, [&] { return edit->text(); }},
        {"editable combo", [&] { return combo->lineEdit(); }, [&] { return combo->Text(); }},
        {"multi-line edit", [&] { return multi; }, [&] { return multi->Text(); }},
        {"label edit", [&] { return view->EditLabel(0); }, [&] { return view->GetEditControl()->text(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget* control = c.control();
        ASSERT_NE(control, nullptr);
        SetControlText(control, QString());
        control->setFocus();
        Type(control, QStringLiteral("Caf\u00E9 \u20AC"));
        services.messages.Expect({message, std::nullopt, MessageIcon::kExclamation});
        Type(control, refused);
        EXPECT_EQ(services.messages.Pending(), 0u);
        Type(control, QStringLiteral("!"));
        EXPECT_EQ(ToFileText(c.text()), "Caf\xE9 \x80!");
    }

    // A character the program put there stays, and typing beside it goes on.
    edit->SetText(QStringLiteral("\u4E2D"));
    edit->end(false);
    Type(edit, QStringLiteral("a"));
    EXPECT_EQ(edit->text(), QStringLiteral("\u4E2Da"));
}

} // namespace
} // namespace platform::file_text_test
