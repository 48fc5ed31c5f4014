#pragma once
// File dialogs answered from a script: each expected dialog is an open or a save and answers
// a path, or nothing for Cancel. Every request is kept for the test to inspect.
#include <QStringList>
#include <vector>

#include "platform/testing/answer_queue.h"
#include "platform/ui/services/file_dialog_service.h"

namespace platform::testing_support {

class ScriptedFileDialogs : public FileDialogService {
public:
    ScriptedFileDialogs() : script_("file dialog") {}

    ScriptedFileDialogs& ExpectOpen(std::optional<QString> answer);
    ScriptedFileDialogs& ExpectSave(std::optional<QString> answer);
    // An open of several files at once, answering them all.
    ScriptedFileDialogs& ExpectOpenFiles(std::optional<QStringList> answer);

    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QStringList> OpenFiles(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;

    const std::vector<FileDialogRequest>& Requests() const { return requests_; }
    // The titles of the windows on screen as each dialog came up (VisibleWindowTitles).
    const std::vector<QStringList>& WindowsBehind() const { return behind_; }
    size_t Pending() const { return script_.Pending(); }
    void VerifyAllUsed() { script_.VerifyAllUsed(); }

private:
    enum class Kind { kOpen, kSave, kOpenMany };
    struct Scripted {
        Kind kind = Kind::kOpen;
        std::optional<QStringList> answer;
    };
    std::optional<QStringList> Answer(const FileDialogRequest& request, Kind kind);
    std::optional<QString> AnswerOne(const FileDialogRequest& request, Kind kind);

    AnswerQueue<Scripted> script_;
    std::vector<FileDialogRequest> requests_;
    std::vector<QStringList> behind_;
};

} // namespace platform::testing_support
