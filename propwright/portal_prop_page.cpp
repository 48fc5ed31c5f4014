/*
 * Builds the Portal page and ties its controls to the fields of a portal record. Values take two
 * steps: Bind() links an edit control to a member of the page, and Field or TextField links that
 * member to the record, so a new value needs both. The ranges and the text limits belong to the
 * first step. The skill logic can also be edited through a dialog opened by the button, which
 * works on the same control and member.
 */
#include "propwright/portal_prop_page.h"

#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/portal_lio.h"
#include "propwright/unquoted_text.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = PortalPropPage;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kFrequencyEdit, "Frequency"),
    Edit(P::kDamageIgnoreEdit, "Damage Ignore Time"),
    Edit(P::kReuseDelayEdit, "Reuse Delay"),
    Edit(P::kWarpGroupEdit, "Destination Warp Group"),
    Edit(P::kGravityEdit, "Gravity"),
    Edit(P::kLogicEdit, "Portal Skill Logic String"),
    Button(P::kEditLogicButton, "Edit Skill Logic"),
    HelpLine(P::kHelpLine),
};

} // namespace

// Bindings, help texts and the click handler find a control by its id, so a duplicate among the
// controls stops the build.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate PortalPropPage::kTemplate{161, "Portal", 360, 341, kChild, kControls};

PortalPropPage::PortalPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // The 16-bit fields bound their ranges.
    Bind().Int16(kFrequencyEdit, frequency_).Range(-100, 65535);
    Bind().Int16(kDamageIgnoreEdit, damageIgnoreTime_).Range(0, 65535);
    Bind().Int16(kReuseDelayEdit, reuseDelay_).Range(-100, 100000);
    Bind().Int16(kWarpGroupEdit, destinationWarpGroup_).Range(-65535, 65535);
    Bind().Int16(kGravityEdit, gravity_).Range(-10000, 10000);
    // The line holds the logic without quotes.
    Bind()
        .Text(kLogicEdit, skillLogic_)
        .MaxChars(int(PortalLio::kLogicWidth) - 1)
        .Refusing(kUnquotedRefused, kUnquotedRefusal);

    // These pair each member with its record field and don't depend on the order of the bindings
    // above.
    Field(frequency_, &PortalLio::frequency);
    Field(destinationWarpGroup_, &PortalLio::destinationWarpGroup);
    TextField(skillLogic_, &PortalLio::skillLogic, PortalLio::kLogicWidth);
    Field(damageIgnoreTime_, &PortalLio::damageIgnoreTime);
    Field(reuseDelay_, &PortalLio::reuseDelay);
    Field(gravity_, &PortalLio::gravity);

    SetHelpLine(kHelpLine);
    Help(kFrequencyEdit, "Frequency required to enter this portal. ( -1 = anybody )");
    Help(kDamageIgnoreEdit,
         "How long after going through this portal, the vehicle will ignore damage. ( 0 = no "
         "grace period )");
    Help(kReuseDelayEdit, "How long after using portal before it can be used again. ( in seconds )");
    Help(kWarpGroupEdit, "The destination warp group of this portal.");
    Help(kGravityEdit, "0 = no gravity, otherwise gravitational strength. ( negative numbers for repulsive effect )");
    Help(kLogicEdit, "Logic required to enter this portal.");

    On(kEditLogicButton, platform::Notification::kClicked, [this] {
        // The dialog gets both the id of the logic line and the member behind it. The handler
        // captures the page itself and reads host_ at the time of the click.
        EditPageSkillLogic(host_, *this, kLogicEdit, SkillLogicVariant::Propwright(), PortalLio::kLogicWidth,
                           skillLogic_);
    });
}

} // namespace propwright
