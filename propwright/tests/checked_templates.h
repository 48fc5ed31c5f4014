#pragma once
// Propwright's pages and dialogs as the layout check makes them: the tests that hold them
// against the running program check the very windows the layout check builds.
#include <QSize>
#include <algorithm>
#include <memory>
#include <vector>

#include "propwright/tests/fake_lio_host.h"
// Qt's keyword macro would rename the palette cache's table of slots.
#undef slots
#include "levels/testing/small_level_scene.h"
#include "library/display_device.h"
#include "library/testing/colour_fixture.h"
#include "platform/testing/layout_check.h"
#include "platform/testing_core/test_dir.h"
#include "propwright/about_dialog.h"
#include "propwright/coord/coordinate_dialog.h"
#include "propwright/coord/edit_coordinates.h"
#include "propwright/door_prop_page.h"
#include "propwright/flag_prop_page.h"
#include "propwright/flag_terrain_prop_page.h"
#include "propwright/hide_prop_page.h"
#include "propwright/lio_long_prop_page.h"
#include "propwright/lio_prop_sheet.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/lio_short_prop_page.h"
#include "propwright/nested_lio_style.h"
#include "propwright/parallax_prop_page.h"
#include "propwright/portal_prop_page.h"
#include "propwright/propwright_view.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/nested_lio.h"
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

// What the checked pages and dialogs read: the companion files, each read and empty, and the
// small level the coordinate editor shows, with the edited door on it.
class CheckedFiles : public FakeLioHost {
public:
    static constexpr int32_t kDoorId = 7;

    CheckedFiles()
    {
        items = std::make_unique<library::ItemSet>();
        vehicles = std::make_unique<vehicles::VehicleSet>();
        skills = std::make_unique<library::SkillSet>();
        auto door = std::make_unique<records::DoorLio>();
        door->id = kDoorId;
        levelObjects.Add(std::move(door));
    }

    platform::testing_support::TempDir folder;
    // The sprites take their colours in the display's format.
    ScopedShadeTables shadeTables{library::DisplayDevice::DesktopMode().pixelFormat};
    // A level object beside the door's place.
    small_level::SmallLevelScene level{folder.path(), [] {
                                           levels::LevelContents contents = small_level::Level(20, 15, 0);
                                           contents.objects = {Object(16, 16, 0, 2, 4)};
                                           return contents;
                                       }()};
    records::LioSet levelObjects;
    QSize coordinateWindow{200, 200}; // the program's first size
};

// What the general page asks the coordinate editor for: the door 24 x 16 near the level's middle.
inline coord::CoordinateRequest CheckedCoordinateRequest(CheckedFiles& files)
{
    coord::CoordinateRequest request;
    request.scene = files.level.scene.get();
    request.set = &files.levelObjects;
    request.sprite = files.level.sprite.get();
    request.objectId = CheckedFiles::kDoorId;
    request.x = small_level::SmallLevelScene::kOriginX + 160;
    request.y = small_level::SmallLevelScene::kOriginY + 112;
    request.width = 24;
    request.height = 16;
    request.windowSize = &files.coordinateWindow;
    return request;
}

// The coordinate editor as it opens for that request.
inline platform::testing_support::CheckedTemplate CheckedCoordinateEditor(platform::testing_support::MadeDialogs& made,
                                                                          CheckedFiles& files)
{
    const coord::CoordinateRequest r = CheckedCoordinateRequest(files);
    return made.Make<coord::CoordinateDialog>(QSize(), *r.scene, *r.set, *r.sprite, r.objectId, r.graphic, r.x, r.y,
                                              r.width, r.height, r.lookup, *r.windowSize);
}

// A page of the sheet of the objects of `typeCode` as the sheet makes it, over `host`.
inline platform::testing_support::CheckedTemplate SheetPage(platform::testing_support::MadeDialogs& made,
                                                            LioPageKind kind, int typeCode, LioPageHost& host)
{
    const LioPageContext context{QString(), nullptr, false, &host, FindLioSheetSpec(typeCode)};
    return made.Keep(LioPageSpecOf(kind).make(context), kRecordSheet);
}

// A record page as its sheet makes it, over `host`.
template <class P>
platform::testing_support::CheckedTemplate RecordPage(platform::testing_support::MadeDialogs& made, LioPageHost& host)
{
    return made.Make<P>(kRecordSheet, QString(), nullptr, false, &host);
}

// Every template Propwright defines, each made as the program makes it where an object shows it
// (the record pages as the sheets make them, so that their bindings say what each edit holds).
inline std::vector<platform::testing_support::CheckedTemplate>
PropwrightTemplates(platform::testing_support::MadeDialogs& made, CheckedFiles& host)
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
        SheetPage(made, LioPageKind::kNested, records::NestedLio::kTypeCode, host),
        made.Make<AboutDialog>({}),
        CheckedCoordinateEditor(made, host),
        {&CPropwrightView::kBlankPageTemplate, kRecordSheet},
    };
}

} // namespace propwright
