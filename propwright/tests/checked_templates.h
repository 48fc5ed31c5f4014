#pragma once
// Propwright's pages and dialogs as the layout check makes them: the tests that hold them
// against the running program check the very windows the layout check builds.
#include <QSize>
#include <algorithm>
#include <memory>
#include <vector>

#include "propwright/tests/fake_lio_host.h"
#include "platform/testing/layout_check.h"
#include "propwright/about_dialog.h"
#include "propwright/coord/coordinate_dialog.h"
#include "propwright/door_prop_page.h"
#include "propwright/flag_prop_page.h"
#include "propwright/flag_terrain_prop_page.h"
#include "propwright/hide_prop_page.h"
#include "propwright/lio_long_prop_page.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/lio_short_prop_page.h"
#include "propwright/nested_lio_style.h"
#include "propwright/parallax_prop_page.h"
#include "propwright/portal_prop_page.h"
#include "propwright/propwright_view.h"
#include "propwright/sound_lio_prop_page.h"
#include "propwright/switch_prop_page.h"
#include "propwright/text_prop_page.h"
#include "propwright/warp_prop_page.h"

namespace propwright {

inline constexpr QSize kRecordSheet(360, 341);

// The general page of the first sheet that has the long one, as the sheet makes it.
inline std::unique_ptr<platform::Dialog> LongPage(LioPageHost& host)
{
    for (const LioSheetSpec& sheet : LioSheetSpecs()) {
        if (std::find(sheet.pages.begin(), sheet.pages.end(), LioPageKind::kLong) != sheet.pages.end()) {
            const LioPageContext context{QStringLiteral("General"), nullptr, false, &host, &sheet};
            return LioPageSpecOf(LioPageKind::kLong).make(context);
        }
    }
    return nullptr;
}

// The companion files a page reads as it is shown, each read and empty.
class CheckedCompanions : public FakeLioHost {
public:
    CheckedCompanions()
    {
        items = std::make_unique<library::ItemSet>();
        vehicles = std::make_unique<vehicles::VehicleSet>();
        skills = std::make_unique<library::SkillSet>();
    }
};

// A record page as its sheet makes it, over `host`.
template <class P>
platform::testing_support::CheckedTemplate RecordPage(platform::testing_support::MadeDialogs& made, LioPageHost& host)
{
    return made.Make<P>(kRecordSheet, QString(), nullptr, false, &host);
}

// Every template Propwright defines, each made as the program makes it where an object shows it
// (the record pages as the sheets make them, so that their bindings say what each edit holds).
inline std::vector<platform::testing_support::CheckedTemplate>
PropwrightTemplates(platform::testing_support::MadeDialogs& made, LioPageHost& host)
{
    return {
        RecordPage<LioShortPropPage>(made, host),
        made.Keep(LongPage(host), kRecordSheet),
        RecordPage<DoorPropPage>(made, host),
        RecordPage<FlagPropPage>(made, host),
        RecordPage<FlagTerrainPropPage>(made, host),
        RecordPage<HidePropPage>(made, host),
        RecordPage<ParallaxPropPage>(made, host),
        RecordPage<PortalPropPage>(made, host),
        RecordPage<SoundLioPropPage>(made, host),
        RecordPage<SwitchPropPage>(made, host),
        RecordPage<TextPropPage>(made, host),
        RecordPage<WarpPropPage>(made, host),
        {NestedLioStyle().dialogTemplate, kRecordSheet},
        made.Make<AboutDialog>({}),
        {&coord::CoordinateDialog::WindowTemplate(), {}},
        {&CPropwrightView::kBlankPageTemplate, kRecordSheet},
    };
}

} // namespace propwright
