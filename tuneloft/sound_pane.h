#pragma once
// A sound value: an archive and one of its sounds, chosen from the archives of the lookup
// folder; the chosen sound plays at once.
#include <string>

#include "editorui/blob_member_list.h"
#include "tuneloft/pane_sound.h"
#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class SoundPane : public ParameterPane {
public:
    SoundPane(const editorui::BlobMemberList& archives, PaneSound::Finder finder);

    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;
    // The value as stored: "archive,sound", the archive alone without a sound, nothing for none.
    std::string ValueText() const;
    const PaneSound& Sound() const { return sound_; }
    // Plays the selected sound.
    void Play();

    std::string archive;
    std::string sound;

protected:
    void OnShowWindow(bool show) override;

private:
    void FillArchiveCombo();
    void FillSoundCombo();
    void OnSelchangeArchive();
    std::string SelectedArchive() const;
    std::string SelectedSound() const;

    const editorui::BlobMemberList& archives_;
    PaneSound sound_;
};

} // namespace tuneloft
