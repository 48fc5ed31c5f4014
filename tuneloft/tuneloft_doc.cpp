/*
 * Holds the configuration between opening and saving. Opening parses into a fresh model; saving
 * first has the views commit into the current one. After New there is no model, which disables
 * both save commands and makes OnSaveDocument return false.
 */
#include "tuneloft/tuneloft_doc.h"

#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/services/file_path.h"

using namespace tuneloft::model;

namespace tuneloft {

CTuneloftDoc::CTuneloftDoc()
{
    // Nothing to save before a file is opened.
    OnUpdateCommand(platform::cmd::kFileSave, [this](platform::CommandUi& ui) { ui.Enable(model_ != nullptr); });
    OnUpdateCommand(platform::cmd::kFileSaveAs, [this](platform::CommandUi& ui) { ui.Enable(model_ != nullptr); });
}

bool CTuneloftDoc::OnNewDocument()
{
    if (!Document::OnNewDocument())
        return false;
    model_.reset();
    return true;
}

bool CTuneloftDoc::OnOpenDocument(const QString& path)
{
    if (!Document::OnOpenDocument(path))
        return false;
    // Loaded into a separate object, so a failed Load leaves model_ as it was.
    auto read = std::make_unique<ConfigModel>();
    if (!read->Load(platform::ToFilePath(path)))
        return false;
    model_ = std::move(read);
    SetModifiedFlag(false);
    return true;
}

bool CTuneloftDoc::OnSaveDocument(const QString& path)
{
    if (!model_)
        return false;
    // Sent before Save, so an edit still in the controls reaches the file.
    UpdateAllViews(nullptr, kHintCommitPane);
    std::string error;
    if (!model_->Save(platform::ToFilePath(path), &error)) {
        SetSaveError(error);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

} // namespace tuneloft
