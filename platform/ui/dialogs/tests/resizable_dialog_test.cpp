/*
 * Tests a resizable dialog whose scroll bars follow its client size and whose size is kept in a
 * profile. Each test hands Expect a lambda that works on the open window, then calls DoModal and
 * checks the outcome. In the dialog, keys and bar actions both arrive in OnScroll, which moves the
 * column and the bar together.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "platform/testing/ui_test.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/profile.h"
#include "platform/ui/controls/window_scroll_bars.h"

namespace platform::resizable_dialog_test {
namespace {

using namespace dlg;

constexpr DialogTemplate kTemplate{
    410, "Edit coordinates", 200, 150, kPopup | kCaption | kSysMenu | kResizable | kHScrollBar | kVScrollBar, {}};

// Shows a hundred columns of 16 pixels, as many at once as the client area holds; the arrow
// keys and the bar move over them.
class ScrollingDialog : public Dialog {
public:
    ScrollingDialog() : Dialog(kTemplate) {}
    int column = 0;

protected:
    void OnSize(const QRect& client) override
    {
        // The page is the number of whole columns that fit. With a client 240 wide it is 15, and
        // the test expects the bar to stop at 100 - 15 = 85, where the last page begins.
        ScrollBars()->SetRange(Qt::Horizontal, 0, 99, client.width() / 16);
        ScrollBars()->SetRange(Qt::Vertical, 0, 29, client.height() / 16);
    }
    void OnScroll(Qt::Orientation orientation, ScrollCode code, int position) override
    {
        if (orientation == Qt::Horizontal && code == ScrollCode::kLineDown) {
            ScrollTo(column + 1);
        } else if (orientation == Qt::Horizontal && code == ScrollCode::kThumbTrack) {
            ScrollTo(position);
        }
    }
    bool OnKeyDown(int key, Qt::KeyboardModifiers) override
    {
        if (key != Qt::Key_Right) {
            return false;
        }
        // Takes the same path as a click on the bar's arrow, so a key cannot move the column
        // without moving the bar.
        OnScroll(Qt::Horizontal, ScrollCode::kLineDown, column);
        return true;
    }
    void OnPaint(QPainter& painter) override { painter.fillRect(ClientRect(), QColor(0, 128, 0)); }

private:
    void ScrollTo(int to)
    {
        column = to;
        ScrollBars()->SetPosition(Qt::Horizontal, to);
    }
};

class ResizableDialogTest : public testing_support::UiTest {};

TEST_F(ResizableDialogTest, ScrollRangeFollowsTheSizeAndKeysAndBarsScroll)
{
    ScrollingDialog dialog;
    services.modal.Expect("Edit coordinates", [&](QDialog& d) {
        QScrollBar* bar = dialog.ScrollBars()->Bar(Qt::Horizontal);
        ASSERT_NE(bar, nullptr);
        for (int width : {400, 250}) {
            d.resize(width, 200);
            // Lets posted events run first, so the sizes read below belong to the new width.
            RunPosted();
            const QRect client = dialog.ClientRect();
            EXPECT_EQ(client.width(), width - dialog.ScrollBars()->Bar(Qt::Vertical)->width());
            EXPECT_EQ(bar->pageStep(), client.width() / 16) << width;
            EXPECT_EQ(bar->maximum(), 100 - client.width() / 16) << width;
            EXPECT_EQ(dialog.ScrollBars()->Bar(Qt::Vertical)->maximum(), 30 - client.height() / 16) << width;
        }
        QTest::keyClick(&d, Qt::Key_Right);
        QTest::keyClick(&d, Qt::Key_Right);
        // Two keys and one bar step, each adding 1 to a column that starts at 0, make 3.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(dialog.column, 3);
        EXPECT_EQ(bar->value(), 3);
        // A jump from 3 to 40 can only come through the kThumbTrack branch, as kLineDown adds just
        // 1.
        bar->setSliderPosition(40);
        EXPECT_EQ(dialog.column, 40);
        // The window paints its client area, not under its bars.
        QImage picture = d.grab().toImage();
        EXPECT_EQ(picture.pixelColor(5, 5), QColor(0, 128, 0));
        // Three pixels above the bottom edge lies in the horizontal bar, where the green must not
        // reach.
        EXPECT_NE(picture.pixelColor(5, d.height() - 3), QColor(0, 128, 0));
        // Keys it leaves work as ever: Escape cancels.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

// The size the user left the window at is the size it opens at in the next run of the program,
// within the limits the dialog sets.
TEST_F(ResizableDialogTest, SizeIsRememberedInTheProfileAcrossRuns)
{
    QSize first;
    {
        // The block destroys this profile and dialog before the next ones are made, so the size
        // can only pass on through what is stored under the name.
        Profile profile(QStringLiteral("Sizes"));
        ScrollingDialog dialog;
        dialog.RememberSize(profile, "Settings", "CoordDlgWidth", "CoordDlgHeight");
        services.modal.Expect("Edit coordinates", [&](QDialog& d) {
            first = d.size();
            d.resize(333, 222);
            d.done(kIdOk);
        });
        dialog.DoModal();
        EXPECT_EQ(profile.GetInt("Settings", "CoordDlgWidth", 0), 333);
        EXPECT_EQ(profile.GetInt("Settings", "CoordDlgHeight", 0), 222);
    }
    // Without a stored size the template's size holds.
    EXPECT_GT(first.width(), 0);
    // Were the template's size 333 by 222 as well, the cases below would prove nothing.
    EXPECT_NE(first, QSize(333, 222));

    // With no minimum the stored size returns as it was. With a minimum of 340 by 100 the stored
    // width 333 is raised to 340, while the height 222 is already above 100 and stays.
    struct Case {
        QSize minimum;
        QSize opensAt;
    } cases[] = {{QSize(), QSize(333, 222)}, {QSize(340, 100), QSize(340, 222)}};
    for (const Case& c : cases) {
        Profile profile(QStringLiteral("Sizes"));
        ScrollingDialog dialog;
        dialog.RememberSize(profile, "Settings", "CoordDlgWidth", "CoordDlgHeight");
        dialog.SetSizeLimits(c.minimum);
        QSize opened;
        services.modal.Expect("Edit coordinates", [&](QDialog& d) {
            opened = d.size();
            // Leaves the window at the size expected on opening, so the first case passes 333 by
            // 222 on to the second.
            d.resize(c.opensAt);
            d.done(kIdOk);
        });
        dialog.DoModal();
        EXPECT_EQ(opened, c.opensAt);
    }
}

} // namespace
} // namespace platform::resizable_dialog_test
