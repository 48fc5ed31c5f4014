#include "packwright_fixture.h"

#include "library/sound.h"
#include "library/tests/wave_image.h"
#include "packwright/packwright_ids.h"
#include "platform/ui/check_box.h"
#include "platform/ui/slider_control.h"

#include <QPushButton>
#include <cstdlib>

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
        ASSERT_TRUE(sink_);
    }

    // Selects the items and lets the preview poll see the selection.
    void SelectAndPoll(std::initializer_list<int> items)
    {
        Select(items);
        services.timers.Fire(View(), pw::kPreviewTimer);
    }

    // What the sink plays next, as many frames as the sound has.
    std::vector<uint8_t> Heard()
    {
        const size_t before = sink_->Captured().size();
        sink_->Pull(kSamples.size());
        return std::vector<uint8_t>(sink_->Captured().begin() + static_cast<std::ptrdiff_t>(before), sink_->Captured().end());
    }

    SoundPreviewPane& Sound() { return View()->SoundPane(); }
};

TEST_F(PreviewTest, TheSelectionPicksThePaneAndASelectedSoundPlaysOnce)
{
    StartWith({{"boom.wav", Wave()}, {"notes.txt", "abc"}, {"TUNE.WAV", Wave()}});
    EXPECT_EQ(services.timers.Interval(View(), pw::kPreviewTimer), 10);
    EXPECT_EQ(View()->ShownPane(), &View()->Blank());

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
    EXPECT_TRUE(QDir::temp().entryList({"packwright_??????"}).isEmpty());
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
