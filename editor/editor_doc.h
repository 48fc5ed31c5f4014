#pragma once
// A map document. Its view makes and reads the map when it is first shown. Opening fails only
// for a damaged file: a missing or unreadable one gives an empty map named after the file.
#include "platform/ui/document.h"

class MapData;

namespace editor {

class CEditorView;

class CEditorDoc : public platform::Document {
    Q_OBJECT
public:
    bool OnOpenDocument(const QString& path) override;
    bool OnSaveDocument(const QString& path) override;

    // The view's map; null before the view is shown.
    MapData* Map() const { return map_; }
    void SetMap(MapData* map) { map_ = map; }
    CEditorView* MapView() const;
    // Erases the map (every tile zero, no objects) and shows it in every view; with
    // `markModified` an unmodified document becomes modified.
    void Reset(bool markModified);

private:
    MapData* map_ = nullptr;
};

} // namespace editor
