/*
 * Stands in for the folder dialog service in a test: answers are queued first, the code under test
 * then calls ChooseFolder, and the test looks at the requests and at what is left of the script.
 */
#pragma once
// Folder choices answered from a script: a folder, or nothing for Cancel.
#include <vector>

#include "platform/testing/answer_queue.h"
#include "platform/ui/services/folder_dialog_service.h"

namespace platform::testing_support {

class ScriptedFolderDialogs : public FolderDialogService {
public:
    ScriptedFolderDialogs() : script_("folder dialog") {}

    ScriptedFolderDialogs& Expect(std::optional<QString> answer);
    std::optional<QString> ChooseFolder(const FolderDialogRequest& request) override;

    const std::vector<FolderDialogRequest>& Requests() const { return requests_; }
    size_t Pending() const { return script_.Pending(); }
    void VerifyAllUsed() { script_.VerifyAllUsed(); }

private:
    // An empty optional in the queue is a scripted Cancel.
    AnswerQueue<std::optional<QString>> script_;
    std::vector<FolderDialogRequest> requests_;
};

} // namespace platform::testing_support
