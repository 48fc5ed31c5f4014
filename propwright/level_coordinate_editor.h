#pragma once
// The coordinate editor the general pages run for "Visually Edit Coordinates": the chosen level
// file read with its archives from the blob directory, the object's sprite (or the marker) and
// the other objects' graphics from the frame's sprite library, the window's size from the frame.
namespace propwright {

struct CoordinateEdit;

// Runs the editor over `edit`; false (nothing changed) when no level could be made of its file.
bool EditLevelCoordinates(CoordinateEdit& edit);

// Makes EditLevelCoordinates the editor the pages run.
void InstallLevelCoordinateEditor();

} // namespace propwright
