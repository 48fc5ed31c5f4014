#pragma once
// What a control tells its dialog: the control's id, a notification code and, for the codes
// that carry more, the items, text or positions involved. Handlers of the codes that ask
// before something happens (kSelChanging, kItemExpanding, kBeginLabelEdit, kEndLabelEdit,
// kDeltaPos) set `refuse` to stop it.
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QTreeWidgetItem;
class QWidget;

namespace platform {

enum class Notification {
    kClicked,        // button, check box, radio, clickable static or swatch
    kDoubleClicked,  // list box, list view, tree
    kSetFocus,       // the control took the focus from another control of its window
    kKillFocus,      // the focus went to another control (or no control) of the same window
    kChange,         // edit text changed
    kEditChange,     // the user typed in the edit field of a combo
    kSelChange,      // combo or list box: the user chose another entry; list view: selection changed
    kDropDown,       // combo: the list is about to open
    kSelChanging,    // tree: the selection is about to move (refusable)
    kSelChanged,     // tree: the selection moved
    kItemExpanding,  // tree: a node is about to expand or collapse (refusable)
    kBeginLabelEdit, // list view: a label edit is about to start (refusable)
    kEndLabelEdit,   // list view: a label edit ended (refusable when not cancelled)
    kDeltaPos,       // up-down: the position is about to change by `delta` (refusable)
    kScroll,         // up-down or slider: the position changed; custom control: a scroll bar was used
    // Custom controls (CustomControl) report what they leave to their dialog.
    kDrawItem,     // draw the control with `painter` into `rect`
    kRightClicked, // the right button went down at `point`
    kKeyDown,      // a key the control did not take: `key`, `modifiers`; refused (or without a handler)
                   // it goes on to the dialog's OnKeyDown
    kSize,         // the control's client area is now `rect`
};

// What was done with a scroll bar (WindowScrollBars).
enum class ScrollCode { kLineUp, kLineDown, kPageUp, kPageDown, kThumbTrack, kTop, kBottom };

// How a tree's selection came to change.
enum class SelectCause { kUnknown, kMouse, kKeyboard };

using TreeItem = QTreeWidgetItem;

struct NotifyEvent {
    int id = -1;
    Notification code = Notification::kClicked;
    QWidget* control = nullptr;

    // Tree: the selected node before and after, or the node expanding.
    TreeItem* oldItem = nullptr;
    TreeItem* newItem = nullptr;
    SelectCause cause = SelectCause::kUnknown;
    bool expand = false; // kItemExpanding: expand (true) or collapse (false)

    // List view: the item; kEndLabelEdit: the new label, `cancelled` when the edit was abandoned.
    int item = -1;
    QString text;
    bool cancelled = false;

    // Up-down and slider; a custom control's scroll bar: the position proposed (WindowScrollBars).
    int position = 0;
    int delta = 0;

    // Custom controls: the point clicked (kClicked, kRightClicked, kDoubleClicked), the painter
    // and rectangle to draw (kDrawItem, kSize), the key, and the scroll bar used.
    QPainter* painter = nullptr;
    QRect rect;
    QPoint point;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    Qt::Orientation orientation = Qt::Horizontal;
    ScrollCode scrollCode = ScrollCode::kLineUp;

    bool refuse = false;
};

} // namespace platform
