#include "editor/editor_view.h"

#include <QDir>
#include <QMdiArea>
#include <QMouseEvent>
#include <QResizeEvent>

#include "editor/editor_doc.h"
#include "editor/main_frame.h"
#include "editor/model/map_data.h"
#include "editor/radar_wnd.h"
#include "editor/tile_float_wnd.h"
#include "library/window_display.h"
#include "platform/ui/application.h"
#include "platform/ui/display_widget.h"
#include "platform/ui/file_path.h"
#include "platform/ui/wait_cursor.h"

namespace editor {

namespace {

RadarSpan Span(const ViewGeometry::Axis& axis)
{
    return {axis.first, axis.end};
}

} // namespace

CEditorView::CEditorView() : screen_(new platform::DisplayWidget(this)), presenter_(screen_)
{
    screen_->setMouseTracking(true);
    screen_->installEventFilter(this);
    connect(screen_, &platform::DisplayWidget::ClientResized, this, [this] { FitDisplay(); });
}

CEditorView::~CEditorView()
{
    if (CMainFrame* frame = MainFrame()) {
        if (frame->Radar())
            frame->Radar()->ForgetMap(map_.get());
        if (counted_)
            frame->ShowFloatingPalettes(false);
    }
}

CEditorDoc* CEditorView::GetDocument() const
{
    return qobject_cast<CEditorDoc*>(View::GetDocument());
}

CMainFrame* CEditorView::MainFrame() const
{
    platform::Application* app = platform::Application::Instance();
    return app ? qobject_cast<CMainFrame*>(app->MainWindow()) : nullptr;
}

void CEditorView::OnInitialUpdate()
{
    CMainFrame* frame = MainFrame();
    CEditorDoc* doc = GetDocument();
    ShowScrollBar(Qt::Vertical, true);
    ShowScrollBar(Qt::Horizontal, true);
    screen_->setGeometry(ClientRect());
    display_ = std::make_unique<WindowDisplay>(&presenter_, false, true, true, false, nullptr);
    const std::string path = doc ? platform::ToFilePath(doc->PathName()).string() : std::string();
    map_ = std::make_unique<MapData>(path, display_.get(), frame ? frame->Catalogue() : nullptr,
                                     platform::ToFilePath(QDir::currentPath()));
    if (frame)
        map_->SetGridOptions(frame->Settings().gridWidth, frame->Settings().gridHeight,
                             frame->Settings().gridStartXTile, frame->Settings().gridStartYTile);
    if (doc)
        doc->SetMap(map_.get());
    usedObjects_ = BuildUsedObjects(*map_);
    if (!tileFloat_)
        tileFloat_ = new TileFloatWnd(screen_);

    radarStale_ = false;
    map_->BuildRadarImage();
    const TileRect& radar = map_->RadarRect();
    ViewGeometry start;
    start.Start(QPoint(radar.left, radar.top), ClientRect().size());
    SetScrollRanges();
    ScrollTo(start.columns.first, start.rows.first, start.columns.end, start.rows.end);
    UpdateRadar();
    if (frame && !counted_) {
        counted_ = true;
        frame->ShowFloatingPalettes(true);
    }
}

void CEditorView::OnUpdate(platform::View*, long)
{
    SetScrollRanges();
    if (map_)
        RedrawVisible();
}

void CEditorView::OnActivateView(bool activate, platform::View* activated, platform::View* deactivated)
{
    if (activate && map_)
        UpdateRadar();
    View::OnActivateView(activate, activated, deactivated);
}

void CEditorView::UpdateRadar()
{
    CMainFrame* frame = MainFrame();
    if (!frame || !frame->Radar() || !map_)
        return;
    // The child is maximised in the frame's area: its corner is where the view's client starts.
    const QPoint home = frame->MdiArea() ? frame->MdiArea()->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
    frame->Radar()->Update(map_.get(), Span(geometry_.columns), Span(geometry_.rows), QRect(home, QSize()));
}

void CEditorView::SetScrollRanges()
{
    const QRect client = ClientRect();
    SetScrollInfo(Qt::Vertical, 0, ViewGeometry::kMapSide - 1, client.height() / ViewGeometry::kTileSize);
    SetScrollInfo(Qt::Horizontal, 0, ViewGeometry::kMapSide - 1, client.width() / ViewGeometry::kTileSize);
}

void CEditorView::ScrollTo(int firstColumn, int firstRow, int endColumn, int endRow)
{
    geometry_.columns = {firstColumn, endColumn};
    geometry_.rows = {firstRow, endRow};
    SetScrollPos(Qt::Vertical, firstRow);
    SetScrollPos(Qt::Horizontal, firstColumn);
    RepaintAll();
}

void CEditorView::RepaintAll(bool scrolled)
{
    if (!map_ || !display_ || geometry_.columns.first < 0 || geometry_.rows.first < 0)
        return;
    const CMainFrame* frame = MainFrame();
    const EditorSettings defaults;
    const EditorSettings& s = frame ? frame->Settings() : defaults;
    map_->Draw(geometry_.columns.first, geometry_.rows.first, s.tilePhysicsDisplay, s.tileVisionDisplay,
               s.objectFrameDisplay, s.gridDisplay, scrolled);
    // The renderer shows the view in the window.
    ++presents_;
}

void CEditorView::RedrawVisible()
{
    if (map_)
        map_->Invalidate(nullptr);
    RepaintAll();
}

void CEditorView::RefreshRadar()
{
    if (!map_)
        return;
    platform::WaitCursor wait;
    map_->BuildRadarImage();
    UpdateRadar();
    radarStale_ = false;
}

void CEditorView::FloatTiles(std::span<const MapTile> tiles, int width, int height, const QRect& mapArea)
{
    if (!tileFloat_ || !map_)
        return;
    tileFloat_->SetSource(tiles, width, height, map_.get());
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
    const CMainFrame* frame = MainFrame();
    FloatLayers layers;
    if (frame) {
        const EditorSettings& s = frame->Settings();
        layers = {s.tilePhysicsDisplay, s.tileVisionDisplay, s.objectFrameDisplay, s.gridDisplay};
    }
    tileFloat_->Draw(floatArea_, layers);
}

void CEditorView::FollowScroll()
{
    if (tileFloat_ && tileFloat_->isVisible())
        tileFloat_->move(geometry_.MapToClient(floatArea_).topLeft());
}

void CEditorView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    screen_->setGeometry(ClientRect());
}

void CEditorView::FitDisplay()
{
    if (!display_ || !map_)
        return;
    display_->SyncWindow();
    map_->FitScrollSurface();
    const QRect client = ClientRect();
    SetScrollRanges();
    ViewGeometry::Resize(geometry_.rows, client.height() / ViewGeometry::kTileSize);
    ViewGeometry::Resize(geometry_.columns, client.width() / ViewGeometry::kTileSize);
    SetScrollPos(Qt::Vertical, geometry_.rows.first);
    SetScrollPos(Qt::Horizontal, geometry_.columns.first);
    RepaintAll();
    if (CMainFrame* frame = MainFrame(); frame && frame->Radar() && frame->Radar()->Placed())
        frame->Radar()->Recentre(Span(geometry_.columns), Span(geometry_.rows));
}

void CEditorView::OnVScroll(platform::ScrollCode code, int position)
{
    const int page = ClientRect().height() / ViewGeometry::kTileSize;
    const int bar = GetScrollPos(Qt::Vertical);
    const int move = ViewGeometry::Scroll(geometry_.rows, code, position, bar, page);
    if (move == 0)
        return;
    SetScrollPos(Qt::Vertical, bar + move);
    RepaintAll(true);
    FollowScroll();
    if (CMainFrame* frame = MainFrame(); frame && frame->Radar())
        frame->Radar()->FollowVertical(Span(geometry_.rows));
}

void CEditorView::OnHScroll(platform::ScrollCode code, int position)
{
    const int page = ClientRect().width() / ViewGeometry::kTileSize;
    const int bar = GetScrollPos(Qt::Horizontal);
    const int move = ViewGeometry::Scroll(geometry_.columns, code, position, bar, page);
    if (move == 0)
        return;
    SetScrollPos(Qt::Horizontal, bar + move);
    RepaintAll(true);
    FollowScroll();
    if (CMainFrame* frame = MainFrame(); frame && frame->Radar())
        frame->Radar()->FollowHorizontal(Span(geometry_.columns));
}

bool CEditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screen_ && event->type() == QEvent::MouseMove) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (screen_->rect().contains(point))
            mouse_ = point;
    }
    return View::eventFilter(watched, event);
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
    if (!map_ || !TileOnMap(geometry_, mouse_, tile))
        return QString();
    const uint16_t floor = map_->Tile(tile.x(), tile.y()).Floor();
    const int terrain = floor < MapData::kTerrainBytes ? map_->Terrain()[floor] : 0;
    return QStringLiteral("Terrain Type = %1").arg(terrain);
}

} // namespace editor
