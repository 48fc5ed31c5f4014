/*
 * Shows the open document's map in a scrolling window and keeps the floating tile and object
 * windows and the palettes in step with it. OnInitialUpdate() builds what the rest depends on: the
 * display, the renderer that draws to it, then the windows that use the renderer. Until it has
 * run, RepaintAll() and FitDisplay() return early. Scrolling and resizing work out a new tile
 * range and pass it to ShowRange(), which stores it in geometry_, repaints and moves the floats.
 */
#include "editor/editor_view.h"

#include <QDir>
#include <QMouseEvent>
#include <QResizeEvent>

#include "editor/editor_doc.h"
#include "editor/map_view_host.h"
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/object_selection.h"
#include "editor/object_float_wnd.h"
#include "editor/tile_float_wnd.h"
#include "library/window_display.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/file_path.h"

using namespace library;
using namespace editorui::display;
using namespace editor::model;

namespace editor {

// presenter_ and palettes_ take screen_, and members are initialised in the order the class
// declares them, so screen_ must be declared before both. The callbacks look up the session at the
// time of the call, so they follow a change of session and may get null.
CEditorView::CEditorView(MapViewHost& frame)
    : frame_(frame)
    , frameAlive_(frame.Lifetime())
    , screen_(new platform::DisplayWidget(this))
    , presenter_(screen_)
    , objectWindow_({this, &frame, [this] { return CurrentSession(); }, [this] { RepaintObjectFloat(); },
                     [this] { return mapToGlobal(ClientRect().topRight()); }, [this] { return SelectionOnScreen(); }})
    , palettes_(frame, *this, *screen_, geometry_)
{
    screen_->setMouseTracking(true);
    // A press, drag or release over the map is the map's: passed on to the map window, it would
    // start a resize of it wherever that window still places its borders, which it learns anew
    // only a while after each resize.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    screen_->installEventFilter(this);
    connect(screen_, &platform::DisplayWidget::ClientResized, this, [this] { FitDisplay(); });
}

CEditorView::~CEditorView()
{
    // The view can outlive the frame. The palettes and the object window were given the frame, so
    // their release is skipped once it is gone.
    if (frameAlive_.expired())
        return;
    palettes_.Release();
    // The window would show an object of a map no longer open.
    objectWindow_.Release();
}

CEditorDoc* CEditorView::GetDocument() const
{
    // The cast gives null for a missing document or one of another class. CurrentSession() and
    // Map() pass that null on, so callers need to test only the pointer they get.
    return qobject_cast<CEditorDoc*>(View::GetDocument());
}

MapSession* CEditorView::CurrentSession() const
{
    const CEditorDoc* doc = GetDocument();
    return doc ? doc->Session() : nullptr;
}

MapData* CEditorView::Map() const
{
    MapSession* session = CurrentSession();
    return session ? &session->Map() : nullptr;
}

void CEditorView::OnInitialUpdate()
{
    MapSession* current = CurrentSession();
    if (!current)
        return;
    MapSession& session = *current;
    ShowScrollBar(Qt::Vertical, true);
    ShowScrollBar(Qt::Horizontal, true);
    screen_->setGeometry(ClientRect());
    display_ = std::make_unique<WindowDisplay>(&presenter_, false, true, true, false, nullptr);
    MapData& mapData = session.Map();
    renderer_ = std::make_unique<MapRenderer>(mapData, display_.get(), platform::ToFilePath(QDir::currentPath()));
    // The float widgets are made once and kept as children of screen_, which deletes them. The
    // source is set on each run, because renderer_ has just been replaced.
    if (!objectFloat_)
        objectFloat_ = new ObjectFloatWnd(screen_);
    objectFloat_->SetSource(&session.Objects().Nodes(), &mapData, renderer_.get());
    palettes_.Open(mapData, renderer_.get(), session.CurrentFloor());
    if (!tileFloat_)
        tileFloat_ = new TileFloatWnd(screen_);

    renderer_->BuildRadarImage();
    session.RadarBuilt();
    const TileRect& radar = renderer_->RadarRect();
    ViewGeometry start;
    start.Start(QPoint(radar.left, radar.top), ClientRect().size());
    SetScrollRanges();
    ScrollTo(start.columns.first, start.rows.first, start.columns.end, start.rows.end);
    palettes_.Shown();
}

void CEditorView::OnUpdate(platform::View*, long hint)
{
    if (hint == CEditorDoc::kSettleHint) {
        Settle(MapSession::End::kDrop);
        return;
    }
    SetScrollRanges();
    if (!CurrentSession())
        return;
    Refresh();
    RedrawVisible();
}

void CEditorView::OnActivateView(bool activate, platform::View* activated, platform::View* deactivated)
{
    if (MapSession* session = CurrentSession(); activate && session) {
        // The second argument is false when one view is named as both gaining and losing
        // activation, which tells a return to the same view from a switch between views.
        palettes_.Activate(session->CurrentFloor(), activated != deactivated);
        objectWindow_.Follow(true);
    }
    View::OnActivateView(activate, activated, deactivated);
}

void CEditorView::SetScrollRanges()
{
    const QRect client = ClientRect();
    // The range ends at the index of the last tile, and the page counts whole tiles: a window ten
    // and a half tiles high gives a page of 10.
    SetScrollInfo(Qt::Vertical, 0, ViewGeometry::kMapSide - 1, client.height() / ViewGeometry::kTileSize);
    SetScrollInfo(Qt::Horizontal, 0, ViewGeometry::kMapSide - 1, client.width() / ViewGeometry::kTileSize);
}

void CEditorView::ScrollTo(int firstColumn, int firstRow, int endColumn, int endRow)
{
    ShowRange({firstColumn, endColumn}, {firstRow, endRow});
}

void CEditorView::ShowRange(ViewGeometry::Axis columns, ViewGeometry::Axis rows)
{
    // Stored first, because RepaintAll() and PlaceFloats() both read geometry_.
    geometry_.columns = columns;
    geometry_.rows = rows;
    SetScrollPos(Qt::Vertical, rows.first);
    SetScrollPos(Qt::Horizontal, columns.first);
    RepaintAll();
    PlaceFloats();
}

void CEditorView::RepaintAll()
{
    MapData* map = Map();
    if (!map || !renderer_ || geometry_.columns.first < 0 || geometry_.rows.first < 0)
        return;
    const EditorSettings& s = frame_.Settings();
    // A frame that moved or went is drawn over: its pixels are drawn again from the map.
    const Rect framed = CurrentSession()->Framed();
    // framed_ still holds the rectangle drawn last time. If the frame moved from tiles 2 to 4 to
    // tiles 6 to 8, the old area is invalidated here so that Draw() covers the old lines. framed_
    // may take the new rectangle only after this test.
    if (!(framed == framed_) && !framed_.IsEmpty())
        map->Invalidate(&framed_);
    framed_ = framed;
    renderer_->Draw(geometry_.columns.first, geometry_.rows.first, s.tilePhysicsDisplay, s.tileVisionDisplay,
                    s.objectFrameDisplay, s.gridDisplay);
    if (!framed_.IsEmpty())
        screen_->DrawFrame(geometry_.MapToClient(ToQt(framed_)), Qt::black, true);
    // The renderer shows the view in the window; the selection frame goes over it there.
    ++presents_;
}

void CEditorView::RedrawVisible()
{
    MapSession* session = CurrentSession();
    if (!session)
        return;
    session->Map().Invalidate(nullptr);
    session->MarkRadarStale();
    RepaintAll();
    // The floating windows are placed and drawn again from the session as well.
    if (session->IsFloating())
        ShowFloat();
    else
        HideTileFloat();
    MoveObjectFloat();
}

void CEditorView::FloatTiles(std::span<const MapTile> tiles, int width, int height, const QRect& mapArea)
{
    if (!tileFloat_ || !Map())
        return;
    tileFloat_->SetSource(tiles, width, height, Map(), renderer_.get());
    floatArea_ = mapArea;
    tileFloat_->setGeometry(geometry_.MapToClient(mapArea));
    tileFloat_->show();
    DrawTileFloat();
}

void CEditorView::HideTileFloat()
{
    if (tileFloat_)
        tileFloat_->hide();
    floatArea_ = QRect();
}

void CEditorView::DrawTileFloat()
{
    const EditorSettings& s = frame_.Settings();
    // Relies on its caller for a valid tileFloat_: FloatTiles() and PlaceFloats() both test it
    // first. The four flags are the ones RepaintAll() gives the renderer, so the float shows the
    // same layers as the map.
    tileFloat_->Draw(floatArea_, {s.tilePhysicsDisplay, s.tileVisionDisplay, s.objectFrameDisplay, s.gridDisplay});
}

void CEditorView::PlaceFloats()
{
    // The float shows the map beneath it too: where it now lies over other tiles, it is drawn
    // again.
    if (tileFloat_ && tileFloat_->isVisible()) {
        // While the session is floating tiles, its selection gives their present place; otherwise
        // the area last stored in floatArea_ is kept.
        if (const MapSession* session = CurrentSession(); session && session->IsFloating())
            floatArea_ = ToQt(session->Selection());
        tileFloat_->setGeometry(geometry_.MapToClient(floatArea_));
        DrawTileFloat();
    }
    MoveObjectFloat();
}

void CEditorView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    // The new size makes screen_ report ClientResized, and the handler connected in the
    // constructor, FitDisplay(), does the rest.
    screen_->setGeometry(ClientRect());
}

void CEditorView::FitDisplay()
{
    if (!display_ || !renderer_)
        return;
    display_->SyncWindow();
    renderer_->FitScrollSurface();
    const QRect client = ClientRect();
    SetScrollRanges();
    // Works on copies, since ShowRange() is what stores the new ranges in geometry_.
    ViewGeometry::Axis rows = geometry_.rows, columns = geometry_.columns;
    ViewGeometry::Resize(rows, client.height() / ViewGeometry::kTileSize);
    ViewGeometry::Resize(columns, client.width() / ViewGeometry::kTileSize);
    ShowRange(columns, rows);
    palettes_.Recentre();
}

void CEditorView::OnVScroll(platform::ScrollCode code, int position)
{
    const int page = ClientRect().height() / ViewGeometry::kTileSize;
    ViewGeometry::Axis moved = geometry_.rows;
    // A result of 0 means the range did not move, so the repaint is skipped. OnHScroll() works the
    // same way for the columns.
    if (ViewGeometry::Scroll(moved, code, position, GetScrollPos(Qt::Vertical), page) == 0)
        return;
    ShowRange(geometry_.columns, moved);
    palettes_.FollowScroll(true);
}

void CEditorView::OnHScroll(platform::ScrollCode code, int position)
{
    const int page = ClientRect().width() / ViewGeometry::kTileSize;
    ViewGeometry::Axis moved = geometry_.columns;
    if (ViewGeometry::Scroll(moved, code, position, GetScrollPos(Qt::Horizontal), page) == 0)
        return;
    ShowRange(moved, geometry_.rows);
    palettes_.FollowScroll(false);
}

QString CEditorView::CursorTileText() const
{
    QPoint tile;
    if (!TileOnMap(geometry_, mouse_, tile))
        return QString();
    return QString::asprintf("%4d, %4d", tile.x(), tile.y());
}

QString CEditorView::TerrainText() const
{
    QPoint tile;
    MapData* map = Map();
    if (!map || !TileOnMap(geometry_, mouse_, tile))
        return QString();
    const uint16_t floor = map->Tile(tile.x(), tile.y()).Floor();
    // A floor number can be any 16-bit value, so it is checked against the size of the terrain
    // table before the lookup; a number past the table is shown as terrain 0.
    const int terrain = floor < MapData::kTerrainBytes ? map->Terrain()[floor] : 0;
    return QStringLiteral("Terrain Type = %1").arg(terrain);
}

} // namespace editor
