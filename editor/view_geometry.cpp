/*
 * Keeps the range of tiles a view shows on each axis and converts between client pixels, map
 * pixels and tiles by it. Start, Scroll, Resize and Centre change an axis; the conversions read
 * only its first tile, so they follow whatever range was set last.
 */
#include "editor/view_geometry.h"

#include <algorithm>

namespace editor {

namespace {

void StartAxis(ViewGeometry::Axis& axis, int origin, int pixels)
{
    if (origin >= ViewGeometry::kMapSide)
        origin = 0;
    const int visible = std::min(pixels / ViewGeometry::kTileSize, ViewGeometry::kMapSide);
    axis.first = origin;
    axis.end = origin + visible;
    // Slides the range back instead of shortening it: 800 pixels show 50 tiles, so origin 2030
    // would end at 2080 and becomes 1998 to 2048.
    if (axis.end > ViewGeometry::kMapSide) {
        axis.end = ViewGeometry::kMapSide;
        axis.first = std::max(0, ViewGeometry::kMapSide - visible);
    }
}

} // namespace

void ViewGeometry::Start(QPoint origin, QSize clientSize)
{
    StartAxis(columns, origin.x(), clientSize.width());
    StartAxis(rows, origin.y(), clientSize.height());
}

int ViewGeometry::Scroll(Axis& axis, platform::ScrollCode code, int thumbPosition, int barPosition, int page)
{
    using platform::ScrollCode;
    int move = 0;
    switch (code) {
    case ScrollCode::kLineUp:
        if (axis.first >= 1)
            move = -1;
        axis.first += move;
        axis.end += move;
        break;
    case ScrollCode::kLineDown:
        if (axis.end < kMapSide)
            move = 1;
        axis.first += move;
        axis.end += move;
        break;
    case ScrollCode::kPageUp:
        if (axis.first >= 1) {
            // The tiles just before the old first one come into view. With page 50, first 100
            // gives 50 to 100 and a move of -50; first 30 gives 0 to 50 and only -30.
            move = -std::min(axis.first, page);
            const int oldFirst = axis.first;
            axis.first = std::max(0, axis.first - page);
            axis.end = oldFirst < page ? page : oldFirst;
        }
        break;
    case ScrollCode::kPageDown:
        if (axis.end < kMapSide) {
            // The last step is shortened: with page 50, a range of 1970 to 2020 moves by 28 to
            // 1998 to 2048.
            move = axis.end + page > kMapSide ? kMapSide - axis.end : page;
            axis.end = std::min(axis.end + page, kMapSide);
            axis.first = axis.end - page;
        }
        break;
    case ScrollCode::kThumbTrack:
        // There is no clamp here, so the range stays on the map only if the thumb position does.
        move = thumbPosition - barPosition;
        axis.first += move;
        axis.end += move;
        break;
    default: break;
    }
    return move;
}

void ViewGeometry::Resize(Axis& axis, int visible)
{
    visible = std::min(visible, kMapSide);
    // At the map's end the range grows or shrinks at its start: 1998 to 2048 with 60 tiles visible
    // becomes 1988 to 2048.
    if (axis.end == kMapSide) {
        axis.first = kMapSide - visible;
        return;
    }
    axis.end = axis.first + visible;
    if (axis.end > kMapSide) {
        axis.end = kMapSide;
        axis.first = kMapSide - visible;
    }
}

void ViewGeometry::Centre(Axis& axis, int tile)
{
    const int visible = axis.end - axis.first;
    // Near an edge the tile is off centre: with 50 visible, tile 10 gives 0 to 50 and tile 2040
    // gives 1998 to 2048.
    axis.first = std::clamp(tile - visible / 2, 0, std::max(kMapSide - visible, 0));
    axis.end = axis.first + visible;
}

QRect ViewGeometry::ClientToMap(const QRect& client) const
{
    return client.translated(kTileSize * columns.first, kTileSize * rows.first).adjusted(-1, -1, 1, 1);
}

// Not an exact inverse: a rectangle sent through ClientToMap and back stays one pixel larger on
// each side.
QRect ViewGeometry::MapToClient(const QRect& map) const
{
    return map.translated(-kTileSize * columns.first, -kTileSize * rows.first);
}

QPoint ViewGeometry::TileAt(QPoint client) const
{
    return {client.x() / kTileSize + columns.first, client.y() / kTileSize + rows.first};
}

QString ViewGeometry::VisibleRangeText() const
{
    return QStringLiteral("%1, %2 --> %3, %4").arg(columns.first).arg(rows.first).arg(columns.end).arg(rows.end);
}

bool TileOnMap(const ViewGeometry& geometry, QPoint client, QPoint& tile)
{
    // Tested before TileAt, whose division rounds toward zero: x -5 would yield the first visible
    // column.
    if (client.x() < 0 || client.y() < 0)
        return false;
    tile = geometry.TileAt(client);
    return tile.x() < ViewGeometry::kMapSide && tile.y() < ViewGeometry::kMapSide;
}

} // namespace editor
