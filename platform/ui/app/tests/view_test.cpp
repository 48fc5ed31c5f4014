// A view with its own scroll bars, a cursor chosen by position, and mouse capture that holds
// across windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "platform/ui/app/mouse_capture.h"
#include "platform/ui/app/wait_cursor.h"
#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

// Keeps a first row like the map view: the bar follows the row it is told.
class RowView : public View {
public:
    RowView()
    {
        ShowScrollBar(Qt::Vertical, true);
        ShowScrollBar(Qt::Horizontal, true);
        SetScrollInfo(Qt::Vertical, 0, 2047, 20);
        SetScrollInfo(Qt::Horizontal, 0, 2047, 30);
    }
    std::vector<std::pair<ScrollCode, int>> vertical;
    std::vector<std::pair<ScrollCode, int>> horizontal;
    QRect hotArea{10, 10, 40, 40};
    std::vector<QPoint> moves;
    std::vector<QPoint> releases;

protected:
    void OnVScroll(ScrollCode code, int position) override { vertical.emplace_back(code, position); }
    void OnHScroll(ScrollCode code, int position) override { horizontal.emplace_back(code, position); }
    bool OnSetCursor(const QPoint& position) override
    {
        if (!hotArea.contains(position)) {
            return false;
        }
        SetViewCursor(Resources::Cursor(193));
        return true;
    }
    void mouseMoveEvent(QMouseEvent* e) override { moves.push_back(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        releases.push_back(e->position().toPoint());
        ReleaseCapture();
    }
};

// A palette cell that hands a drag over to the view, as a sprite dragged onto the map does.
class DragSource : public QWidget {
public:
    View* target = nullptr;
    int ownMoves = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { target->SetCapture(); }
    void mouseMoveEvent(QMouseEvent*) override { ++ownMoves; }
};

class ViewTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        view.resize(300, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void TearDown() override
    {
        MouseCapture::Release();
        FrameworkTest::TearDown();
    }

    RowView view;
};

TEST_F(ViewTest, ScrollBarsReportCodesAndMoveOnlyWhereTheViewPutsThem)
{
    QScrollBar* bar = view.ScrollBar(Qt::Vertical);
    ASSERT_NE(bar, nullptr);
    // A page of 20 rows out of 0..2047: the position reaches 2028.
    EXPECT_EQ(bar->maximum(), 2028);
    view.SetScrollPos(Qt::Vertical, 5);

    struct Case {
        QAbstractSlider::SliderAction action;
        ScrollCode code;
    };
    const Case cases[] = {
        {QAbstractSlider::SliderSingleStepSub, ScrollCode::kLineUp},
        {QAbstractSlider::SliderSingleStepAdd, ScrollCode::kLineDown},
        {QAbstractSlider::SliderPageStepSub, ScrollCode::kPageUp},
        {QAbstractSlider::SliderPageStepAdd, ScrollCode::kPageDown},
        {QAbstractSlider::SliderToMinimum, ScrollCode::kTop},
        {QAbstractSlider::SliderToMaximum, ScrollCode::kBottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        view.vertical.clear();
        bar->triggerAction(c.action);
        ASSERT_EQ(view.vertical.size(), 1u);
        EXPECT_EQ(view.vertical[0].first, c.code);
        EXPECT_EQ(bar->value(), 5);
    }
    // Dragging the thumb reports where it was dragged to; the view moves the bar.
    view.vertical.clear();
    bar->setSliderDown(true);
    bar->setSliderPosition(300);
    bar->setSliderDown(false);
    ASSERT_FALSE(view.vertical.empty());
    EXPECT_EQ(view.vertical.back(), std::make_pair(ScrollCode::kThumbTrack, 300));
    EXPECT_EQ(bar->value(), 5);
    view.SetScrollPos(Qt::Vertical, 300);
    EXPECT_EQ(view.GetScrollPos(Qt::Vertical), 300);
    EXPECT_TRUE(view.horizontal.empty());

    // The client area ends where the bars begin.
    QRect client = view.ClientRect();
    EXPECT_EQ(client.right() + 1, bar->x());
    EXPECT_EQ(client.bottom() + 1, view.ScrollBar(Qt::Horizontal)->y());
}

TEST_F(ViewTest, TheCursorFollowsWhatTheViewChoosesForThePosition)
{
    QTest::mouseMove(&view, QPoint(20, 20));
    EXPECT_EQ(view.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(view.cursor().hotSpot(), QPoint(8, 7));
    QTest::mouseMove(&view, QPoint(150, 150));
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewTest, CaptureTakenDuringADragInAnotherWindowBringsTheRestOfTheDragToTheView)
{
    DragSource source;
    source.target = &view;
    source.setMouseTracking(true);
    source.resize(100, 100);
    source.move(400, 0);
    source.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));

    // Through the window system, as real input comes, so that the capture decides the receiver.
    QWindow* window = source.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(view.HasCapture());
    EXPECT_EQ(MouseCapture::Owner(), &view);
    view.moves.clear();
    source.ownMoves = 0;
    QTest::mouseMove(window, QPoint(30, 40));
    EXPECT_EQ(source.ownMoves, 0);
    ASSERT_FALSE(view.moves.empty());
    // In the view's coordinates.
    EXPECT_EQ(view.moves.back(), view.mapFromGlobal(source.mapToGlobal(QPoint(30, 40))));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(30, 40));
    ASSERT_EQ(view.releases.size(), 1u);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(MouseCapture::Owner(), nullptr);

    // Released, the source has its moves again.
    QTest::mouseMove(window, QPoint(50, 50));
    EXPECT_GT(source.ownMoves, 0);
}

TEST_F(ViewTest, TheWaitCursorCoversTheProgramWhileItsObjectLives)
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            WaitCursor inner;
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace platform::framework_test
