// Scrolling: the map view's window scrolls and shows only what came into view, and the radar
// window scrolls its own contents as the view moves; both end up showing what a whole redraw
// shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QScrollBar>

#include "editor/editor_ids.h"
#include "editor/grid_options_dialog.h"
#include "editor/model/map_data.h"
#include "editor/model/tests/catalogue_folder.h"
#include "editor_fixture.h"
#include "platform/ui/control_text.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/display_widget.h"
#include "platform/ui/file_path.h"

namespace editor {
namespace {

class ViewScrollTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage ground;
        ground.Add("sand.cfs", PatternSprite(48, 80, "sand"));
        ground.Add("rock.cfs", PatternSprite(32, 16, "rock"));
        ground.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/f_ground.blo")));
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
        // Two patterned floors in blocks, and the grid over it: no two places alike.
        for (int row = 0; row < 300; ++row)
            for (int column = 0; column < 300; ++column)
                if ((column * column / 7 + row * row / 5 + column * row / 11) % 3 == 0)
                    View()->Map()->Tile(column, row).SetFloor(1);
        View()->Map()->MarkTilesChanged(0, 0, 300, 300);
        Frame()->Settings().gridDisplay = true;
        View()->RedrawVisible();
    }

    static QImage Shown(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ViewScrollTest, AfterScrollsTheViewShowsWhatAWholeRedrawShows)
{
    using Action = QAbstractSlider::SliderAction;
    const std::pair<Qt::Orientation, Action> steps[] = {
        {Qt::Horizontal, Action::SliderSingleStepAdd}, {Qt::Horizontal, Action::SliderSingleStepAdd},
        {Qt::Vertical, Action::SliderSingleStepAdd},   {Qt::Vertical, Action::SliderPageStepAdd},
        {Qt::Horizontal, Action::SliderPageStepAdd},   {Qt::Vertical, Action::SliderSingleStepSub},
        {Qt::Horizontal, Action::SliderSingleStepSub}, {Qt::Vertical, Action::SliderPageStepSub},
    };
    for (const auto& [bar, action] : steps) {
        const ViewGeometry before = View()->Geometry();
        View()->ScrollBar(bar)->triggerAction(action);
        ASSERT_NE(View()->Geometry().columns.first + 4096 * View()->Geometry().rows.first,
                  before.columns.first + 4096 * before.rows.first);
        const QImage scrolled = Shown(View()->Screen());
        View()->RedrawVisible();
        EXPECT_TRUE(scrolled == Shown(View()->Screen()))
            << "at column " << View()->Geometry().columns.first << ", row " << View()->Geometry().rows.first;
    }
}

TEST_F(ViewScrollTest, TheRadarScrollsAlongAndShowsWhatAWholeRepaintShows)
{
    RadarWnd* radar = Frame()->Radar();
    View()->RefreshRadar();
    radar->Client()->resize(120, 100);
    // Down and right far enough that the shown part follows, then back.
    const struct {
        bool vertical;
        int first;
    } steps[] = {{true, 40}, {true, 90}, {false, 70}, {false, 130}, {true, 20}, {false, 0}, {true, 0}};
    int followed = 0;
    for (const auto& step : steps) {
        const RadarGeometry before = radar->Geometry();
        if (step.vertical) {
            const int size = before.viewRows.last - before.viewRows.first;
            radar->FollowVertical({step.first, step.first + size});
        } else {
            const int size = before.viewColumns.last - before.viewColumns.first;
            radar->FollowHorizontal({step.first, step.first + size});
        }
        followed += radar->Geometry().shownRows.first != before.shownRows.first ||
            radar->Geometry().shownColumns.first != before.shownColumns.first;
        const QImage scrolled = Shown(radar->Screen());
        radar->Repaint();
        EXPECT_TRUE(scrolled == Shown(radar->Screen())) << "after the step to " << step.first;
    }
    EXPECT_GE(followed, 3);
}

// View > Grid, and Grid Options with Apply then Cancel or OK: each time the view shows every
// grid line, as a whole redraw does.
TEST_F(ViewScrollTest, TheGridIsDrawnWholeWhenShownAppliedAndPutBack)
{
    Frame()->Settings().gridDisplay = false;
    View()->RedrawVisible();
    const QImage bare = Shown(View()->Screen());
    const auto expectWhole = [this](const char* when) {
        const QImage shown = Shown(View()->Screen());
        View()->RedrawVisible();
        EXPECT_TRUE(shown == Shown(View()->Screen())) << when;
    };
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridDisplay));
    EXPECT_FALSE(Shown(View()->Screen()) == bare);
    expectWhole("View > Grid");
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridDisplay));
    EXPECT_TRUE(Shown(View()->Screen()) == bare);

    for (int answer : {platform::kIdCancel, platform::kIdOk}) {
        services.modal.Expect("Grid Options", [&](QDialog& d) {
            expectWhole("the dialog shown");
            platform::SetControlText(Control(&d, GridOptionsDialog::kSizeX), QStringLiteral("7"));
            platform::SetControlText(Control(&d, GridOptionsDialog::kBaseY), QStringLiteral("3"));
            qobject_cast<QAbstractButton*>(Control(&d, GridOptionsDialog::kApply))->click();
            expectWhole("after Apply");
            qobject_cast<QAbstractButton*>(Control(&d, answer))->click();
        });
        ASSERT_TRUE(Frame()->SendCommand(ids::kGridOptions));
        expectWhole(answer == platform::kIdOk ? "after OK" : "after Cancel");
    }
}

} // namespace
} // namespace editor
