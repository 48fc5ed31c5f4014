/*
 * Edits a warp record and explains its mode as the user works. Controls are bound to page members,
 * and the members to record fields, so loading and storing need no code here. The mode member has
 * a second use: the focus and selection handlers bring it up to date from the combo, then look up
 * the help sentences by it. That lookup and the combo's lines come from one table, whose index is
 * the stored mode.
 */
#include "propwright/warp_prop_page.h"

#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "platform/ui/controls/combo_box.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/warp_lio.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = WarpPropPage;

// The sentence ends in "; " because the parameter text is appended to it; the parameter text is
// also shown alone.
struct WarpMode {
    const char* item;
    const char* sentence;
    const char* parameter;
};

constexpr const char* kNoMeaning = "Warp Mode Parameter has no meaning";
// With 4002 the multiple is 4 and the shift 2, so team frequencies 2, 6 and 10 qualify under Team
// Multiple.
constexpr const char* kMultiple = "Warp Mode Parameter is (multiple*1000+idShift)";
// The order is part of the record's format, since warpMode stores the index. A new mode belongs at
// the end, or the modes after it change meaning in existing records.
constexpr WarpMode kModes[] = {
    {"Anybody", "Anybody qualifies for this warp-point; ", kNoMeaning},
    {"Unassigned", "Anybody who does not qualify for any other warp-point will qualify for this one; ", kNoMeaning},
    {"Specific Team", "A specific team is assigned this warp point; ",
     "Warp Mode Parameter is the team frequency (generally only useable if there are no private teams and limited "
     "public teams)"},
    {"Team Multiple", "If (teamFreq%multiple==idShift), then they qualify for this warp-point; ", kMultiple},
    {"Session Multiple", "If (playersSessionId%multiple==idShift), then they qualify for this warp-point; ", kMultiple},
};
constexpr int kModeCount = int(std::size(kModes));
// Written out entry by entry: kModeCount follows the table by itself, but this list does not, so a
// new mode must be added here too.
constexpr const char* kModeItems[] = {kModes[0].item, kModes[1].item, kModes[2].item, kModes[3].item, kModes[4].item};

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kMinPlayersEdit, "Min. Player Count"),
    Edit(P::kMaxPlayersEdit, "Max. Player Count"),
    Edit(P::kMinInAreaEdit, "Min. Players in Area"),
    Edit(P::kMaxInAreaEdit, "Max. Players in Area"),
    Edit(P::kGroupEdit, "Warp Group"),
    Combo(P::kModeCombo, "Warp Mode").Lines(kModeItems),
    Edit(P::kParameterEdit, "Warp Mode Parameter"),
    Edit(P::kLogicEdit, "Skill Logic"),
    Button(P::kEditLogicButton, "Edit Skill Logic"),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate WarpPropPage::kTemplate{157, "Warp", 360, 341, kChild, kControls};

WarpPropPage::WarpPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    using platform::Notification;
    // The 16-bit fields bound their ranges.
    Bind().Int16(kMinPlayersEdit, minPlayerCount_).Range(0, 65535);
    Bind().Int16(kMaxPlayersEdit, maxPlayerCount_).Range(0, 65535);
    Bind().Int16(kMinInAreaEdit, minPlayersInArea_).Range(-100, 10000);
    Bind().Int16(kMaxInAreaEdit, maxPlayersInArea_).Range(-100, 10000);
    // The field holds -32768 to 32767, so typing -65535 is refused although the range given here
    // would admit it.
    Bind().Int16(kGroupEdit, warpGroup_).Range(-65535, 65535);
    // A record may hold a mode without a line, such as 9. It shows as an empty combo and is kept
    // until a line is chosen.
    Bind().ComboIndex(kModeCombo, warpMode_).KeepWhenUnchanged();
    // A full int, unlike the fields above, so values up to 65535 really fit.
    Bind().Int(kParameterEdit, warpModeParameter_).Range(0, 65535);
    Bind().Text(kLogicEdit, skillLogic_).MaxChars(int(WarpLio::kLogicWidth) - 1);

    Field(minPlayerCount_, &WarpLio::minPlayerCount);
    Field(maxPlayerCount_, &WarpLio::maxPlayerCount);
    Field(minPlayersInArea_, &WarpLio::minPlayersInArea);
    Field(maxPlayersInArea_, &WarpLio::maxPlayersInArea);
    Field(warpGroup_, &WarpLio::warpGroup);
    Field(warpMode_, &WarpLio::warpMode);
    Field(warpModeParameter_, &WarpLio::warpModeParameter);
    TextField(skillLogic_, &WarpLio::skillLogic, WarpLio::kLogicWidth);

    // The mode combo and the parameter edit get no fixed help below, because their text depends on
    // the selected mode and is set by the handlers.
    SetHelpLine(kHelpLine);
    Help(kMinPlayersEdit, "Minimum players required for this warp point to qualify.");
    Help(kMaxPlayersEdit, "Maximum players allowed for this warp point to qualify.");
    Help(kMinInAreaEdit, "Minimum players required in specified area for this warp point to qualify.");
    Help(kMaxInAreaEdit, "Maximum players allowed in specified area for this warp point to qualify.");
    Help(kGroupEdit,
         "A number specifying which warp group this lio is a member of.  Warp groups are referred to by "
         "WarpItems as destination targets. ( 0 = default group, used by game initiated warps such as "
         "entry and death warps. )");
    Help(kLogicEdit, "Skill logic required to qualify for appearing at this warp point.");

    // The mode's sentences follow the selected mode.
    On(kModeCombo, Notification::kSetFocus, [this] {
        // Must come before the help is built, which reads warpMode_ and would otherwise describe
        // an earlier mode.
        TakeMode();
        SetHelpText(ModeHelp(warpMode_));
    });
    On(kModeCombo, Notification::kSelChange, [this] {
        SetHelpText(QString());
        TakeMode();
        SetHelpText(ModeHelp(warpMode_));
    });
    // Needs no TakeMode: a changed selection has already been taken by the combo's own handler.
    On(kParameterEdit, Notification::kSetFocus, [this] { SetHelpText(ParameterHelp(warpMode_)); });
    for (int id : {kModeCombo, kParameterEdit}) {
        On(id, Notification::kKillFocus, [this] {
            ValidateOnFocusLoss();
            SetHelpText(QString());
        });
    }
    On(kEditLogicButton, Notification::kClicked, [this] {
        EditPageSkillLogic(host_, *this, kLogicEdit, SkillLogicVariant::Propwright(), WarpLio::kLogicWidth,
                           skillLogic_);
    });
}

QString WarpPropPage::ModeHelp(int mode)
{
    // The mode can come straight from a record, so it is checked before it indexes the table; 9 or
    // -1 gives no help.
    if (mode < 0 || mode >= kModeCount) {
        return QString();
    }
    return QString::fromLatin1(kModes[mode].sentence) + ParameterHelp(mode);
}

QString WarpPropPage::ParameterHelp(int mode)
{
    return mode < 0 || mode >= kModeCount ? QString() : QString::fromLatin1(kModes[mode].parameter);
}

void WarpPropPage::RefillLists()
{
    FillLines(kModeCombo, kModeItems);
}

void WarpPropPage::TakeMode()
{
    auto* combo = ItemAs<platform::ComboBox>(kModeCombo);
    // Without a selection the member keeps its value, so an unlisted mode such as 9 is not
    // overwritten by a negative index.
    if (combo && combo->GetCurSel() >= 0) {
        warpMode_ = combo->GetCurSel();
    }
}

} // namespace propwright
