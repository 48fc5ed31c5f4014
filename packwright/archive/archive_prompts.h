#pragma once
// What the archive model asks of the person using it: messages to read and questions to
// answer. The program shows them as message boxes and dialogs; tests script the answers.
#include <filesystem>
#include <string>

namespace packwright::archive {

class ArchivePrompts {
public:
    virtual ~ArchivePrompts() = default;
    // A plain message with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A refusal with its reason: a save, an extraction or an open that failed, a file not added.
    // `text` names files as they are named on disk.
    virtual void ShowError(const std::string& text) = 0;
    // Dialog 133 "Overwrite Warning" before `path` is replaced: true for "Overwrite", false for
    // "Cancel".
    virtual bool ConfirmOverwrite(const std::filesystem::path& path) = 0;
    // A question with Yes and No and a warning icon: true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
};

} // namespace packwright::archive
