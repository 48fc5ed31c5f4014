#pragma once
// Where a floating tool window stands, decided from what happened to it and round it, with no
// window in sight: the widget feeds it events as values and shows the rectangle it answers.
//
// The window is given a rectangle (the user's: kept in the settings, or a first place the program
// chose) and something to keep in sight (the object it shows). It shows whole wherever the room
// holds it clear of the owner's bars, the object in sight and the tool windows shown before it;
// where nothing does, it stands in front of those windows, whole; only where no place clear of the
// bars and the object holds it whole is it made shorter, and then wider by a scroll bar, so that
// what it holds scrolls one way. Every rectangle here is a window's frame rectangle.
//
// The window system reports the window's rectangle late, and a window manager moves it on its
// own: as it maps it, when the frame comes round it (openbox puts the frame's corner where the
// window's was asked to go, less the frame's edges), when the screen shrinks. Only a report that
// answers none of the recent placements, once the user has clicked or typed in the program, while
// the room holds the user's rectangle, is the user's moving or sizing (until then an answer to a
// placement asked before the frame was known can come after the one asked with it); the user's
// rectangle changes with nothing else but a new one given.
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
};

class ToolPlacement {
public:
    // The program gives the window a rectangle (the user's), and what to keep in sight. A rectangle
    // of the client's place and size (`client`) takes the frame round it once the frame is known.
    struct Given {
        QRect rect;
        QRect inSight = QRect();
        bool client = false;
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
    // The window manager's frame came round the window, or changed.
    struct Framed {
        QMargins frame;
    };
    // The window system reports the window's rectangle: the window manager's answer to a
    // placement, its own move, or the user's moving or sizing.
    struct Reported {
        QRect rect;
    };
    // The user clicked or typed in the program: the window manager is done placing its windows.
    struct Acted {};
    using Event = std::variant<Given, Shown, Hidden, Around, Framed, Reported, Acted>;

    // The rectangle the window is to take now, where it is to move or be sized.
    std::optional<QRect> Feed(const Event& event);

    // The rectangle the user gave (or the program gave for the user), if any.
    const std::optional<QRect>& User() const { return user_; }
    // The rectangle last answered.
    const std::optional<QRect>& Placed() const { return placed_; }
    const QMargins& Frame() const { return frame_; }
    bool IsShown() const { return shown_; }

    // Where a window that asks for `wanted` goes in `around` with this frame, keeping `inSight` in
    // sight.
    static QRect Place(const QRect& wanted, const ToolSurroundings& around, const QRect& inSight,
                       const QMargins& frame);

private:
    std::optional<QRect> OnGiven(const Given& given);
    std::optional<QRect> OnShown(const Shown& shown);
    std::optional<QRect> OnFramed(const Framed& framed);
    std::optional<QRect> OnReported(const Reported& reported);
    std::optional<QRect> OnAround(const Around& changed);
    // Placed again from the user's rectangle, where shown.
    std::optional<QRect> Again();
    // Whether a recent placement put the window's corner (or made its size) as `rect`'s.
    bool CornerAnswers(const QRect& rect) const;
    bool SizeAnswers(const QRect& rect) const;
    void Ask(const QRect& rect);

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
    // The user's rectangle before the moves taken as the user's since the room last changed.
    std::optional<QRect> beforeMoves_;
    std::optional<QRect> placed_;
    std::optional<QRect> reported_;
    QRect inSight_;
    // The user's rectangle is the client's until the frame is known.
    bool client_ = false;
    bool framed_ = false;
    QMargins frame_;
    ToolSurroundings around_;
    std::vector<Asked> asks_;
    bool shown_ = false;
    // The user has clicked or typed in the program.
    bool acted_ = false;
    int rounds_ = 0;
};

} // namespace platform
