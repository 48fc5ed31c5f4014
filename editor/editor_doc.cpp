#include "editor/editor_doc.h"

#include "editor/editor_view.h"
#include "editor/model/map_data.h"
#include "editor/model/map_file.h"
#include "platform/ui/file_path.h"

namespace editor {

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

CEditorView* CEditorDoc::MapView() const
{
    return qobject_cast<CEditorView*>(FirstView());
}

void CEditorDoc::Reset(bool markModified)
{
    if (!map_)
        return;
    map_->Reset();
    if (markModified && !IsModified())
        SetModifiedFlag(true);
    UpdateAllViews(nullptr);
}

bool CEditorDoc::OnSaveDocument(const QString& path)
{
    if (!map_)
        return false;
    if (CEditorView* view = MapView())
        view->SettleForSave();
    // The base reports a failed save once and keeps the document modified.
    if (!map_->WriteMapFile(platform::ToFilePath(path).string()))
        return false;
    SetModifiedFlag(false);
    return true;
}

} // namespace editor
