// A dialog or wizard larger than its room scrolls inside a window the room holds, its buttons in
// sight and its keys as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "platform/testing/qt_printers.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_fit.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/room_source.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/room_fit.h"

namespace platform::dialog_fit_test {
namespace {

using namespace dlg;

TEST(DialogFit, TheClientTakesTheRoomItNeedsAndNoMore)
{
    constexpr int kBar = 16;
    constexpr int kStrip = 40;
    struct Case {
        const char* what;
        QSize body;
        QSize room;
        QSize client;
    } cases[] = {
        {"whole where it fits", {300, 200}, {400, 300}, {300, 240}},
        {"exactly the room", {400, 260}, {400, 300}, {400, 300}},
        {"too tall: a bar down widens it", {300, 400}, {400, 300}, {316, 300}},
        {"too tall and as wide as the room: a bar across too", {395, 400}, {400, 300}, {400, 300}},
        {"too wide: a bar across heightens it", {500, 100}, {400, 300}, {400, 156}},
        {"too wide, the bar across makes it too tall", {500, 250}, {400, 300}, {400, 300}},
        {"larger both ways", {900, 900}, {400, 300}, {400, 300}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrolledClientSize(c.body, kStrip, c.room, kBar), c.client) << c.what;
    }
    const QRect area(0, 30, 1000, 700);
    EXPECT_EQ(FitIntoRoom(QRect(100, 100, 200, 200), area).topLeft(), QPoint(100, 100)) << "within: stays";
    EXPECT_EQ(FitIntoRoom(QRect(-20, 10, 200, 200), area).topLeft(), QPoint(0, 30)) << "above and left: moved in";
    EXPECT_EQ(FitIntoRoom(QRect(900, 650, 200, 200), area).topLeft(), QPoint(800, 530)) << "below and right: moved in";
    EXPECT_EQ(FitIntoRoom(QRect(50, 50, 1200, 800), area).topLeft(), QPoint(0, 30)) << "larger: from the top left";
}

// A wizard placed on a 1024x768 screen for the frame guessed before it showed (a title bar of 30,
// sides of 4) and framed then by the window manager: its client moves and shrinks only as far as
// the frame it got needs to lie whole on the screen, and where its pages come to scroll, they
// scroll down only.
TEST(DialogFit, AWizardFramedOtherwiseThanGuessedLiesOnTheScreen)
{
    constexpr int kBar = 16;
    constexpr int kStrip = 40;
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        const char* what;
        QRect client;
        QSize body;
        QMargins frame;
        QRect placed;
    } cases[] = {
        {"framed as guessed", {212, 30, 616, 734}, {600, 900}, {4, 30, 4, 4}, {212, 30, 616, 734}},
        {"a smaller frame", {212, 30, 616, 734}, {600, 900}, {1, 20, 1, 1}, {212, 30, 616, 734}},
        {"a taller title bar: moved down and shorter",
         {212, 30, 616, 734},
         {600, 900},
         {1, 37, 1, 1},
         {212, 37, 616, 730}},
        {"whole with the guess, scrolling with the frame: a bar down widens it",
         {262, 30, 500, 730},
         {500, 690},
         {4, 37, 4, 4},
         {262, 37, 516, 727}},
        {"fits, placed low: moved up", {212, 200, 600, 540}, {600, 500}, {1, 37, 1, 1}, {212, 200, 600, 540}},
        {"fits, placed lower: moved up as far as it must",
         {212, 230, 600, 540},
         {600, 500},
         {1, 37, 1, 1},
         {212, 227, 600, 540}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramedClient(c.client, c.body, kStrip, c.frame, screen, kBar), c.placed) << c.what;
    }
}

constexpr ControlSpec kTallControls[] = {
    Edit(1001, "First").At(7, 7, 100, 12),       Edit(1002, "Second").At(7, 300, 100, 12),
    Button(1003, "Browse").At(120, 300, 50, 14), Edit(1004, "Last").At(7, 580, 100, 12),
    DefButton(1, "OK").At(120, 7, 50, 14),       Button(2, "Cancel").At(120, 24, 50, 14),
};
constexpr DialogTemplate kTall{140, "Tall", 180, 600, kPopup | kCaption | kCentered, kTallControls};

class TallDialog : public Dialog {
public:
    TallDialog() : Dialog(kTall) {}
    void OnMouseMove(const QPoint& p) override { mouse = p; }
    QPoint mouse;
};

constexpr ControlSpec kPageControls[] = {Edit(1001, "Value").At(7, 7, 100, 12), Edit(1002, "Far").At(7, 400, 100, 12)};
constexpr DialogTemplate kTallPage{141, "Page", 200, 420, kChild, kPageControls};

class TallSheet : public PropertySheet {
public:
    TallSheet() : PropertySheet("Add Tall")
    {
        AddPage(&one);
        AddPage(&two);
    }
    PropertyPage one{kTallPage, QStringLiteral("One")};
    PropertyPage two{kTallPage, QStringLiteral("Two")};
};

// A page of a few fields over its help line, and one whose fields reach down to its help.
constexpr ControlSpec kShortControls[] = {
    Edit(1001, "Value").At(7, 7, 100, 12),
    Edit(1002, "Other").At(7, 25, 100, 12),
    HelpLine(1090, 380),
};
constexpr ControlSpec kFullControls[] = {
    Edit(1001, "Value").At(7, 7, 100, 12),
    Edit(1002, "Far").At(7, 360, 100, 12),
    HelpLine(1090, 380),
};
constexpr DialogTemplate kShortPage{142, "Short", 360, 420, kChild, kShortControls};
constexpr DialogTemplate kFullPage{143, "Full", 360, 420, kChild, kFullControls};

class HelpedPage : public PropertyPage {
public:
    HelpedPage(const DialogTemplate& t, const char* caption) : PropertyPage(t, QString::fromLatin1(caption))
    {
        SetHelpLine(1090);
    }
};

class ShortAndFullSheet : public PropertySheet {
public:
    ShortAndFullSheet() : PropertySheet("Add Mixed")
    {
        AddPage(&shortPage);
        AddPage(&fullPage);
    }
    HelpedPage shortPage{kShortPage, "Short"};
    HelpedPage fullPage{kFullPage, "Full"};
};

class DialogFitTest : public testing_support::UiTest {
protected:
    void SetUp() override { Bound(true); }
    // A room 420 pixels high on the test's screen, or none.
    static void Bound(bool bound)
    {
        RoomSource::InstallArea(bound ? [](const QWidget*) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            return QRect(screen.x() + 10, screen.y() + 30, 600, 420);
        }
                                      : RoomSource::AreaAnswer(nullptr));
    }
    void TearDown() override
    {
        RoomSource::InstallArea(nullptr);
        UiTest::TearDown();
    }
    static QRect Area() { return RoomSource::AreaFor(nullptr); }
    static void ExpectInSight(const QPushButton* button)
    {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << button->text();
        EXPECT_EQ(button->visibleRegion(), QRegion(button->rect())) << button->text();
    }
    // The controls' ids in the order Tab goes through them from the first.
    static std::vector<int> TabOrder(QWidget& window)
    {
        std::vector<int> ids;
        QWidget* first = FindControl(&window, 1001);
        first->setFocus();
        for (QWidget* w = first; ids.size() < 20;) {
            ids.push_back(ControlIdOf(w));
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
            if (w == first || !w) {
                break;
            }
        }
        return ids;
    }
};

// The dialog takes the room's height, its controls scroll, OK and Cancel stand in sight along its
// foot; Tab goes as in the whole dialog, Enter and Escape answer it, the mouse is heard where it is.
TEST_F(DialogFitTest, ATallDialogScrollsWithItsAnswersInSight)
{
    std::vector<int> whole;
    Bound(false);
    TallDialog unbounded;
    services.modal.Expect("Tall", [&](QDialog& d) {
        ShowActive(d);
        EXPECT_EQ(d.findChild<QScrollArea*>(), nullptr);
        whole = TabOrder(d);
        d.done(kIdCancel);
    });
    unbounded.DoModal();
    EXPECT_EQ(whole.size(), 6u);
    Bound(true);
    TallDialog dialog;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        services.modal.Expect("Tall", [&](QDialog& d) {
            ShowActive(d);
            EXPECT_TRUE(Area().contains(d.geometry())) << d.geometry().height() << " in " << Area().height();
            EXPECT_EQ(d.height(), Area().height());
            auto* area = d.findChild<QScrollArea*>();
            ASSERT_NE(area, nullptr);
            EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
            ExpectInSight(FindControlAs<QPushButton>(&d, kIdOk));
            ExpectInSight(FindControlAs<QPushButton>(&d, kIdCancel));
            EXPECT_EQ(TabOrder(d), whole);
            // The last field, reached by Tab, is scrolled into sight.
            for (int tabs = 0; tabs < 6 && ControlIdOf(QApplication::focusWidget()) != 1004; ++tabs) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            EXPECT_EQ(FindControl(&d, 1004)->visibleRegion(), QRegion(FindControl(&d, 1004)->rect()));
            // Beside the fields, below where the window ends unscrolled.
            QTest::mouseMove(area->viewport(), QPoint(2, 2));
            EXPECT_EQ(dialog.mouse, area->viewport()->mapTo(&d, QPoint(2, 2)));
            EXPECT_GT(area->widget()->mapFrom(area->viewport(), QPoint(2, 2)).y(), d.height());
            QTest::keyClick(QApplication::focusWidget(), key);
        });
        EXPECT_EQ(dialog.DoModal(), key == Qt::Key_Return ? kIdOk : kIdCancel);
    }
}

// A wizard's pages scroll under its buttons, which stay in sight at its foot; Next still turns.
TEST_F(DialogFitTest, ATallWizardScrollsItsPagesUnderItsButtons)
{
    TallSheet sheet;
    sheet.SetWizardMode();
    services.modal.Expect("Add Tall", [&](QDialog& d) {
        auto& w = static_cast<SheetWindow&>(d);
        RunPosted();
        EXPECT_TRUE(Area().contains(d.geometry()));
        EXPECT_EQ(d.height(), Area().height());
        ASSERT_NE(d.findChild<QScrollArea*>(), nullptr);
        for (const int id : {int(kIdWizBack), int(kIdWizNext), int(kIdCancel)}) {
            ExpectInSight(w.Button(id));
        }
        w.Button(kIdWizNext)->click();
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        w.Button(kIdCancel)->click();
    });
    EXPECT_EQ(sheet.DoModal(), kIdCancel);
}

// Where the wizard scrolls, each page takes its own height: the short page's help stands under its
// last field and nothing scrolls past it; the window keeps its size as the pages turn.
TEST_F(DialogFitTest, AScrollingWizardsShortPageShowsItsHelpUnderItsFields)
{
    ShortAndFullSheet sheet;
    sheet.SetWizardMode();
    services.modal.Expect("Add Mixed", [&](QDialog& d) {
        auto& w = static_cast<SheetWindow&>(d);
        RunPosted();
        auto* area = d.findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        const QSize size = d.size();
        const int row = FindControl(sheet.shortPage.Window(), 1001)->height();
        auto expectOwnHeight = [&](PropertyPage& page, int lastField, const char* what) {
            // Scrolled to its foot, the help stands in its place.
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            const QWidget* field = FindControl(page.Window(), lastField);
            const QWidget* help = FindControl(page.Window(), 1090);
            const int gap = help->y() - (field->y() + field->height());
            EXPECT_GE(gap, 0) << what;
            EXPECT_LE(gap, row) << what;
            EXPECT_LE(area->widget()->height() - (help->y() + help->height()), row) << what;
            EXPECT_EQ(d.size(), size) << what;
        };
        expectOwnHeight(sheet.shortPage, 1002, "the short page");
        w.Button(kIdWizNext)->click();
        expectOwnHeight(sheet.fullPage, 1002, "the full page");
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
        w.Button(kIdWizBack)->click();
        expectOwnHeight(sheet.shortPage, 1002, "the short page again");
        w.Button(kIdCancel)->click();
    });
    EXPECT_EQ(sheet.DoModal(), kIdCancel);
}

// A body wider than its room narrows where a tree has room to spare past its names, what stands
// right of it moving left; a tree its names fill gives nothing.
TEST_F(DialogFitTest, ABodyNarrowsByWhatItsTreeHasToSpare)
{
    QWidget body;
    body.resize(600, 300);
    auto* tree = new TreeControl(true, &body);
    tree->setGeometry(10, 10, 400, 200);
    tree->InsertItem(QStringLiteral("Short"), nullptr, TreeControl::Insert::kLast);
    auto* right = new QWidget(&body);
    right->setGeometry(420, 10, 170, 200);
    auto* under = new QWidget(&body);
    under->setGeometry(10, 220, 580, 40);
    const int spare = tree->width() - tree->WidthAtNames();
    ASSERT_GT(spare, 150);
    EXPECT_EQ(NarrowInto(body, 450), 450);
    EXPECT_EQ(tree->width(), 250);
    EXPECT_EQ(right->geometry(), QRect(270, 10, 170, 200));
    EXPECT_EQ(under->geometry(), QRect(10, 220, 430, 40));
    // Down to its names and no further.
    EXPECT_EQ(NarrowInto(body, 10), 450 - (250 - tree->WidthAtNames()));
    EXPECT_EQ(tree->width(), tree->WidthAtNames());
}

} // namespace
} // namespace platform::dialog_fit_test
