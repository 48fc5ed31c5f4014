#include "editor/editor_view.h"

#include <QDir>
#include <QTimer>
#include <QMdiArea>
#include <QMouseEvent>
#include <QResizeEvent>
#include <cstdlib>

#include "editor/cfs_error_dialog.h"
#include "editor/cfs_palette_wnd.h"
#include "editor/editor_doc.h"
#include "editor/main_frame.h"
#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/catalogue_shapes.h"
#include "editor/object_float_wnd.h"
#include "editor/model/tile_editor.h"
#include "editor/radar_wnd.h"
#include "editor/tile_float_wnd.h"
#include "library/window_display.h"
#include "platform/ui/display_widget.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/file_path.h"
#include "platform/ui/mouse_capture.h"
#include "platform/ui/services.h"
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
    setFocusPolicy(Qt::StrongFocus);
    screen_->installEventFilter(this);
    connect(screen_, &platform::DisplayWidget::ClientResized, this, [this] { FitDisplay(); });
}

CEditorView::~CEditorView()
{
    if (CMainFrame* frame = MainFrame()) {
        if (frame->Radar())
            frame->Radar()->ForgetMap(map_.get());
        if (frame->Palette())
            frame->Palette()->ForgetUsedObjects(&usedObjects_);
        if (counted_)
            frame->ShowFloatingPalettes(false);
    }
}

CEditorDoc* CEditorView::GetDocument() const
{
    return qobject_cast<CEditorDoc*>(View::GetDocument());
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
    editor_ = std::make_unique<TileEditor>(*map_, history_);
    // Nothing is left to drop and a tile change still cannot be kept: the program ends.
    history_.SetOutOfMemory([this] {
        platform::ShowMessage(this, QStringLiteral("Out of Memory!\nExiting program."), QStringLiteral("Editor"),
                              platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
        if (CMainFrame* frame = MainFrame())
            frame->close();
        std::exit(-1);
    });
    if (const std::optional<std::string> report = map_->BadObjectReport()) {
        CFSErrorDialog dialog;
        dialog.text = *report;
        if (dialog.DoModal(this) == platform::kIdOk)
            map_->StripBadObjects();
    }
    usedObjects_ = BuildUsedObjects(*map_);
    MakeObjectSelection();
    if (frame && frame->Palette()) {
        frame->Palette()->SetUsedObjects(&usedObjects_);
        frame->SetCurrentFloor(currentFloor_, false);
        // The first map opens before the frame is on the screen: the palette is placed after.
        QTimer::singleShot(0, this, [this] { PlacePalette(); });
    }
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
    CMainFrame* frame = MainFrame();
    if (activate && map_ && frame && activated != deactivated)
        frame->SetCurrentFloor(currentFloor_, false);
    if (activate && map_ && frame && frame->Palette()) {
        frame->Palette()->ShowUsedObjects(&usedObjects_);
    }
    View::OnActivateView(activate, activated, deactivated);
}

void CEditorView::PlacePalette()
{
    // Placed once the frame is on the screen, where the view's corner is known.
    CMainFrame* frame = MainFrame();
    if (frame && frame->isVisible() && frame->Palette())
        frame->Palette()->PlaceAt(mapToGlobal(ClientRect().bottomRight()));
}

void CEditorView::ShowPalettes(bool show)
{
    CMainFrame* frame = MainFrame();
    if (!frame)
        return;
    CFSPaletteWnd* palette = frame->Palette();
    RadarWnd* radar = frame->Radar();
    if (!show) {
        paletteHidden_ = palette && palette->isVisible();
        if (paletteHidden_)
            palette->hide();
        radarHidden_ = radar && radar->isVisible();
        if (radarHidden_)
            radar->hide();
        return;
    }
    if (paletteHidden_ && palette)
        palette->ShowNoActivate();
    if (radarHidden_ && radar)
        radar->ShowNoActivate();
    paletteHidden_ = radarHidden_ = false;
    screen_->setFocus();
}

void CEditorView::RefreshUsedObjects()
{
    if (!map_)
        return;
    usedObjects_ = BuildUsedObjects(*map_);
    if (CMainFrame* frame = MainFrame(); frame && frame->Palette()) {
        frame->Palette()->SetUsedObjects(&usedObjects_);
        frame->Palette()->ShowUsedObjects(&usedObjects_);
    }
}

void CEditorView::SetObjectCellSize(int size)
{
    if (CMainFrame* frame = MainFrame(); frame && frame->Palette())
        frame->Palette()->SetUsedObjectsCellSize(&usedObjects_, size);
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

void CEditorView::RepaintAll()
{
    if (!map_ || !display_ || geometry_.columns.first < 0 || geometry_.rows.first < 0)
        return;
    const CMainFrame* frame = MainFrame();
    const EditorSettings defaults;
    const EditorSettings& s = frame ? frame->Settings() : defaults;
    map_->Draw(geometry_.columns.first, geometry_.rows.first, s.tilePhysicsDisplay, s.tileVisionDisplay,
               s.objectFrameDisplay, s.gridDisplay);
    if (tileSelection_ && !floating_)
        screen_->DrawFrame(geometry_.MapToClient(ToQt(selection_)), Qt::black, true);
    // The renderer shows the view in the window; the selection frame goes over it there.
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
    if (followScroll_ && tileFloat_ && tileFloat_->isVisible())
        tileFloat_->move(geometry_.MapToClient(floatArea_).topLeft());
    MoveObjectFloat();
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
    RepaintAll();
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
    RepaintAll();
    FollowScroll();
    if (CMainFrame* frame = MainFrame(); frame && frame->Radar())
        frame->Radar()->FollowHorizontal(Span(geometry_.columns));
}

bool CEditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != screen_)
        return View::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        const Qt::MouseButtons buttons = mouse->buttons();
        const Qt::KeyboardModifiers keys = mouse->modifiers();
        if (event->type() == QEvent::MouseMove) {
            if (screen_->rect().contains(point))
                mouse_ = point;
            OnMouseMove(buttons, keys, point);
        } else if (event->type() == QEvent::MouseButtonPress) {
            setFocus();
            if (mouse->button() == Qt::LeftButton)
                OnLButtonDown(buttons, keys, point);
            else if (mouse->button() == Qt::RightButton)
                OnRButtonDown(buttons, keys, point);
            else if (mouse->button() == Qt::MiddleButton)
                OnMButtonDown(buttons, keys, point);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (mouse->button() == Qt::LeftButton) {
                OnLButtonUp(buttons, point);
            } else if (mouse->button() == Qt::RightButton || mouse->button() == Qt::MiddleButton) {
                EndStroke();
            }
            // A capture never outlives the buttons.
            if (buttons == Qt::NoButton && platform::MouseCapture::Owner() == screen_)
                platform::MouseCapture::Release();
        } else if (mouse->button() == Qt::LeftButton) {
            OnLButtonDblClk(point);
        }
        return false;
    }
    default: break;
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
