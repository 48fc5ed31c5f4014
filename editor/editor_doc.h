#pragma once
// A map document. It reads the map and owns its editing session from New or Open until it
// closes; its view draws the map. Opening fails only for a damaged file: a missing or
// unreadable one gives an empty map named after the file.
#include <functional>
#include <memory>

#include "platform/ui/app/document.h"

class QWidget;

namespace editor::model {
class MapData;
struct MapFileContents;
class MapSession;
class SpriteCatalogue;
} // namespace editor::model

namespace editor {

// What reading a map takes from the program.
struct MapSetup {
    // Borrowed; it outlives every map.
    editor::model::SpriteCatalogue* catalogue = nullptr;
    int gridWidth = 30;
    int gridHeight = 21;
    int gridStartColumn = 0;
    int gridStartRow = 0;
    // The owner of the messages shown while a map is read.
    QWidget* owner = nullptr;
    // A tile change could not be kept and nothing is left to free.
    std::function<void()> outOfMemory;
};

class CEditorDoc : public platform::Document {
    Q_OBJECT
public:
    // The hint of UpdateAllViews before a save: a view ends its selection as the user sees it
    // (floating tiles land on the layer it shows).
    static constexpr long kSettleHint = 1;

    CEditorDoc();
    ~CEditorDoc() override;

    // The program says how maps are read (the main frame, while it is there).
    static void SetMapSetup(std::function<MapSetup()> setup);

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    bool OnSaveDocument(const QString& path) override;
    // Modified, or the session holds a float: what the map shows is not all in the file.
    bool IsModified() const override;

    // The editing session; null only while no map was read.
    editor::model::MapSession* Session() const { return session_.get(); }
    // The session's map; null without a session.
    editor::model::MapData* Map() const;
    // Erases the map (every tile zero, no objects, no undo steps) and shows it in every view;
    // with `markModified` an unmodified document becomes modified.
    void Reset(bool markModified);

private:
    // Makes the map of `path` (empty: a new map) from its parsed file (null: none was there) in a
    // new session; a map holding objects its sprites cannot draw asks whether to remove them.
    void ReadMap(const QString& path, const editor::model::MapFileContents* file);

    std::unique_ptr<editor::model::MapSession> session_;
};

} // namespace editor
