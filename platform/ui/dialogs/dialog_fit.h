#pragma once
// A top-level dialog or wizard within the room its screen leaves it (RoomSource::AreaFor): it
// opens whole where the room holds it; where it does not, what it shows scrolls inside a window
// as large as the room, and its buttons stand in a row along the window's foot, always in sight.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QPushButton;
class QScrollArea;
class QWidget;

namespace platform {

// The client size of a window showing `body` above a row `strip` high in `room`: its whole size
// where the room holds it, else as much as the room holds, `body` scrolling inside, a scroll bar
// `extent` wide taking its room from the other way.
QSize ScrolledClientSize(QSize body, int strip, QSize room, int scrollExtent);

// Where the client of a top-level window, standing at `client` and showing `body` above a row
// `strip` high, goes once the window manager framed it with `frame` on a screen whose available
// area is `screen`: whole on the screen with that frame, moved as little as it must. Where the
// frame leaves less room than the window was placed for, the window gives up height only, `body`
// scrolling down inside it (a scroll bar down taking its width beside it, never one across).
QRect FramedClient(const QRect& client, QSize body, int strip, const QMargins& frame, const QRect& screen,
                   int scrollExtent);

// Moves a top-level window about to show into its room (RoomSource::AreaFor), as little as it
// must; at the room's top left where it is larger (FitIntoRoom).
void MoveIntoRoom(QWidget& window);

// The control `window` has the focus in as it opens where it fits: the one given it already, else
// its first Tab stop. Read before its controls move into a scroll area (which takes the focus from
// them) and given back after, so that what the user types first goes to the same field.
QWidget* FocusAsOpened(QWidget& window);
// Gives the focus back to `focus` (null: none) once the controls moved, and as the window shows
// scrolls to it with what is kept in sight beside it (a help line).
void GiveFocusBack(QWidget* focus);

// Puts `body`, a child of `window` at its top left, into a scroll area that takes the window's
// top `view` and follows the focus; the keys move among the controls as before.
QScrollArea* ScrollInside(QWidget& window, QWidget& body, const QRect& view);

// A page of a window that scrolls takes its own height: what is kept at its foot (its help line, a
// message) moves up to stand a row's gap under its last control, and the page ends a margin under
// its lowest control. Once a page; answers the height the page took.
int CloseUpToFoot(QWidget& page);

// A window scrolls down only: a body wider than `width` narrows where a tree has room to spare
// past its names, the tree giving it up and what stands right of it moving left. Answers the
// body's width, wider than `width` still where no tree had the room.
int NarrowInto(QWidget& body, int width);

// A row of buttons along the foot of `window` (each its own size, in the order given), at its
// right: the room it takes in height, and where the buttons go.
int ButtonRowHeight(const QWidget& window, const std::vector<QPushButton*>& buttons);
void PlaceButtonRow(QWidget& window, const std::vector<QPushButton*>& buttons);

} // namespace platform
