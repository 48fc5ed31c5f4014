/*
 * Works out, one axis at a time, which part of the radar image a window shows and where the view
 * lies on it. It holds numbers only and draws nothing. Spans are half-open, in image pixels, while
 * click points are client pixels.
 */
#include "editor/radar_geometry.h"

namespace editor {

namespace {

// A view touching an edge of the image pins the window to that edge. Otherwise a view of 500 to
// 540 in a client of 200 has its middle at 520 and shows 420 to 620.
RadarSpan RecentreAxis(RadarSpan view, int client)
{
    constexpr int kSide = RadarGeometry::kSide;
    if (view.first == 0)
        return {0, client};
    if (view.last == kSide)
        return {kSide - client, kSide};
    const int middle = view.first + (view.last - view.first) / 2;
    if (middle <= client / 2)
        return {0, client};
    return {middle - client / 2, middle - client / 2 + client};
}

RadarSpan CentreAxis(RadarSpan view, int client)
{
    constexpr int kSide = RadarGeometry::kSide;
    // A view of 2000 to 2040 in a client of 200 gives 1920, whose end 2120 passes 2048, so 1848 to
    // 2048 is shown.
    const int first = view.first + ((view.last - view.first) / 2 - client / 2);
    if (first < 0)
        return {0, client};
    if (first + client >= kSide)
        return {kSide - client, kSide};
    return {first, first + client};
}

RadarSpan ClickAxis(int pixel, RadarSpan view, RadarSpan shown)
{
    constexpr int kSide = RadarGeometry::kSide;
    const int size = view.last - view.first;
    // Client pixel 10 with the shown part starting at 420 is image pixel 430; a view of 40 then
    // starts at 410.
    int first = pixel + shown.first - size / 2;
    if (first < 0)
        first = 0;
    if (first + size > kSide)
        first = kSide - size;
    return {first, first + size};
}

} // namespace

void RadarGeometry::Recentre(RadarSpan columns, RadarSpan rows, int clientWidth, int clientHeight)
{
    viewColumns = columns;
    viewRows = rows;
    shownColumns = RecentreAxis(columns, clientWidth);
    shownRows = RecentreAxis(rows, clientHeight);
}

void RadarGeometry::CentreOnView(int clientWidth, int clientHeight)
{
    shownColumns = CentreAxis(viewColumns, clientWidth);
    shownRows = CentreAxis(viewRows, clientHeight);
}

int RadarGeometry::Follow(RadarSpan& shown, RadarSpan& stored, RadarSpan view, int client)
{
    const int delta = view.first - stored.first;
    const int viewMiddle = view.first + (view.last - view.first) / 2;
    const int shownMiddle = shown.first + (shown.last - shown.first) / 2;
    int moved = 0;
    // The shown part moves only when the view scrolls on past the window's middle.
    if (delta > 0 && viewMiddle >= shownMiddle) {
        if (shown.last + delta > kSide) {
            // Only the rest up to the edge counts: from 1840 to 2040 a scroll of 20 moves 8.
            moved = kSide - shown.last;
            shown = {kSide - client, kSide};
        } else if (shown.last < kSide) {
            moved = delta;
            shown = {shown.first + delta, shown.last + delta};
        }
    } else if (delta < 0 && viewMiddle <= shownMiddle) {
        if (shown.first + delta < 0) {
            moved = -shown.first;
            shown = {0, client};
        } else if (shown.first > 0) {
            moved = delta;
            shown = {shown.first + delta, shown.last + delta};
        }
    }
    stored = view;
    return moved;
}

void RadarGeometry::Click(int x, int y, int clientWidth, int clientHeight)
{
    // Both axes need the old shown part, so it is centred again only afterwards.
    viewColumns = ClickAxis(x, viewColumns, shownColumns);
    viewRows = ClickAxis(y, viewRows, shownRows);
    CentreOnView(clientWidth, clientHeight);
}

} // namespace editor
