// Every pane and dialog of Knackworks, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/graphic_slots.h"
#include "knackworks/about_dialog.h"
#include "knackworks/knackworks_resources.h"
#include "knackworks/knackworks_view.h"
#include "knackworks/skill_form.h"
#include "knackworks/skill_form_host.h"
#include "knackworks/thumb_graphic_dialog.h"
#include "platform/testing/layout_check.h"

using namespace editorui;

namespace knackworks {
namespace {

using platform::testing_support::CheckedTemplate;

// The form asks its host nothing until a skill is loaded.
class NoHost : public SkillFormHost {
public:
    std::vector<std::string>& CategoryList() override { return categories_; }
    library::ItemSet* LoadItemFile(QString&) override { return nullptr; }
    vehicles::VehicleSet* LoadVehicleFile(QString&) override { return nullptr; }
    SlotPageHost* ThumbHost() override { return nullptr; }

private:
    std::vector<std::string> categories_;
};

TEST(KnackworksLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    InstallResources();
    NoHost host;
    SkillForm form(host);
    AboutDialog about;
    ThumbGraphicDialog thumb(nullptr);
    std::vector<CheckedTemplate> all =
        platform::testing_support::WithOwners({{&CKnackworksView::kBlankTemplate, {}}}, {&form, &about});
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/knackworks"), int(all.size()))
        << "a template of Knackworks is missing from this list";
    // With the kit's thumbnail dialog.
    all = platform::testing_support::WithOwners(std::move(all), {&thumb});
    platform::testing_support::ExpectLayoutsFit("knackworks", all);
}

} // namespace
} // namespace knackworks
