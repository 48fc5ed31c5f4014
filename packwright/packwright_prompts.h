#pragma once
// The archive document's messages and questions as the program shows them: message boxes
// captioned with the program's title and the overwrite dialog.
#include "packwright/archive/archive_prompts.h"

#include <QPointer>
#include <QWidget>

namespace packwright {

class PackwrightPrompts : public packwright::archive::ArchivePrompts {
public:
    explicit PackwrightPrompts(QWidget* owner) : owner_(owner) {}

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool ConfirmOverwrite(const std::filesystem::path& path) override;
    bool AskYesNo(const std::string& text) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace packwright
