/*
 * Shows a level in a resizable window and lets keys and scroll bars move or size one object on it.
 * OnInitDialog builds the widget, its presenter and the display in that order, and OnShowWindow
 * gives the window its kept size. From then on a key, a scroll or a resize changes placement_ or
 * the client area, after which the scroll bars and the picture are brought up to date from
 * placement_. It is the one record of where the object is, and is still there to read after the
 * dialog has ended.
 */
#include "propwright/coord/coordinate_dialog.h"

#include "levels/level_scene.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/window_display.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/controls/window_scroll_bars.h"
#include "platform/ui/dialogs/room_source.h"

using namespace library;
using namespace levels;
using namespace editorui::display;
using namespace propwright::placement;

namespace propwright::coord {

namespace {

using namespace platform::dlg;

// Made in memory: no controls, the level fills the window; OK and Cancel are Enter and Escape.
// It opens at the least size, in pixels, until it is shown at the size it last had.
constexpr platform::DialogTemplate kCoordinateTemplate{0,
                                                       CoordinateDialog::kCaption,
                                                       CoordinateDialog::kLeastSide,
                                                       CoordinateDialog::kLeastSide,
                                                       kPopup | kCaption | kSysMenu | kResizable | kCentered |
                                                           kHScrollBar | kVScrollBar | kPixels,
                                                       {}};

CoordinatePlacement::Axis AxisOf(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? CoordinatePlacement::Axis::kX : CoordinatePlacement::Axis::kY;
}

// The arrows and Page keys are matched whatever the modifiers, so the keypad's own arrows work
// too; OnKeyDown passes Shift on separately.
CoordinatePlacement::Key KeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    using Key = CoordinatePlacement::Key;
    switch (key) {
    case Qt::Key_Left: return Key::kLeft;
    case Qt::Key_Right: return Key::kRight;
    case Qt::Key_Up: return Key::kUp;
    case Qt::Key_Down: return Key::kDown;
    case Qt::Key_PageUp: return Key::kPageUp;
    case Qt::Key_PageDown: return Key::kPageDown;
    // Only the keypad's: the main keyboard's plus and minus are other keys.
    case Qt::Key_Plus: return modifiers & Qt::KeypadModifier ? Key::kPadPlus : Key::kOther;
    case Qt::Key_Minus: return modifiers & Qt::KeypadModifier ? Key::kPadMinus : Key::kOther;
    default: return Key::kOther;
    }
}

} // namespace

const platform::DialogTemplate& CoordinateDialog::WindowTemplate()
{
    return kCoordinateTemplate;
}

// picture_ is handed markers_ here, so markers_ must stay declared before it in the class.
// windowSize_ refers to the caller's variable, which has to outlive the dialog.
CoordinateDialog::CoordinateDialog(LevelScene& scene, const propwright::records::LioSet& set, Sprite& sprite,
                                   int32_t objectId, const GraphicRef& graphic, int centreX, int centreY, int width,
                                   int height, CoordinateScene::GraphicLookup lookup, QSize& windowSize)
    : Dialog(kCoordinateTemplate)
    , scene_(scene)
    , placement_(scene.Header(), sprite.Header().frameWidth, sprite.Header().frameHeight, centreX, centreY, width,
                 height)
    , picture_(scene, set, sprite, objectId, graphic, markers_, std::move(lookup))
    , windowSize_(windowSize)
{
}

CoordinateDialog::~CoordinateDialog()
{
    // The display goes before the shade tables made for its pixel format. The flag pairs one
    // FreeShadeTables with one InitShadeTables, so a dialog that was never initialised frees
    // nothing.
    display_.reset();
    if (shadeTables_)
        FreeShadeTables();
}

void CoordinateDialog::OnInitDialog()
{
    screen_ = new platform::DisplayWidget(Window());
    screen_->setGeometry(ClientRect());
    presenter_ = std::make_unique<WidgetPresenter>(screen_);
    display_ = std::make_unique<WindowDisplay>(presenter_.get(), false, true, false, false, nullptr);
    // Held while the window is open, so the sprites always find the tables of the display's
    // format (whoever made them first keeps the level's light colours in them).
    if (!shadeTables_) {
        InitShadeTables(display_->PixelFormat());
        shadeTables_ = true;
    }
    UpdateSizeLimits();
    UpdateScrollRanges();
}

void CoordinateDialog::OnShowWindow(bool show)
{
    if (!show || !Window())
        return;
    // The limits win over the kept size, and the greatest over the least because it is applied
    // last. For a 320 x 240 level a kept 200 x 200 grows until the client is 300 x 240.
    const QSize size = windowSize_.expandedTo(Window()->minimumSize()).boundedTo(Window()->maximumSize());
    Window()->resize(size);
    CenterWindow();
    // A hidden window hears of its new size only when shown: follow it now.
    ScrollBars()->Layout();
    OnSize(ClientRect());
}

void CoordinateDialog::UpdateSizeLimits()
{
    // The limits are for the whole window but the level has to fit the client, so what the scroll
    // bars take is added to both. With bars 16 pixels thick, a 320 x 240 level gives 316 x 256 to
    // 336 x 256.
    const QSize bars = Window()->size() - ClientRect().size();
    const QSize level(placement_.LevelPixelWidth(), placement_.LevelPixelHeight());
    const QSize least(std::min(kLeastSide, level.width()), std::min(kLeastSide, level.height()));
    QSize most = level + bars;
    // A level with a side of 0 would leave a window no larger than its bars along that side.
    if (level.isEmpty()) {
        // No level to bound it: the room the screen leaves the window, its frame round it.
        const QRect room = platform::RoomSource::AreaFor(Window());
        most = room.isEmpty() ? QSize() : room.size();
    }
    SetSizeLimits(least + bars, most);
}

void CoordinateDialog::UpdateScrollRanges()
{
    platform::WindowScrollBars* bars = ScrollBars();
    if (!bars)
        return;
    // The range and the page depend on the client's extent, so a resize has to come through here.
    // The range is set first, so that the position counts within the new one.
    const QSize client = ClientRect().size();
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const int extent = orientation == Qt::Horizontal ? client.width() : client.height();
        const CoordinatePlacement::Axis axis = AxisOf(orientation);
        bars->SetRange(orientation, 0, placement_.ScrollMax(axis, extent), placement_.ScrollPage(extent));
        bars->SetPosition(orientation, placement_.ScrollPosition(axis));
    }
}

void CoordinateDialog::OnSize(const QRect& client)
{
    // A resize may arrive before OnInitDialog has made the widget or the display, hence both
    // checks. The widget takes its new size before the display is synced, and the ranges and the
    // picture come last, for the new client.
    if (screen_)
        screen_->setGeometry(client);
    if (!display_)
        return;
    display_->SyncWindow();
    UpdateScrollRanges();
    Repaint();
}

void CoordinateDialog::OnScroll(Qt::Orientation orientation, platform::ScrollCode code, int position)
{
    using Scroll = CoordinatePlacement::Scroll;
    Scroll move = Scroll::kOther;
    switch (code) {
    case platform::ScrollCode::kLineUp: move = Scroll::kLineBack; break;
    case platform::ScrollCode::kLineDown: move = Scroll::kLineForward; break;
    case platform::ScrollCode::kPageUp: move = Scroll::kPageBack; break;
    case platform::ScrollCode::kPageDown: move = Scroll::kPageForward; break;
    case platform::ScrollCode::kThumbTrack: move = Scroll::kThumbTrack; break;
    default: break;
    }
    const QSize client = ClientRect().size();
    placement_.OnScroll(AxisOf(orientation), move, position,
                        orientation == Qt::Horizontal ? client.width() : client.height());
    // The bar shows where the object really went, not where it was asked to go: near an edge a
    // page may cover fewer tiles than usual.
    if (platform::WindowScrollBars* bars = ScrollBars())
        bars->SetPosition(orientation, placement_.ScrollPosition(AxisOf(orientation)));
    Repaint();
}

bool CoordinateDialog::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The window has no buttons: Enter is its OK.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        OnOK();
        return true;
    }
    const QSize client = ClientRect().size();
    // False leaves the key to the caller, with nothing redrawn.
    if (!placement_.OnKey(KeyOf(key, modifiers), modifiers & Qt::ShiftModifier, client.width(), client.height()))
        return false;
    // Both bars are set because a key may move the object along either axis: Page Up with Shift
    // goes sideways.
    if (platform::WindowScrollBars* bars = ScrollBars())
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
            bars->SetPosition(orientation, placement_.ScrollPosition(AxisOf(orientation)));
    Repaint();
    return true;
}

void CoordinateDialog::Repaint()
{
    if (!display_ || !Window())
        return;
    picture_.Paint(*display_, placement_);
    Window()->setWindowTitle(
        QStringLiteral("Current objects coordinates - ( %1, %2 )").arg(placement_.CentreX()).arg(placement_.CentreY()));
    display_->Present(0);
}

void CoordinateDialog::KeepWindowSize()
{
    if (Window())
        windowSize_ = Window()->size();
}

void CoordinateDialog::OnOK()
{
    // The size is taken before the base class ends the dialog, while the window is still there to
    // ask.
    KeepWindowSize();
    Dialog::OnOK();
}

void CoordinateDialog::OnCancel()
{
    // Escape keeps the size as well, and placement_ is left as it is: cancelling undoes no move.
    KeepWindowSize();
    Dialog::OnCancel();
}

} // namespace propwright::coord
