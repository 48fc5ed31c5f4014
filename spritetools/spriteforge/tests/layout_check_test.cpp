// Every dialog of Spriteforge, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "library/sprite.h"
#include "platform/testing/layout_check.h"
#include "spritetools/spriteforge/compile_dialog.h"
#include "spritetools/spriteforge/header_editor.h"
#include "spritetools/spriteforge/model/sprite_compiler.h"
#include "spritetools/spriteforge/model/testing/sheet_fixture.h"
#include "spritetools/spriteforge/spriteforge_resources.h"

namespace spriteforge {
namespace {

TEST(SpriteforgeLayout, EveryTemplateFitsAtBothFonts)
{
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/spritetools/spriteforge"), 0)
        << "a template of Spriteforge lies outside its resource set";
    // The dialogs as the program makes them, so their edits are laid out for what their bindings hold.
    spriteforge::model::SpriteCompileSettings settings;
    CompileDialog compile(settings, {}, {});
    // The header editor on a sprite of two frames, as the program opens one in a folder of three.
    spriteforge_test::Sheet sheet(16, 8);
    sheet.Fill(2, 2, 3, 3, 7);
    spriteforge::model::SpriteCompileSettings compiled;
    compiled.frameWidth = compiled.frameHeight = 8;
    compiled.name = "hero";
    const auto sprite = spriteforge::model::SpriteCompiler::Compile(sheet.Bmp(), compiled);
    HeaderEditor header("/home/designer/sprites/hero.cfs", std::make_unique<library::Sprite>(sprite.bytes, true),
                        "/home/designer/sprites/a-first-sprite.cfs", "/home/designer/sprites/the-last-sprite.cfs",
                        [](int) {});
    platform::testing_support::ExpectLayoutsFit(
        "spriteforge",
        platform::testing_support::WithOwners(platform::testing_support::DialogsOf(SpriteforgeResources()),
                                              {&compile, &header}));
}

} // namespace
} // namespace spriteforge
