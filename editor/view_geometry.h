#pragma once
// Which whole tiles of the 2,048 x 2,048 map a view shows, how the scroll codes and resizes
// move that range, and the conversions between client pixels, map pixels and tiles.
#include <QPoint>
#include <QRect>
#include <QString>

#include "platform/ui/controls/notification.h"

namespace editor {

class ViewGeometry {
public:
    static constexpr int kTileSize = 16;
    static constexpr int kMapSide = 2048;

    struct Axis {
        int first = 0;
        int end = 0; // exclusive
    };

    Axis rows;
    Axis columns;

    // The first range of a view of `clientSize` pixels with `origin` (column, row) in the top
    // left corner: a coordinate of 2048 (an empty map) counts as 0, and the range stays on the map.
    void Start(QPoint origin, QSize clientSize);
    // A scroll code on one axis with a page of `page` tiles; answers the move of the first tile.
    static int Scroll(Axis& axis, platform::ScrollCode code, int thumbPosition, int barPosition, int page);
    // Keeps the axis's size and centres it on a tile, within the map.
    static void Centre(Axis& axis, int tile);
    // The client area was resized: `visible` tiles fit. A view showing the map's end keeps it.
    static void Resize(Axis& axis, int visible);

    QPoint ClientToMap(QPoint client) const
    {
        return client + QPoint(kTileSize * columns.first, kTileSize * rows.first);
    }
    // Adds the offsets and inflates by one pixel on each side.
    QRect ClientToMap(const QRect& client) const;
    QRect MapToClient(const QRect& map) const;
    // The tile under a client point; not bounded to the map.
    QPoint TileAt(QPoint client) const;

    QString VisibleRangeText() const;
};

// The tile under a client point as the status texts show it; false past the map's edges.
bool TileOnMap(const ViewGeometry& geometry, QPoint client, QPoint& tile);

} // namespace editor
