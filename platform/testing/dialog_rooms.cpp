/*
 * Opens dialogs one after another and reports what of them does not fit the screen, is cut, or
 * stays hidden when the focus reaches it. ExpectDialogsWithinRooms installs a modal runner that
 * measures a dialog as it is run and then closes it; dialogs a row leaves open are measured
 * afterwards by the same RoomFaults. RoomFaults hands what scrolls to ScrollFaults, which moves
 * the scroll bars. Faults are gathered as strings and turned into test failures per row. The menu
 * helpers make rows that click through a window's menu bar.
 */
#include "platform/testing/qt_printers.h"
#include "platform/testing/dialog_rooms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <set>

#include "platform/testing/layout_check.h"
#include "platform/ui/app/window_room.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/room_source.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/scroll_to_show.h"
#include "platform/ui/services/modal_runner.h"
#include "platform/ui/services/services.h"

namespace platform::testing_support {

namespace {

// Tells the buttons RoomFaults wants wholly in sight as the window opens; other push buttons may
// lie scrolled away.
bool AnswersTheWindow(const QPushButton& button)
{
    const int id = ControlIdOf(&button);
    // OK (1) to Help (9), as the templates number them, and a wizard's own.
    return (id >= kIdOk && id <= 9) || id == kIdWizBack || id == kIdWizNext || id == kIdWizFinish;
}

QString Described(const QRect& r)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A QPushButton with id 1 and the text OK reads: QPushButton 1 "OK". Other widgets end after the
// id.
QString Described(const QWidget& w)
{
    const int id = ControlIdOf(&w);
    const auto* button = qobject_cast<const QPushButton*>(&w);
    return QStringLiteral("%1 %2%3")
        .arg(QString::fromLatin1(w.metaObject()->className()))
        .arg(id)
        .arg(button ? QStringLiteral(" \"%1\"").arg(button->text()) : QString());
}

// The room the run stands for, as a failure names it.
QString RoomName()
{
    QString name = qEnvironmentVariable(kScreenVariable, QStringLiteral("the test's screen"));
    // Only variables that are set are added, so a failure shows which scaling and font settings it
    // needs to be seen again.
    for (const char* variable : {"QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"}) {
        if (qEnvironmentVariableIsSet(variable)) {
            name += QStringLiteral(" %1=%2").arg(QString::fromLatin1(variable), qEnvironmentVariable(variable));
        }
    }
    return name;
}

// Every modal run of a row is checked where it opened, then closed with Cancel.
class CheckingRunner : public ModalRunner {
public:
    int Run(QDialog& dialog) override
    {
        // Qt applies a change of modality only when a window is next shown, so this has to come
        // before show().
        dialog.setModal(true);
        dialog.show();
        // The wizard's buttons and what the dialog posted as it opened.
        QCoreApplication::processEvents();
        ++runs;
        for (const QString& fault : RoomFaults(dialog)) {
            faults << QStringLiteral("\"%1\": %2").arg(dialog.windowTitle(), fault);
        }
        // The dialog may have closed itself while its events were handled; then its own result
        // stands and is returned.
        if (dialog.isVisible()) {
            dialog.done(kIdCancel);
        }
        return dialog.result();
    }

    int runs = 0;
    QStringList faults;
};

// Taken before and after a row opens; what is only in the second set was opened by that row.
std::set<QWidget*> ShownWindows()
{
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            shown.insert(w);
        }
    }
    return shown;
}

// "&Open\tCtrl+O" becomes "Open": mnemonic marks and the shortcut go, so menu paths are written
// without either.
QString PlainText(QString text)
{
    return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

// Without a menu bar this records a failure and gives an empty list, so callers need no null check
// and go on to report the item or menu they did not find.
QList<QAction*> MenuBarActions(QWidget& window)
{
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    EXPECT_NE(bar, nullptr) << "no menu bar";
    return bar ? bar->actions() : QList<QAction*>();
}

// Brought into sight in turn as the focus brings them, each field of what `area` scrolls shows
// with what explains it (a help line, a message kept at the foot) whole and clear of it, the view
// never sliding sideways further than the field needs.
QStringList ScrollFaults(QScrollArea& area)
{
    QStringList faults;
    QWidget* body = area.widget();
    const auto inside = body->findChildren<QWidget*>();
    std::vector<QWidget*> feet;
    std::copy_if(inside.begin(), inside.end(), std::back_inserter(feet),
                 [body](QWidget* w) { return KeptAtFoot(*w) && w->isVisibleTo(body); });
    QScrollBar* across = area.horizontalScrollBar();
    const int viewWidth = area.viewport()->width();
    // Scrolled to its foot, what is kept there stands in its place: a short page shows it under
    // its last control, and what scrolls ends under it, not past an empty band.
    QScrollBar* down = area.verticalScrollBar();
    if (!feet.empty() && down->maximum() > 0) {
        // The rectangles below are taken in the body's coordinates, so the scroll offset itself
        // does not enter into them.
        down->setValue(down->maximum());
        // Three lines of text are allowed as a gap: with a line height of 16 px, 48 px pass and 49
        // are a fault.
        const int most = 3 * area.fontMetrics().height();
        // Both start at the opposite end, so the first foot replaces them. QRect::bottom() is the
        // last row inside, hence the + 1: a foot at 400, 40 high, ends at 440.
        int footTop = body->height();
        int footBottom = 0;
        for (const QWidget* foot : feet) {
            const QRect at(foot->mapTo(body, QPoint(0, 0)), foot->size());
            footTop = std::min(footTop, at.top());
            footBottom = std::max(footBottom, at.bottom() + 1);
        }
        int above = 0;
        for (const QWidget* w : inside) {
            const QRect at(w->mapTo(body, QPoint(0, 0)), w->size());
            // Widgets without a control id are left out, since a plain container could reach
            // across the empty band and hide it.
            if (ControlIdOf(w) != kNoControlId && w->isVisibleTo(body) && !KeptAtFoot(*w) && at.top() < footTop) {
                above = std::max(above, at.bottom() + 1);
            }
        }
        if (footTop - above > most) {
            faults << QStringLiteral("%1 px lie empty between the last control and the help, past %2")
                          .arg(footTop - above)
                          .arg(most);
        }
        if (body->height() - footBottom > most) {
            faults << QStringLiteral("what scrolls goes on %1 px under the help, past %2")
                          .arg(body->height() - footBottom)
                          .arg(most);
        }
    }
    for (QWidget* field : inside) {
        if (!(field->focusPolicy() & Qt::TabFocus) || !field->isEnabled() || !field->isVisibleTo(body)) {
            continue;
        }
        // The sideways position left by the field before is the starting point, so the fields are
        // tried in sequence, not each from an unscrolled view.
        const int before = across->value();
        ScrollToShow(*field);
        const QRect view = area.viewport()->rect();
        const QRect shown(field->mapTo(area.viewport(), QPoint(0, 0)), field->size());
        // The rectangle is relative to the viewport after scrolling; adding the scroll value gives
        // the field's place in the content.
        const int left = shown.left() + across->value();
        // The nearest position to the old one that shows the whole field. With a view 300 wide and
        // a field 100 wide at 350, 150 to 350 will do: from 0 it must move to 150, from 200 it
        // must stay. A field wider than the view is to show from its left edge, which also keeps
        // clamp's lower bound from passing its upper.
        const int needed =
            shown.width() <= viewWidth ? std::clamp(before, left + shown.width() - viewWidth, left) : left;
        if (across->value() != needed) {
            faults << QStringLiteral("for %1 the view slides sideways to %2, where it needs %3")
                          .arg(Described(*field))
                          .arg(across->value())
                          .arg(needed);
        }
        if (!view.intersects(shown)) {
            faults << QStringLiteral("%1 is out of sight at %2").arg(Described(*field), Described(shown));
        }
        for (const QWidget* foot : feet) {
            const QRect at(foot->mapTo(area.viewport(), QPoint(0, 0)), foot->size());
            // Up and down the foot must be whole; sideways it is enough that some of it shows.
            if (at.top() < view.top() || at.bottom() > view.bottom() || !view.intersects(at)) {
                faults << QStringLiteral("with %1 in sight, %2 is out of sight at %3")
                              .arg(Described(*field), Described(*foot), Described(at));
            } else if (at.intersects(shown) && !foot->isAncestorOf(field) && shown.height() <= at.top() - view.top()) {
                // A field taller than the room over the foot shows from its start.
                faults << QStringLiteral("%1 lies under %2").arg(Described(*field), Described(*foot));
            }
        }
    }
    return faults;
}

} // namespace

// Reads real positions and visible regions, so the window has to be shown and laid out first. An
// empty list means no fault was found.
QStringList RoomFaults(const QWidget& window)
{
    QStringList faults;
    const QScreen* screen = window.screen();
    if (!screen) {
        return {QStringLiteral("it is on no screen")};
    }
    const QRect room = screen->availableGeometry();
    // geometry() leaves out the window's frame, so guessed margins are added before the comparison
    // with the room.
    const QRect framed = window.geometry().marginsAdded(WindowRoom::GuessedFrame());
    if (!room.contains(framed)) {
        faults
            << QStringLiteral("its frame, %1, is past the screen's room, %2").arg(Described(framed), Described(room));
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!AnswersTheWindow(*button) || !button->isVisibleTo(&window)) {
            continue;
        }
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        // The region check also catches a button that lies on the screen but is partly clipped or
        // covered within the window.
        if (!room.contains(global) || button->visibleRegion() != QRegion(button->rect())) {
            faults << QStringLiteral("%1 is out of sight at %2").arg(Described(*button), Described(global));
        }
    }
    // Opened scrolling, the focus is in its first field, as where it fits: what the user types
    // first goes there, not to a button along the foot.
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
        const QWidget* body = area->widget();
        const QWidget* focus = window.focusWidget();
        const auto stops = body ? body->findChildren<QWidget*>() : QList<QWidget*>();
        // A page where nothing can take the focus by Tab is not asked to hold it. Without a body
        // the list is empty, so a true result also means body is not null below.
        const bool fields = std::any_of(stops.begin(), stops.end(), [body](const QWidget* w) {
            return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(body);
        });
        if (fields && !(focus && body->isAncestorOf(focus))) {
            faults << QStringLiteral("it opens scrolling with the focus on %1, not in its first field")
                          .arg(focus ? Described(*focus) : QStringLiteral("nothing"));
        }
        // Nor scrolled down past what stands over that field where its start shows at the top
        // (a tree's label, the buttons over it).
        if (focus && body && body->isAncestorOf(focus) && area->verticalScrollBar()->value() > 0) {
            // The field's start is its top and two lines of text, and counts as showing unscrolled
            // in the upper half of the view. At y 60 with 16 px lines it ends at 92; twice that,
            // 184, fits a view 300 high, so any scrolling down is a fault. At y 140 it is 344, and
            // scrolling is accepted.
            const int start = focus->mapTo(body, QPoint(0, 0)).y() + 2 * focus->fontMetrics().height();
            if (2 * start <= area->viewport()->height()) {
                faults << QStringLiteral("it opens scrolled down by %1 px, though %2 shows from its top unscrolled")
                              .arg(area->verticalScrollBar()->value())
                              .arg(Described(*focus));
            }
        }
    }
    // Comes after the checks of focus and opening position, because ScrollFaults moves the scroll
    // bars they read.
    for (QScrollArea* area : window.findChildren<QScrollArea*>()) {
        if (area->widget() && area->isVisibleTo(&window) &&
            (area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0)) {
            // A window scrolls down only: it is as wide as what it shows, or that narrows to it.
            if (const int across = area->horizontalScrollBar()->maximum(); across > 0) {
                faults << QStringLiteral("it scrolls sideways by %1 px").arg(across);
            }
            faults << ScrollFaults(*area);
        }
    }
    // Each control is in the window, or in what a scroll area in it scrolls.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (ControlIdOf(control) == kNoControlId || !control->isVisibleTo(&window)) {
            continue;
        }
        const QScrollArea* area = nullptr;
        // Finds the nearest scroll area whose content holds the control. The search starts at the
        // parent, so a control that is itself a scroll area is measured against what surrounds it.
        for (const QWidget* w = control->parentWidget(); w && w != &window; w = w->parentWidget()) {
            if (const auto* a = qobject_cast<const QScrollArea*>(w);
                a && a->widget() && a->widget()->isAncestorOf(control)) {
                area = a;
                break;
            }
        }
        const QWidget& within = area ? *area->widget() : window;
        const QRect r(control->mapTo(&within, QPoint(0, 0)), control->size());
        // Measured against the whole scrolled content, not the viewport: being scrolled away is no
        // fault, reaching past the content's edge is.
        if (!within.rect().contains(r)) {
            faults << QStringLiteral("%1, %2, is cut by %3 %4x%5")
                          .arg(Described(*control), Described(r),
                               area ? QStringLiteral("what scrolls") : QStringLiteral("the window"))
                          .arg(within.width())
                          .arg(within.height());
        }
        if (area && !window.rect().contains(QRect(area->mapTo(&window, QPoint(0, 0)), area->size()))) {
            faults << QStringLiteral("the scroll area round %1 is cut by the window").arg(Described(*control));
        }
    }
    return faults;
}

void ExpectDialogsWithinRooms(const char* program, const std::vector<OpenedDialog>& rows)
{
    const QString room = RoomName();
    CheckingRunner runner;
    ServiceSet set = Services::Current();
    // Only the modal runner is replaced; the other services stay as they were.
    set.modal = &runner;
    const ServiceSet previous = Services::Install(set);
    for (const OpenedDialog& row : rows) {
        runner.runs = 0;
        runner.faults.clear();
        // Windows already open, such as a dialog an earlier row left, are not measured again or
        // counted for this row.
        const std::set<QWidget*> before = ShownWindows();
        row.open();
        QCoreApplication::processEvents();
        QStringList faults = runner.faults;
        int opened = runner.runs;
        for (QWidget* w : ShownWindows()) {
            // A dialog the runner handled is hidden again by done(), so this finds those shown
            // without it.
            if (!before.count(w) && qobject_cast<QDialog*>(w)) {
                ++opened;
                for (const QString& fault : RoomFaults(*w)) {
                    faults << QStringLiteral("\"%1\": %2").arg(w->windowTitle(), fault);
                }
            }
        }
        // A row that opens no dialog would otherwise pass without having checked anything.
        if (opened == 0) {
            faults << QStringLiteral("nothing opened");
        }
        for (const QString& fault : faults) {
            ADD_FAILURE() << program << " on " << room << ", " << row.name << ": " << fault;
        }
    }
    // The installed set points to the local runner, so it must be replaced before this function
    // returns. A fatal assertion in a row leaves only the function it stands in, so the loop still
    // gets here.
    Services::Install(previous);
    // Unscaled with larger fonts on the smallest screen; scaled on the next one.
    if (RunAgainWith(QStringLiteral("1024x768"),
                     {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
                      {QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}})) {
        RunAgainWith(QStringLiteral("1280x1024"), {{QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}});
    }
}

// Walks one menu level per path entry and triggers the last: for File, Open the first round opens
// File, the second triggers Open. A failed assertion returns at once, with nothing triggered.
void ClickMenuItem(QWidget& window, const QStringList& path)
{
    QList<QAction*> actions = MenuBarActions(window);
    for (qsizetype i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : actions) {
            if (PlainText(a->text()) == path[i]) {
                found = a;
                break;
            }
        }
        ASSERT_NE(found, nullptr) << "no menu item " << path.join(QStringLiteral(" > "));
        if (i + 1 < path.size()) {
            ASSERT_NE(found->menu(), nullptr) << path[i] << " is no menu";
            // What a menu shows is brought up to date as it opens.
            emit found->menu()->aboutToShow();
            // Read only after the signal, since its handlers may add, remove or enable items.
            actions = found->menu()->actions();
        } else {
            // Triggering a disabled action does nothing in Qt, so without this check the click
            // would be lost silently.
            ASSERT_TRUE(found->isEnabled()) << path.join(QStringLiteral(" > ")) << " is disabled";
            found->trigger();
        }
    }
}

std::vector<OpenedDialog> MenuRows(QWidget& window, const QString& menu)
{
    std::vector<OpenedDialog> rows;
    for (const QAction* popup : MenuBarActions(window)) {
        if (PlainText(popup->text()) != menu || !popup->menu()) {
            continue;
        }
        for (const QAction* item : popup->menu()->actions()) {
            if (item->isSeparator() || item->menu()) {
                continue;
            }
            const QString text = PlainText(item->text());
            // The row keeps the item's text and looks the action up anew when run, so it does not
            // depend on this action still existing. It holds the window by reference, which must
            // outlive the rows.
            rows.push_back({menu + QStringLiteral(" > ") + text, [&window, menu, text] {
                                ClickMenuItem(window, {menu, text});
                            }});
        }
    }
    // Also fails where the menu exists but holds nothing besides separators and submenus.
    EXPECT_FALSE(rows.empty()) << "no menu " << menu;
    return rows;
}

// Takes any widget, so a lookup's result can be passed unchecked: null or another kind of widget
// fails the cast and the test.
void ClickButton(QWidget* button)
{
    auto* push = qobject_cast<QPushButton*>(button);
    ASSERT_NE(push, nullptr) << "no button";
    push->click();
}

} // namespace platform::testing_support
