#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "editorui/blank_prop_sheet.h"
#include "editorui/embedded_sheets.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/testing/ui_test.h"

using namespace editorui;

namespace {

// A sheet of two empty pages, to see which page a shown sheet starts on.
class TwoPageSheet : public platform::PropertySheet {
public:
    TwoPageSheet() : PropertySheet("Two")
    {
        AddPage(&first);
        AddPage(&second);
    }
    BlankPropPage first;
    BlankPropPage second{BlankPropPage::kTemplate, "Second"};
};

class EmbeddedSheetsTest : public platform::testing_support::UiTest {
protected:
    // The blank sheet and the two-page one arranged beside a tree, the blank one shown.
    void ArrangeTwoSheets()
    {
        view.resize(1400, 800);
        ShowActive(view);
        sheets.Add(&blank);
        sheets.Add(&two);
        sheets.Arrange(QPoint(200, 0), &blank);
    }

    QWidget view;
    QLineEdit tree{&view};
    BlankPropSheet blank{"Blank"};
    TwoPageSheet two;
    EmbeddedSheets sheets{&view};
};

TEST_F(EmbeddedSheetsTest, OneSheetShownAtOnePlace)
{
    ArrangeTwoSheets();

    EXPECT_EQ(blank.Window()->geometry(), two.Window()->geometry());
    EXPECT_EQ(blank.Window()->pos(), QPoint(200, 0));
    EXPECT_EQ(blank.Window()->parentWidget(), &view);
    EXPECT_TRUE(blank.Window()->isVisible());
    EXPECT_FALSE(two.Window()->isVisible());
    EXPECT_EQ(sheets.Shown(), &blank);

    struct Step {
        platform::PropertySheet* show;
        int pickPage; // -1: none
        int expectedPage;
    };
    // A sheet shown again from hidden starts on its first page; shown while showing it keeps
    // the user's page.
    const Step steps[] = {{&two, 1, 0}, {&two, -1, 1}, {&blank, -1, 0}, {&two, -1, 0}};
    for (const Step& s : steps) {
        sheets.Show(s.show, &tree);
        EXPECT_TRUE(s.show->Window()->isVisible());
        EXPECT_NE(blank.Window()->isVisible(), two.Window()->isVisible());
        EXPECT_EQ(s.show->GetActiveIndex(), s.expectedPage);
        EXPECT_EQ(QApplication::focusWidget(), &tree);
        if (s.pickPage >= 0) {
            ASSERT_TRUE(s.show->SetActivePage(s.pickPage));
        }
    }
}

// A form that is no property sheet shares the spot and the size; its show hook runs each time it
// is shown from hidden, not while it stays shown.
TEST_F(EmbeddedSheetsTest, AnyWidgetIsAPane)
{
    view.resize(900, 800);
    ShowActive(view);
    auto* form = new QWidget;
    form->resize(500, 600);
    QLineEdit field(form);
    int shows = 0;
    EmbeddedSheets panes(&view);
    panes.Add(&blank);
    panes.Add(form, [&shows] { ++shows; });
    panes.Arrange(QPoint(200, 0), &blank);

    EXPECT_EQ(form->parentWidget(), &view);
    EXPECT_EQ(form->geometry(), blank.Window()->geometry());
    EXPECT_GE(form->width(), 500);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(panes.Window(form), form);
    EXPECT_EQ(panes.Window(&blank), blank.Window());

    for (int round = 1; round <= 2; ++round) {
        panes.Show(form, &tree);
        panes.Show(form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(blank.Window()->isVisible());
        EXPECT_EQ(panes.Shown(), form);
        EXPECT_EQ(shows, round);
        EXPECT_EQ(QApplication::focusWidget(), &tree);
        panes.Show(&blank);
        EXPECT_FALSE(form->isVisible());
    }
}

} // namespace

// Laid out again at the width the view gives them, the sheets take it, or their least width where
// that is larger; the sheet on show stays on show, on the page the user had.
TEST_F(EmbeddedSheetsTest, SheetsFollowTheWidthTheyAreGivenDownToTheirLeast)
{
    ArrangeTwoSheets();
    const int least = sheets.Size().width();
    sheets.Show(&two, &tree);
    ASSERT_TRUE(two.SetActivePage(1));

    struct Step {
        int width;
        bool laidOut;
        int taken;
    };
    const Step steps[] = {
        {least + 150, true, least + 150}, {least + 150, false, least + 150}, {least - 100, true, least},
        {least - 50, false, least},       {least + 40, true, least + 40},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.width);
        EXPECT_EQ(sheets.Relayout(s.width), s.laidOut);
        EXPECT_EQ(sheets.Size().width(), s.taken);
        for (platform::PropertySheet* sheet :
             {static_cast<platform::PropertySheet*>(&blank), static_cast<platform::PropertySheet*>(&two)}) {
            EXPECT_EQ(sheet->Window()->geometry(), QRect(QPoint(200, 0), sheets.Size()));
        }
        EXPECT_TRUE(two.Window()->isVisible());
        EXPECT_FALSE(blank.Window()->isVisible());
        EXPECT_EQ(two.GetActiveIndex(), 1);
        EXPECT_TRUE(two.second.Window()->isVisible());
        // The page reaches its sheet's far side.
        EXPECT_EQ(two.second.Window()->width(), s.taken - platform::SheetWindow::FrameWidth(false));
    }
}
