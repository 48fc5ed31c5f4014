#pragma once
// Where a floating tool window stands, decided from what happened to it and round it, with no
// window in sight: the widget feeds it events as values and shows the rectangle it answers.
//
// The window is given a rectangle (the user's: kept in the settings, or a first place the program
// chose) and something to keep in sight (the object it shows). It shows whole wherever the room
// holds it clear of the owner's bars, the object in sight and the tool windows shown before it;
// where nothing does, it stands in front of those windows, clear of what of them is to stay in
// sight (whole, else shorter) where it can, else whole over them; only where no place clear of the
// bars and the object holds it whole is it made shorter, and then wider by a scroll bar, so that
// what it holds scrolls one way. Every rectangle here is a window's frame rectangle.
//
// Once shown, the window's place is the user's and the window manager's (the phases of its life,
// in the order the code takes it through them, are listed at `Phase` below): it is placed as it
// first shows (the first showing lasts until the window manager's frame is known and taken into
// account, and while the program starts, until the user first clicks or types in it, it follows
// the owner's layout too), shown again where it stood, and moved or sized after that only where the room shrinks
// past it (and back to where it was given once the room holds that again), or where a window that
// keeps an object in sight comes to stand over it (given the same rectangle with another object,
// as at each pick, it moves the least that brings the object in sight, never onto the one kept in
// sight before). Nothing else round it (the owner moved or
// sized, its bars, another window shown or hidden, a raise) moves it.
//
// The window system reports the window's rectangle late, and a window manager moves a window on
// its own only as it maps it or when the screen's room changes; it answers a placement where it
// was asked, or off by the frame's edges (openbox puts the frame's corner where the window's was
// asked for, metacity brings a window shown again back a frame's edges up and left), once or twice
// over, or with a size that counts the frame's sides, or one of them, in or out of one asked (the frame being put
// round the window). Such an answer is asked again until it lands. Every other report, on a shown window on the
// screen (a report between a showing and the window coming on the screen is older than the
// showing) whose first showing is over, while the room holds the user's rectangle, is a move or
// a size the program did not ask for (a drag of the title bar or a border, a pager's move),
// whoever made it, from the first: it becomes the user's rectangle, its size only where the size
// changed, and the window is left where it was put.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

// What lies round the window when an event comes.
struct ToolSurroundings {
    QRect room;                // the available area of the window's screen
    std::vector<QRect> bars;   // the owner's menus, toolbars, status bar and scroll bars in sight
    std::vector<QRect> others; // the tool windows over the same owner shown before this one
    QSize least;               // the window's least size, the window manager's frame not included
    QSize most;                // the window's largest size, without the frame too (empty: no limit)
    int scrollBar = 0;         // a scroll bar's width, where the client scrolls; 0 where it does not
    // What of `others` is to stay in sight where no place clears them whole (a palette's buttons).
    std::vector<QRect> othersKept;
};

class ToolPlacement {
public:
    // The program gives the window a rectangle (the user's), and what to keep in sight. A rectangle
    // of the client's place and size (`client`) takes the frame round it: the one known, else
    // `frame`, the one the window system is expected to give, so that the window is placed whole
    // from its first showing.
    struct Given {
        QRect rect;
        QRect inSight = QRect();
        bool client = false;
        QMargins frame = QMargins();
    };
    // The window is shown, and what lies round it now.
    struct Shown {
        ToolSurroundings around;
    };
    struct Hidden {};
    // The owner moved, was resized, maximised or restored, its bars changed, the room changed,
    // another tool window was shown or moved: what lies round the window now.
    struct Around {
        ToolSurroundings around;
    };
    // The user clicked or typed in the program: its start, with the owner's layout, is over.
    struct Acted {};
    // The window came on the screen: what the window system reported before came from before
    // (a window hidden and shown at once hears only now where the window manager left it hidden).
    struct Exposed {};
    // The window manager's frame came round the window, or changed.
    struct Framed {
        QMargins frame;
    };
    // The window system reports the window's rectangle: the window manager's answer to a
    // placement, its own move, or the user's moving or sizing.
    struct Reported {
        QRect rect;
    };
    using Event = std::variant<Given, Shown, Hidden, Around, Framed, Reported, Acted, Exposed>;

    // The rectangle the window is to take now, where it is to move or be sized.
    std::optional<QRect> Feed(const Event& event);

    // The rectangle the user gave (or the program gave for the user), if any.
    const std::optional<QRect>& User() const { return user_; }
    // The rectangle last answered.
    const std::optional<QRect>& Placed() const { return placed_; }
    // The rectangle to keep for the next start: the frame the window last stood in placed from
    // the user's rectangle with its frame known (at the size it takes, clear of what lies round
    // it), else the user's rectangle; never a place a room short of the user's rectangle cut the
    // window down or moved it to.
    const std::optional<QRect>& Kept() const { return kept_; }
    const QMargins& Frame() const { return frame_; }
    bool IsShown() const { return phase_ != Phase::kUnshown && phase_ != Phase::kHidden; }

    // Where a window that asks for `wanted` goes in `around` with this frame, keeping `inSight` in
    // sight.
    static QRect Place(const QRect& wanted, const ToolSurroundings& around, const QRect& inSight,
                       const QMargins& frame);

private:
    // What the event does to the window's place.
    std::optional<QRect> Take(const Event& event);
    std::optional<QRect> OnGiven(const Given& given);
    std::optional<QRect> OnShown(const Shown& shown);
    std::optional<QRect> OnFramed(const Framed& framed);
    std::optional<QRect> OnReported(const Reported& reported);
    std::optional<QRect> OnAround(const Around& changed);
    // Placed from the user's rectangle (or `from`) into what lies round it now, where shown.
    std::optional<QRect> Again(const std::optional<QRect>& from = std::nullopt);
    // Moved the least from where it stands that brings the object in sight.
    std::optional<QRect> Aside();
    // The window asked to stand at `rect`.
    std::optional<QRect> Ask(const QRect& rect);
    // Where the place it stands is no longer one to keep: out of the room, or over the object in sight.
    bool Displaced(const QRect& rect) const;
    // Whether `rect`'s size is a recent placement's with the frame's sides (or one) counted in or out: the
    // window manager putting its frame round the window, not a size anyone gave.
    bool BeingFramed(const QRect& rect) const;
    // Whether `rect` answers recent placements: its corner where one asked (or a frame's edges off,
    // once or twice), its size one asked (or the frame's edges off).
    bool AnswersAPlacement(const QRect& rect) const;
    // Placed with the frame known from the user's rectangle at the size it takes, whole in a room
    // that holds it.
    bool StandsAsGiven() const;
    // The first showing is over: the frame is known and the window was placed with it.
    bool FirstShowingOver() const
    {
        return phase_ == Phase::kHidden || phase_ == Phase::kMapping || phase_ == Phase::kShown;
    }

    // A placement, and the frame known when it was asked for: a window not framed yet is placed
    // by its client's corner and size.
    struct Asked {
        QRect rect;
        QMargins frame;
    };
    static constexpr std::size_t kAsksKept = 8;
    // Never placed back and forth for ever with a window manager that keeps its own place.
    static constexpr int kAnswerRounds = 3;

    std::optional<QRect> user_;
    std::optional<QRect> kept_;
    // What was kept before the moves taken as the user's since the room last changed.
    std::optional<QRect> keptBeforeMoves_;
    // The user's rectangle before the moves taken as the user's since the room last changed.
    std::optional<QRect> beforeMoves_;
    std::optional<QRect> placed_;
    QRect inSight_;
    // The object kept in sight before this one: a move for this one never covers it.
    QRect inSightBefore_;
    // The client's rectangle the window was given, while the user's rectangle is that and the frame.
    std::optional<QRect> client_;
    // Where the window is in its life, in the order the code takes it through (Feed):
    //   kUnshown --Shown--> kFirstMapping --Exposed--> kFirstShowing
    //   the first placement with the frame known (Again) ends the first showing:
    //       kFirstMapping -> kMapping, kFirstShowing -> kShown
    //   after that: kShown --Hidden--> kHidden --Shown--> kMapping --Exposed--> kShown
    //   (hidden during its first showing, it is kUnshown again).
    // Shown and not on the screen yet (the mapping phases), what the window system reports came
    // from before the showing.
    enum class Phase { kUnshown, kFirstMapping, kFirstShowing, kHidden, kMapping, kShown };
    Phase phase_ = Phase::kUnshown;
    // The window manager's frame is known.
    bool framed_ = false;
    // Placed while shown: shown again, it stands where it stood.
    bool standing_ = false;
    // The user has acted in the program since the window was first shown.
    bool acted_ = false;
    // Stands shorter or narrower than the user's rectangle.
    bool fitted_ = false;
    // Stands where a room that changed put it, not at the user's rectangle.
    bool roomFitted_ = false;
    // Placed by a room that changed since the user last moved it: the owner's layout in that room
    // may come after.
    bool roomPlaced_ = false;
    QMargins frame_;
    ToolSurroundings around_;
    std::vector<Asked> asks_;
    int rounds_ = 0;
};

} // namespace platform
