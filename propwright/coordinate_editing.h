#pragma once
// "Visually Edit Coordinates" of the general pages: the page gathers the object's working
// position, its graphic (or the marker that stands for an object without one) and the level file,
// and hands them to the coordinate editor installed here, which places the object on its level.
#include <QString>
#include <functional>

#include "library/graphic_ref.h"

namespace propwright::records {
class LioSet;
}
class QWidget;

namespace propwright {

class LioPageHost;

struct CoordinateEdit {
    QWidget* owner = nullptr;
    LioPageHost* host = nullptr;
    const propwright::records::LioSet* set = nullptr;
    QString levelPath; // the level file the object is shown on
    int id = 0;
    // The slot's graphic; with `marker`, the marker's reference, and the editor draws the marker.
    library::GraphicRef graphic;
    bool marker = false;
    // In: the page's working values. Out: where the editor left the object, in level pixels.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Runs the editor modally over `edit`; false when it could not show the level (nothing changed).
using CoordinateEditor = std::function<bool(CoordinateEdit& edit)>;

// The editor the pages run; empty until one is installed.
const CoordinateEditor& InstalledCoordinateEditor();
void InstallCoordinateEditor(CoordinateEditor editor);

// The marker that stands for an object without a graphic.
library::GraphicRef MarkerGraphic();

} // namespace propwright
