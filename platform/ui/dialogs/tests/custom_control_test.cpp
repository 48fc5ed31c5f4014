#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_kinds.h"
#include "platform/ui/controls/custom_control.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/window_scroll_bars.h"

namespace platform::custom_control_test {
namespace {

using namespace dlg;

// A palette of four 10-pixel cells in a row that draws itself and tells its dialog which cell
// was picked (kSelChange with the cell); a click past the cells beeps.
class CellPalette : public CustomControl {
public:
    using CustomControl::CustomControl;
    int picked = 0;

protected:
    void OnPaint(QPainter& painter, const QRect&) override
    {
        for (int i = 0; i < 4; ++i) {
            painter.fillRect(i * 10, 0, 10, 10, i == picked ? Qt::yellow : QColor(0, 0, 40 * i));
        }
    }
    void OnMouseDown(Qt::MouseButton button, const QPoint& point) override
    {
        if (button != Qt::LeftButton || point.x() >= 40 || point.y() >= 10) {
            Beep();
            return;
        }
        picked = point.x() / 10;
        update();
        NotifyEvent event;
        event.code = Notification::kSelChange;
        event.position = picked;
        SendNotification(this, event);
    }
};

constexpr ControlSpec kControls[] = {
    Custom(700, "CellPalette").At(5, 5, 40, 10),
    Custom(701, "", kVScroll).At(5, 30, 60, 40),
    Button(702, "Other").At(80, 5, 40, 14),
};
constexpr DialogTemplate kTemplate{300, "Cells", 140, 80, kPopup | kCaption, kControls};

class CellsDialog : public Dialog {
public:
    CellsDialog() : Dialog(kTemplate) {}
    std::vector<int> keys;

protected:
    bool OnKeyDown(int key, Qt::KeyboardModifiers) override
    {
        keys.push_back(key);
        return key != Qt::Key_Escape;
    }
};

class CustomControlTest : public testing_support::UiTest {
protected:
    void SetUp() override
    {
        previous_ = ControlKinds::Register("CellPalette",
                                           [](const ControlSpec&, QWidget* parent) { return new CellPalette(parent); });
        host.resize(400, 300);
        dialog.Create(&host);
        dialog.ShowWindow(true);
        host.show();
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        ControlKinds::Register("CellPalette", previous_);
        UiTest::TearDown();
    }

    static QColor Pixel(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

    QWidget host;
    CellsDialog dialog;

private:
    ControlKinds::Factory previous_;
};

// The registered kind is made by its factory and found by its id; it draws itself, and a
// click picks a cell and reaches the dialog.
TEST_F(CustomControlTest, RegisteredKindDrawsItselfAndReportsItsClicks)
{
    auto* palette = dynamic_cast<CellPalette*>(Control<CustomControl>(dialog.Window(), 700));
    ASSERT_NE(palette, nullptr);
    std::vector<int> picks;
    dialog.On(700, Notification::kSelChange, [&](NotifyEvent& e) { picks.push_back(e.position); });

    EXPECT_EQ(Pixel(palette, {5, 5}), QColor(Qt::yellow));
    EXPECT_EQ(Pixel(palette, {25, 5}), QColor(0, 0, 80));
    QTest::mouseClick(palette, Qt::LeftButton, {}, {25, 5});
    QTest::mouseClick(palette, Qt::LeftButton, {}, {39, 9});
    EXPECT_EQ(picks, (std::vector<int>{2, 3}));
    EXPECT_EQ(Pixel(palette, {35, 5}), QColor(Qt::yellow));
    EXPECT_EQ(Pixel(palette, {5, 5}), QColor(0, 0, 0));
    // The palette refuses what lies outside its cells by itself.
    palette->resize(60, 20);
    QTest::mouseClick(palette, Qt::LeftButton, {}, {45, 5});
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_EQ(services.messages.BeepCount(), 1);
}

// A kind nobody registered is a plain custom control: its dialog draws it and takes its clicks,
// its keys, its size and its scroll bar.
TEST_F(CustomControlTest, PlainControlLeavesDrawingAndInputToItsDialog)
{
    auto* cell = Control<CustomControl>(dialog.Window(), 701);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(dynamic_cast<CellPalette*>(cell), nullptr);
    std::vector<std::string> seen;
    dialog.On(701, Notification::kDrawItem, [](NotifyEvent& e) { e.painter->fillRect(e.rect, Qt::red); });
    dialog.On(701, Notification::kClicked,
              [&](NotifyEvent& e) { seen.push_back("left " + std::to_string(e.point.x())); });
    dialog.On(701, Notification::kRightClicked,
              [&](NotifyEvent& e) { seen.push_back("right " + std::to_string(e.point.y())); });
    dialog.On(701, Notification::kKeyDown, [&](NotifyEvent& e) {
        if (e.key == Qt::Key_Left) {
            seen.push_back("key left");
        } else {
            e.refuse = true;
        }
    });
    dialog.On(701, Notification::kSize,
              [&](NotifyEvent& e) { seen.push_back("size " + std::to_string(e.rect.width())); });
    dialog.On(701, Notification::kScroll, [&](NotifyEvent& e) {
        seen.push_back("scroll " + std::to_string(int(e.scrollCode)) + " " + std::to_string(e.position));
        if (e.scrollCode == ScrollCode::kLineDown) {
            cell->ScrollBars().SetPosition(Qt::Vertical, e.position + 3);
        }
    });

    const int bar = cell->ScrollBars().Bar(Qt::Vertical)->sizeHint().width();
    ASSERT_TRUE(cell->ScrollBars().IsShown(Qt::Vertical));
    EXPECT_EQ(cell->ClientRect().width(), cell->width() - bar);
    QImage picture = cell->grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_NE(picture.pixelColor(cell->width() - 2, 2), QColor(Qt::red)) << "the owner drew over the scroll bar";

    QTest::mouseClick(cell, Qt::LeftButton, {}, {7, 8});
    QTest::mouseClick(cell, Qt::RightButton, {}, {7, 9});
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_Left);
    // A key the owner's handler refuses goes on to the dialog.
    QTest::keyClick(cell, Qt::Key_F5);
    cell->resize(cell->width() + 10, cell->height());
    cell->ScrollBars().SetRange(Qt::Vertical, 0, 20, 5);
    cell->ScrollBars().Bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The owner moved the bar past where the line step proposed; without its answer the bar
    // stays where it was.
    cell->ScrollBars().Bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderPageStepAdd);

    EXPECT_EQ(seen,
              (std::vector<std::string>{"left 7", "right 9", "key left", "size " + std::to_string(cell->width() - bar),
                                        "scroll 1 1", "scroll 3 9"}));
    EXPECT_EQ(dialog.keys, (std::vector<int>{Qt::Key_F5}));
    EXPECT_EQ(cell->ScrollBars().Position(Qt::Vertical), 4);
    EXPECT_EQ(cell->ScrollBars().Bar(Qt::Vertical)->maximum(), 16);
}

} // namespace
} // namespace platform::custom_control_test
