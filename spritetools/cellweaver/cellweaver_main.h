#pragma once
// The frame-sheet assembler: one frame of a numbered series chosen, the settings asked, the
// series joined into a sheet with its progress on the console, the written sheet named. The
// folder of the chosen frame is kept for the next start.
#include <memory>

#include "platform/ui/app/application.h"

namespace platform {
class SettingsKey;
}

namespace cellweaver {

class SettingsDialog;

class CellweaverMain : public platform::Application {
public:
    static constexpr const char* kKeyPath = "SOFTWARE\\Quillmarsh\\Cellweaver";
    static constexpr const char* kTitle = "Cellweaver v0.03";

    CellweaverMain();
    ~CellweaverMain() override;

    bool InitInstance() override;
    int ExitInstance() override;

    SettingsDialog* Settings() const { return settings_.get(); }

private:
    void Assemble();

    std::unique_ptr<platform::SettingsKey> key_;
    std::unique_ptr<SettingsDialog> settings_;
    QString chosen_;
    int exitCode_ = 0;
};

} // namespace cellweaver
