#include "platform/testing/layout_check.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "platform/testing/qt_printers.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/layout/dialog_units.h"

namespace platform::testing_support {
namespace {

using namespace dlg;

// Whether one of the faults mentions every one of the words.
bool Found(const QStringList& faults, std::initializer_list<const char*> words)
{
    for (const QString& fault : faults) {
        bool all = true;
        for (const char* word : words) {
            all = all && fault.contains(QString::fromUtf8(word));
        }
        if (all) {
            return true;
        }
    }
    return false;
}

constexpr const char* kLongLines[] = {"Short", "A line far longer than its box"};
constexpr const char* kTitles[] = {"Items from file /home/designer/a-long-folder-name/items.itm"};

constexpr ControlSpec kFaultyControls[] = {
    Label("A label much too long for its box").At(7, 7, 30, 8),
    Button(10, "Cancel").At(7, 20, 12, 14),
    Check(11, "Display Graphics?").At(60, 20, 30, 10),
    Combo(12, "", kDropDownList).At(7, 40, 40, 14).Lines(kLongLines),
    Combo(13, "", kDropDownList | kSort).At(60, 40, 60, 14),
    Edit(14, "", kMultiLine | kVScroll).At(7, 60, 150, 16),
    Edit(15, "").At(7, 80, 60, 14),
    Edit(16, "").At(40, 82, 60, 14),
    Edit(17, "").At(190, 100, 60, 14),
    Group("Caption", 18).At(7, 120, 100, 30).Lines(kTitles),
    Static(19, "", kBorder | kHelpLine).At(7, 160, 200, 8),
    Check(20, "A caption that even wrapped over the box's two lines runs past its foot, far past").At(120, 125, 60, 20),
};
constexpr DialogTemplate kFaulty{500, "Faulty", 220, 200, kChild, kFaultyControls};

constexpr ControlSpec kCleanControls[] = {
    Label("Name").At(7, 9, 40, 8),
    Edit(20, "").At(50, 7, 120, 14),
    Combo(21, "", kDropDownList).At(50, 25, 120, 14).Lines(kLongLines),
    Edit(22, "", kMultiLine | kVScroll).At(7, 45, 200, 40),
    Check(23, "Enabled").At(7, 90, 60, 10),
    Button(24, "Browse...").At(150, 90, 57, 14),
    HelpLine(25, 110),
    Check(26, "A caption that wraps onto a second line beside its box").At(215, 45, 138, 20),
};
constexpr DialogTemplate kClean{501, "Clean", 360, 150, kChild, kCleanControls};

TEST(LayoutCheck, NamesEachKindOfFaultAUserWouldMeet)
{
    for (const QFont& font : {DefaultDialogFont(), LargeDialogFont()}) {
        QStringList faults = CheckLayout(kFaulty, font, QSize(220, 150));
        SCOPED_TRACE(faults.join(QLatin1Char('\n')));
        EXPECT_TRUE(Found(faults, {"the label", "is cut"})) << "a label wrapped past its height";
        EXPECT_TRUE(Found(faults, {"button 10", "is cut"}));
        EXPECT_TRUE(Found(faults, {"check box 11", "is cut"}));
        EXPECT_TRUE(Found(faults, {"check box 20", "is cut"})) << "wrapped past its height";
        EXPECT_TRUE(Found(faults, {"drop-down 12", "A line far longer than its box"}));
        EXPECT_TRUE(Found(faults, {"drop-down 13", "24 characters"})) << "a picker";
        EXPECT_TRUE(Found(faults, {"multi-line edit 14", "3 lines of 30 characters"}));
        EXPECT_TRUE(Found(faults, {"edit 15", "overlaps", "edit 16"}));
        EXPECT_TRUE(Found(faults, {"edit 17", "outside the window"}));
        EXPECT_TRUE(Found(faults, {"group 18", "items.itm"})) << "the caption the program retitles it with";
        EXPECT_TRUE(Found(faults, {"static 19", "fewer than 2 lines of help"}));
        EXPECT_TRUE(Found(faults, {"larger than its sheet"}));
    }
}

TEST(LayoutCheck, PassesATemplateWhoseControlsAllFit)
{
    for (const QFont& font : {DefaultDialogFont(), LargeDialogFont()}) {
        EXPECT_EQ(CheckLayout(kClean, font, QSize(360, 341)), QStringList());
    }
}

// An edit the template makes far wider than the two digits its binding takes, beside a label cut
// for want of room.
constexpr ControlSpec kWastedControls[] = {
    Edit(40).At(7, 7, 180, 14),
    Label("A label much too long for its box").At(7, 30, 30, 8),
};
constexpr DialogTemplate kWasted{504, "Wasted", 200, 60, kChild, kWastedControls};
constexpr DialogTemplate kRoomy{505, "Roomy", 200, 60, kChild, std::span(kWastedControls).first(1)};

class TwoDigits : public Dialog {
public:
    explicit TwoDigits(const DialogTemplate& t) : Dialog(t) { Bind().Int(40, value_).Range(0, 99); }

private:
    int value_ = 0;
};

// The dialog objects a program makes take the place of their templates in a list, so their
// bindings are checked; one whose template is not listed joins the list.
TEST(LayoutCheck, ObjectsTakeThePlaceOfTheirTemplates)
{
    TwoDigits wasted(kWasted);
    TwoDigits roomy(kRoomy);
    std::vector<CheckedTemplate> all = WithOwners({{&kClean, {}}, {&kWasted, QSize(200, 60)}}, {&wasted, &roomy});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].owner, nullptr);
    EXPECT_EQ(all[1].owner, &wasted);
    EXPECT_EQ(all[1].sheetUnits, QSize(200, 60)) << "the sheet is kept";
    EXPECT_EQ(all[2].dialog, &kRoomy);
    EXPECT_EQ(all[2].owner, &roomy);
}

// The window checked and drawn is the object's own, as its OnInitDialog and the program leave it:
// a read-out it retitles, a control it hides, an edit it narrows, what its bindings hold.
constexpr ControlSpec kMadeControls[] = {
    Static(60, "Items").At(7, 7, 150, 8),
    Edit(61, "Count").At(60, 20, 30, 14),
    Combo(62, "Kind", kDropDownList).At(60, 40, 100, 14),
    HelpLine(63, 60),
};
constexpr DialogTemplate kMade{508, "Made", 360, 95, kChild, kMadeControls};

class MadeAtRunTime : public Dialog {
public:
    MadeAtRunTime() : Dialog(kMade) { Bind().Int(61, count_); }
    void ShowFile(const QString& name) { SetItemText(60, QStringLiteral("Items from %1").arg(name)); }

protected:
    void OnInitDialog() override
    {
        Dialog::OnInitDialog();
        Item(61)->resize(30, Item(61)->height());
        Item(62)->hide();
    }

private:
    int count_ = 0;
};

TEST(LayoutCheck, ChecksAndDrawsTheWindowTheProgramMakes)
{
    MadeAtRunTime made;
    const CheckedTemplate checked =
        Checked(made, {}, [](Dialog& d) { static_cast<MadeAtRunTime&>(d).ShowFile(QStringLiteral("kestrion.itm")); });
    BuiltWindow window(checked, DefaultDialogFont());
    EXPECT_EQ(&window.Window(), made.Window());
    const ShownPage page = window.Page();
    auto shown = [&](int id) {
        return *std::find_if(page.controls.begin(), page.controls.end(),
                             [id](const ShownControl& c) { return !c.label && c.spec->id == id; });
    };
    EXPECT_EQ(shown(60).texts, QStringList{QStringLiteral("Items from kestrion.itm")});
    EXPECT_TRUE(shown(62).hidden);
    EXPECT_EQ(shown(61).widest, QStringLiteral("-2147483648"));
    EXPECT_TRUE(Found(window.Faults(), {"a hole left by a hidden control", "the label of drop-down 62"}))
        << window.Faults().join('\n');
    EXPECT_TRUE(Found(window.Faults(), {"a value cut", "edit 61"})) << window.Faults().join('\n');

    // The picture shows the edit's widest value in the window the check looked at.
    QLineEdit* count = made.ItemAs<QLineEdit>(61);
    ASSERT_NE(count, nullptr);
    window.Picture();
    EXPECT_EQ(count->text(), QStringLiteral("-2147483648"));
}

// A field that shows a number in hexadecimal is judged, and laid out, for the decimal a user may
// type into it.
constexpr const char* kRadarColors[] = {"-1", "0x80000000"};
constexpr ControlSpec kTypedControls[] = {
    Edit(70, "Radar Color").Lines(kRadarColors),
    HelpLine(71, 40),
};
constexpr DialogTemplate kTyped{510, "Typed", 360, 80, kChild, kTypedControls};

TEST(LayoutCheck, AFieldIsJudgedByWhatAUserMayTypeIntoIt)
{
    for (const QFont& font : {DefaultDialogFont(), LargeDialogFont()}) {
        BuiltWindow window(CheckedTemplate{&kTyped, {}}, font);
        const ShownPage page = window.Page();
        const auto field = std::find_if(page.controls.begin(), page.controls.end(),
                                        [](const ShownControl& c) { return !c.label && c.spec->id == 70; });
        ASSERT_NE(field, page.controls.end());
        EXPECT_EQ(field->widest, QStringLiteral("-2147483648"));
        EXPECT_EQ(window.Faults(), QStringList());
    }
}

// A window is shown as its program shows it: what the owner fills on showing is in it. A picker
// it fills then (a blob list, here without its files) is still judged and drawn as one that lists
// files, a name of 24 characters; one filled with fixed lines as the window is made, by them.
constexpr ControlSpec kShownControls[] = {
    Combo(64, "Blob", kDropDownList).At(60, 7, 60, 14),
    Combo(65, "Count", kDropDownList).At(60, 27, 40, 14),
    HelpLine(66, 50),
};
constexpr DialogTemplate kShown{509, "Shown", 360, 85, kChild, kShownControls};

class FilledOnShowing : public Dialog {
public:
    FilledOnShowing() : Dialog(kShown) {}

protected:
    void OnInitDialog() override
    {
        Dialog::OnInitDialog();
        ItemAs<QComboBox>(65)->addItems({QStringLiteral("1"), QStringLiteral("2")});
    }
    void OnShowWindow(bool shown) override
    {
        if (shown && ItemAs<QComboBox>(64)->count() == 0) {
            ItemAs<QComboBox>(64)->addItem(QStringLiteral("None"));
        }
    }
};

TEST(LayoutCheck, APickerFilledOnShowingIsJudgedAsAListOfFiles)
{
    FilledOnShowing made;
    BuiltWindow window(Checked(made), DefaultDialogFont());
    EXPECT_EQ(made.ItemAs<QComboBox>(64)->count(), 1) << "filled as the window was shown";
    const QStringList faults = window.Faults();
    EXPECT_TRUE(Found(faults, {"drop-down 64", "24 characters"})) << faults.join('\n');
    EXPECT_FALSE(Found(faults, {"drop-down 65"})) << faults.join('\n');
    window.Picture();
    EXPECT_EQ(made.ItemAs<QComboBox>(64)->currentText(), QStringLiteral("Sample Member Name 00042"));
    EXPECT_EQ(made.ItemAs<QComboBox>(65)->currentText(), QStringLiteral("1"));
}

TEST(LayoutCheck, TheLargeFontIsAQuarterLarger)
{
    EXPECT_NEAR(LargeDialogFont().pointSizeF(), DefaultDialogFont().pointSizeF() * 1.25, 0.01);
}

TEST(LayoutCheck, DrawsATemplateAsItIsLaidOut)
{
    BuiltWindow window({&kClean, {}}, DefaultDialogFont());
    QImage picture = window.Picture();
    DialogUnits units = DialogUnits::FromFont(DefaultDialogFont());
    EXPECT_EQ(picture.size(), units.ToPixels(QSize(360, 150)));
    // Not a blank window: the controls drew something darker than the background.
    QColor corner = picture.pixelColor(0, 0);
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; y += 2) {
        for (int x = 0; x < picture.width() && !drawn; x += 2) {
            drawn = picture.pixelColor(x, y).lightness() < corner.lightness() - 60;
        }
    }
    EXPECT_TRUE(drawn);
}

TEST(LayoutCheck, CountsTheTemplatesAFolderDefines)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("tests"));
    QDir(folder.path()).mkpath(QStringLiteral("testing"));
    auto write = [&](const QString& name, const char* text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("a_page.cpp"),
          "const platform::DialogTemplate APage::kTemplate{130, \"A\", 360, 341, kChild, k};\n"
          "constexpr platform::DialogTemplate kFind{\n    151, \"Find\", 1, 1, 0, k};\n");
    write(QStringLiteral("about.cpp"),
          "constexpr platform::DialogTemplate kTemplate = AboutBoxTemplate(1, \"About\", k);\n"
          "// constexpr DialogTemplate kExample{1, \"In a comment\", 0, 0, 0, k};\n"
          "constexpr DialogTemplate kDialogs[] = {};\n");
    write(QStringLiteral("tests/page_test.cpp"), "constexpr DialogTemplate kTest{1, \"Test\", 1, 1, 0, k};\n");
    write(QStringLiteral("testing/page_fixture.h"), "constexpr DialogTemplate kFixture{1, \"Fixture\", 1, 1, 0, k};\n");
    EXPECT_EQ(CountTemplateDefinitions(folder.path()), 3);
}

// A main window whose view gives a page less room than it takes, and a page whose control runs
// past it, are named; the same window with the room is whole.
TEST(MainWindowFaults, NamesAPageTheViewCutsAndAControlPastItsPage)
{
    QMainWindow window;
    auto* view = new QWidget;
    window.setCentralWidget(view);
    auto* page = new QWidget(view);
    DialogBuilder::Build(page, kClean);
    page->move(10, 10);
    window.resize(page->width() + 40, page->height() + 40);
    window.show();
    EXPECT_EQ(MainWindowFaults(window), QStringList());

    window.resize(page->width() / 2, page->height() + 40);
    EXPECT_TRUE(Found(MainWindowFaults(window), {"is cut by"})) << MainWindowFaults(window).join('\n');

    window.resize(page->width() + 40, page->height() + 40);
    page->setFixedSize(page->width() / 2, page->height());
    EXPECT_TRUE(Found(MainWindowFaults(window), {"control 24", "past its window"}))
        << MainWindowFaults(window).join('\n');
}

// A view whose sheets are laid out as wide as its widest is whole; a sheet narrower than that and
// a page narrower than its sheet are named, hidden ones too, as are pages not yet built.
TEST(MainWindowFaults, NamesASheetShortOfItsViewAndAPageShortOfItsSheet)
{
    QMainWindow window;
    auto* view = new QWidget;
    window.setCentralWidget(view);
    PropertyPage first(kClean, "First");
    PropertyPage second(kClean, "Second");
    PropertySheet two("Two");
    two.AddPage(&first);
    two.AddPage(&second);
    PropertyPage alone(kClean, "Alone");
    PropertySheet one("One");
    one.AddPage(&alone);
    QWidget* twoWindow = two.Create(view);
    const int wider = twoWindow->width() + 60;
    one.SetWidth(wider);
    two.SetWidth(wider);
    two.Create(view)->move(10, 10);
    one.Create(view)->move(10, 10);
    two.ShowWindow(true);
    window.resize(wider + 40, 600);
    window.show();
    EXPECT_EQ(MainWindowFaults(window), QStringList());

    one.SetWidth(0);
    one.Create(view)->move(10, 10);
    const QStringList shortSheet = MainWindowFaults(window);
    EXPECT_EQ(shortSheet.size(), 1) << shortSheet.join('\n');
    EXPECT_TRUE(Found(shortSheet, {"the sheet \"One\"", "short of its view's"})) << shortSheet.join('\n');

    one.SetWidth(wider);
    one.Create(view)->move(10, 10);
    alone.Window()->setFixedWidth(alone.Window()->width() - 50);
    second.SetWidth(0);
    const QStringList shortPages = MainWindowFaults(window);
    EXPECT_EQ(shortPages.size(), 2) << shortPages.join('\n');
    EXPECT_TRUE(Found(shortPages, {"the page \"Alone\" of the sheet \"One\"", "short of its sheet's"}))
        << shortPages.join('\n');
    EXPECT_TRUE(Found(shortPages, {"the page \"Second\" of the sheet \"Two\""}))
        << "a page not built yet, as it will be";
}

// A view that scrolls and starts anywhere but its top left, or with its focused control out of
// sight, is named.
TEST(MainWindowFaults, NamesAScrollingViewThatStartsAwayFromItsTopLeft)
{
    QMainWindow window;
    auto* area = new QScrollArea;
    auto* view = new QWidget;
    view->setMinimumSize(900, 700);
    area->setWidget(view);
    window.setCentralWidget(area);
    auto* first = new QLineEdit(view);
    first->setGeometry(10, 10, 100, 20);
    auto* last = new QLineEdit(view);
    last->setGeometry(780, 660, 100, 20);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(MainWindowFaults(window), QStringList());

    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QStringList scrolled = MainWindowFaults(window);
    EXPECT_TRUE(Found(scrolled, {"starts scrolled to", "not at its top left"})) << scrolled.join('\n');

    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    last->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), last);
    const QStringList hidden = MainWindowFaults(window);
    EXPECT_TRUE(Found(hidden, {"focused", "out of the view's sight"})) << hidden.join('\n');
}

} // namespace
} // namespace platform::testing_support
