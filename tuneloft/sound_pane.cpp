/*
 * Lets the user pick an archive and one of its sounds, and plays the choice as soon as it is made.
 * Load splits the stored text into the two names, fills both combos from them and plays the
 * result. Playing and storing both work from the combos' selections, so the combos have to be
 * filled first. PaneSound holds the sound being played and ends it when another is chosen or the
 * pane is hidden.
 */
#include "tuneloft/sound_pane.h"

#include "editorui/blob_member_combo.h"
#include "editorui/blob_member_scan.h"
#include "library/record_line.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace editorui;
using namespace tuneloft::model;

namespace tuneloft {

SoundPane::SoundPane(const BlobMemberList& archives, PaneSound::Finder finder)
    : ParameterPane(TemplateFor<tl::kSoundPane>())
    , archives_(archives)
    , sound_(std::move(finder))
{
    On(tl::kSoundArchiveCombo, platform::Notification::kSelChange, [this] { OnSelchangeArchive(); });
    On(tl::kSoundCombo, platform::Notification::kSelChange, [this] { Play(); });
    On(tl::kPlaySound, platform::Notification::kClicked, [this] { Play(); });
}

void SoundPane::Load(std::string_view, std::string_view value)
{
    // Cleared first because an empty value skips the parsing below, and the names of the key
    // loaded before would otherwise remain.
    archive.clear();
    sound.clear();
    if (!value.empty()) {
        std::string copy(value);
        RecordLine line(copy);
        ReadCsvField(archive, line);
        ReadCsvField(sound, line);
        // Each name is cut to the length limit on its own; a shorter name passes through whole.
        archive = archive.substr(0, kBlobMemberNameLimit);
        sound = sound.substr(0, kBlobMemberNameLimit);
    }
    FillArchiveCombo();
    FillSoundCombo();
    Play();
}

void SoundPane::FillArchiveCombo()
{
    // An empty value becomes "None" in both names, which ValueText turns back into an empty text.
    // An archive without a sound is left alone here.
    if (archive.empty())
        archive = sound = "None";
    ::FillArchiveCombo(ItemAs<platform::ComboBox>(tl::kSoundArchiveCombo), &archives_, archive, NameMatch::kExact);
}

void SoundPane::FillSoundCombo()
{
    ::FillMemberCombo(ItemAs<platform::ComboBox>(tl::kSoundCombo), &archives_, archive, sound, NameMatch::kExact);
}

void SoundPane::OnSelchangeArchive()
{
    sound_.Stop();
    archive = SelectedArchive();
    // The old sound name belonged to the previous archive, so it is reset before the list is
    // filled for the new one.
    sound = "None";
    FillSoundCombo();
    Play();
}

void SoundPane::Play()
{
    sound_.Play(SelectedArchive(), SelectedSound());
}

void SoundPane::OnShowWindow(bool show)
{
    if (!show)
        sound_.Stop();
}

std::string SoundPane::SelectedArchive() const
{
    return SelectedText(ItemAs<platform::ComboBox>(tl::kSoundArchiveCombo), archive);
}

std::string SoundPane::SelectedSound() const
{
    return SelectedText(ItemAs<platform::ComboBox>(tl::kSoundCombo), sound);
}

std::string SoundPane::ValueText() const
{
    return ArchiveMemberText(SelectedArchive(), SelectedSound());
}

bool SoundPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    return StoreText(model, name, stored, ValueText());
}

} // namespace tuneloft
