#include <gtest/gtest.h>

#include "editorui/display/testing/preview_frame_fixture.h"
#include "editorui/display/preview_main_frame.h"
#include "library/shade_tables.h"
#include "library/sound_library.h"
#include "library/sprite_library.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/profile.h"

using namespace library;
using namespace editorui::display;

namespace {

using namespace preview_frame_fixture;

const QString kProgram = QStringLiteral("PreviewFrameTest");

class TestFrame : public PreviewMainFrame {
public:
    using PreviewMainFrame::PreviewMainFrame;
    using PreviewMainFrame::RestartLibraries;
};

class TestApp : public platform::Application {
public:
    TestApp(PreviewFrameSpec spec, ViewLog& log) : Application(kProgram), spec_(spec), log_(log) {}

    bool InitInstance() override
    {
        SetRegistryKey(QStringLiteral("Quillmarsh"));
        AddDocTemplate(MakeTemplate([this] { return new TestFrame(spec_); }, log_));
        OnFileNew();
        return MainWindow() != nullptr;
    }

private:
    PreviewFrameSpec spec_;
    ViewLog& log_;
};

class PreviewMainFrameTest : public FrameTest<TestApp, TestFrame> {
protected:
    TestFrame* Start(PreviewFrameSpec spec = {}) { return FrameTest::Start({}, spec); }
};

// Stored values out of range are read clamped and the switches go back as 0 or 1; the light
// colours are kept only by frames that share them with their previews; a frame without display
// settings neither reads nor writes them.
TEST_F(PreviewMainFrameTest, DisplaySettingsAreReadClampedAndWrittenBack)
{
    struct Case {
        const char* name;
        PreviewFrameSpec spec;
        int backRed, backGreen, backBlue, linkSliders;
        uint32_t redLight;
        // In the profile once the frame went.
        int storedBackRed, storedStop, storedRedLight;
    };
    const Case cases[] = {
        {"eleven settings", {}, 255, 0, 77, 1, 0x123456u, 255, 1, 0x654321},
        {"without lights", {.lightColors = false}, 255, 0, 77, 1, 0x0000FFu, 255, 1, 0x123456},
        {"none", {.displaySettings = false}, 0, 0, 0, 0, 0x0000FFu, 300, 7, 0x123456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            platform::Profile profile(kProgram);
            profile.WriteInt("Settings", "GraphicRedBackColor", 300);
            profile.WriteInt("Settings", "GraphicGrnBackColor", -5);
            profile.WriteInt("Settings", "GraphicBluBackColor", 77);
            profile.WriteInt("Settings", "GraphicStopAnimation", 7);
            profile.WriteInt("Settings", "GraphicRedLightColor", 0x123456);
        }
        ASSERT_TRUE(Start(c.spec));
        GraphicDisplaySettings& s = frame->DisplaySettings();
        EXPECT_EQ(s.backRed, c.backRed);
        EXPECT_EQ(s.backGreen, c.backGreen);
        EXPECT_EQ(s.backBlue, c.backBlue);
        EXPECT_EQ(s.linkSliders, c.linkSliders);
        EXPECT_EQ(s.lightColors[1], c.redLight);
        s.lightColors[1] = 0x654321;
        ASSERT_TRUE(Close());
        EXPECT_EQ(app->GetProfileInt("Settings", "GraphicRedBackColor", 0), c.storedBackRed);
        EXPECT_EQ(app->GetProfileInt("Settings", "GraphicStopAnimation", 0), c.storedStop);
        EXPECT_EQ(app->GetProfileInt("Settings", "GraphicRedLightColor", 0), c.storedRedLight);
    }
}

// The frame makes what its program previews with, holds the shade tables while it lives, and a
// restart of the libraries keeps the sound device.
TEST_F(PreviewMainFrameTest, WhatTheFrameMakesFollowsTheSpec)
{
    struct Case {
        const char* name;
        PreviewFrameSpec spec;
        bool display, sprites, sounds;
    };
    const Case cases[] = {
        {"record editor", {}, true, true, true},
        {"sprites only", {.sounds = false}, true, true, false},
        {"settings only", {.sounds = false, .sprites = false, .shadeTables = false}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.spec));
        EXPECT_EQ(frame->Display() != nullptr, c.display);
        EXPECT_EQ(g_shadeTables.ramps != nullptr, c.display);
        EXPECT_EQ(frame->Sprites() != nullptr, c.sprites);
        EXPECT_EQ(frame->Sounds() != nullptr, c.sounds);
        EXPECT_EQ(frame->Output() != nullptr, c.sounds);

        SpriteLibrary* sprites = frame->Sprites();
        SoundOutput* output = frame->Output();
        frame->RestartLibraries();
        EXPECT_TRUE(c.sprites ? frame->Sprites() != sprites : frame->Sprites() == nullptr);
        EXPECT_EQ(frame->Output(), output);
        EXPECT_EQ(frame->Sounds() != nullptr, c.sounds);
        Stop();
        EXPECT_EQ(g_shadeTables.ramps, nullptr);
    }
}

// The close waits for the view's commit; the program's activation reaches the view's previews,
// and the window's client area is the view's layout.
TEST_F(PreviewMainFrameTest, CommitBeforeCloseActivationAndSize)
{
    ASSERT_TRUE(Start());
    frame->SizeToView();
    EXPECT_EQ(frame->centralWidget()->size(), kLayout.size());

    services.activation.SetActive(false);
    services.activation.SetActive(true);
    EXPECT_EQ(log.previews, (std::vector<int>{0, 1}));

    log.commitAnswer = 0;
    EXPECT_FALSE(Close());
    EXPECT_EQ(log.commits, 1);
    log.commitAnswer = 1;
    EXPECT_TRUE(Close());
    EXPECT_EQ(log.commits, 2);
}

} // namespace
