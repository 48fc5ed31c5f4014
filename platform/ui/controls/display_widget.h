#pragma once
// The client area of a window that shows a picture drawn in memory. It keeps a copy of what it
// was shown, so it repaints without asking anyone, and draws outlines and inverted frames over
// that copy the way drawing on the window itself did: they stay until a picture is shown over
// them. It can also become a window covering the screen that shows pictures of a display mode's
// size stretched over it.
#include <QImage>
#include <QWidget>
#include <optional>

#include "platform/ui/controls/picture_view.h"

namespace platform {

class DisplayWidget : public QWidget {
    Q_OBJECT

public:
    explicit DisplayWidget(QWidget* parent = nullptr);

    // Copies the part of `rect` that lies in `picture` into what the widget shows; the rest
    // stays as it was. A picture of another size than the last one's keeps what overlaps.
    void ShowPicture(const PictureView& picture, const QRect& rect);
    // The same for `rect` of `picture` shown at `at`, for a picture kept wrapped round its edges.
    void ShowPicture(const PictureView& picture, const QRect& rect, QPoint at);
    // Moves what is shown by (dx, dy), as a window's contents are scrolled: what moves out is
    // dropped, and what moves in shows the pixels that were there until a picture is shown over
    // it. Costs the same however far it moves.
    void ScrollPicture(int dx, int dy);

    // The one-pixel outline round the edge of `frame`, each of its pixels inverted once: the
    // same frame drawn again leaves what is shown as it was.
    void InvertFrame(const QRect& frame);
    // The one-pixel outline round the edge of `frame` in `colour`; a dotted one sets every other
    // pixel and leaves the gaps as they were.
    void DrawFrame(const QRect& frame, const QColor& colour, bool dotted);

    // The client area in screen coordinates; empty at its corner while the window is minimised.
    QRect ClientRectOnScreen() const;
    // The frame of the top-level window in screen coordinates.
    QRect WindowFrameRect() const;
    void MoveWindowFrame(const QRect& frame);
    bool IsWindowMinimized() const;
    // Takes the system menu (and with it the frame's buttons) off the top-level window, or gives
    // back the frame it had. Nothing changes while the widget covers the screen.
    void SetSystemMenu(bool shown);

    // The widget becomes a window over the whole screen; pictures of width x height are stretched
    // over it. False for a mode it cannot show: a side below 1 or a depth other than 8, 16, 24
    // or 32 bits per pixel.
    bool EnterFullScreen(int width, int height, int bitsPerPixel);
    // Back to the place it had: its parent's child, or a window of the size it had.
    void LeaveFullScreen();
    bool IsFullScreen() const { return fullScreen_.has_value(); }

signals:
    // The client area changed size; the display shown in it follows.
    void ClientResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct FullScreen {
        bool child = false;
        Qt::WindowFlags flags;
        QRect geometry;
    };

    // Calls `pixel(colour&, index)` for each pixel of the outline of `frame` inside what is
    // shown, once each, `index` counting along the outline.
    template <class Pixel>
    void ForEachOutlinePixel(const QRect& frame, Pixel pixel);
    // Where a rectangle of what is shown lies on the widget.
    QRect ToWidget(const QRect& shown) const;
    // Where a shown pixel is kept in `screen_`.
    QPoint Kept(int x, int y) const;
    // Calls `piece(kept, shown)` for the up to four pieces `screen_` keeps `shown` in.
    template <class Piece>
    void ForEachKeptPiece(const QRect& shown, Piece piece) const;
    // What is shown, in one piece.
    QImage Unwrapped() const;

    // What is shown, kept wrapped: the shown pixel (0, 0) is kept at `origin_`.
    QImage screen_;
    QPoint origin_;
    std::optional<FullScreen> fullScreen_;
    std::optional<Qt::WindowFlags> flagsWithMenu_;
};

} // namespace platform
