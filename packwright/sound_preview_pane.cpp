/*
 * Plays one sound at a time with the volume and balance of the sliders. The handlers only store
 * the settings in members, which OnPlay reads when a sound starts and OnInitDialog puts back into
 * the controls. LoadSound makes the output once and keeps it for later sounds, since each sound
 * holds a pointer to its device.
 */
#include "packwright/sound_preview_pane.h"

#include "editorui/display/sound_output.h"
#include "library/sound.h"
#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "platform/ui/services/audio_sink_choice.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/slider_control.h"

using namespace library;
using namespace editorui::display;

namespace packwright {

namespace {

constexpr int kVolumeStep = 1000; // hundredths of a decibel per slider step

} // namespace

SoundPreviewPane::SoundPreviewPane() : Dialog(TemplateFor<pw::kSoundPaneDialog>())
{
    using platform::Notification;
    SwallowDialogKeys();
    ToolTip(pw::kPlayButton, QStringLiteral("Plays the currently selected sound."));
    ToolTip(pw::kVolumeSlider, QStringLiteral("Changes the volume for sounds played."));
    ToolTip(pw::kBalanceSlider, QStringLiteral("Changes the speaker balance for played sounds."));
    ToolTip(pw::kPlayOnSelect, QStringLiteral("Sounds are played as they are selected when this is checked."));
    On(pw::kPlayButton, Notification::kClicked, [this] { OnPlay(); });
    // Moving a slider does not touch a sound already playing; the new value counts from the next
    // Play.
    On(pw::kVolumeSlider, Notification::kScroll,
       [this] { volume_ = ItemAs<platform::SliderControl>(pw::kVolumeSlider)->GetPos(); });
    On(pw::kBalanceSlider, Notification::kScroll,
       [this] { balance_ = ItemAs<platform::SliderControl>(pw::kBalanceSlider)->GetPos(); });
    On(pw::kPlayOnSelect, Notification::kClicked, [this] { playOnSelect_ = ItemChecked(pw::kPlayOnSelect) ? 1 : 0; });
}

SoundPreviewPane::~SoundPreviewPane()
{
    // The sound goes before the device it plays on.
    sound_.reset();
    output_.reset();
}

void SoundPreviewPane::OnInitDialog()
{
    Dialog::OnInitDialog();
    auto* volume = ItemAs<platform::SliderControl>(pw::kVolumeSlider);
    // The range goes first, so that the position falls within it. Volume only lowers: 0 is full,
    // and the balance is centred at 0.
    volume->SetRange(-10, 0);
    volume->SetPos(volume_);
    auto* balance = ItemAs<platform::SliderControl>(pw::kBalanceSlider);
    balance->SetRange(-10, 10);
    balance->SetPos(balance_);
    CheckItem(pw::kPlayOnSelect, playOnSelect_ != 0);
}

void SoundPreviewPane::LoadSound(const std::string& path)
{
    // The old sound lets go of the device before the new one is made on it.
    sound_.reset();
    // The device is made for the first sound: the system's output, once asked for, keeps threads
    // of its own until the process ends, which a run that plays nothing has no need of.
    if (!output_) {
        std::unique_ptr<platform::AudioSink> sink = sinkFactory_ ? sinkFactory_() : platform::ChooseSystemAudioSink();
        output_ = std::make_unique<SoundOutput>(std::move(sink), 22050, 8, 1, false, true);
    }
    sound_ = std::make_unique<Sound>(&output_->Device(), nullptr, 0, 1, path, false);
    // Playing comes last, as OnPlay needs the new sound in place.
    if (playOnSelect_)
        OnPlay();
}

void SoundPreviewPane::OnPlay()
{
    if (!sound_)
        return;
    // Volume -3 gives -3000, or 30 dB down; the lowest step, -10, gives -10000.
    sound_->Play(volume_ * kVolumeStep, balance_ * kVolumeStep, false, 0);
}

void SoundPreviewPane::StopSounds()
{
    if (sound_)
        sound_->Stop(-1);
}

void SoundPreviewPane::OnShowWindow(bool show)
{
    // The view hides this pane when the selection moves to another kind of member, which silences
    // it.
    if (!show)
        StopSounds();
}

} // namespace packwright
