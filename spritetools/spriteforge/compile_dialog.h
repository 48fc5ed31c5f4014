#pragma once
// The compile dialog "File Characteristics": the settings of one sheet's compile, prefilled from
// the sprite the sheet was compiled to before, checked against the sheet, then the compile.
#include "platform/ui/dialogs/dialog.h"
#include "spritetools/spriteforge/model/sprite_compile_settings.h"

#include <functional>
#include <string>

namespace spriteforge {

class CompileDialog : public platform::Dialog {
public:
    enum class Outcome { kCancelled, kCompiled, kFailed };

    // `ended` runs when the dialog ends, once its window is gone.
    CompileDialog(spriteforge::model::SpriteCompileSettings& settings, std::string sheetPath,
                  std::function<void(Outcome)> ended);

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void UpdateEnabling();
    // Writes the sprite; false after its failure was shown.
    bool CompileNow();
    void End(Outcome outcome);

    spriteforge::model::SpriteCompileSettings& settings_;
    std::string sheetPath_;
    Outcome outcome_ = Outcome::kCancelled;
    bool sheetRead_ = false; // its head read as a BMP's
    int sheetWidth_ = 0;
    int sheetHeight_ = 0;
};

} // namespace spriteforge
