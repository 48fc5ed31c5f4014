#pragma once
// The record panes a view embeds beside its tree: property sheets, forms or any other widget,
// each built once as a hidden child of the view, all placed at one spot and sized to the largest,
// one of them shown at a time without taking the focus. The blank pane is shown first. Every
// sheet is as wide as the widest pane, and so is each of its pages: none leaves a band beside it.
#include <QPoint>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

namespace platform {
class Dialog;
class PropertySheet;
} // namespace platform

namespace editorui {

class EmbeddedSheets {
public:
    // A pane is named by the object that was added: the sheet or the widget.
    using Pane = const void*;

    explicit EmbeddedSheets(QWidget* view) : view_(view) {}

    // The widest a sheet may be (PropertySheet::SetRoom), those added already and those added
    // from now on: what the view's window leaves it. 0: no bound but the screen's. Read as a
    // sheet's window is built next.
    void SetRoom(int room);
    // Takes the sheet in. Its window (tabs only, one scrolling row, no buttons) is built in the
    // view as the panes are arranged, or at once once they are. A sheet shown from hidden starts
    // on its first page.
    void Add(platform::PropertySheet* sheet);
    // Takes a widget into the view as a pane; `onShow` runs whenever it is shown from hidden.
    void Add(QWidget* pane, std::function<void()> onShow = {});
    // Takes a child dialog already created in the view as a pane, named by its window: it is
    // shown and hidden through the dialog, which hears of each (Dialog::OnShowWindow).
    void Add(platform::Dialog* pane);
    // Once every pane was added: builds the sheets' windows as wide as the widest pane, moves
    // them all to `origin`, sizes them to the largest, hides them and shows `blank`.
    void Arrange(QPoint origin, Pane blank);
    // Lays every sheet out again at `width` (a sheet window's), or as much wider as the widest
    // pane needs at the least: the width the view now gives them. The panes are sized alike again;
    // the pane on show stays on show, each sheet on its page. The page windows are made anew: what
    // they hold must be stored first. False where the sheets were laid out at that width already.
    bool Relayout(int width);
    // Whether Relayout(width) would lay the sheets out again.
    bool Relays(int width) const;
    // The width the widest pane takes, its own, where the sheets may be `room` wide: what the
    // panes want beside the view's tree. Nothing is laid out again.
    int WidthWithin(int room) const;
    // The width the widest row of tabs of a sheet takes whole (0 before the sheets are built).
    int TabRowsWidth() const;
    // Puts every pane at `origin`.
    void Move(QPoint origin);
    QPoint Origin() const { return origin_; }
    // The width the sheets were last laid out at: asked for, or that of the widest when arranged.
    int LaidAt() const { return laidAt_; }
    // The pane on show lists anew what it reads from other files, as when it was shown: a sheet's
    // active page, a widget's `onShow`, a dialog's OnShowWindow.
    void ShowAgain();
    // Shows `pane` alone; the one already shown keeps its state (a sheet the page the user had
    // open). The focus goes back to `focusBack` when given.
    void Show(Pane pane, QWidget* focusBack = nullptr);
    Pane Shown() const { return shown_; }
    // The room the panes take, as the largest of them when they were arranged: a sheet keeps its
    // own size, which may be smaller.
    QSize Size() const { return largest_; }
    // The pane's window; null for a pane that was not added, or a sheet not yet arranged.
    QWidget* Window(Pane pane) const;

private:
    struct Entry {
        Pane pane;
        QWidget* window;
        std::function<void(bool)> show;
        std::function<void()> showAgain;
        platform::PropertySheet* sheet = nullptr; // a sheet's window is built `width` wide
        int width = 0;                            // ... the width it was built at
    };
    const Entry* Find(Pane pane) const;
    void Build(Entry& e, int width);

    QWidget* view_;
    std::vector<Entry> panes_;
    Pane shown_ = nullptr;
    QSize largest_;
    QPoint origin_;
    bool arranged_ = false;
    int room_ = 0;
    int laidAt_ = 0; // the width the sheets were last laid out at
    int least_ = 0;  // the least width the panes take, once a narrower one was asked for
};

} // namespace editorui
