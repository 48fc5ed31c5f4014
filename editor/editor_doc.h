#pragma once
// A map document. It owns the editing session of its map, which its view starts when it is
// first shown (the map draws into the view's display). Opening fails only for a damaged file:
// a missing or unreadable one gives an empty map named after the file.
#include <memory>

#include "platform/ui/document.h"

namespace editor::model {
class MapData;
class MapSession;
} // namespace editor::model

namespace editor {

class CEditorView;

class CEditorDoc : public platform::Document {
    Q_OBJECT
public:
    CEditorDoc();
    ~CEditorDoc() override;

    bool OnOpenDocument(const QString& path) override;
    bool OnSaveDocument(const QString& path) override;

    // The editing session; null before the view is shown and after it closed.
    editor::model::MapSession* Session() const { return session_.get(); }
    void StartSession(std::unique_ptr<editor::model::MapSession> session);
    void EndSession();
    // The session's map; null without a session.
    editor::model::MapData* Map() const;
    CEditorView* MapView() const;
    // Erases the map (every tile zero, no objects, no undo steps) and shows it in every view;
    // with `markModified` an unmodified document becomes modified.
    void Reset(bool markModified);

private:
    std::unique_ptr<editor::model::MapSession> session_;
};

} // namespace editor
