#pragma once
// The document of a record editor: the record set of one file, made empty by New, read by Open
// (a file the reader refuses leaves the set on show as it was) and written by Save after the view committed the record
// on show (New and Open commit it too, before they ask whether to save). A record on show that fails its checks stops
// the save with the page's message; a save that could not write the file answers false, so the document stays modified
// and the framework says so.
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editorui/kept_values_report.h"
#include "editorui/record_editor_view.h"
#include "editorui/record_set_concept.h"
#include "library/message_sink.h"
#include "library/record_file.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/file_path.h"

namespace editorui {

template <RecordSet Set>
class RecordSetDocument : public platform::Document {
public:
    Set* GetSet() const { return set_.get(); }
    bool IsFull() const { return set_ && set_->IsFull(); }

    bool OnNewDocument() override
    {
        if (!Document::OnNewDocument()) {
            return false;
        }
        set_ = std::make_unique<Set>();
        SetModifiedFlag(false);
        return true;
    }

    bool OnOpenDocument(const QString& path) override
    {
        if (!Document::OnOpenDocument(path)) {
            return false;
        }
        std::unique_ptr<Set> read = ReadSet(platform::ToFilePath(path));
        if (!read) {
            return false;
        }
        set_ = std::move(read);
        SetModifiedFlag(false);
        return true;
    }

    // New, Open and a dropped file, as Close and Exit, take the record on show first: a value its
    // page refuses keeps the document (after the page's message). Then the question to save.
    bool SaveModified() override
    {
        auto* view = qobject_cast<RecordEditorView*>(FirstView());
        if (view && !view->CommitForClose()) {
            return false;
        }
        return Document::SaveModified();
    }

    bool CanSave() override
    {
        auto* view = qobject_cast<RecordEditorView*>(FirstView());
        return !view || view->CommitForSave() != 0;
    }

    bool OnSaveDocument(const QString& path) override
    {
        std::string error;
        if (!set_ || !WriteSet(*set_, platform::ToFilePath(path), &error)) {
            SetSaveError(error);
            return false;
        }
        SetModifiedFlag(false);
        return true;
    }

protected:
    // The set of the file; null when the reader refused it (it said why). What the set keeps
    // otherwise than the file has it is said once, in one message: the file is written back.
    virtual std::unique_ptr<Set> ReadSet(const std::filesystem::path& path)
    {
        auto set = std::make_unique<Set>();
        std::vector<library::KeptValue> kept;
        if (!set->ReadFile(path, library::ReportStream(), &kept)) {
            return nullptr;
        }
        ReportKeptValues(platform::FromFilePath(path), kept);
        return set;
    }
    virtual bool WriteSet(const Set& set, const std::filesystem::path& path, std::string* error)
    {
        return set.WriteFile(path, error);
    }

private:
    std::unique_ptr<Set> set_;
};

} // namespace editorui
