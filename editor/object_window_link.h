#pragma once
// Keeps the Object Characteristics window in step with one map view's selection: it shows the
// one selected object (by itself when the window follows selections, or when asked), edits it
// through the view's session, and goes when the selection is not one object or the view goes.
#include <QPoint>
#include <QRect>
#include <QPointer>
#include <functional>

namespace editor::model {
class MapSession;
}

namespace editor {

class MapViewHost;
class ObjectDialog;

class ObjectWindowLink {
public:
    struct Source {
        // The view: it owns the link, and names the objects the window shows.
        QObject* view = nullptr;
        // The frame that holds the window and the option whether it follows selections.
        MapViewHost* host = nullptr;
        std::function<editor::model::MapSession*()> session;
        // After an edit reached the object (the view repaints its float window).
        std::function<void()> changed;
        // The view's top-right corner on the screen, where the window first goes.
        std::function<QPoint()> corner;
        // The selected objects on the screen, which the window leaves in sight where it can.
        std::function<QRect()> inSight;
    };

    explicit ObjectWindowLink(Source source);

    // One object selected: shown with it when the window follows selections; else hidden.
    void Show();
    void Hide();
    // View/Object Settings Dialog: with one object selected the window shows it, or goes.
    void SetShown(bool show);
    // The right button on the map point (x, y), while the window does not follow selections:
    // on the one selected object it shows it, or hides it when shown.
    void Toggle(int x, int y);
    // The selection changed, or (`activated`) the view came to the front: a shown window shows
    // the view's one selected object, or goes.
    void Follow(bool activated);
    // The one selected object moved.
    void ShowLocation();
    // The view goes.
    void Release();

private:
    ObjectDialog* Dialog() const;
    editor::model::MapSession* Session() const;
    int SelectedCount() const;
    void Load(ObjectDialog& dialog);

    Source source_;
    QPointer<QObject> guard_;
};

} // namespace editor
