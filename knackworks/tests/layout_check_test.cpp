// Every pane and dialog of Knackworks, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/graphic_slots.h"
#include "knackworks/about_dialog.h"
#include "knackworks/knackworks_resources.h"
#include "knackworks/knackworks_view.h"
#include "knackworks/skill_form.h"
#include "knackworks/skill_form_host.h"
#include "knackworks/thumb_graphic_dialog.h"
#include "library/item_set.h"
#include "library/skill_record.h"
#include "platform/testing/layout_check.h"
#include "vehicles/vehicle_set.h"

using namespace editorui;

namespace knackworks {
namespace {

using platform::testing_support::CheckedTemplate;

// The item and vehicle files beside the skill file, as the view reads them when a skill is shown.
class FilesHost : public SkillFormHost {
public:
    std::vector<std::string>& CategoryList() override { return categories_; }
    library::ItemSet* LoadItemFile(QString& fileName) override
    {
        fileName = QStringLiteral("kestrion.itm");
        return &items_;
    }
    vehicles::VehicleSet* LoadVehicleFile(QString& fileName) override
    {
        fileName = QStringLiteral("kestrion.veh");
        return &vehicles_;
    }
    SlotPageHost* ThumbHost() override { return nullptr; }

private:
    std::vector<std::string> categories_;
    library::ItemSet items_;
    vehicles::VehicleSet vehicles_;
};

TEST(KnackworksLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    InstallResources();
    FilesHost host;
    SkillForm form(host);
    AboutDialog about;
    ThumbGraphicDialog thumb(nullptr);
    // The form as it shows a skill.
    const library::SkillRecord skill;
    std::vector<CheckedTemplate> all = platform::testing_support::WithOwners(
        {{&CKnackworksView::kBlankTemplate, {}},
         platform::testing_support::Checked(form, {}, [&](platform::Dialog&) { form.LoadRecord(skill); })},
        {&about});
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/knackworks"), int(all.size()))
        << "a template of Knackworks is missing from this list";
    // With the kit's thumbnail dialog.
    all = platform::testing_support::WithOwners(std::move(all), {&thumb});
    platform::testing_support::ExpectLayoutsFit("knackworks", all);
}

} // namespace
} // namespace knackworks
