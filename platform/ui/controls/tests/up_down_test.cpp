/*
 * Tests an up-down control together with its buddy edit box, and a slider, through the
 * notifications they send. The fixture attaches one log to the host widget that parents the
 * controls; a test makes its control there, steps it by call or by key press, then compares the
 * buddy's text and position with the messages logged under the control's number. Log entries build
 * up, so a test that counts after setup clears them first.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/ui/controls/up_down.h"

namespace platform {
namespace {

using testing_support::NotificationLog;

class UpDownTest : public testing_support::UiTest {
public:
    UpDownTest()
    {
        NotificationSink::Attach(&host, &log);
        buddy = new EditBox(&host);
        SetControlId(buddy, 1260);
        ShowActive(host);
    }
    // The up-down becomes a child of the host and shares the fixture's one buddy, so a test that
    // makes several deletes each before making the next.
    UpDown* Make(bool wrap)
    {
        auto* spin = new UpDown(wrap, &host);
        SetControlId(spin, 1264);
        spin->SetBuddy(buddy);
        return spin;
    }
    QWidget host;
    NotificationLog log;
    EditBox* buddy;
};

// Steps start from the number in the buddy, stop or wrap at the ends, and write the buddy.
TEST_F(UpDownTest, StepsFromTheBuddysNumberWithinTheRange)
{
    struct Case {
        bool wrap;
        int lower, upper;
        QString start;
        int direction;
        QString after;
    };
    const Case cases[] = {
        {false, -100, 100, "5", 1, "6"},      {false, -100, 100, "-100", -1, "-100"},
        {false, -100, 100, "100", 1, "100"},  {true, -100, 100, "100", 1, "-100"},
        {true, -100, 100, "-100", -1, "100"}, {true, 0, 7, "3", -1, "2"},
        {false, 100, 0, "50", 1, "49"}, // a reversed range counts down going up
        {false, 0, 100, "abc", 1, "1"}, // no number in the buddy: from the last position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString() + (c.wrap ? " wrapping" : ""));
        UpDown* spin = Make(c.wrap);
        spin->SetRange(c.lower, c.upper);
        // The position is set before the text because setting it also writes the buddy. It is also
        // the start for "abc": 0 plus one step gives 1.
        spin->SetPos(0);
        buddy->SetText(c.start);
        spin->Step(c.direction);
        EXPECT_EQ(buddy->text(), c.after);
        delete spin;
    }
}

TEST_F(UpDownTest, AStepAsksFirstAndReportsAfter)
{
    UpDown* spin = Make(false);
    spin->SetRange(0, 100);
    spin->SetPos(10);
    EXPECT_EQ(buddy->text(), "10");
    bool refuse = true;
    log.On(1264, Notification::kDeltaPos, [&](NotifyEvent& e) {
        EXPECT_EQ(e.position, 10);
        EXPECT_EQ(e.delta, 1);
        // Captured by reference, so clearing the outer flag later lets the same handler allow the
        // next step.
        e.refuse = refuse;
    });
    log.Clear();
    spin->Step(1);
    EXPECT_EQ(buddy->text(), "10");
    EXPECT_EQ(log.Count(1264, Notification::kScroll), 0);
    refuse = false;
    buddy->setFocus();
    // The key goes to the focused buddy, not to the up-down, and still steps it from 10 to 11.
    QTest::keyClick(buddy, Qt::Key_Up);
    EXPECT_EQ(buddy->text(), "11");
    EXPECT_EQ(spin->GetPos(), 11);
    // The buddy's own change notification comes with the step.
    EXPECT_EQ(log.Count(1260, Notification::kChange), 1);
    EXPECT_EQ(log.Count(1264, Notification::kScroll), 1);
    spin->setEnabled(false);
    spin->Step(1);
    EXPECT_EQ(buddy->text(), "11");
}

TEST_F(UpDownTest, SliderReportsTheUsersMovesOnly)
{
    auto* slider = new SliderControl(Qt::Horizontal, false, &host);
    SetControlId(slider, 1151);
    slider->SetRange(0, 255);
    slider->SetPos(128);
    EXPECT_EQ(log.Count(1151, Notification::kScroll), 0);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    // Asserted rather than expected, since back() on an empty log would be undefined.
    ASSERT_EQ(log.Count(1151, Notification::kScroll), 1);
    EXPECT_EQ(log.Entries().back().event.position, 129);
    EXPECT_EQ(slider->GetPos(), 129);
}

} // namespace
} // namespace platform
