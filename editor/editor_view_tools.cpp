// The map view as the tools' host: the mouse handed to the current tool, autoscrolling under a
// drag, and what the tools ask of the window (messages, capture, the band, the palettes, the
// floating tiles).
#include <QGuiApplication>
#include <QMouseEvent>

#include "editor/editor_doc.h"
#include "editor/editor_view.h"
#include "editor/map_view_host.h"
#include "editor/model/map_data.h"
#include "editor/tile_float_wnd.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/app/mouse_capture.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/services/timer_service.h"

using namespace library;
using namespace editorui::display;
using namespace editor::model;
using namespace editor::tools;

namespace editor {

namespace {

// The buttons, the place in client pixels and the modifier keys of a mouse event on the map.
ToolMouse ToolEvent(const QMouseEvent& event)
{
    ToolMouse mouse;
    // button() names the button that caused the event, and a plain move has none, so it ends up as
    // kLeft here. What is held down during a move has to be read from the left, right and middle
    // flags below.
    mouse.button = event.button() == Qt::RightButton ? ToolMouse::kRight
        : event.button() == Qt::MiddleButton         ? ToolMouse::kMiddle
                                                     : ToolMouse::kLeft;
    const QPoint at = event.position().toPoint();
    mouse.x = at.x();
    mouse.y = at.y();
    mouse.left = event.buttons() & Qt::LeftButton;
    mouse.right = event.buttons() & Qt::RightButton;
    mouse.middle = event.buttons() & Qt::MiddleButton;
    mouse.shift = event.modifiers() & Qt::ShiftModifier;
    mouse.control = event.modifiers() & Qt::ControlModifier;
    return mouse;
}

// Press, release and double click map one to one, and everything else counts as a move.
// eventFilter passes on just four event types, so the default stands for MouseMove.
MapTools::Event ToolEventKind(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress: return MapTools::Event::kPress;
    case QEvent::MouseButtonRelease: return MapTools::Event::kRelease;
    case QEvent::MouseButtonDblClick: return MapTools::Event::kDoubleClick;
    default: return MapTools::Event::kMove;
    }
}

platform::MessageIcon MessageIconOf(ToolHost::Icon icon)
{
    switch (icon) {
    case ToolHost::Icon::kQuestion: return platform::MessageIcon::kQuestion;
    case ToolHost::Icon::kExclamation: return platform::MessageIcon::kExclamation;
    case ToolHost::Icon::kNone: break;
    }
    return platform::MessageIcon::kNone;
}

} // namespace

MapTools& CEditorView::Tools()
{
    return frame_.Tools();
}

// The pointer is not tested, so a session must exist before a tool or command asks for it.
// OnMouse, CursorAt and OnTimer check this before they call into the tools, as do Settle and
// ClearSelection before the commands.
MapSession& CEditorView::Session()
{
    return *CurrentSession();
}

const MapSession& CEditorView::Session() const
{
    return *CurrentSession();
}

void CEditorView::ClientToMap(int x, int y, int& mapX, int& mapY) const
{
    const QPoint at = geometry_.ClientToMap(QPoint(x, y));
    mapX = at.x();
    mapY = at.y();
}

void CEditorView::TileAt(int x, int y, int& column, int& row) const
{
    const QPoint tile = geometry_.TileAt(QPoint(x, y));
    column = tile.x();
    row = tile.y();
}

Rect CEditorView::MapToClient(const Rect& map) const
{
    const QRect r = geometry_.MapToClient(ToQt(map));
    // QRect::right() is the last pixel inside, while this rectangle's right and bottom lie one
    // past it, so they are built from the width and height. With left 10 and width 32 the right
    // edge is 42, where right() would give 41.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TileLayer CEditorView::EditedLayer() const
{
    // Physics is tested first, so it wins when both displays are switched on. The floor is edited
    // when neither is.
    if (frame_.Settings().tilePhysicsDisplay)
        return TileLayer::kPhysics;
    if (frame_.Settings().tileVisionDisplay)
        return TileLayer::kVision;
    return TileLayer::kFloor;
}

bool CEditorView::SnapToGrid() const
{
    return frame_.Settings().snapToGrid;
}

void CEditorView::Warn(const char* text)
{
    platform::ShowMessage(this, QString::fromLatin1(text), QStringLiteral("Editor"), platform::MessageButtons::kOk,
                          platform::MessageIcon::kExclamation);
}

bool CEditorView::Ask(const char* text, Icon icon)
{
    // Only the Yes button gives true; any other way of ending the box counts as a refusal.
    return platform::ShowMessage(this, QString::fromLatin1(text), QStringLiteral("Editor"),
                                 platform::MessageButtons::kYesNo, MessageIconOf(icon)) == platform::kIdYes;
}

void CEditorView::Inform(const char* text)
{
    platform::ShowMessage(this, QString::fromLatin1(text), QStringLiteral("Editor"), platform::MessageButtons::kOk,
                          platform::MessageIcon::kInformation);
}

TileRect CEditorView::VisibleTiles() const
{
    return {geometry_.columns.first, geometry_.rows.first, geometry_.columns.end, geometry_.rows.end};
}

bool CEditorView::HidePalettesOnDrag() const
{
    return frame_.Settings().hidePalettesOnDrag;
}

ObjectDefaults* CEditorView::Defaults() const
{
    return frame_.Defaults();
}

std::optional<ObjectFinder::Choice> CEditorView::ChosenSprite() const
{
    return frame_.ChosenSprite();
}

void CEditorView::Wait(bool on)
{
    // Qt keeps override cursors on a stack, so every Wait(true) needs its own Wait(false) before
    // the normal cursor returns.
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void CEditorView::Capture(bool on)
{
    if (on)
        platform::MouseCapture::Set(screen_);
    else
        platform::MouseCapture::Release();
}

void CEditorView::Autoscroll(int x, int y, bool band)
{
    const QRect client = ClientRect();
    // The mouse's zone within the client area sets the timer period, and a period of 0 means no
    // scrolling is wanted there.
    const int period = AutoscrollPeriod(ZoneOf(client.width(), client.height(), x, y));
    platform::TimerService& timers = platform::Services::Timers();
    // A running timer is stopped on each call, even if the zone is unchanged, so that at most one
    // runs and it has the period and kind just asked for.
    if (autoscrollTimer_)
        timers.Stop(this, autoscrollTimer_);
    autoscrollTimer_ = 0;
    if (period == 0)
        return;
    // The timer id carries the kind of drag to OnTimer, which chooses between moving content and
    // redrawing the band by it.
    autoscrollTimer_ = band ? kBandScrollTimer : kContentScrollTimer;
    timers.Start(this, autoscrollTimer_, period, [this](int id) { OnTimer(id); });
}

void CEditorView::StopAutoscroll()
{
    if (autoscrollTimer_)
        platform::Services::Timers().Stop(this, autoscrollTimer_);
    autoscrollTimer_ = 0;
}

void CEditorView::InvertBand(const Rect& band)
{
    screen_->InvertFrame(ToQt(band));
}

void CEditorView::FloatMoved()
{
    // The pending changes are taken and dropped, because the floats are placed and the map
    // repainted right here. A later Refresh will not find them again.
    CurrentSession()->TakeChanges();
    PlaceFloats();
    RepaintAll();
}

void CEditorView::ValuePicked(TileLayer layer, uint16_t value)
{
    switch (layer) {
    case TileLayer::kPhysics: frame_.SetCurrentPhysics(value, false); break;
    case TileLayer::kVision: frame_.SetCurrentVision(value, false); break;
    case TileLayer::kFloor: frame_.SetCurrentFloor(value, false); break;
    }
}

int CEditorView::CursorAt(QPoint client) const
{
    // Without a session the answer is 0, which OnMouse turns into the default cursor.
    return CurrentSession() ? frame_.Tools().Cursor(*this, client.x(), client.y()) : 0;
}

bool CEditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != screen_)
        return View::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    // Returning false lets the screen widget still receive the event after the tools have seen it.
    case QEvent::MouseButtonDblClick: OnMouse(event->type(), *static_cast<QMouseEvent*>(event)); return false;
    default: break;
    }
    return View::eventFilter(watched, event);
}

void CEditorView::OnMouse(QEvent::Type type, const QMouseEvent& event)
{
    const ToolMouse mouse = ToolEvent(event);
    const QPoint point(mouse.x, mouse.y);
    if (type == QEvent::MouseButtonPress) {
        // A click on the map gives the main window the keys, from a tool window that had them too.
        if (!isActiveWindow())
            activateWindow();
        setFocus();
    }
    // The window and focus steps above come before this test, so a press gives the view the keys
    // even when there is no session.
    if (!CurrentSession())
        return;
    if (type == QEvent::MouseMove) {
        // Two positions are kept. mouse_ stays at the last point inside the screen, which the
        // status texts use, while dragMouse_ also follows the mouse outside, where autoscrolling
        // needs it.
        if (screen_->rect().contains(point))
            mouse_ = point;
        dragMouse_ = point;
        const int cursor = CursorAt(point);
        screen_->setCursor(cursor ? platform::Resources::Cursor(cursor) : QCursor());
    }
    // The tool handles a release before the capture is dropped below, so it can finish its drag
    // while still holding the mouse.
    Tools().Mouse(*this, ToolEventKind(type), mouse);
    // A capture never outlives the buttons.
    if (type == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton &&
        platform::MouseCapture::Owner() == screen_)
        platform::MouseCapture::Release();
}

void CEditorView::OnTimer(int id)
{
    using platform::ScrollCode;
    // A tick that arrives when no tool is dragging, or without a session, is ignored.
    MapTool* tool = Tools().Dragging();
    if (!CurrentSession() || !tool)
        return;
    const QRect client = ClientRect();
    const QPoint at = dragMouse_;
    // One step on an axis; answers the tiles the view moved.
    auto step = [&](bool vertical, bool band) {
        // The axis is a reference into geometry_, so after the scroll it shows the new range. If
        // first goes from 10 to 11 the step answers 1, going back to 9 it answers -1, and at the
        // map's edge, where nothing moves, it answers 0.
        ViewGeometry::Axis& axis = vertical ? geometry_.rows : geometry_.columns;
        const int first = axis.first;
        const ScrollStep s = AutoscrollStep(axis.first, axis.end, vertical ? at.y() : at.x(), 0,
                                            vertical ? client.height() : client.width(), band);
        if (s != ScrollStep::kNone) {
            const ScrollCode code = s == ScrollStep::kLineBack ? ScrollCode::kLineUp
                : s == ScrollStep::kPageBack                   ? ScrollCode::kPageUp
                : s == ScrollStep::kLineForward                ? ScrollCode::kLineDown
                                                               : ScrollCode::kPageDown;
            vertical ? OnVScroll(code, 0) : OnHScroll(code, 0);
        }
        return axis.first - first;
    };
    if (id == kContentScrollTimer) {
        if (!tool->CarriesContent(*this))
            return;
        // Both axes are stepped before the tool hears of it, so a diagonal scroll reaches the
        // content as one move. The floats are placed afterwards, from the tool's updated position.
        const int rows = step(true, false);
        const int columns = step(false, false);
        // The content moves with the view, staying under the mouse.
        tool->Scrolled(*this, columns, rows, false);
        PlaceFloats();
    } else if (id == kBandScrollTimer) {
        // The band is drawn afresh over each step's scrolled view.
        for (const bool vertical : {true, false}) {
            // Scrolling comes before the view moves and Scrolled after it, once per axis, so the
            // tool can deal with the band at the old range and again at the new one. The pair is
            // called even when the step moved nothing, and the axis not being stepped is reported
            // as 0.
            tool->Scrolling(*this);
            const int moved = step(vertical, true);
            tool->Scrolled(*this, vertical ? 0 : moved, vertical ? moved : 0, true);
        }
    }
}

} // namespace editor
