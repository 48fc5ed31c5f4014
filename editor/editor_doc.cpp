#include "editor/editor_doc.h"

#include "editor/editor_view.h"
#include "editor/model/map_data.h"
#include "editor/model/map_file.h"
#include "editor/model/map_session.h"
#include "platform/ui/file_path.h"

using namespace editor::model;

namespace editor {

CEditorDoc::CEditorDoc() = default;

CEditorDoc::~CEditorDoc() = default;

bool CEditorDoc::OnOpenDocument(const QString& path)
{
    // A damaged file opens no map, so that no save can put an empty one over it; a missing
    // file opens as an empty map named after it.
    MapFileContents file;
    bool present = false;
    if (!MapData::ParseMapFile(platform::ToFilePath(path).string(), file, present))
        return false;
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

void CEditorDoc::StartSession(std::unique_ptr<MapSession> session)
{
    session_ = std::move(session);
}

void CEditorDoc::EndSession()
{
    session_.reset();
}

MapData* CEditorDoc::Map() const
{
    return session_ ? &session_->Map() : nullptr;
}

CEditorView* CEditorDoc::MapView() const
{
    return qobject_cast<CEditorView*>(FirstView());
}

void CEditorDoc::Reset(bool markModified)
{
    if (!session_)
        return;
    session_->Erase();
    if (markModified && !IsModified())
        SetModifiedFlag(true);
    UpdateAllViews(nullptr);
}

bool CEditorDoc::OnSaveDocument(const QString& path)
{
    if (!session_)
        return false;
    // A save writes what the user sees: the selection ends, floating tiles land.
    if (CEditorView* view = MapView())
        view->SettleForSave();
    else
        session_->Settle(MapSession::End::kDrop);
    // The base reports a failed save once and keeps the document modified.
    if (!session_->Map().WriteMapFile(platform::ToFilePath(path).string()))
        return false;
    SetModifiedFlag(false);
    return true;
}

} // namespace editor
