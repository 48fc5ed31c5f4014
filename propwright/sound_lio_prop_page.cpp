/*
 * Builds the property page for sound objects. A constant table describes the controls, and the
 * constructor ties the edits to page members with their allowed ranges, then ties those members to
 * fields of the sound record. Values thus travel between edit, page member and record, with
 * loading and storing left to the base page. The help texts are attached by control id as well, so
 * the ids link all the parts.
 */
#include "propwright/sound_lio_prop_page.h"

#include "propwright/records/sound_lio.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = SoundLioPropPage;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kFrequencyEdit, "Frequency"),
    Edit(P::kPlayOddsEdit, "Play Odds"),
    Edit(P::kVolumeEdit, "Sound Volume"),
    Edit(P::kTriggerDelayEdit, "Trigger Delay"),
    Edit(P::kTriggerOnEntryEdit, "Trigger On Entry"),
    Edit(P::kInactiveFrameEdit, "Inactive Frame"),
    Edit(P::kMinPlayersEdit, "Min. Player Count"),
    Edit(P::kMaxPlayersEdit, "Max. Player Count"),
    HelpLine(P::kHelpLine),
};

} // namespace

// Bindings and help texts find a control by its id, so a repeated id stops the build here.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate SoundLioPropPage::kTemplate{163, "Sound", 360, 341, kChild, kControls};

// The host is unnamed because this page takes nothing from it; the parameter keeps the constructor
// callable in the same form as the other record pages.
SoundLioPropPage::SoundLioPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // The lower bound of -1 admits the value that stands for anybody.
    Bind().Int16(kFrequencyEdit, frequency_).Range(-1, 32767);
    Bind().Int16(kPlayOddsEdit, playOdds_).Range(0, 1000);
    Bind().Int16(kVolumeEdit, soundVolume_).Range(-32767, 32767);
    // Negative delays must pass the range check, since -1 selects a looping sound.
    Bind().Int16(kTriggerDelayEdit, triggerDelay_).Range(-100, 16960);
    Bind().Int16(kTriggerOnEntryEdit, triggerOnEntry_).Range(-100, 100);
    Bind().Int16(kInactiveFrameEdit, inactiveFrame_).Range(-1, 10000);
    // The 16-bit fields bound these.
    Bind().Int16(kMinPlayersEdit, minPlayerCount_).Range(0, 100000);
    Bind().Int16(kMaxPlayersEdit, maxPlayerCount_).Range(0, 100000);

    // Each call pairs a page member with the record field it stands for. A new setting needs a
    // control, a Bind and a Field call, or it will not reach the record.
    Field(frequency_, &SoundLio::frequency);
    Field(playOdds_, &SoundLio::playOdds);
    Field(triggerOnEntry_, &SoundLio::triggerOnEntry);
    Field(triggerDelay_, &SoundLio::triggerDelay);
    Field(soundVolume_, &SoundLio::soundVolume);
    Field(minPlayerCount_, &SoundLio::minPlayerCount);
    Field(maxPlayerCount_, &SoundLio::maxPlayerCount);
    Field(inactiveFrame_, &SoundLio::inactiveFrame);

    SetHelpLine(kHelpLine);
    Help(kFrequencyEdit, "Frequency required to hear this sound effect. ( -1 = anybody )");
    Help(kPlayOddsEdit, "For random-sounds, odds of sound playing. ( 1000 = every time, 0 = never )");
    Help(kVolumeEdit,
         "How loud the sound is played. ( 1 = play spacially in 3d, 0 = full loudness, negative = "
         "volume levels )");
    Help(kTriggerDelayEdit,
         "amount of time after triggering before it will trigger again. ( -1 = looping sound, ignores playOdds.) "
         "( NOTE: at a minimum, it will not play until a previous instance of this sound is finished playing. )");
    Help(kTriggerOnEntryEdit,
         "Whether this lio item only triggers on entry into the region. ( 0 = no, continuous "
         "triggering, 1 = yes )");
    Help(kInactiveFrameEdit, "Which frame of the graphic to display when it is not triggered. ( -1 = no display )");
    Help(kMinPlayersEdit, "Minimum players required for this to qualify.");
    Help(kMaxPlayersEdit, "Maximum players allowed for this to qualify.");
}

} // namespace propwright
