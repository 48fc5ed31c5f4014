// Where a frame window stands after what happened to it: one table of event sequences, the window
// managers' answers as they come under openbox (a thin frame), icewm (a taskbar, 5-px borders),
// metacity (a tall title bar; it maps a window first and maximises it after) and with none.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/testing/qt_printers.h"
#include "platform/ui/app/frame_placement.h"

namespace platform::frame_placement_test {
namespace {

using P = FramePlacement;

// Margins are given as left, top, right, bottom. This one stands in for the frame until the real
// one is known: a 400 by 300 window made at (1500, 900) in kLarge is moved to (876, 720), that is
// 1280 - 400 - 4 and 1024 - 300 - 4, leaving room for borders not yet measured.
const QMargins kGuess(4, 22, 4, 4);
const QMargins kOpenbox(1, 22, 1, 5);
const QMargins kIcewm(5, 25, 5, 5);
const QMargins kMetacity(5, 35, 5, 5);
const QRect kLarge(0, 0, 1280, 1024);
const QRect kSmall(0, 0, 1024, 768);
// icewm's taskbar takes the screen's bottom.
const QRect kLargeIcewm(0, 0, 1280, 999);
// Added to a view's size to get the window's: a view asked at 600 by 400 makes a window of 600 by
// 460.
const QSize kBars(0, 60); // a menu and a toolbar

// No frame means one not known yet, for which kGuess is used; QMargins() is a known frame of no
// width. The two give different results, so a caller must not pass one for the other.
RoomFacts Room(const QRect& screen, std::optional<QMargins> frame = std::nullopt)
{
    return RoomFacts{screen, frame, kGuess, kBars, 16};
}

RoomFacts NoWindowManager(const QRect& screen)
{
    // The frame is known to be empty, as it is for a window manager that draws none, so
    // windowManager is what tells the two apart: without one the program sets the maximised
    // rectangle itself, with one it waits for the report.
    RoomFacts facts = Room(screen, QMargins());
    facts.windowManager = false;
    return facts;
}

// What happens to the window, as the window would tell its placement: the program's asks, the
// window manager's answers and the user's moves as reports of the window's rectangle.
struct Ask {
    QSize client;
};
struct Centre {};
struct Maximise {};
struct Show {};
struct Hide {};
struct Framed {
    // The bars in here are replaced in Run by those the placement already has.
    RoomFacts facts;
};
struct State {
    // Comes apart from the rectangle, before or after it, as the rows differ in which of the two
    // is reported first.
    bool maximised;
};
struct Report {
    QRect geometry;
};
using Step = std::variant<Ask, Centre, Maximise, Show, Hide, Framed, State, Report>;

// A window driven by its placement as FrameWindow drives it: it takes every answer (a view's size
// through a layout that adds the bars), tells what it took, and shows in the maximised state asked.
struct Window {
    // Starts hidden and not maximised, and feeds nothing: the placement has only the facts until
    // the first step.
    explicit Window(const QRect& made, const RoomFacts& facts) : geometry(made), placement(facts) {}

    void Feed(const P::Event& event)
    {
        std::optional<P::Answer> answer = placement.Feed(event);
        // Taking an answer can bring another: when the frame becomes known, a centred window is
        // sized in the first round and, once Took has told the result, centred in the second. Two
        // rounds cover that and keep answers that go on coming from looping for ever; what the
        // second Took returns is not acted on.
        for (int round = 0; answer && round < 2; ++round) {
            if (answer->client) {
                geometry.setSize(*answer->client + placement.Facts().bars);
            }
            if (answer->geometry) {
                geometry = *answer->geometry;
            }
            // One entry per round, even when size and place come together and even when the
            // rectangle is unchanged, which is why some expected lists hold the same rectangle
            // twice in a row.
            if (answer->client || answer->geometry) {
                set.push_back(geometry);
            }
            if (answer->maximise) {
                // The flag is set before the nested Feed and keeps the state from being told
                // twice. A rectangle in the same answer has been taken by now, so Shown carries
                // it. Maximising itself leaves geometry alone: the window manager's rectangle
                // comes with a later Report.
                if (!maximised) {
                    maximised = true;
                    Feed(P::StateChanged{true});
                }
                Shows();
            }
            answer = placement.Feed(P::Took{geometry});
        }
    }

    void Shows()
    {
        // visible is set before the event is fed, as the answer may ask to maximise and so call
        // Shows again; the second call then does nothing. After Hide the window can be shown anew.
        if (!visible) {
            visible = true;
            Feed(P::Shown{geometry, maximised});
        }
    }

    void Run(const Step& step)
    {
        // The type of the step picks the event. Report is the final else, so a new kind of step
        // needs a branch of its own before it.
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Ask>) {
                    Feed(P::ClientAsked{s.client, true, placement.Facts()});
                } else if constexpr (std::is_same_v<T, Centre>) {
                    Feed(P::CentreAsked{geometry, placement.Facts()});
                } else if constexpr (std::is_same_v<T, Maximise>) {
                    Feed(P::MaximiseAsked{placement.Facts()});
                } else if constexpr (std::is_same_v<T, Show>) {
                    Shows();
                } else if constexpr (std::is_same_v<T, Hide>) {
                    visible = false;
                    Feed(P::Hidden{});
                } else if constexpr (std::is_same_v<T, Framed>) {
                    RoomFacts facts = s.facts;
                    // The bars stay as the placement knows them, so a step that changes the screen
                    // or the frame cannot change the bars by accident.
                    facts.bars = placement.Facts().bars;
                    Feed(P::RoomChanged{facts, geometry});
                } else if constexpr (std::is_same_v<T, State>) {
                    // Set before the placement hears of it: should its answer ask to maximise,
                    // Feed compares with the state just reported.
                    maximised = s.maximised;
                    Feed(P::StateChanged{s.maximised});
                } else {
                    // Taken as it is and kept out of set, which lists the program's own changes.
                    // The reported place decides what follows: with openbox's frame (213, 184) is
                    // the asked (212, 162) shifted by the border of 1 and the title bar of 22, and
                    // that window is centred again at (340, 290) when the room grows, while one
                    // reported at (100, 50) keeps its place.
                    geometry = s.geometry;
                    Feed(P::Reported{s.geometry});
                }
            },
            step);
    }

    QRect geometry;
    P placement;
    bool visible = false;
    bool maximised = false;
    // Every rectangle the program set, in order.
    std::vector<QRect> set;
};

// The window's own rectangle for a frame rectangle.
QRect Inside(const QRect& outer, const QMargins& frame)
{
    // The left and top margins shift the corner, and opposite margins together shrink the size:
    // kLarge less kOpenbox is (1, 22) with 1280 - 2 = 1278 by 1024 - 27 = 997.
    return outer.marginsRemoved(frame);
}

TEST(FramePlacementTest, EventSequences)
{
    // Three quarters of the room, in its middle, less the frame guessed before the window shows.
    const QRect normal = Inside(QRect(160, 128, 960, 768), kGuess);
    const QRect maxOpenbox = Inside(kLarge, kOpenbox);
    const QRect maxIcewm = Inside(kLargeIcewm, kIcewm);
    const QRect maxMetacity = Inside(kLarge, kMetacity);
    // Stands for the user's own resize. No row expects the program to set it, so a window that
    // ends here has kept the resize.
    const QRect user(0, 0, 800, 600);
    const QRect made(0, 0, 640, 480);

    struct Row {
        const char* what;
        QRect made;
        std::vector<Step> steps;
        // Every rectangle the program set, and where the window stands at the end.
        std::vector<QRect> set;
        QRect at;
        bool maximised;
        // The room the placement starts with; a Framed step may bring another.
        QRect screen = kLarge;
        // Placed: where the tool windows may take their first places by its corners.
        bool placed = true;
    };
    // Expected rectangles follow from the room and frame in force at each step. When icewm
    // restores, three quarters of the 1280 by 999 room is 960 by 749, centred at (160, 125); less
    // the borders that is (165, 150, 950, 719). A view asked at 900 by 800 in kSmall gets a window
    // 768 - 26 = 742 high with the guess, 741 with openbox's 27, and the full 800 + 60 = 860 in
    // kLarge if the user has only moved it.
    const Row rows[] = {
        // The level editor, maximised at start.
        {"openbox: the normal rectangle given before it shows, the maximised state asked, nothing set after",
         made,
         {Maximise{}, Framed{Room(kLarge, kOpenbox)}, Report{maxOpenbox}},
         {normal},
         maxOpenbox,
         true},
        {"icewm: its taskbar's room",
         made,
         {Maximise{}, Report{normal}, Framed{Room(kLargeIcewm, kIcewm)}, Report{maxIcewm}},
         {normal},
         maxIcewm,
         true},
        {"metacity maps the window first and maximises it after: the state it reports on the way is no restore",
         made,
         {Maximise{}, State{false}, Report{normal.translated(0, 13)}, Framed{Room(kLarge, kMetacity)}, State{true},
          Report{maxMetacity}},
         {normal},
         maxMetacity,
         true},
        {"metacity maximises before the frame is known to the program",
         made,
         {Maximise{}, State{false}, State{true}, Report{maxMetacity}, Framed{Room(kLarge, kMetacity)}},
         {normal},
         maxMetacity,
         true},
        {"icewm maps the window first, not maximised, and maximises it after: no restore, nothing set",
         made,
         {Maximise{}, Framed{Room(kLargeIcewm, kIcewm)}, State{false}, Report{QRect(normal.topLeft(), maxIcewm.size())},
          Report{maxIcewm}, State{true}},
         {normal},
         maxIcewm,
         true},
        {"icewm restores keeping the rectangle it maximised the window to, its borders beyond the room, and reports "
         "none: the normal rectangle at once, and a resize after it kept",
         made,
         {Maximise{}, Framed{Room(kLargeIcewm, kIcewm)}, Report{QRect(0, 20, 1280, 979)}, State{false}, Report{user}},
         {normal, QRect(165, 150, 950, 719)},
         user,
         false},
        {"icewm keeps its taskbar's room, which the program never heard of: placed once its maximised rectangle "
         "came",
         made,
         {Maximise{}, Framed{Room(kLarge, kIcewm)}, Report{normal.translated(0, 13)}, Report{maxIcewm}},
         {normal},
         maxIcewm,
         true},
        {"the maximised size reported before its place, the window beyond the room: its place is still to come",
         made,
         {Maximise{}, Framed{Room(kLarge, kIcewm)}, Report{QRect(normal.topLeft(), maxIcewm.size())}},
         {normal},
         QRect(normal.topLeft(), maxIcewm.size()),
         true,
         kLarge,
         false},
        {"the maximised state reported and the window only moved: its maximised rectangle is still to come",
         made,
         {Maximise{}, Framed{Room(kLarge, kIcewm)}, Report{normal.translated(0, 13)}},
         {normal},
         normal.translated(0, 13),
         true,
         kLarge,
         false},
        {"no window manager: the room itself once the window shows unframed",
         made,
         {Maximise{}, Framed{NoWindowManager(kLarge)}},
         {normal, kLarge},
         kLarge,
         true},
        {"a window manager that draws no frame maximises the window itself",
         made,
         {Maximise{}, Framed{Room(kLarge, QMargins())}, State{true}, Report{kLarge}},
         {normal},
         kLarge,
         true},
        {"a frame still being built is none yet: nothing given until the frame is known",
         made,
         {Maximise{}, Report{normal}, Framed{Room(kLarge)}, Framed{Room(kLarge, kOpenbox)}, Report{maxOpenbox}},
         {normal},
         maxOpenbox,
         true},
        {"the room changed while maximised: the window manager's",
         made,
         {Maximise{}, Framed{Room(kLarge, kOpenbox)}, Report{maxOpenbox}, Framed{Room(kSmall, kOpenbox)}},
         {normal},
         maxOpenbox,
         true},
        {"openbox restores to the rectangle given, and a resize right after is kept",
         made,
         {Maximise{}, Framed{Room(kLarge, kOpenbox)}, Report{maxOpenbox}, State{false}, Report{normal}, Report{user}},
         {normal},
         user,
         false},
        {"the resize comes before the restore's rectangle is seen: kept",
         made,
         {Maximise{}, Framed{Room(kLarge, kOpenbox)}, Report{maxOpenbox}, State{false}, Report{user}},
         {normal},
         user,
         false},
        {"openbox restores: the frame's borders come round the maximised rectangle before the restore is "
         "reported; the restored rectangle waited for, and a resize after it kept",
         made,
         {Maximise{}, Framed{Room(kLarge, QMargins(0, 22, 0, 0))}, Report{QRect(0, 22, 1280, 1002)},
          Framed{Room(kLarge, QMargins(1, 23, 1, 5))}, State{false},
          Report{Inside(QRect(160, 128, 960, 768), kOpenbox)}, Report{user}},
         {normal},
         user,
         false},
        {"icewm restores its size first and its place after: the rectangle on its way is not judged",
         made,
         {Maximise{}, Framed{Room(kLargeIcewm, kIcewm)}, Report{maxIcewm}, State{false},
          Report{QRect(maxIcewm.topLeft() + QPoint(400, 300), maxIcewm.size())}, Report{normal}, Report{user}},
         {normal},
         user,
         false},
        {"metacity restores to the rectangle given",
         made,
         {Maximise{}, State{false}, Framed{Room(kLarge, kMetacity)}, State{true}, Report{maxMetacity}, State{false},
          Report{normal}},
         {normal},
         normal,
         false},
        {"a window manager that restores to the room itself, the frame beyond the screen: the normal rectangle, "
         "then the user's resize kept",
         made,
         {Maximise{}, Framed{Room(kLarge, kOpenbox)}, Report{maxOpenbox}, State{false}, Report{kLarge}, Report{user}},
         {normal, Inside(QRect(160, 128, 960, 768), kOpenbox)},
         user,
         false},
        {"restored with no state asked by the program: the window manager's rectangle kept",
         QRect(100, 100, 600, 400),
         {Show{}, Framed{Room(kLarge, kOpenbox)}, State{true}, Report{maxOpenbox}, State{false}, Report{kLarge}},
         {},
         kLarge,
         false},

        // A record editor: its view as large as its pages within the room, centred.
        {"its view within the room, centred; once the frame is known, sized and centred again with it",
         made,
         {Ask{QSize(900, 800)}, Centre{}, Show{}, Framed{Room(kSmall, kOpenbox)}},
         {QRect(0, 0, 900, 742), QRect(62, 22, 900, 742), QRect(62, 22, 900, 741)},
         QRect(62, 22, 900, 741),
         false,
         kSmall},
        {"openbox's answer, the frame's corner where the window was asked, still counts as centred",
         made,
         {Ask{QSize(600, 400)}, Centre{}, Show{}, Framed{Room(kSmall, kOpenbox)}, Report{QRect(213, 184, 600, 460)},
          Framed{Room(kLarge, kOpenbox)}},
         {QRect(0, 0, 600, 460), QRect(212, 163, 600, 460), QRect(212, 163, 600, 460), QRect(212, 162, 600, 460),
          QRect(213, 184, 600, 460), QRect(340, 290, 600, 460)},
         QRect(340, 290, 600, 460),
         false,
         kSmall},
        {"openbox stands the centred window with its view at the screen's corner and its title bar above the screen "
         "as it maps it: centred again, and kept centred as the frame changes",
         QRect(2000, 2000, 1500, 1500),
         {Show{}, Ask{QSize(1008, 673)}, Centre{}, Framed{Room(kSmall, QMargins(1, 22, 1, 1))},
          Report{QRect(0, 0, 1008, 733)}, Framed{Room(kSmall, kOpenbox)}},
         {QRect(4, 22, 1016, 742), QRect(4, 22, 1008, 733), QRect(8, 26, 1008, 733), QRect(8, 26, 1008, 733),
          QRect(8, 28, 1008, 733), QRect(8, 28, 1008, 733), QRect(8, 28, 1008, 733), QRect(8, 26, 1008, 733)},
         QRect(8, 26, 1008, 733),
         false,
         kSmall},
        {"moved by the user: sized again as the room grows, never centred again",
         made,
         {Ask{QSize(900, 800)}, Centre{}, Show{}, Framed{Room(kSmall, kOpenbox)}, Report{QRect(100, 50, 900, 741)},
          Framed{Room(kLarge, kOpenbox)}},
         {QRect(0, 0, 900, 742), QRect(62, 22, 900, 742), QRect(62, 22, 900, 741), QRect(100, 50, 900, 860)},
         QRect(100, 50, 900, 860),
         false,
         kSmall},
        {"sized by the user: left as it is when the room changes",
         made,
         {Ask{QSize(900, 800)}, Centre{}, Show{}, Framed{Room(kSmall, kOpenbox)}, Report{QRect(62, 22, 700, 500)},
          Framed{Room(kLarge, kOpenbox)}},
         {QRect(0, 0, 900, 742), QRect(62, 22, 900, 742), QRect(62, 22, 900, 741)},
         QRect(62, 22, 700, 500),
         false,
         kSmall},
        {"hidden while the room changes: not sized while hidden",
         QRect(100, 100, 640, 480),
         {Ask{QSize(300, 200)}, Show{}, Framed{Room(kSmall, kOpenbox)}, Hide{}, Framed{Room(kLarge, kIcewm)}},
         {QRect(100, 100, 300, 260), QRect(100, 100, 300, 260)},
         QRect(100, 100, 300, 260),
         false,
         kSmall},
        {"made outside the room: moved in whole as it first shows, its guessed frame within the room too",
         QRect(1500, 900, 400, 300),
         {Show{}, Framed{Room(kLarge, kOpenbox)}},
         {QRect(876, 720, 400, 300)},
         QRect(876, 720, 400, 300),
         false},
        {"larger than the room: from the room's top left, as large as the room",
         QRect(-40, -40, 1400, 1100),
         {Show{}},
         {Inside(kLarge, kGuess)},
         Inside(kLarge, kGuess),
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new window for each row, so nothing carries over. No frame is passed, so kGuess holds
        // until a Framed step brings a real one.
        Window window(row.made, Room(row.screen));
        for (const Step& step : row.steps) {
            window.Run(step);
        }
        // Compares order and repeats as well, so one needless set fails the row even if the window
        // ends in the right place.
        EXPECT_EQ(window.set, row.set);
        EXPECT_EQ(window.geometry, row.at);
        EXPECT_EQ(window.maximised, row.maximised);
        // False in the two rows where the window counts as maximised but its maximised rectangle
        // has not come: its corners are still going to move, so they are no guide yet for placing
        // tool windows.
        EXPECT_EQ(window.placement.Placed(), row.placed);
    }
}

} // namespace
} // namespace platform::frame_placement_test
