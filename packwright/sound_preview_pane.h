#pragma once
// The preview of a sound member: played when selected (unless switched off) or with Play, at
// the volume and balance of the two sliders. None of its settings outlive the run.
#include "platform/ui/services/audio_sink.h"
#include "platform/ui/dialogs/dialog.h"

#include <functional>
#include <memory>

namespace library {
class Sound;
}
namespace editorui::display {
class SoundOutput;
}

namespace packwright {

class SoundPreviewPane : public platform::Dialog {
public:
    using SinkFactory = std::function<std::unique_ptr<platform::AudioSink>()>;

    SoundPreviewPane();
    ~SoundPreviewPane() override;

    // Where the pane's device plays; set before the first sound is loaded. The system's output
    // when none was set.
    void SetSinkFactory(SinkFactory factory) { sinkFactory_ = std::move(factory); }

    // Loads the WAV file `path` names with one voice, replacing the sound before; plays it when
    // "Play sounds when selected?" is checked. The first makes the pane's device.
    void LoadSound(const std::string& path);
    void OnPlay();
    // Every voice of the loaded sound.
    void StopSounds();

    library::Sound* LoadedSound() const { return sound_.get(); }
    // None until the first sound.
    editorui::display::SoundOutput* Output() const { return output_.get(); }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;

private:
    SinkFactory sinkFactory_;
    std::unique_ptr<editorui::display::SoundOutput> output_;
    std::unique_ptr<library::Sound> sound_;
    int volume_ = 0;
    int balance_ = 0;
    int playOnSelect_ = 1;
};

} // namespace packwright
