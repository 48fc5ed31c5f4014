#include "editor/editor_doc.h"

#include "editor/cfs_error_dialog.h"
#include "editor/model/catalogue_shapes.h"
#include "editor/model/map_data.h"
#include "editor/model/map_file.h"
#include "editor/model/map_session.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"

#include <filesystem>

using namespace editor::model;

namespace editor {

namespace {

std::function<MapSetup()>& Setup()
{
    static std::function<MapSetup()> setup;
    return setup;
}

} // namespace

CEditorDoc::CEditorDoc() = default;

CEditorDoc::~CEditorDoc() = default;

void CEditorDoc::SetMapSetup(std::function<MapSetup()> setup)
{
    Setup() = std::move(setup);
}

bool CEditorDoc::OnNewDocument()
{
    if (!Document::OnNewDocument())
        return false;
    ReadMap(QString(), nullptr);
    return true;
}

void CEditorDoc::ReadMap(const QString& path, const MapFileContents* file)
{
    const MapSetup setup = Setup() ? Setup()() : MapSetup();
    auto map = std::make_unique<MapData>(path.isEmpty() ? std::string() : platform::ToFilePath(path).string(),
                                         setup.catalogue, file);
    map->SetGridOptions(setup.gridWidth, setup.gridHeight, setup.gridStartColumn, setup.gridStartRow);
    session_ = std::make_unique<MapSession>(std::move(map), std::make_unique<CatalogueShapes>(setup.catalogue));
    if (setup.outOfMemory)
        session_->History().SetOutOfMemory(setup.outOfMemory);
    MapData& mapData = session_->Map();
    if (const std::optional<std::string> report = mapData.BadObjectReport()) {
        CFSErrorDialog dialog;
        dialog.text = *report;
        if (dialog.DoModal(setup.owner) == platform::kIdOk)
            mapData.StripBadObjects();
    }
}

bool CEditorDoc::OnOpenDocument(const QString& path)
{
    // A damaged file opens no map, so that no save can put an empty one over it; a missing
    // file opens as an empty map named after it. What is there but cannot be opened (a file the
    // user may not read, one in a folder closed to the user, no regular file, one whose name is not
    // UTF-8) is refused as every program refuses it, with the reason.
    std::error_code ec;
    const bool missing =
        std::filesystem::status(platform::ToFilePath(path), ec).type() == std::filesystem::file_type::not_found &&
        !platform::NamesUnrepresentableFile(path);
    if (!missing && !Document::OnOpenDocument(path))
        return false;
    MapFileContents file;
    bool present = false;
    if (!MapData::ParseMapFile(platform::ToFilePath(path).string(), file, present))
        return false;
    DeleteContents();
    ReadMap(path, present ? &file : nullptr);
    SetModifiedFlag(false);
    return true;
}

bool CEditorDoc::IsModified() const
{
    return Document::IsModified() || (session_ && session_->HoldsFloat());
}

MapData* CEditorDoc::Map() const
{
    return session_ ? &session_->Map() : nullptr;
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
    if (FirstView())
        UpdateAllViews(nullptr, kSettleHint);
    else
        session_->Settle(MapSession::End::kDrop);
    // The base reports a failed save once and keeps the document modified.
    std::string error;
    if (!session_->Map().WriteMapFile(platform::ToFilePath(path).string(), &error)) {
        SetSaveError(error);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

} // namespace editor
