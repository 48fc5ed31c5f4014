#include "editorui/display/graphic_preview.h"
#include "editorui/display/preview_picture.h"

#include <QEvent>
#include <QFrame>
#include <algorithm>
#include <cstdlib>

#include "editorui/display/widget_presenter.h"
#include "library/blit_flags.h"
#include "library/display_device.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/surface_dc.h"
#include "library/window_display.h"
#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/ui/controls/up_down.h"

using namespace library;

namespace editorui::display {

namespace {

// Tells the preview when its picture is shown or hidden, by its own page or by an ancestor.
class VisibilityWatch : public QObject {
public:
    VisibilityWatch(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            changed_();
        }
        return false;
    }

private:
    std::function<void()> changed_;
};

constexpr int kTickMs = 10;

uint16_t NativeColor(int pixelFormat, int red, int green, int blue)
{
    if (pixelFormat == kPixelFormat555) {
        return static_cast<uint16_t>(((red & 0xF8) << 7) | ((green & 0xF8) << 2) | (blue >> 3));
    }
    return static_cast<uint16_t>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3));
}

// 0x00BBGGRR as the dialogs give it to 0x00RRGGBB as the ramps take it.
uint32_t SwapRedBlue(uint32_t color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

} // namespace

GraphicPreview::GraphicPreview(platform::Dialog& dialog, GraphicDisplaySettings& settings, SpriteSource sprite)
    : GraphicPreview(dialog, settings, std::move(sprite), Controls{})
{
}

GraphicPreview::GraphicPreview(platform::Dialog& dialog, GraphicDisplaySettings& settings, SpriteSource sprite,
                               const Controls& controls)
    : dialog_(dialog)
    , shared_(settings)
    , settings_(settings)
    , sprite_(std::move(sprite))
    , ids_(controls)
{
    Register();
}

GraphicPreview::~GraphicPreview()
{
    if (picture_) {
        platform::Services::Timers().Stop(picture_, ids_.timerId);
    }
    // The picture may outlive us, with its window.
    delete watch_.data();
    if (shadeTables_) {
        FreeShadeTables();
    }
}

void GraphicPreview::Register()
{
    using platform::Notification;
    for (int id : {ids_.red, ids_.green, ids_.blue}) {
        if (id != 0) {
            dialog_.On(id, Notification::kScroll, [this, id](platform::NotifyEvent& e) { OnSlider(id, e.position); });
        }
    }
    const std::pair<int, void (GraphicPreview::*)()> checks[] = {
        {ids_.displayGraphic, &GraphicPreview::OnDisplayGraphic},
        {ids_.stopAnimation, &GraphicPreview::OnStopAnimation},
        {ids_.displayOrigin, &GraphicPreview::OnDisplayOrigin},
        {ids_.linkSliders, &GraphicPreview::OnLinkSliders},
    };
    for (const auto& [id, handler] : checks) {
        if (id != 0) {
            dialog_.On(id, Notification::kClicked, [this, h = handler] { (this->*h)(); });
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (ids_.swatches[i] != 0) {
            dialog_.On(ids_.swatches[i], Notification::kClicked, [this, i] { OnSwatch(i); });
        }
    }
}

void GraphicPreview::Attach()
{
    const std::pair<int, int> spins[] = {{ids_.hueSpin, 0}, {ids_.saturationSpin, -100}, {ids_.valueSpin, -100}};
    for (const auto& [id, lower] : spins) {
        if (auto* spin = id ? dialog_.ItemAs<platform::UpDown>(id) : nullptr) {
            spin->SetRange(lower, 100);
            spin->SetPos(0);
        }
    }
    auto* frame = qobject_cast<QFrame*>(dialog_.Item(ids_.preview));
    if (!frame || (picture_ && picture_->parentWidget() == frame)) {
        return;
    }
    picture_ = MakePreviewPicture(frame, shadeTables_);
    watch_ = new VisibilityWatch(picture_, [this] { UpdateTimer(); });
    picture_->installEventFilter(watch_);
    platform::Services::Activation().Subscribe(&lifetime_, [this](bool) { UpdateTimer(); });
    lastFrame_ = -1;
    ApplyDisplaySettings();
    UpdateTimer();
}

void GraphicPreview::ApplyDisplaySettings()
{
    settings_ = shared_;
    if (!dialog_.HasWindow()) {
        return;
    }
    const int backs[3] = {settings_.backRed, settings_.backGreen, settings_.backBlue};
    const int sliders[3] = {ids_.red, ids_.green, ids_.blue};
    for (int i = 0; i < 3; ++i) {
        if (auto* s = dialog_.ItemAs<platform::SliderControl>(sliders[i])) {
            s->SetRange(0, 255);
            s->SetPos(backs[i]);
        }
    }
    const std::pair<int, int> checks[] = {{ids_.linkSliders, settings_.linkSliders},
                                          {ids_.displayGraphic, settings_.displayGraphic},
                                          {ids_.stopAnimation, settings_.stopAnimation},
                                          {ids_.displayOrigin, settings_.displayOrigin}};
    for (const auto& [id, flag] : checks) {
        dialog_.CheckItem(id, flag != 0);
    }
    if (auto* spin = dialog_.ItemAs<platform::UpDown>(ids_.frameSpin)) {
        const Sprite* sprite = sprite_ ? sprite_() : nullptr;
        spin->SetRange(0, sprite ? std::max(sprite->FrameCount() - 1, 0) : 100);
        spin->SetPos(0);
    }
    EnableSwitches();
    ShowSwatches();
}

void GraphicPreview::EnableSwitches()
{
    const bool on = settings_.displayGraphic != 0;
    dialog_.EnableItem(ids_.stopAnimation, on);
    dialog_.EnableItem(ids_.displayOrigin, on);
    const bool spin = on && settings_.stopAnimation != 0;
    dialog_.EnableItem(ids_.frameSpin, spin);
}

void GraphicPreview::ShowSwatches()
{
    for (int i = 0; i < 4; ++i) {
        if (auto* swatch = dialog_.ItemAs<platform::ColorSwatch>(ids_.swatches[i])) {
            swatch->SetColor(settings_.lightColors[i]);
        }
    }
}

int GraphicPreview::BoxInt(int id) const
{
    return id != 0 ? dialog_.ItemInt(id) : 0;
}

int GraphicPreview::AnimationFrame(uint32_t centiseconds, int frameCount, int period, int spriteTime)
{
    if (frameCount <= 0) {
        return 0;
    }
    int64_t p = period != 0 ? period : spriteTime;
    if (p < frameCount) {
        p = int64_t{3} * frameCount;
    }
    return static_cast<int>(int64_t{centiseconds} % p * frameCount / p);
}

uint32_t GraphicPreview::DrawFlags(int lightPermutation, int paletteOffset)
{
    // The level and the offset each keep to their own bits: a level past the last would
    // otherwise spill into the offset.
    const uint32_t level = static_cast<uint32_t>(std::clamp(lightPermutation, 0, BlitFlags::kMaxShadeLevel));
    const uint32_t offset = static_cast<uint32_t>(paletteOffset) & 0x1FF;
    return (level | offset << 7) << 16 | BlitFlags::kCentre | 3;
}

int GraphicPreview::OriginY(const Sprite* sprite, int height) const
{
    int y = height / 3 * 2;
    if (ids_.originAtFrameBase && sprite && sprite->FrameCount() > 0) {
        y += std::abs(int{sprite->Frames()[0].height}) / 2;
    }
    return y;
}

void GraphicPreview::Draw(bool force)
{
    if (!picture_ || !dialog_.HasWindow()) {
        return;
    }
    int back[3] = {settings_.backRed, settings_.backGreen, settings_.backBlue};
    const int sliders[3] = {ids_.red, ids_.green, ids_.blue};
    for (int i = 0; i < 3; ++i) {
        if (auto* s = dialog_.ItemAs<platform::SliderControl>(sliders[i])) {
            back[i] = s->GetPos();
        }
    }
    Sprite* sprite = sprite_ ? sprite_() : nullptr;
    const bool showSprite = settings_.displayGraphic != 0 && sprite;
    int frame = 0;
    int light = 0;
    int palette = 0;
    int32_t tint = 0;
    if (showSprite) {
        light = BoxInt(ids_.lightPermutation);
        palette = BoxInt(ids_.paletteOffset);
        tint = (BoxInt(ids_.hue) & 255) << 16 | (BoxInt(ids_.saturation) & 255) << 8 | (BoxInt(ids_.value) & 255);
        if (settings_.stopAnimation != 0) {
            frame = BoxInt(ids_.frameEdit);
        } else {
            const uint32_t now = platform::Services::Clock().TickCount() / 10;
            frame =
                AnimationFrame(now, sprite->FrameCount(), BoxInt(ids_.animationTime), sprite->Header().animationTime);
        }
        const bool same = frame == lastFrame_ && back[0] == settings_.backRed && back[1] == settings_.backGreen &&
            back[2] == settings_.backBlue && light == lastLight_ && palette == lastPalette_ && tint == lastTint_;
        if (same && !force) {
            return;
        }
    }

    settings_.backRed = back[0];
    settings_.backGreen = back[1];
    settings_.backBlue = back[2];
    WidgetPresenter presenter(picture_);
    WindowDisplay display(&presenter, false, true, false, false, nullptr);
    if (!display.Buffer()) {
        return;
    }
    display.FillRect(NativeColor(display.PixelFormat(), back[0], back[1], back[2]), nullptr);
    if (showSprite) {
        const int width = display.Width();
        const int height = display.Height();
        sprite->Draw(frame, display, width / 2, height / 3 * 2, DrawFlags(light, palette), tint);
        lastFrame_ = frame;
        lastLight_ = light;
        lastPalette_ = palette;
        lastTint_ = tint;
        dialog_.SetItemInt(ids_.frameEdit, frame);
        if (settings_.displayOrigin != 0) {
            SurfaceDC dc(display);
            const SurfaceDC::Pen pen = dc.SelectPen({0, 1});
            const RasterOp op = dc.SetRasterOp(RasterOp::NotXorPen);
            const int y = OriginY(sprite, height);
            dc.MoveTo(width / 2, 0);
            dc.LineTo(width / 2, height);
            dc.MoveTo(0, y);
            dc.LineTo(width, y);
            dc.SetRasterOp(op);
            dc.SelectPen(pen);
        }
    }
    display.Present(0);
}

void GraphicPreview::SetRunning(bool on)
{
    wanted_ = on;
    if (on && picture_) {
        // A fresh start draws at the first tick whatever it shows.
        platform::Services::Timers().Stop(picture_, ids_.timerId);
        lastFrame_ = -1;
    }
    UpdateTimer();
}

bool GraphicPreview::IsTicking() const
{
    return picture_ && platform::Services::Timers().IsRunning(picture_, ids_.timerId);
}

void GraphicPreview::UpdateTimer()
{
    if (!picture_) {
        return;
    }
    platform::TimerService& timers = platform::Services::Timers();
    const bool run = wanted_ && picture_->isVisible() && platform::Services::Activation().IsActive();
    if (!run) {
        timers.Stop(picture_, ids_.timerId);
    } else if (!timers.IsRunning(picture_, ids_.timerId)) {
        lastFrame_ = -1;
        timers.Start(picture_, ids_.timerId, kTickMs, [this](int) {
            Draw(false);
            if (tickHook_) {
                tickHook_();
            }
        });
    }
}

void GraphicPreview::OnMouseMove(const QPoint& windowPoint)
{
    if (!picture_ || !dialog_.HasWindow() || ids_.readout == 0) {
        return;
    }
    const QPoint at = picture_->mapFrom(dialog_.Window(), windowPoint);
    const Sprite* sprite = sprite_ ? sprite_() : nullptr;
    QString text = QStringLiteral("Relative Coordinates ( -, - )");
    if (sprite && picture_->rect().contains(at)) {
        const int width = picture_->width();
        const int height = picture_->height();
        text = QStringLiteral("Relative Coordinates ( %1, %2 )")
                   .arg(at.x() - width / 2)
                   .arg(at.y() - OriginY(sprite, height));
    }
    dialog_.SetItemText(ids_.readout, text);
}

void GraphicPreview::OnSlider(int id, int position)
{
    int* channels[3] = {&settings_.backRed, &settings_.backGreen, &settings_.backBlue};
    const int sliders[3] = {ids_.red, ids_.green, ids_.blue};
    const int moved = id == ids_.red ? 0 : id == ids_.green ? 1 : 2;
    if (settings_.linkSliders != 0) {
        const int delta = position - *channels[moved];
        *channels[moved] = position;
        for (int i = 0; i < 3; ++i) {
            if (i == moved) {
                continue;
            }
            *channels[i] = std::clamp(*channels[i] + delta, 0, 255);
            if (auto* s = dialog_.ItemAs<platform::SliderControl>(sliders[i])) {
                s->SetPos(*channels[i]);
            }
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            auto* s = dialog_.ItemAs<platform::SliderControl>(sliders[i]);
            *channels[i] = i == moved ? position : s ? s->GetPos() : *channels[i];
        }
    }
    shared_.backRed = settings_.backRed;
    shared_.backGreen = settings_.backGreen;
    shared_.backBlue = settings_.backBlue;
    Draw(true);
}

void GraphicPreview::TakeCheck(int id, int GraphicDisplaySettings::*flag)
{
    settings_.*flag = dialog_.ItemChecked(id) ? 1 : 0;
    shared_.*flag = settings_.*flag;
}

void GraphicPreview::OnDisplayGraphic()
{
    TakeCheck(ids_.displayGraphic, &GraphicDisplaySettings::displayGraphic);
    if (settings_.displayGraphic == 0) {
        dialog_.SetItemInt(ids_.frameEdit, 0);
        lastFrame_ = -1;
    }
    EnableSwitches();
}

void GraphicPreview::OnStopAnimation()
{
    TakeCheck(ids_.stopAnimation, &GraphicDisplaySettings::stopAnimation);
    EnableSwitches();
}

void GraphicPreview::OnDisplayOrigin()
{
    TakeCheck(ids_.displayOrigin, &GraphicDisplaySettings::displayOrigin);
    Draw(true);
}

void GraphicPreview::OnLinkSliders()
{
    TakeCheck(ids_.linkSliders, &GraphicDisplaySettings::linkSliders);
}

void GraphicPreview::OnSwatch(int index)
{
    const std::optional<uint32_t> chosen =
        platform::Services::ColorDialogs().ChooseColor(dialog_.Window(), settings_.lightColors[index]);
    if (chosen) {
        settings_.lightColors[index] = *chosen;
        SetRampColor(index, SwapRedBlue(*chosen));
        ShowSwatches();
        Draw(true);
    }
    shared_.lightColors[index] = settings_.lightColors[index];
}

} // namespace editorui::display
