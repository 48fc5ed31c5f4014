#include "packwright_fixture.h"

#include "editorui/display/graphic_preview.h"
#include "editorui/display/testing/preview_fixture.h"
#include "library/pixel_format.h"
#include "library/sound.h"
#include "library/testing/blob_fixture.h"
#include "library/testing/wave_image.h"
#include "packwright/packwright_ids.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/profile.h"
#include "platform/ui/controls/up_down.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/testing/fake_sound_server.h"
#include "platform/testing/scoped_environment.h"
#include "platform/ui/services/audio_sink_choice.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdlib>

using namespace library;

namespace packwright {

namespace {

const std::vector<uint8_t> kSamples{0x80, 0xC0, 0xFF, 0x40, 0x00, 0x90, 0x7F, 0x81};

std::string Wave()
{
    std::vector<uint8_t> image = wave_image::Simple(1, 22050, 8, kSamples);
    return std::string(image.begin(), image.end());
}

// How far the samples stray from silence, summed.
int Loudness(const std::vector<uint8_t>& pcm)
{
    int sum = 0;
    for (uint8_t s : pcm)
        sum += std::abs(int(s) - 128);
    return sum;
}

class PreviewTest : public PackwrightTest {
protected:
    void StartWith(const std::vector<Member>& members)
    {
        Start({WriteArchive("preview.blo", members)});
        // The output is made for the first sound, not before.
        EXPECT_EQ(sink_, nullptr);
    }

    // Selects the items and lets the preview poll see the selection.
    void SelectAndPoll(std::initializer_list<int> items)
    {
        Select(items);
        services.timers.Fire(View(), pw::kPreviewTimer);
    }

    // What the sink plays next on each side, as many frames as the sound has, left first.
    std::vector<std::vector<uint8_t>> Sides()
    {
        if (!sink_) {
            ADD_FAILURE() << "no sound output was made";
            return {};
        }
        return sink_->PullChannels(kSamples.size());
    }
    // The same of a centred sound: one side, the other alike.
    std::vector<uint8_t> Heard()
    {
        const std::vector<std::vector<uint8_t>> sides = Sides();
        EXPECT_EQ(sides.size(), 2u);
        EXPECT_EQ(sides.front(), sides.back()) << "a centred sound is alike on both sides";
        return sides.front();
    }

    SoundPreviewPane& Sound() { return View()->SoundPane(); }
};

TEST_F(PreviewTest, TheSelectionPicksThePaneAndASelectedSoundPlaysOnce)
{
    // A temporary folder of its own: tests running beside this one make temporary files too.
    struct OwnTemporaryFolder {
        QTemporaryDir dir;
        QByteArray old = qgetenv("TMPDIR");
        OwnTemporaryFolder() { qputenv("TMPDIR", QFile::encodeName(dir.path())); }
        ~OwnTemporaryFolder() { old.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", old); }
    } temporaries;
    StartWith({{"boom.wav", Wave()}, {"notes.txt", "abc"}, {"TUNE.WAV", Wave()}});
    EXPECT_EQ(services.timers.Interval(View(), pw::kPreviewTimer), 10);
    EXPECT_EQ(View()->ShownPane(), &View()->Blank());
    // Nothing shown that plays makes the output.
    SelectAndPoll({1});
    SelectAndPoll({0, 2});
    EXPECT_EQ(sink_, nullptr);

    SelectAndPoll({0});
    EXPECT_EQ(View()->ShownPane(), &Sound());
    EXPECT_TRUE(Sound().Window()->isVisibleTo(View()));
    EXPECT_FALSE(View()->Blank().Window()->isVisibleTo(View()));
    EXPECT_EQ(Heard(), kSamples);
    EXPECT_EQ(Heard(), std::vector<uint8_t>(kSamples.size(), 0x80));
    // The same item again plays nothing more.
    services.timers.Fire(View(), pw::kPreviewTimer);
    EXPECT_EQ(Heard(), std::vector<uint8_t>(kSamples.size(), 0x80));

    const struct {
        std::initializer_list<int> items;
        bool sound;
    } cases[] = {{{1}, false}, {{0, 2}, false}, {{2}, true}, {{}, false}};
    for (const auto& c : cases) {
        SelectAndPoll(c.items);
        EXPECT_EQ(View()->ShownPane(), c.sound ? static_cast<platform::Dialog*>(&Sound()) : &View()->Blank())
            << c.items.size() << " items";
    }
    // Temporary files are gone once the pane has the sound.
    EXPECT_TRUE(QDir(temporaries.dir.path()).entryList({"packwright_??????"}).isEmpty());
}

// A sound whose name holds a byte past ASCII is found from its list row and plays.
TEST_F(PreviewTest, ASoundNamedWithAHighBytePlays)
{
    StartWith({{"caf\xE9.wav", Wave()}});
    SelectAndPoll({0});
    EXPECT_EQ(View()->ShownPane(), &Sound());
    EXPECT_EQ(Heard(), kSamples);
}

// Two rows of the same text each preview their own member.
TEST_F(PreviewTest, RowsOfTheSameNamePlayTheirOwnSound)
{
    const std::vector<uint8_t> reversed(kSamples.rbegin(), kSamples.rend());
    const std::vector<uint8_t> second = wave_image::Simple(1, 22050, 8, reversed);
    const std::string bytes =
        BuildArchive(2, {{"dup.wav", Wave()}, {"dup.wav", std::string(second.begin(), second.end())}});
    Start({WriteFile("dup.blo", QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))});
    SelectAndPoll({1});
    EXPECT_EQ(Heard(), reversed);
    SelectAndPoll({0});
    EXPECT_EQ(Heard(), kSamples);
}

// The system's sound output on a server that accepts the connection and never answers: the first
// sound selected neither holds the selection nor the program's ending, and waits unheard.
TEST_F(PreviewTest, ServerThatNeverAnswersHoldsNeitherTheSelectionNorTheEnding)
{
    platform::testing_support::FakeSoundServer server;
    const platform::testing_support::ScopedEnvironment pulse("PULSE_SERVER", server.Address());
    StartWith({{"boom.wav", Wave()}, {"TUNE.WAV", Wave()}});
    Sound().SetSinkFactory([] { return platform::ChooseSystemAudioSink(); });
    SelectAndPoll({0});
    EXPECT_EQ(View()->ShownPane(), &Sound());
    ASSERT_TRUE(Sound().LoadedSound());
    EXPECT_TRUE(server.WaitForClient());
    EXPECT_TRUE(Sound().LoadedSound()->IsPlaying(-1));
    SelectAndPoll({1});
    EXPECT_TRUE(Sound().LoadedSound()->IsPlaying(-1));

    // Run as its command line runs it, a sound selected as the event loop first turns and SIGTERM
    // at once, the connection still being made: the program ends by the signal.
    Stop();
    app = std::make_unique<CPackwrightApp>();
    app->audioSinkFactory = [] { return platform::ChooseSystemAudioSink(); };
    app->SetArguments({Path("preview.blo")});
    bool played = false;
    QTimer::singleShot(0, app.get(), [&] {
        SelectAndPoll({0});
        played = Sound().LoadedSound() && Sound().LoadedSound()->IsPlaying(-1);
        std::raise(SIGTERM);
    });
    EXPECT_EQ(app->Run(), 128 + SIGTERM);
    EXPECT_TRUE(played);
    Stop();
}

TEST_F(PreviewTest, WithPlayOnSelectOffTheSoundWaitsForPlayAtTheSliderSettings)
{
    StartWith({{"boom.wav", Wave()}});
    auto* check = Sound().ItemAs<platform::CheckBox>(pw::kPlayOnSelect);
    ASSERT_EQ(check->GetCheck(), 1);
    check->click();
    SelectAndPoll({0});
    EXPECT_EQ(View()->ShownPane(), &Sound());
    ASSERT_TRUE(Sound().LoadedSound());
    EXPECT_EQ(Heard(), std::vector<uint8_t>(kSamples.size(), 0x80));

    Sound().ItemAs<QPushButton>(pw::kPlayButton)->click();
    const int full = Loudness(Heard());
    EXPECT_EQ(full, Loudness(kSamples));

    auto* volume = Sound().ItemAs<platform::SliderControl>(pw::kVolumeSlider);
    EXPECT_EQ(volume->minimum(), -10);
    EXPECT_EQ(volume->maximum(), 0);
    volume->setValue(-1); // as the user drags it
    Sound().ItemAs<QPushButton>(pw::kPlayButton)->click();
    const int quieter = Loudness(Heard());
    EXPECT_GT(quieter, 0);
    EXPECT_LT(quieter, full);

    // The balance at either end: that side at the volume's level, the other silent.
    volume->setValue(0);
    auto* balance = Sound().ItemAs<platform::SliderControl>(pw::kBalanceSlider);
    const std::vector<uint8_t> silence(kSamples.size(), 0x80);
    for (const int end : {balance->minimum(), balance->maximum()}) {
        SCOPED_TRACE(end);
        balance->setValue(end);
        Sound().ItemAs<QPushButton>(pw::kPlayButton)->click();
        const std::vector<std::vector<uint8_t>> sides = Sides();
        ASSERT_EQ(sides.size(), 2u);
        EXPECT_EQ(sides[0], end < 0 ? kSamples : silence);
        EXPECT_EQ(sides[1], end < 0 ? silence : kSamples);
    }
}

TEST_F(PreviewTest, LosingActivationOrHidingThePaneStopsTheSound)
{
    StartWith({{"a.wav", Wave()}, {"b.wav", Wave()}});
    SelectAndPoll({0});
    services.activation.SetActive(false);
    EXPECT_EQ(Heard(), std::vector<uint8_t>(kSamples.size(), 0x80));

    services.activation.SetActive(true);
    SelectAndPoll({1});
    SelectAndPoll({0, 1});
    EXPECT_EQ(View()->ShownPane(), &View()->Blank());
    EXPECT_EQ(Heard(), std::vector<uint8_t>(kSamples.size(), 0x80));
}

} // namespace

namespace {

using preview_fixture::FrameColor;
using preview_fixture::Shown16;

std::string SpriteMember(int frames, int16_t animationTime)
{
    std::vector<uint8_t> bytes = preview_fixture::SpriteBytes(frames, animationTime);
    return std::string(bytes.begin(), bytes.end());
}

class GraphicPaneTest : public PreviewTest {
protected:
    GraphicPreviewPane& Pane() { return View()->GraphicPane(); }
    platform::DisplayWidget* Picture() { return Pane().Preview()->Picture(); }
    void Tick() { services.timers.Fire(Pane().Preview()->Picture(), pw::kAnimationTimer); }
    // A pixel inside the sprite's 8 x 8 box, off the origin cross; and one in the corner.
    uint16_t SpritePixel()
    {
        return Shown16(preview_fixture::Grab(Picture()), Picture()->width() / 2 - 2, Picture()->height() / 3 * 2 - 3);
    }
    uint16_t CornerPixel() { return Shown16(preview_fixture::Grab(Picture()), 3, 3); }
    static uint16_t Native(uint32_t rgb) { return RgbToPixel(kPixelFormat565, rgb); }
};

TEST_F(GraphicPaneTest, ASelectedSpriteAnimatesOverTheSavedBackground)
{
    platform::Profile("Packwright").WriteInt("Settings", "GraphicGrnBackColor", 64);
    StartWith({{"walk.cfs", SpriteMember(3, 30)}, {"x.wav", Wave()}});
    SelectAndPoll({0});
    ASSERT_EQ(View()->ShownPane(), &Pane());
    ASSERT_TRUE(Pane().LoadedSprite());
    EXPECT_EQ(Pane().LoadedSprite()->FrameCount(), 3);
    EXPECT_EQ(services.timers.Interval(Picture(), pw::kAnimationTimer), 10);
    EXPECT_EQ(Pane().ItemText(pw::kCoordinates), "Relative Coordinates ( -, - )");
    EXPECT_EQ(Pane().ItemText(pw::kLightPermutation), "0");

    const uint16_t back = Native(0x804080);
    for (auto [ms, frame] : {std::pair{0u, 0}, std::pair{150u, 1}, std::pair{290u, 2}, std::pair{300u, 0}}) {
        SCOPED_TRACE(ms);
        services.clock.Set(ms);
        Tick();
        EXPECT_EQ(CornerPixel(), back);
        EXPECT_EQ(SpritePixel(), Native(FrameColor(frame)));
        EXPECT_EQ(Pane().ItemText(pw::kFrameEdit), QString::number(frame));
    }
    ShowAndGrab(*Frame(), "packwright_sprite");

    // Stopped, the frame box chooses; the choice is the frame's setting from now on.
    Pane().ItemAs<platform::CheckBox>(pw::kStopAnimation)->click();
    EXPECT_EQ(Frame()->DisplaySettings().stopAnimation, 1);
    EXPECT_TRUE(Pane().Item(pw::kFrameSpin)->isEnabled());
    Pane().SetItemText(pw::kFrameEdit, "1");
    services.clock.Advance(1000);
    Tick();
    EXPECT_EQ(SpritePixel(), Native(FrameColor(1)));

    // Without the sprite only the background shows.
    Pane().ItemAs<platform::CheckBox>(pw::kDisplayGraphics)->click();
    EXPECT_FALSE(Pane().Item(pw::kStopAnimation)->isEnabled());
    Tick();
    EXPECT_EQ(SpritePixel(), back);
    EXPECT_EQ(Frame()->DisplaySettings().displayGraphic, 0);

    // Leaving the pane, or the program, stops the animation.
    SelectAndPoll({1});
    EXPECT_FALSE(Pane().Preview()->IsTicking());
    SelectAndPoll({0});
    EXPECT_TRUE(Pane().Preview()->IsTicking());
    services.activation.SetActive(false);
    EXPECT_FALSE(Pane().Preview()->IsTicking());
    services.activation.SetActive(true);
    EXPECT_TRUE(Pane().Preview()->IsTicking());
}

TEST_F(GraphicPaneTest, BoxesStartAtZeroWithTheirRangesAndANewSpriteResetsThem)
{
    StartWith({{"a.cfs", SpriteMember(2, 10)}, {"b.cfs", SpriteMember(5, 10)}});
    SelectAndPoll({0});
    const struct {
        int spin, lower, upper;
    } spins[] = {
        {pw::kHueSpin, 0, 100}, {pw::kSaturationSpin, -100, 100}, {pw::kValueSpin, -100, 100}, {pw::kFrameSpin, 0, 1}};
    for (const auto& s : spins) {
        auto* spin = Pane().ItemAs<platform::UpDown>(s.spin);
        EXPECT_EQ(spin->Lower(), s.lower) << s.spin;
        EXPECT_EQ(spin->Upper(), s.upper) << s.spin;
        EXPECT_EQ(spin->GetPos(), 0) << s.spin;
    }
    Pane().SetItemText(pw::kHueEdit, "40");
    Pane().SetItemText(pw::kLightPermutation, "70000");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(-65535, 65535));
    EXPECT_FALSE(Pane().UpdateData(true));

    SelectAndPoll({1});
    EXPECT_EQ(Pane().ItemText(pw::kHueEdit), "0");
    EXPECT_EQ(Pane().ItemText(pw::kLightPermutation), "0");
    EXPECT_EQ(Pane().ItemAs<platform::UpDown>(pw::kFrameSpin)->Upper(), 4);
}

} // namespace

} // namespace packwright
