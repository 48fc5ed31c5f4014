/*
 * Turns one row of the sheet table into a property sheet for a level object kind. The constructor
 * hands LioPageSpecOf to AddRowPages as the lookup from a page kind to its caption and maker. The
 * makers share one signature, so they fit in one table, and each passes on the parts of the page
 * context that its page's constructor takes.
 */
#include "propwright/lio_prop_sheet.h"

#include "editorui/nested_prop_page.h"
#include "editorui/sound_prop_page.h"
#include "propwright/door_prop_page.h"
#include "propwright/flag_prop_page.h"
#include "propwright/flag_terrain_prop_page.h"
#include "propwright/hide_prop_page.h"
#include "propwright/nested_lio_style.h"
#include "propwright/parallax_prop_page.h"
#include "propwright/portal_prop_page.h"
#include "propwright/sound_lio_prop_page.h"
#include "propwright/switch_prop_page.h"
#include "propwright/text_prop_page.h"
#include "propwright/warp_prop_page.h"
#include "propwright/lio_long_prop_page.h"
#include "propwright/lio_page_host.h"
#include "propwright/lio_short_prop_page.h"
#include "propwright/records/nested_lio.h"

using namespace editorui;
using namespace propwright::records;

namespace propwright {

namespace {

using enum LioPageKind;

std::unique_ptr<LioPage> MakeLong(const LioPageContext& c)
{
    // The graphic slots come from the sheet's row, so c.spec must be set before this maker runs.
    return std::make_unique<LioLongPropPage>(c.caption, c.spec->graphicSlots, c.sheet, c.lastPage, c.host);
}

std::unique_ptr<LioPage> MakeShort(const LioPageContext& c)
{
    return std::make_unique<LioShortPropPage>(c.caption, c.sheet, c.lastPage, c.host);
}

// Fits any page whose constructor takes caption, sheet, last-page flag and host in this order;
// other constructors need a maker of their own.
template <typename P>
std::unique_ptr<LioPage> Make(const LioPageContext& c)
{
    return std::make_unique<P>(c.caption, c.sheet, c.lastPage, c.host);
}

std::unique_ptr<LioPage> MakeNested(const LioPageContext& c)
{
    // Caption and host are not passed on: the page's texts come from the shared style.
    return std::make_unique<NestedPropPage<NestedLio, LioRecord>>(NestedLioStyle(), c.sheet, c.lastPage);
}

std::unique_ptr<LioPage> MakeSounds(const LioPageContext& c)
{
    return MakeTableSoundsPage<LioRecord>(c);
}

// Indexed by the value of LioPageKind, so the rows must keep the order of the enum: kWarp is 6 and
// must find the "Warp" row at index 6. A new kind needs its row at the same position.
constexpr LioPageSpec kPages[] = {
    {kLong, "General", MakeLong},
    {kShort, "General", MakeShort},
    {kDoor, "Door", Make<DoorPropPage>},
    {kSwitch, "Switch", Make<SwitchPropPage>},
    {kFlag, "Flag - 1", Make<FlagPropPage>},
    {kFlagTerrain, "Flag - 2", Make<FlagTerrainPropPage>},
    {kWarp, "Warp", Make<WarpPropPage>},
    {kHide, "Hide", Make<HidePropPage>},
    {kPortal, "Portal", Make<PortalPropPage>},
    {kSoundLio, "Sound", Make<SoundLioPropPage>},
    {kText, "Text", Make<TextPropPage>},
    {kParallax, "Parallax", Make<ParallaxPropPage>},
    {kNested, "Nested", MakeNested},
    {kSounds, "Sounds", MakeSounds},
};

} // namespace

const LioPageSpec& LioPageSpecOf(LioPageKind kind)
{
    return kPages[size_t(kind)];
}

// Keeps a reference to the row, not a copy, so `spec` must outlive the sheet; the rows of the
// static sheet table do.
LioPropSheet::LioPropSheet(const LioSheetSpec& spec, QString caption, LioPageHost* host, int firstPage)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    AddRowPages(this, spec_, host, LioPageSpecOf);
    SetPreviewPage(LioPageKind::kLong);
    SetActivePage(firstPage);
}

} // namespace propwright
