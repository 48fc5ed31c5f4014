#pragma once
// The framework's document for Packwright: the file life cycle (new, open, save, the modified
// flag) around the archive it holds.
#include "packwright/archive/archive_model.h"
#include "platform/ui/app/document.h"

namespace packwright {

class CPackwrightDoc : public platform::Document {
    Q_OBJECT
public:
    CPackwrightDoc();

    packwright::archive::ArchiveModel& Archive() { return archive_; }
    const packwright::archive::ArchiveModel& Archive() const { return archive_; }
    // The framework's flag follows the archive's after a change to the members.
    void SyncModified() { SetModifiedFlag(archive_.IsModified()); }

    bool OnNewDocument() override;
    // A file that cannot be read as an archive leaves an untitled empty archive behind, so that
    // nothing can be saved over it by mistake.
    bool OnOpenDocument(const QString& path) override;
    bool OnSaveDocument(const QString& path) override;

private:
    packwright::archive::ArchiveModel archive_;
};

} // namespace packwright
