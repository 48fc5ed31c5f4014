#pragma once
// Knackworks' panes and dialogs as the layout check makes them: the tests that hold them against
// the running program check the very windows the layout check builds.
#include <string>
#include <vector>

#include "knackworks/about_dialog.h"
#include "knackworks/knackworks_view.h"
#include "knackworks/skill_form.h"
#include "knackworks/skill_form_host.h"
#include "library/item_set.h"
#include "library/skill_record.h"
#include "platform/testing/layout_check.h"
#include "vehicles/vehicle_set.h"

namespace knackworks {

// The item and vehicle files beside the skill file, as the view reads them when a skill is shown.
class FilesHost : public SkillFormHost {
public:
    std::vector<std::string>& CategoryList() override { return categories_; }
    library::ItemSet* LoadItemFile(QString& fileName, QString& path) override
    {
        fileName = QStringLiteral("kestrion.itm");
        path = fileName;
        return &items_;
    }
    vehicles::VehicleSet* LoadVehicleFile(QString& fileName, QString& path) override
    {
        fileName = QStringLiteral("kestrion.veh");
        path = fileName;
        return &vehicles_;
    }
    editorui::SlotPageHost* ThumbHost() override { return nullptr; }

private:
    std::vector<std::string> categories_;
    library::ItemSet items_;
    vehicles::VehicleSet vehicles_;
};

// Every template Knackworks defines: the form as it shows a skill, the About box, the blank pane.
class CheckedTemplates {
public:
    CheckedTemplates() : form_(host_) {}

    std::vector<platform::testing_support::CheckedTemplate> All()
    {
        return platform::testing_support::WithOwners(
            {{&CKnackworksView::kBlankTemplate, {}},
             platform::testing_support::Checked(form_, {}, [this](platform::Dialog&) { form_.LoadRecord(skill_); })},
            {&about_});
    }
    // The form's, as All lists it.
    platform::testing_support::CheckedTemplate Form() { return All()[1]; }

private:
    FilesHost host_;
    SkillForm form_;
    AboutDialog about_;
    const library::SkillRecord skill_;
};

} // namespace knackworks
