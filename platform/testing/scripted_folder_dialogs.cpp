/*
 * Queues folder answers and hands them out one per ChooseFolder call, keeping the request even
 * when the script has no answer for it.
 */
#include "platform/testing/scripted_folder_dialogs.h"

namespace platform::testing_support {

ScriptedFolderDialogs& ScriptedFolderDialogs::Expect(std::optional<QString> answer)
{
    script_.Push(answer, answer ? Quoted(*answer) : std::string("Cancel"));
    return *this;
}

std::optional<QString> ScriptedFolderDialogs::ChooseFolder(const FolderDialogRequest& request)
{
    ExpectNoLayout("folder dialog");
    requests_.push_back(request);
    // Starts out as Cancel, in case no answer is taken.
    std::optional<QString> answer;
    script_.Take("folder dialog \"" + request.title.toStdString() + "\" at \"" + request.folder.toStdString() + "\"",
                 &answer);
    return answer;
}

} // namespace platform::testing_support
