#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/layout/dialog_units.h"
#include "platform/ui/layout/layouts_decided.h"

namespace platform::property_sheet_test {
namespace {

using namespace dlg;
using Journal = std::vector<std::string>;

constexpr ControlSpec kFields[] = {
    Edit(1001, "Value"),
    Edit(1002, "Other"),
    HelpLine(1003, 60),
};
constexpr DialogTemplate kPageTemplate{130, "Page", 200, 100, kChild, kFields};

// A page that writes every call of the protocol into the journal, as "<page> <call>", and asks
// for the wizard buttons of its place: Back + Next, or Back + Finish on the last page.
class JournalPage : public PropertyPage {
public:
    JournalPage(int number, bool last, Journal* journal)
        : PropertyPage(kPageTemplate, QString("Page %1").arg(number))
        , number_(number)
        , last_(last)
        , journal_(journal)
    {
        Bind().Int(1001, value).Range(0, 100);
        SetHelpLine(1003);
        Help(1001, "A value from 0 to 100.");
    }
    void OnInitDialog() override
    {
        Note("init");
        PropertyPage::OnInitDialog();
    }
    void OnSetActive() override
    {
        Note("setactive");
        Sheet()->PostWizardButtons(last_ ? (kWizBack | kWizFinish) : (kWizBack | kWizNext));
        PropertyPage::OnSetActive();
    }
    bool OnKillActive() override
    {
        Note("killactive");
        return PropertyPage::OnKillActive();
    }
    void OnShowWindow(bool shown) override { Note(shown ? "show" : "hide"); }
    int OnWizardNext() override
    {
        Note("next");
        return PropertyPage::OnWizardNext();
    }
    int OnWizardBack() override
    {
        Note("back");
        return PropertyPage::OnWizardBack();
    }
    // The last page reads its controls itself: finishing runs no kill-active.
    bool OnWizardFinish() override
    {
        Note("finish");
        return !HasWindow() || UpdateData(true);
    }

    int value = 1;

private:
    void Note(const char* what) { journal_->push_back(std::to_string(number_) + " " + what); }
    int number_;
    bool last_;
    Journal* journal_;
};

class JournalSheet : public PropertySheet {
public:
    explicit JournalSheet(Journal* journal)
        : PropertySheet("Add Cash")
        , pages{{0, false, journal}, {1, false, journal}, {2, true, journal}}
        , journal_(journal)
    {
        for (JournalPage& p : pages) {
            AddPage(&p);
        }
    }
    void OnShowWindow(bool shown) override { journal_->push_back(shown ? "sheet show" : "sheet hide"); }

    JournalPage pages[3];

private:
    Journal* journal_;
};

class PropertySheetTest : public testing_support::UiTest {
public:
    Journal journal;
    JournalSheet sheet{&journal};

    Journal Take()
    {
        Journal j = journal;
        journal.clear();
        return j;
    }
};

// Embedded in a view: tabs only, one scrolling row, shown without taking the focus; every
// change of tab runs the protocol; a page that fails its check keeps the tab.
TEST_F(PropertySheetTest, EmbeddedSheetDrivesThePagesAndRefusesATabChange)
{
    QWidget view;
    view.resize(600, 400);
    auto* tree = new QWidget(&view);
    tree->setFocusPolicy(Qt::StrongFocus);
    ShowActive(view);
    tree->setFocus();
    QWidget* window = sheet.Create(&view);
    EXPECT_EQ(Take(), (Journal{"0 init", "0 setactive", "0 show"}));
    EXPECT_FALSE(window->isVisible());
    sheet.ShowWindow(true);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), tree);
    EXPECT_EQ(Take(), (Journal{"sheet show"}));
    auto* sheetWindow = static_cast<SheetWindow*>(window);
    QTabBar* tabs = sheetWindow->Tabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->usesScrollButtons());
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_TRUE(window->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(sheet.pages[0].ActiveFlag(), 1);

    tabs->setCurrentIndex(2);
    EXPECT_EQ(Take(), (Journal{"0 killactive", "2 init", "2 setactive", "0 hide", "2 show"}));
    // Button requests of an embedded sheet go nowhere.
    RunPosted();
    EXPECT_TRUE(window->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(Take(), (Journal{"2 killactive", "0 setactive", "2 hide", "0 show"}));

    SetControlText(sheet.pages[0].Item(1001), "101");
    services.messages.Expect("Enter a whole number from 0 to 100.");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(Take(), (Journal{"0 killactive"}));
    EXPECT_FALSE(sheet.pages[1].HasWindow());
    SetControlText(sheet.pages[0].Item(1001), "100");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.pages[0].value, 100);
    sheet.ShowWindow(false);
    EXPECT_EQ(Take(), (Journal{"0 killactive", "1 init", "1 setactive", "0 hide", "1 show", "sheet hide"}));
}

// A sheet of more pages than its row of tabs shows at once.
class WideSheet : public PropertySheet {
public:
    explicit WideSheet(Journal* journal) : PropertySheet("Wide")
    {
        for (int i = 0; i < 12; ++i) {
            pages.push_back(std::make_unique<JournalPage>(i, i == 11, journal));
            AddPage(pages.back().get());
        }
    }
    std::vector<std::unique_ptr<JournalPage>> pages;
};

// The page keys of an embedded sheet, sent to the focused control, turn round the ends and put
// the focus on the new page's first control; a page that fails its check keeps them, the focus
// back in the failing box. The row of tabs is a Tab stop between the window's controls and the
// page; its scroll arrows are none.
TEST_F(PropertySheetTest, PageKeysTurnRoundAndStopAtAFailingPage)
{
    QWidget view;
    view.resize(400, 400);
    auto* tree = new QWidget(&view);
    tree->setFocusPolicy(Qt::StrongFocus);
    ShowActive(view);
    WideSheet wide(&journal);
    auto* window = static_cast<SheetWindow*>(wide.Create(&view));
    // A control made after the sheet, before the sheet makes its other pages.
    auto* later = new QWidget(&view);
    later->setFocusPolicy(Qt::StrongFocus);
    later->show();
    wide.ShowWindow(true);
    QTabBar* tabs = window->Tabs();
    const auto arrows = tabs->findChildren<QToolButton*>();
    ASSERT_TRUE(std::any_of(arrows.begin(), arrows.end(), [](QToolButton* b) { return b->isVisible(); }))
        << "the row of tabs scrolls";
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    JournalPage& first = *wide.pages[0];
    first.Item(1002)->setFocus();
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(wide.GetActiveIndex(), 11);
    EXPECT_EQ(QApplication::focusWidget(), wide.pages[11]->Item(1001));
    // A page made after the window's other controls still follows the row of tabs.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), wide.pages[11]->Item(1001));
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(wide.GetActiveIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), first.Item(1001));

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), tree);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first.Item(1001));

    SetControlText(first.Item(1001), "101");
    services.messages.Expect("Enter a whole number from 0 to 100.");
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(wide.GetActiveIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), first.Item(1001));
    services.Verify();
    SetControlText(first.Item(1001), "9");
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(wide.GetActiveIndex(), 1);
    EXPECT_EQ(first.value, 9);
}

// The active flag follows the top-level window's activation; while it is set, a control
// losing the focus validates the page.
TEST_F(PropertySheetTest, FocusLossValidatesWhileTheWindowIsActive)
{
    QWidget view;
    view.resize(600, 400);
    ShowActive(view);
    sheet.Create(&view);
    sheet.ShowWindow(true);
    JournalPage& page = sheet.pages[0];
    EXPECT_EQ(page.ActiveFlag(), 1);
    QWidget other;
    ShowActive(other);
    EXPECT_EQ(page.ActiveFlag(), 0);
    ShowActive(view);
    EXPECT_EQ(page.ActiveFlag(), 1);

    page.Item(1001)->setFocus();
    EXPECT_EQ(page.ItemText(1003), "A value from 0 to 100.");
    SetControlText(page.Item(1001), "x");
    services.messages.Expect("Enter a whole number.");
    page.Item(1002)->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), page.Item(1001));
    EXPECT_EQ(services.messages.Pending(), 0u);
    SetControlText(page.Item(1001), "7");
    page.Item(1002)->setFocus();
    EXPECT_EQ(page.value, 7);
    EXPECT_EQ(page.ItemText(1003), "");
}

// The wizard: the pages' button requests take effect after the activation that posted them;
// Next and Back pass through kill-active, which a failing page refuses; Finish runs none; the
// page windows are gone after the run and the members stay.
TEST_F(PropertySheetTest, WizardRunsThePagesAndFinishes)
{
    sheet.SetWizardMode();
    services.modal.Expect("Add Cash", [&](QDialog& d) {
        auto* w = static_cast<SheetWindow*>(&d);
        QPushButton* back = w->Button(kIdWizBack);
        QPushButton* next = w->Button(kIdWizNext);
        QPushButton* finish = w->Button(kIdWizFinish);
        EXPECT_EQ(w->Tabs(), nullptr);
        EXPECT_EQ(Take(), (Journal{"0 init", "0 setactive", "0 show"}));
        RunPosted();
        // A wizard goes by Back and Next alone.
        ShowActive(d);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_PageDown}) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        }
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_TRUE(Take().empty());
        EXPECT_TRUE(back->isEnabled());
        EXPECT_FALSE(next->isHidden());
        EXPECT_TRUE(finish->isHidden());

        SetControlText(sheet.pages[0].Item(1001), "-1");
        services.messages.Expect("Enter a whole number from 0 to 100.");
        next->click();
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Take(), (Journal{"0 next", "0 killactive"}));
        SetControlText(sheet.pages[0].Item(1001), "40");
        next->click();
        next->click();
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        // Page 2 asked for Finish; the request waits until its activation is over.
        EXPECT_FALSE(next->isHidden());
        RunPosted();
        EXPECT_TRUE(next->isHidden());
        EXPECT_FALSE(finish->isHidden());
        EXPECT_TRUE(finish->isEnabled());

        back->click();
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        // Next stays hidden until page 1's request is applied.
        next->click();
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        RunPosted();
        next->click();
        RunPosted();
        SetControlText(sheet.pages[2].Item(1001), "60");
        Take();
        finish->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(sheet.DoModal(), kIdWizFinish);
    EXPECT_EQ(Take(), (Journal{"2 finish"}));
    for (JournalPage& p : sheet.pages) {
        EXPECT_FALSE(p.HasWindow());
    }
    EXPECT_EQ(sheet.Window(), nullptr);
    EXPECT_EQ(sheet.pages[0].value, 40);
    EXPECT_EQ(sheet.pages[1].value, 1);
    EXPECT_EQ(sheet.pages[2].value, 60);
}

TEST_F(PropertySheetTest, WizardCancelAndEscapeAnswerCancel)
{
    sheet.SetWizardMode();
    services.modal.Expect("Add Cash", [](QDialog& d) { static_cast<SheetWindow&>(d).Button(kIdCancel)->click(); });
    services.modal.Expect("Add Cash", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(sheet.DoModal(), kIdCancel);
    EXPECT_EQ(sheet.DoModal(), kIdCancel);
    EXPECT_FALSE(sheet.pages[0].HasWindow());
}

// A page whose name field is narrower than its limit grows for it only as far as the room the
// sheet's host gives the sheet, less the sheet's frame round the page: with room, the sheet
// holds the grown page; without, the page keeps its template's width and the sheet stays within
// the room.
constexpr ControlSpec kNameFields[] = {
    Edit(1101, "Name").At(40, 7, 40, 14),
    Static(1102, "", kBorder | kHelpLine).At(7, 30, 106, 20),
};
constexpr DialogTemplate kNamePage{131, "Name", 120, 60, kChild, kNameFields};

class NamePage : public PropertyPage {
public:
    NamePage() : PropertyPage(kNamePage, "Name") { Bind().Text(1101, name).MaxChars(63); }
    QString name;
};

TEST_F(PropertySheetTest, APageGrowsForItsTextOnlyWithinTheRoomItsHostGives)
{
    QWidget view;
    auto widthIn = [&](int room) {
        NamePage page;
        PropertySheet named("Named");
        named.AddPage(&page);
        named.SetRoom(room);
        QWidget* window = named.Create(&view);
        const int pageWidth = page.Window()->width();
        EXPECT_EQ(window->width() - pageWidth, SheetWindow::FrameWidth(false)) << "the frame round the page";
        const int sheetWidth = window->width();
        named.DestroyWindow();
        return std::pair(sheetWidth, pageWidth);
    };
    const int templateWidth = DialogUnits::FromFont(view.font()).ToPixelsX(kNamePage.width);
    const auto [grownSheet, grownPage] = widthIn(0);
    EXPECT_GT(grownPage, templateWidth) << "the name whole, with the screen's room";
    EXPECT_EQ(widthIn(grownSheet), std::pair(grownSheet, grownPage)) << "a room that holds it";
    const auto [boundSheet, boundPage] = widthIn(grownSheet - 1);
    EXPECT_EQ(boundPage, templateWidth) << "the name would be cut still: the page keeps its width";
    EXPECT_LE(boundSheet, grownSheet - 1);
    EXPECT_EQ(PropertySheet::PageRoom(0, false), 0);
    EXPECT_EQ(PropertySheet::PageRoom(500, true), 500) << "a wizard's buttons go under its page";
}

// The pages of a sheet share one width, embedded or as a wizard: the widest page's, or where a host
// gives its sheets a wider one, that less the frame round the page. Each page is as wide as the
// sheet's page area, its help line against the same right margin.
constexpr ControlSpec kPlainFields[] = {
    Edit(1201, "Value").At(7, 7, 60, 14),
    Static(1202, "", kBorder | kHelpLine).At(7, 30, 186, 20),
};
constexpr DialogTemplate kPlainPage{132, "Plain", 200, 60, kChild, kPlainFields};

TEST_F(PropertySheetTest, ThePagesOfASheetShareOneWidth)
{
    QWidget view;
    // Each page's width, and where its help line ends short of it.
    using Widths = std::vector<std::pair<int, int>>;
    auto widthsIn = [](PropertySheet& two) {
        Widths widths;
        for (int i = 0; i < two.GetPageCount(); ++i) {
            EXPECT_TRUE(two.SetActivePage(i));
            const QWidget* page = two.GetPage(i)->Window();
            const QRect help = FindControl(page, i == 0 ? 1102 : 1202)->geometry();
            widths.push_back({page->width(), page->width() - help.right() - 1});
        }
        return widths;
    };
    int natural = 0;
    for (const int hostWidth : {0, 900}) {
        NamePage name;
        PropertyPage plain(kPlainPage, "Plain");
        PropertySheet two("Two");
        two.AddPage(&name);
        two.AddPage(&plain);
        two.SetWidth(hostWidth);
        auto* window = static_cast<SheetWindow*>(two.Create(&view));
        const Widths embedded = widthsIn(two);
        const int area = window->PageArea()->width() - 2 * window->PageOrigin().x();
        const int margin = DialogUnits::FromFont(view.font()).ToPixelsX(7);
        EXPECT_EQ(embedded, Widths(2, {area, margin})) << "host width " << hostWidth;
        natural = hostWidth == 0 ? area : natural;
        EXPECT_EQ(window->width(), hostWidth == 0 ? area + SheetWindow::FrameWidth(false) : hostWidth);
        two.DestroyWindow();

        two.SetWizardMode();
        services.modal.Expect("Two", [&](QDialog&) {
            EXPECT_EQ(widthsIn(two), Widths(2, {hostWidth == 0 ? natural : hostWidth, margin}));
            two.PressCancel();
        });
        EXPECT_EQ(two.DoModal(), kIdCancel);
    }
    EXPECT_GT(natural, DialogUnits::FromFont(view.font()).ToPixelsX(kPlainPage.width)) << "the name's page is wider";
}

// A sheet asks its pages' sizes before it builds its window, and again as its host gives it a
// width; each page is laid out once for each font, room and width, whoever asks, and keeps the
// last few it was asked for.
TEST_F(PropertySheetTest, APageIsLaidOutOnceForEachWidth)
{
    QWidget view;
    NamePage name;
    PropertyPage plain(kPlainPage, "Plain");
    PropertySheet two("Two");
    two.AddPage(&name);
    two.AddPage(&plain);
    two.SetWidth(900);
    int decided = LayoutsDecided();
    const int width = two.WidthIn(view.font());
    EXPECT_GT(LayoutsDecided(), decided);
    decided = LayoutsDecided();
    two.Create(&view);
    ASSERT_TRUE(two.SetActivePage(1));
    EXPECT_EQ(two.WidthIn(view.font()), width);
    const int laid = plain.LaidOutIn(view.font()).size.width();
    EXPECT_EQ(plain.Window()->width(), laid);
    EXPECT_EQ(LayoutsDecided(), decided) << "the window built and the page shown as the sheet laid them out";

    // Another width is another layout; back at the first, the first again.
    auto layAt = [&](int at) {
        plain.SetWidth(at);
        return plain.LaidOutIn(view.font()).size.width();
    };
    EXPECT_EQ(layAt(laid + 50), laid + 50);
    EXPECT_EQ(LayoutsDecided(), decided + 1);
    EXPECT_EQ(layAt(laid), laid);
    EXPECT_EQ(LayoutsDecided(), decided + 1);

    // As a view's viewport takes width after width: the last few are kept, an older one is laid
    // out anew.
    const int kept = int(Dialog::kLaidOutKept);
    for (int k = 1; k <= kept; ++k) {
        layAt(laid + 100 + k);
    }
    EXPECT_EQ(LayoutsDecided(), decided + 1 + kept);
    layAt(laid + 101);
    EXPECT_EQ(LayoutsDecided(), decided + 1 + kept) << "the oldest of the last few is kept";
    layAt(laid);
    EXPECT_EQ(LayoutsDecided(), decided + 2 + kept) << "one asked before them is laid out again";
}

} // namespace
} // namespace platform::property_sheet_test
