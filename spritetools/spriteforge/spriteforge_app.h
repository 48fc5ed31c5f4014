#pragma once
// Spriteforge: no main window. It asks for a file; a BMP sheet goes to the compile dialog (one
// compile per run), a sprite file to the header editor, which steps through the folder's sprite
// files. The compile settings live in the settings store between runs.
#include "platform/ui/app/application.h"
#include "spritetools/spriteforge/model/sprite_compile_settings.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Dialog;
class SettingsKey;
} // namespace platform

namespace spriteforge {

class SpriteforgeApp : public platform::Application {
public:
    static constexpr const char* kKeyPath = "SOFTWARE\\Quillmarsh\\Spriteforge";

    SpriteforgeApp();
    ~SpriteforgeApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

    const spriteforge::model::SpriteCompileSettings& Settings() const { return settings_; }
    const std::string& InitialDirectory() const { return initialDirectory_; }
    // The dialog shown last; null before the first.
    platform::Dialog* CurrentDialog() const { return dialogs_.empty() ? nullptr : dialogs_.back().get(); }

private:
    void LoadSettings();
    void StoreSettings();
    // Asks for the next file, or takes `path`, and opens its dialog; false when none was chosen.
    bool Choose(std::string path = {});
    void EditSprite(const std::string& path);

    std::unique_ptr<platform::SettingsKey> key_;
    spriteforge::model::SpriteCompileSettings settings_;
    std::string initialDirectory_;
    std::string lastFile_;
    std::vector<std::string> files_;
    std::vector<std::unique_ptr<platform::Dialog>> dialogs_;
    int exitCode_ = 0;
};

} // namespace spriteforge
