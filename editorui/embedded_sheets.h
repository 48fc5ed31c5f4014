#pragma once
// The record sheets a view embeds beside its tree: each built once as a hidden child of the view,
// all placed at one spot and sized to the largest, one of them shown at a time without taking
// the focus. The blank sheet is shown first.
#include <QPoint>
#include <vector>

class QWidget;

namespace platform {
class PropertySheet;
}

class EmbeddedSheets {
public:
    explicit EmbeddedSheets(QWidget* view) : view_(view) {}

    // Builds the sheet's window in the view (tabs only, one scrolling row, no buttons).
    void Add(platform::PropertySheet* sheet);
    // Once every sheet exists: moves them all to `origin`, sizes them to the largest, hides them
    // and shows `blank`.
    void Arrange(QPoint origin, platform::PropertySheet* blank);
    // Shows `sheet` alone. A sheet that was hidden starts on its first page; the one already
    // shown keeps the page the user had open. The focus goes back to `focusBack` when given.
    void Show(platform::PropertySheet* sheet, QWidget* focusBack = nullptr);
    platform::PropertySheet* Shown() const { return shown_; }

private:
    QWidget* view_;
    std::vector<platform::PropertySheet*> sheets_;
    platform::PropertySheet* shown_ = nullptr;
};
