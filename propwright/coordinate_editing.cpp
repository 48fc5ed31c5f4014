/*
 * Keeps one coordinate editor for the whole program, which callers read by const reference and
 * replace as a whole.
 */
#include "propwright/coordinate_editing.h"

using namespace library;

namespace propwright {

namespace {

CoordinateEditor& Installed()
{
    // Constructed empty on the first call, so an install may come early.
    static CoordinateEditor editor;
    return editor;
}

} // namespace

const CoordinateEditor& InstalledCoordinateEditor()
{
    return Installed();
}

void InstallCoordinateEditor(CoordinateEditor editor)
{
    Installed() = std::move(editor);
}

GraphicRef MarkerGraphic()
{
    GraphicRef marker;
    marker.blobName = "Editor";
    marker.graphicName = "CrossHair";
    marker.lightPermutation = 24;
    return marker;
}

} // namespace propwright
