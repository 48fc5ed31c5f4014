/*
 * Checks the preview of a sprite in a dialog: which frame it picks for a time, when it redraws,
 * how its switches, sliders and swatches write to the settings, when its timer runs and what
 * coordinates it reports. The arithmetic tests call static functions; the others prepare settings,
 * control ids and a sprite in the fixture, call Open, then set a test clock and fire the timer by
 * hand. Pictures are read back as 16-bit pixels, so colours are compared after rounding to 5, 6
 * and 5 bits. What a dialog should start with has to be in place before Open.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "editorui/display/graphic_preview.h"
#include "editorui/display/testing/preview_fixture.h"
#include "library/display_device.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/testing/colour_fixture.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/ui/controls/up_down.h"

using namespace library;
using namespace editorui::display;

namespace {

using platform::ControlText;
using platform::SetControlText;
using preview_fixture::FrameColor;
using preview_fixture::Grab;
using preview_fixture::MakeSprite;
using preview_fixture::Shown16;

constexpr int kAnimationTime = preview_fixture::kAnimationTime;
constexpr const platform::DialogTemplate& kTemplate = preview_fixture::kTemplate;

// A dialog hosting a preview the way the pages do.
class PreviewDialog : public platform::Dialog {
public:
    // The sprite pointer is captured by reference, so a test that points the fixture's sprite
    // elsewhere, or at null, changes what the open preview gets at its next call. The settings are
    // shared by reference too, so both must outlive the dialog.
    PreviewDialog(GraphicDisplaySettings& settings, Sprite*& sprite, GraphicPreview::Controls ids)
        : Dialog(kTemplate)
        , preview(
              *this, settings, [&sprite] { return sprite; }, ids)
    {
    }

    GraphicPreview preview;

protected:
    void OnInitDialog() override
    {
        // The base goes first so that the preview attaches to a dialog whose own initialisation is
        // done.
        Dialog::OnInitDialog();
        preview.Attach();
    }
    void OnMouseMove(const QPoint& p) override { preview.OnMouseMove(p); }
};

class GraphicPreviewTest : public platform::testing_support::UiTest {
protected:
    // The three background bytes make 0x4080C0, the colour the tests expect wherever no sprite is
    // drawn. The time box needs its id set because the template puts it at an id of its own.
    void SetUp() override
    {
        settings.backRed = 0x40;
        settings.backGreen = 0x80;
        settings.backBlue = 0xC0;
        settings.displayGraphic = 1;
        ids.animationTime = kAnimationTime;
    }

    // Builds and shows the dialog with the preview running.
    void Open()
    {
        // The new dialog is built before the assignment destroys one left by an earlier call, so a
        // test may call Open in a loop; each pass then starts from the settings of that moment.
        dialog = std::make_unique<PreviewDialog>(settings, sprite, ids);
        dialog->Create(&top);
        dialog->ShowWindow(true);
        top.show();
        dialog->preview.SetRunning(true);
        // A failure here returns from Open alone; the test body that called it carries on.
        ASSERT_TRUE(dialog->preview.IsTicking());
    }

    QImage Shown() { return Grab(dialog->preview.Picture()); }
    int W() { return dialog->preview.Picture()->width(); }
    int H() { return dialog->preview.Picture()->height(); }
    // A pixel of the sprite's frame (its box is centred at the draw point), off the cross.
    uint16_t SpritePixel() { return Shown16(Shown(), W() / 2 - 2, H() / 3 * 2 - 3); }
    uint16_t CornerPixel() { return Shown16(Shown(), 3, 3); }
    QWidget* Item(int id) { return dialog->Item(id); }
    // Runs one timer step at once. The clock does not move with it, so a test sets the time first
    // and then ticks.
    void Tick() { services.timers.Fire(3000); }

    static uint16_t Native(uint32_t rgb) { return RgbToPixel(kPixelFormat565, rgb); }

    // Members are destroyed in reverse order: the dialog goes first, while the window, sprite,
    // settings and shade tables it works with still exist. The sprite pointer must also stay below
    // owned, which initialises it.
    ScopedShadeTables tables{kPixelFormat565};
    GraphicDisplaySettings settings;
    GraphicPreview::Controls ids;
    std::unique_ptr<Sprite> owned = MakeSprite(4, 40);
    Sprite* sprite = owned.get();
    QWidget top;
    std::unique_ptr<PreviewDialog> dialog;
};

TEST(GraphicPreviewArithmetic, AnimationFrame)
{
    struct Case {
        uint32_t t;
        int frames, period, spriteTime, expected;
    };
    // Times are in centiseconds and the frame is t % period * frames / period, rounded down: 25 %
    // 40 * 4 / 40 = 2. The last case is the largest 32-bit millisecond count turned into
    // centiseconds: 429496729 % 65535 = 45874, and 45874 * 7 / 65535 = 4.
    const Case cases[] = {
        {0, 4, 40, 99, 0},   {25, 4, 40, 99, 2}, // the box's period wins over the sprite's
        {39, 4, 40, 99, 3},  {45, 4, 40, 99, 0}, // the cycle repeats
        {25, 4, 0, 80, 1},                       // 0 takes the sprite's own time
        {7, 4, 2, 0, 2},                         // a period shorter than the frames: 3 centiseconds a frame
        {13, 4, 0, 0, 0},                        // both 0: the same, 12 centiseconds a cycle
        {5, 4, -5, 0, 1},    {123, 0, 0, 0, 0},  // no frames: nothing to divide by
        {123, 0, 50, 50, 0}, {4294967295u / 10, 7, 65535, 0, int(429496729ll % 65535 * 7 / 65535)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphicPreview::AnimationFrame(c.t, c.frames, c.period, c.spriteTime), c.expected)
            << c.t << " " << c.frames << " " << c.period << " " << c.spriteTime;
    }
}

TEST(GraphicPreviewArithmetic, DrawFlagsKeepLevelAndOffsetInTheirBits)
{
    struct Case {
        int light, palette;
        uint32_t expected;
    };
    // The level takes seven bits from bit 16 and the offset the nine from bit 23, over a constant
    // 0x0103. So 95 and 2 give 0x5F << 16 plus 2 << 23, which is 0x015F0000, and 513 loses its
    // tenth bit and counts as 1.
    const Case cases[] = {
        {0, 0, 0x00000103},   {5, 0, 0x00050103},
        {95, 2, 0x015F0103},  {200, 0, 0x005F0103}, // past the last level: the last
        {-1, 0, 0x00000103},                        // below the first: the first, the offset untouched
        {0, 256, 0x80000103}, {0, -1, 0xFF800103},  // negative offsets keep their nine low bits
        {3, 513, 0x00830103},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphicPreview::DrawFlags(c.light, c.palette), c.expected) << c.light << " " << c.palette;
    }
}

// The pixels at given times: the background, the sprite's frame for the time, the origin cross.
TEST_F(GraphicPreviewTest, PictureFollowsTheClock)
{
    settings.displayOrigin = 1;
    Open();
    SetControlText(Item(kAnimationTime), "40"); // 10 centiseconds a frame
    const uint16_t back = Native(0x4080C0);
    struct Step {
        uint32_t ms;
        int frame;
    };
    // The clock is in milliseconds and the box in centiseconds: 120 ms is 12, and 12 * 4 / 40 = 1.
    // The last step completes the cycle and leaves frame 0 on show for the cross checks below.
    for (const Step& s : {Step{0, 0}, Step{120, 1}, Step{250, 2}, Step{390, 3}, Step{400, 0}}) {
        SCOPED_TRACE(s.ms);
        services.clock.Set(s.ms);
        Tick();
        EXPECT_EQ(CornerPixel(), back);
        EXPECT_EQ(SpritePixel(), Native(FrameColor(s.frame)));
        EXPECT_EQ(ControlText(Item(1020)), QString::number(s.frame));
    }
    // The cross inverts what it crosses, the sprite included; where its lines meet they cancel.
    const QImage shown = Shown();
    // Dividing before multiplying matters, as it has to round like the preview's draw point: a
    // height of 164 gives 54 * 2 = 108, while 164 * 2 / 3 would give 109.
    const int x = W() / 2, y = H() / 3 * 2;
    EXPECT_EQ(Shown16(shown, x, 2), uint16_t(~back));
    EXPECT_EQ(Shown16(shown, 2, y), uint16_t(~back));
    EXPECT_EQ(Shown16(shown, x, y - 2), uint16_t(~Native(FrameColor(0))));
    EXPECT_EQ(Shown16(shown, x, y), Native(FrameColor(0)));
    // The column right of the vertical line keeps the background, so the line does not spread to
    // that side.
    EXPECT_EQ(Shown16(shown, x + 1, 2), back);
}

// A tick redraws only when something visible changed; a value typed into a box counts at once.
TEST_F(GraphicPreviewTest, RedrawsOnlyOnChange)
{
    Open();
    SetControlText(Item(kAnimationTime), "40");
    // This tick takes in the typed time, so no change is pending when the reference picture is
    // grabbed.
    Tick();
    platform::DisplayWidget* picture = dialog->preview.Picture();
    const QImage drawn = Shown();
    const QRect mark(1, 1, 6, 6);

    // An overlay stays until the next drawing.
    picture->InvertFrame(mark);
    services.clock.Set(90); // still frame 0
    Tick();
    EXPECT_NE(Shown(), drawn) << "redrawn without a change";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up, since none is undone before the next. The clock stays at 100 ms, where
    // 10 * 4 / 40 = 1 is the first moment of frame 1; at 90 ms it was still 9 * 4 / 40 = 0.
    const Change changes[] = {
        {"frame", [&] { services.clock.Set(100); }},
        {"light permutation", [&] { SetControlText(Item(1007), "4"); }},
        {"palette offset", [&] { SetControlText(Item(1008), "1"); }},
        {"hue", [&] { SetControlText(Item(1260), "20"); }},
        {"value", [&] { SetControlText(Item(1262), "-3"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        picture->InvertFrame(mark);
        c.make();
        Tick();
        const QImage fresh = Shown();
        // A direct drawing gives the reference: if it matches the grab taken before it, the tick
        // had already drawn the changed state.
        dialog->preview.Draw(true);
        EXPECT_EQ(Shown(), fresh) << "the tick did not redraw";
        // The mark is wiped by any drawing, so a picture that still differs after the tick shows
        // that the tick left it alone.
        picture->InvertFrame(mark);
        Tick();
        EXPECT_NE(Shown(), fresh) << "redrawn again without a change";
    }
}

TEST_F(GraphicPreviewTest, DisplayGraphicsOffShowsTheBackgroundAndDisablesItsSwitches)
{
    // The frame spin is enabled only while the animation is stopped, so the test starts stopped to
    // see the spin go off and come back with the two check boxes.
    settings.stopAnimation = 1;
    Open();
    EXPECT_TRUE(Item(1019)->isEnabled());
    Tick();
    ASSERT_EQ(SpritePixel(), Native(FrameColor(0)));

    Control<platform::CheckBox>(dialog->Window(), 1014)->click();
    EXPECT_EQ(settings.displayGraphic, 0);
    EXPECT_EQ(ControlText(Item(1020)), "0");
    for (int id : {1016, 1015, 1019}) {
        EXPECT_FALSE(Item(id)->isEnabled()) << id;
    }
    Tick();
    EXPECT_EQ(SpritePixel(), Native(0x4080C0));

    Control<platform::CheckBox>(dialog->Window(), 1014)->click();
    EXPECT_EQ(settings.displayGraphic, 1);
    for (int id : {1016, 1015, 1019}) {
        EXPECT_TRUE(Item(id)->isEnabled()) << id;
    }
    // Letting the animation run hands the choice of frame to the clock, so the spin is disabled
    // although graphics are shown.
    Control<platform::CheckBox>(dialog->Window(), 1016)->click();
    EXPECT_EQ(settings.stopAnimation, 0);
    EXPECT_FALSE(Item(1019)->isEnabled());
    Tick();
    EXPECT_EQ(SpritePixel(), Native(FrameColor(0)));
}

// With the animation stopped the spin picks the frame, within the sprite's frames and round.
TEST_F(GraphicPreviewTest, StoppedAnimationShowsTheChosenFrame)
{
    settings.stopAnimation = 1;
    Open();
    auto* spin = Control<platform::UpDown>(dialog->Window(), 1019);
    EXPECT_EQ(spin->Lower(), 0);
    EXPECT_EQ(spin->Upper(), 3);
    // The spin wraps: one step up from 3, the last of four frames, leads back to 0.
    for (int expected : {1, 2, 3, 0}) {
        spin->Step(1);
        // A second passes at each step, so a frame still chosen by the clock would not follow the
        // spin's count.
        services.clock.Advance(1000);
        Tick();
        EXPECT_EQ(SpritePixel(), Native(FrameColor(expected)));
    }
    // A frame past the sprite's draws nothing over the background.
    SetControlText(Item(1020), "9");
    Tick();
    EXPECT_EQ(SpritePixel(), Native(0x4080C0));
}

TEST_F(GraphicPreviewTest, SpritesWithoutFramesOrTimesDrawTheBackground)
{
    std::unique_ptr<Sprite> empty = MakeSprite(0, 0);
    ASSERT_EQ(empty->FrameCount(), 0);
    sprite = empty.get();
    Open();
    for (uint32_t ms : {0u, 70u, 12345u}) {
        services.clock.Set(ms);
        Tick();
        EXPECT_EQ(SpritePixel(), Native(0x4080C0));
    }
    auto* spin = Control<platform::UpDown>(dialog->Window(), 1019);
    // With no frames the range ends at 0, not at a frame count less one, which would be -1.
    EXPECT_EQ(spin->Upper(), 0);

    sprite = nullptr;
    // The preview sets the spin's range again for the sprite it now gets; without a sprite the
    // upper end is 100.
    dialog->preview.ApplyDisplaySettings();
    EXPECT_EQ(spin->Upper(), 100);
    Tick();
    EXPECT_EQ(SpritePixel(), Native(0x4080C0));
}

TEST_F(GraphicPreviewTest, LinkedSlidersMoveTogetherWithinTheirRange)
{
    struct Case {
        int link;
        int red, green, blue; // before
        int slider, position;
        int expected[3];
    };
    // Linked sliders move by the same difference and each stops at 0 or 255. Red from 100 to 120
    // adds 20, so green 250 stops at 255 and blue 30 becomes 50; green from 150 to 130 takes 20
    // off, so blue 5 stops at 0. Unlinked, the other two stay.
    const Case cases[] = {
        {1, 100, 250, 30, 1151, 120, {120, 255, 50}},
        {1, 100, 150, 5, 1152, 130, {80, 130, 0}},
        {1, 10, 20, 30, 1153, 255, {235, 245, 255}},
        {0, 100, 250, 30, 1151, 120, {120, 250, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        settings.linkSliders = c.link;
        settings.backRed = c.red;
        settings.backGreen = c.green;
        settings.backBlue = c.blue;
        Open();
        Control<platform::SliderControl>(dialog->Window(), c.slider)->setValue(c.position);
        const int shown[3] = {Control<platform::SliderControl>(dialog->Window(), 1151)->GetPos(),
                              Control<platform::SliderControl>(dialog->Window(), 1152)->GetPos(),
                              Control<platform::SliderControl>(dialog->Window(), 1153)->GetPos()};
        const int stored[3] = {settings.backRed, settings.backGreen, settings.backBlue};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown[i], c.expected[i]) << i;
            EXPECT_EQ(stored[i], c.expected[i]) << i;
        }
        // The slider move draws at once.
        EXPECT_EQ(CornerPixel(), Native(uint32_t(c.expected[0]) << 16 | c.expected[1] << 8 | c.expected[2]));
    }
}

TEST_F(GraphicPreviewTest, SwatchRecoloursItsShadingRamp)
{
    Open();
    auto* swatch = Control<platform::ColorSwatch>(dialog->Window(), 1025);
    EXPECT_EQ(swatch->Color(), settings.lightColors[1]);

    // OK: the colour (0x00BBGGRR) goes to the swatch and the frame, the ramp gets it as 0x00RRGGBB.
    services.colorDialogs.Expect(0x00336699u);
    // The answer has to be queued before the click, because the click itself runs the colour
    // dialog.
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(services.colorDialogs.InitialColors().back(), 0x000000FFu);
    EXPECT_EQ(settings.lightColors[1], 0x00336699u);
    EXPECT_EQ(swatch->Color(), 0x00336699u);
    ShadeTable expected;
    // In 0x00336699 blue is 33, green 66 and red 99 (hex), so the same colour in red, green, blue
    // order is 0x996633.
    BuildRampTable(expected, 0x996633u); // the brightest step is the colour itself
    EXPECT_EQ(g_shadeTables.Ramp(1, 31)->Shade(0x1234), expected.Shade(0x1234));
    ShadeTable white;
    BuildRampTable(white, 0xFFFFFF);
    // The neighbouring ramp is still white, so the swatch changed no more than its own.
    EXPECT_EQ(g_shadeTables.Ramp(0, 31)->Shade(0x1234), white.Shade(0x1234));

    // Cancel changes nothing but puts the preview's colour back into the frame.
    settings.lightColors[1] = 0x00111111u;
    services.colorDialogs.Expect(std::nullopt);
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(settings.lightColors[1], 0x00336699u);
    EXPECT_EQ(g_shadeTables.Ramp(1, 31)->Shade(0x1234), expected.Shade(0x1234));
}

// The timer runs only while the preview is asked to run, is visible and the program is active.
TEST_F(GraphicPreviewTest, TimerStopsWhileHiddenOrInactive)
{
    Open();
    GraphicPreview& preview = dialog->preview;
    // Hiding the window around the dialog is enough to stop the timer; the dialog itself need not
    // be hidden.
    top.hide();
    EXPECT_FALSE(preview.IsTicking());
    top.show();
    EXPECT_TRUE(preview.IsTicking());
    dialog->ShowWindow(false);
    EXPECT_FALSE(preview.IsTicking());
    dialog->ShowWindow(true);
    EXPECT_TRUE(preview.IsTicking());

    services.activation.SetActive(false);
    EXPECT_FALSE(preview.IsTicking());
    // A request to run made while the program is inactive starts nothing yet; the timer starts
    // once the program is active again.
    preview.SetRunning(true);
    EXPECT_FALSE(preview.IsTicking());
    services.activation.SetActive(true);
    EXPECT_TRUE(preview.IsTicking());
    EXPECT_EQ(services.timers.Interval(preview.Picture(), 3000), 10);

    // Once running is switched off, showing the window again must not bring the timer back.
    preview.SetRunning(false);
    EXPECT_FALSE(preview.IsTicking());
    top.hide();
    top.show();
    EXPECT_FALSE(preview.IsTicking());
}

TEST_F(GraphicPreviewTest, ReadoutIsRelativeToTheOrigin)
{
    for (bool atBase : {false, true}) {
        SCOPED_TRACE(atBase);
        ids.originAtFrameBase = atBase;
        // The previous pass ended with no sprite, so it is put back before the dialog opens.
        sprite = owned.get();
        Open();
        platform::DisplayWidget* picture = dialog->preview.Picture();
        // The test sprite is an 8 x 8 box centred at the draw point, so its base lies 4 pixels
        // lower.
        const QPoint origin(W() / 2, H() / 3 * 2 + (atBase ? 4 : 0));
        // The preview takes positions in the dialog's coordinates, so a point in the picture is
        // mapped to the dialog first.
        const auto move = [&](QPoint inPicture) {
            dialog->preview.OnMouseMove(picture->mapTo(dialog->Window(), inPicture));
            return ControlText(Item(1017));
        };
        EXPECT_EQ(move(origin), "Relative Coordinates ( 0, 0 )");
        EXPECT_EQ(move(origin + QPoint(-7, 12)), "Relative Coordinates ( -7, 12 )");
        // One pixel left of the picture is already outside, where dashes replace the numbers.
        EXPECT_EQ(move(QPoint(-1, 5)), "Relative Coordinates ( -, - )");
        sprite = nullptr;
        EXPECT_EQ(move(origin), "Relative Coordinates ( -, - )");
    }
}

} // namespace
