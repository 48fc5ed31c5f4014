#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/testing/ui_test.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/whole_frame.h"
#include "platform/ui/layout/dialog_layout.h"

namespace platform::dialog_builder_test {
namespace {

using namespace dlg;
using testing_support::UiTest;

// A record page of the size and kind the editors have: labelled fields, a multi-line edit, a
// group with a swatch, a button on the row of its edit, and the help line at the foot.
constexpr ControlSpec kPageControls[] = {
    Edit(1038, "Item ID#"),
    Edit(1000, "Name"),
    Combo(1167, "Category", kDropDown | kSort),
    Edit(1172, "Skill Logic"),
    Button(1174, "Edit Skill Logic", kSameRow),
    Edit(1120, "Description", kMultiLine | kVScroll),
    Edit(1002, "Weight"),
    Edit(1003, "Buy Price"),
    Edit(1008, "Sell Price"),
    Edit(1004, "Probablility"),
    Edit(1005, "Droppable?"),
    Edit(1186, "Max. Allowed"),
    Edit(1009, "Expire Timer"),
    Edit(1007, "Recommended"),
    Edit(1006, "Key Preference"),
    Edit(1010, "Prize Bounty Points"),
    Edit(1011, "Relative Id"),
    Edit(1012, "Held Category Type"),
    Combo(1257, "Pickup Mode"),
    Edit(1013, "Prune Drop Percent"),
    Edit(1014, "Prune Odds"),
    Group("Radar Color"),
    dlg::Frame(1280, kSunken | kNotify).Size(20, 20),
    EndGroup(),
    HelpLine(1057),
};
constexpr DialogTemplate kPage{130, "General", 360, 341, kChild, kPageControls};

// A small popup dialog: an edit at a given rectangle with its label above it, OK and Cancel
// down the right side.
constexpr ControlSpec kFolderControls[] = {
    DefButton(1, "Ok"),
    Button(2, "Cancel"),
    Edit(1007, "", kReadOnly | kAutoHScroll).At(7, 16, 181, 14),
    Label("Current Blob files directory name").At(7, 6, 181, 8),
};
constexpr DialogTemplate kFolder{131, "Select Blob Directory...",        255,
                                 180, kPopup | kCaption | kButtonsRight, kFolderControls};

// A dialog sized by its controls: radio groups, check boxes with a spin, OK and Cancel at the foot.
constexpr ControlSpec kFindControls[] = {
    Edit(1050, "Find what:", kAutoHScroll),
    Radio(1259, "Find by name", kGroupStart),
    Radio(1260, "Find by Item Id"),
    Group("Direction"),
    Radio(1300, "Up", kGroupStart),
    Radio(1301, "Down"),
    EndGroup(),
    Edit(1310, "Count", kNumber),
    Spin(1311),
    Check(1320, "Match case"),
    DefButton(1, "OK"),
    Button(2, "Cancel"),
};
constexpr DialogTemplate kFind{151, "Find item", 0, 0, kPopup | kCaption, kFindControls};

// A crowded page: 30 fields, a group of three and a check box.
constexpr ControlSpec kCrowdedControls[] = {
    Edit(1, "Ignore Damage 1"),
    Edit(2, "Percent 1"),
    Edit(3, "Ignore Damage 2"),
    Edit(4, "Percent 2"),
    Edit(5, "Ignore Damage 3"),
    Edit(6, "Percent 3"),
    Edit(7, "Ignore Damage 4"),
    Edit(8, "Percent 4"),
    Edit(9, "Ignore Damage 5"),
    Edit(10, "Percent 5"),
    Edit(11, "Ignore Damage 6"),
    Edit(12, "Percent 6"),
    Edit(13, "Energy"),
    Edit(14, "Recharge"),
    Edit(15, "Start Delay"),
    Edit(16, "Repeat Delay"),
    Edit(17, "Duration"),
    Edit(18, "Range"),
    Edit(19, "Speed"),
    Edit(20, "Spread"),
    Edit(21, "Count"),
    Edit(22, "Fire Sound"),
    Edit(23, "Hit Sound"),
    Edit(24, "Trigger Weight"),
    Edit(25, "Tracking Weight"),
    Edit(26, "Lifetime"),
    Edit(27, "Bounce"),
    Edit(28, "Gravity"),
    Edit(29, "Drag"),
    Combo(30, "Start Mode"),
    Group("Targets"),
    Check(40, "Vehicles"),
    Check(41, "Players"),
    Check(42, "Objects"),
    EndGroup(),
    Check(43, "Explodes on contact with the ground?"),
    HelpLine(1214),
};
constexpr DialogTemplate kCrowded{155, "Utility", 360, 341, kChild, kCrowdedControls};

class DialogBuilderTest : public UiTest {};

TEST_F(DialogBuilderTest, BuildsThePageSoItsControlsAreFoundById)
{
    QWidget page;
    DialogBuilder::Build(&page, kPage);
    ShowAndGrab(page, "page");
    DialogUnits du = DialogUnits::FromFont(page.font());
    EXPECT_EQ(page.size(), du.ToPixels(QSize(360, 341)));
    EXPECT_NE(Control<QLineEdit>(&page, 1038), nullptr);
    EXPECT_TRUE(Control<QComboBox>(&page, 1167)->isEditable());
    EXPECT_FALSE(Control<QComboBox>(&page, 1257)->isEditable());
    EXPECT_NE(Control<QPlainTextEdit>(&page, 1120), nullptr);
    EXPECT_EQ(Control<QPushButton>(&page, 1174)->text(), "Edit Skill Logic");
    QLabel* help = Control<QLabel>(&page, 1057);
    EXPECT_EQ(help->geometry(), du.ToPixels(QRect(7, 302, 346, 31)));
    // The label of a field is its buddy.
    bool found = false;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text() == "Prize Bounty Points") {
            found = label->buddy() == FindControl(&page, 1010);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(DialogBuilderTest, PagesInTheRealFontKeepEveryControlInsideAndApart)
{
    for (const DialogTemplate* t : {&kPage, &kCrowded}) {
        SCOPED_TRACE(t->caption);
        QWidget page;
        DialogBuilder::Build(&page, *t);
        ShowAndGrab(page, QString("page-%1").arg(t->id));
        QList<QWidget*> widgets = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : widgets) {
            EXPECT_TRUE(page.rect().contains(a->geometry())) << ControlIdOf(a);
            for (QWidget* b : widgets) {
                bool framed = qobject_cast<QGroupBox*>(a) && a->geometry().contains(b->geometry());
                if (a < b && !framed && !(qobject_cast<QGroupBox*>(b) && b->geometry().contains(a->geometry()))) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << ControlIdOf(a) << " and " << ControlIdOf(b);
                }
            }
        }
    }
}

TEST_F(DialogBuilderTest, BuildsGivenRectanglesAndTheButtonBar)
{
    QWidget dialog;
    DialogBuilder::Build(&dialog, kFolder);
    ShowAndGrab(dialog, "folder");
    EXPECT_EQ(dialog.windowTitle(), "Select Blob Directory...");
    DialogUnits du = DialogUnits::FromFont(dialog.font());
    EXPECT_EQ(Control(&dialog, 1007)->geometry(), du.ToPixels(QRect(7, 16, 181, 14)));
    QPushButton* ok = Control<QPushButton>(&dialog, 1);
    QPushButton* cancel = Control<QPushButton>(&dialog, 2);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_GT(ok->x(), du.ToPixelsX(7 + 181));
    EXPECT_EQ(cancel->x(), ok->x());
    EXPECT_GT(cancel->y(), ok->geometry().bottom());
}

// The help line has one look across the programs, whatever frame its template asked for: a
// dark line on all four sides, as the record pages draw it.
TEST_F(DialogBuilderTest, EveryHelpLineIsFramedAlike)
{
    static constexpr ControlSpec kHelpLines[] = {
        HelpLine(1).At(7, 7, 120, 24),
        Static(2, "", kSunken | kHelpLine).At(7, 40, 120, 24),
        Static(3, "", kBorder | kSunken | kHelpLine).At(7, 73, 120, 24),
    };
    constexpr DialogTemplate kHelpLinePage{100, "Help", 140, 110, kChild, kHelpLines};
    QWidget page;
    DialogBuilder::Build(&page, kHelpLinePage);
    ShowAndGrab(page, "help-lines");
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        QLabel* help = Control<QLabel>(&page, id);
        ASSERT_NE(help, nullptr);
        const QImage picture = help->grab().toImage();
        const int right = picture.width() - 1, bottom = picture.height() - 1;
        const QColor edges[] = {picture.pixelColor(right / 2, 0), picture.pixelColor(0, bottom / 2),
                                picture.pixelColor(right / 2, bottom), picture.pixelColor(right, bottom / 2)};
        for (const QColor& edge : edges) {
            EXPECT_EQ(edge, edges[0]);
            EXPECT_LT(edge.lightness(), 80);
        }
        EXPECT_EQ(FrameLookOf(*help), FrameLookOf(*Control<QLabel>(&page, 1)));
    }
}

TEST_F(DialogBuilderTest, RadioRunsFormSeparateExclusiveGroups)
{
    QWidget dialog;
    DialogBuilder::Build(&dialog, kFind);
    ShowAndGrab(dialog, "find");
    auto* byName = Control<QRadioButton>(&dialog, 1259);
    auto* byId = Control<QRadioButton>(&dialog, 1260);
    auto* up = Control<QRadioButton>(&dialog, 1300);
    auto* down = Control<QRadioButton>(&dialog, 1301);
    byName->click();
    up->click();
    EXPECT_TRUE(byName->isChecked());
    byId->click();
    EXPECT_FALSE(byName->isChecked());
    EXPECT_TRUE(up->isChecked());
    down->click();
    EXPECT_FALSE(up->isChecked());
    EXPECT_TRUE(byId->isChecked());
}

TEST_F(DialogBuilderTest, TabOrderFollowsTheTemplate)
{
    QWidget dialog;
    DialogBuilder::Build(&dialog, kFind);
    ShowAndGrab(dialog, "find");
    std::vector<int> order;
    QWidget* w = FindControl(&dialog, 1050);
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            order.push_back(ControlIdOf(w));
        }
        w = w->nextInFocusChain();
    } while (w != FindControl(&dialog, 1050) && order.size() < 50);
    // The spin takes no focus of its own: its buddy does.
    EXPECT_EQ(order, (std::vector<int>{1050, 1259, 1260, 1300, 1301, 1310, 1320, 1, 2}));
}

} // namespace
} // namespace platform::dialog_builder_test

namespace platform::dialog_builder_test {
namespace {

// A caption longer than its box is wide wraps over the lines the box is tall enough for, and a
// click on any of them ticks the box.
TEST_F(DialogBuilderTest, ATallCheckBoxWrapsItsCaptionAndTakesClicksOnEveryLine)
{
    QWidget host;
    auto* box = new CheckBox(QStringLiteral("Columns are quarter rotation, mirror columns to other quadrants"), &host);
    const int line = box->fontMetrics().height();
    box->setGeometry(0, 0, 160, 3 * line);
    host.resize(200, 4 * line);
    host.show();
    const QImage shown = box->grab().toImage();
    const QColor back = shown.pixelColor(shown.width() - 1, 0);
    // Ink of the caption on the first and the last third of the box: more than one line drawn.
    auto inked = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 2 * line; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) != back)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, line));
    EXPECT_TRUE(inked(2 * line, 3 * line));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() - 4));
    EXPECT_TRUE(box->isChecked());
}

} // namespace
} // namespace platform::dialog_builder_test
