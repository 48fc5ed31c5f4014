// The kit's own pages and dialogs, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/blank_prop_page.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/graphic_slots.h"
#include "editorui/skill_logic_dialog.h"
#include "editorui/sound_slots.h"
#include "editorui/testing/slot_page_fixture.h"
#include "platform/testing/layout_check.h"

using namespace editorui;

namespace {

using platform::testing_support::CheckedTemplate;

constexpr QSize kRecordSheet(360, 341);

TEST(KitLayout, EveryTemplateFitsAtBothFonts)
{
    using slot_page_fixture::TestRecord;
    BlobDirDialog blobDir;
    // The slot pages as a sheet makes them, so that their bindings say what each edit holds.
    slot_page_fixture::FakeHost host;
    platform::testing_support::MadeDialogs made;
    auto graphics = [&](const GraphicPageStyle& style) {
        return made.Make<GraphicPropPage<TestRecord>>(kRecordSheet, style, QStringLiteral("Graphics"),
                                                      slot_page_fixture::GraphicSlotNames(), nullptr, false, &host,
                                                      [](TestRecord& r, int slot) { return &r.graphics[slot]; });
    };
    const CheckedTemplate templates[] = {
        {&BlankPropPage::kTemplate, kRecordSheet},
        made.Make<SoundPropPage<TestRecord>>(kRecordSheet, QStringLiteral("Sounds"),
                                             slot_page_fixture::SoundSlotNames(), nullptr, true, &host,
                                             [](TestRecord& r, int slot) { return &r.sounds[slot]; }),
        graphics(GraphicSlots::kItemStyle),
        graphics(GraphicSlots::kVehicleStyle),
        // The thumbnail dialog's controls as the graphics page shows them for one slot.
        made.Make<GraphicPropPage<TestRecord>>(QSize(), GraphicSlots::kThumbStyle, QString(),
                                               std::vector<PageSlot>{{"Thumb Graphic", ""}}, nullptr, false, &host,
                                               [](TestRecord& r, int slot) { return &r.graphics[slot]; }),
        {SkillLogicVariant::Gearsmith().dialog, {}},
        {SkillLogicVariant::Motorloft().dialog, {}},
        {SkillLogicVariant::Propwright().dialog, {}},
        platform::testing_support::Checked(blobDir),
    };
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/editorui"),
              int(std::size(templates)))
        << "a template of the kit is missing from this list";
    platform::testing_support::ExpectLayoutsFit("editorui", templates);
}

} // namespace
