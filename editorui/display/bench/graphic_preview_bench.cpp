// One tick of the graphics pages' preview that draws (a 64 x 64 sprite frame over the
// background, the origin cross, the present into the preview widget, each through a display
// made for the drawing), against filling and presenting the same preview through such a display.
// The preview ticks 100 times a second, so a drawing tick must stay far below 10 ms; the
// "ratio" counter is tick time over fill time. A tick with nothing to redraw is timed as well.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

#include "editorui/display/graphic_preview.h"
#include "editorui/display/testing/bench_surroundings.h"
#include "editorui/display/widget_presenter.h"
#include "library/display_device.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "editorui/display/testing/preview_fixture.h"
#include "library/testing/sprite_fixture.h"
#include "library/window_display.h"
#include "platform/ui/dialogs/dialog.h"

using namespace library;
using namespace editorui::display;

namespace {

// 8 frames of 64 x 64 run-length coded pixels, a third of them transparent.
std::unique_ptr<Sprite> BenchSprite()
{
    SpriteFixture f;
    f.frameWidth = 64;
    f.frameHeight = 64;
    f.rows = 1;
    f.columns = 8;
    f.animationTime = 80;
    f.extra.clear();
    for (int i = 0; i < 1024; ++i) {
        f.palette[size_t(i)] = static_cast<uint8_t>(i * 7);
    }
    for (int frame = 0; frame < 8; ++frame) {
        std::vector<uint8_t> box(64 * 64);
        for (size_t p = 0; p < box.size(); ++p) {
            box[p] = (p / 5 + size_t(frame)) % 3 == 0 ? 0 : static_cast<uint8_t>(1 + (p * 13 + size_t(frame)) % 200);
        }
        f.frames.push_back(AddRleFrame(f.pixels, 0, 0, box, 64, 64));
    }
    return std::make_unique<Sprite>(f.Build(), false);
}

void BM_PreviewTickAgainstFill(benchmark::State& state)
{
    BenchApplication();
    DisplayDevice::SetDesktopMode(DisplayMode{1600, 1200, kPixelFormat565});
    InitShadeTables(kPixelFormat565);
    {
        std::unique_ptr<Sprite> sprite = BenchSprite();
        GraphicDisplaySettings settings;
        settings.displayOrigin = 1;
        platform::Dialog dialog(preview_fixture::kTemplate);
        GraphicPreview::Controls ids;
        ids.animationTime = preview_fixture::kAnimationTime;
        GraphicPreview preview(
            dialog, settings, [&] { return sprite.get(); }, ids);
        QWidget top;
        dialog.Create(&top);
        preview.Attach();
        dialog.ShowWindow(true);
        top.show();
        dialog.SetItemText(1007, QStringLiteral("30"));
        dialog.SetItemText(1260, QStringLiteral("10"));

        double tickSeconds = 1e9, idleSeconds = 1e9, fillSeconds = 1e9;
        uint32_t colour = 0;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            preview.Draw(true);
            auto t1 = std::chrono::steady_clock::now();
            preview.Draw(false);
            auto t2 = std::chrono::steady_clock::now();
            {
                WidgetPresenter presenter(preview.Picture());
                WindowDisplay display(&presenter, false, true, false, false, nullptr);
                display.FillRect(++colour & 0xFFFF, nullptr);
                display.Present(0);
            }
            auto t3 = std::chrono::steady_clock::now();
            // The fastest round of each counts: the machine is shared, and noise only adds time.
            tickSeconds = std::min(tickSeconds, std::chrono::duration<double>(t1 - t0).count());
            idleSeconds = std::min(idleSeconds, std::chrono::duration<double>(t2 - t1).count());
            fillSeconds = std::min(fillSeconds, std::chrono::duration<double>(t3 - t2).count());
        }
        state.counters["tick_ms"] = tickSeconds * 1e3;
        state.counters["idle_tick_ms"] = idleSeconds * 1e3;
        state.counters["fill_ms"] = fillSeconds * 1e3;
        state.counters["ratio"] = tickSeconds / fillSeconds;
        state.counters["width"] = preview.Picture()->width();
    }
    FreeShadeTables();
}

BENCHMARK(BM_PreviewTickAgainstFill)->Unit(benchmark::kMicrosecond);

} // namespace
