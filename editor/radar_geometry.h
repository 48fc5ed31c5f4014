#pragma once
// The part of the 2,048-pixel radar image a radar window of a given client size shows, and the
// view's tile rectangle marked on it: centring, following a scrolled view, moving the view by a
// click. One radar pixel is one tile.
namespace editor {

struct RadarSpan {
    int first = 0;
    int last = 0; // exclusive
};

class RadarGeometry {
public:
    static constexpr int kSide = 2048;

    RadarSpan shownColumns;
    RadarSpan shownRows;
    RadarSpan viewColumns;
    RadarSpan viewRows;

    // Centres the shown part on the view rectangle, the edges of the image kept in the window.
    void Recentre(RadarSpan columns, RadarSpan rows, int clientWidth, int clientHeight);
    // After a resize: the shown part centred on the view rectangle, held inside the image.
    void CentreOnView(int clientWidth, int clientHeight);
    // The view scrolled to `view` on one axis; the shown part follows once the view's middle
    // passes the window's. Answers how far the shown part moved.
    static int Follow(RadarSpan& shown, RadarSpan& stored, RadarSpan view, int client);
    // A click at a client point: the view rectangle keeps its size, centred on the clicked
    // radar pixel inside the image; the shown part is centred on it.
    void Click(int x, int y, int clientWidth, int clientHeight);
};

} // namespace editor
