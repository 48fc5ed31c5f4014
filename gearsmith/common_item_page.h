#pragma once
// The base of the pages that edit an item's common fields (the General page, and the Vehicle
// page in its place): id, name, category, skill logic and its editor, description, weight,
// prices, probability, inventory fields, pickup mode and radar colour. Each page names the
// controls of its dialog; it binds whatever else it edits itself.
#include <cstdint>
#include <string>

#include "editorui/color_swatch_field.h"
#include "gearsmith/category_combo.h"
#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class CommonItemPage : public ItemPage {
public:
    struct Controls {
        int id;
        int name;
        int category;
        int skillLogic;
        int editSkillLogic;
        int description;
        int weight;
        int buyPrice;
        int sellPrice;
        int probability;
        int droppable;
        int maxAllowed;
        int recommended;
        int keyPreference;
        int pickupMode;
        int radarSwatch;
        // What of a description is shown and stored; 0: all of it.
        size_t descriptionChars;
    };
    // The pickup mode combo's lines; the line index is the stored value.
    static constexpr const char* kPickupModes[] = {"Manual",   "Manual Auto All", "Manual Auto Need",
                                                   "Auto All", "Auto Need",       "Auto Have None"};

    CommonItemPage(const platform::DialogTemplate& dialogTemplate, const Controls& controls, QString caption,
                   platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    // An empty category becomes "Unknown" in the record itself.
    void LoadRecord(const library::ItemRecord& record) override;
    // A new category joins the view's list when the record is compared or written.
    int StoreRecord(library::ItemRecord& record, int mode) override;

    // The skill-logic editor over the host's skill set; OK takes its numeric logic.
    void OnEditSkillLogic();
    editorui::ColorSwatchField& RadarColor() { return radarSwatch_; }

protected:
    // Always the first page: Next, or Back + Finish when it is also the last.
    int WizardButtons() const override;
    void RefillLists() override;
    size_t DescriptionChars() const;

    ItemPageHost* host_;
    const Controls& controls_;
    int id_ = 0;
    std::string name_;
    std::string category_;
    std::string skillLogic_;
    std::string description_;
    double weight_ = 0;
    int buyPrice_ = 0;
    int sellPrice_ = 0;
    int probability_ = 0;
    int16_t droppable_ = 0;
    int16_t maxAllowed_ = 0;
    int16_t recommended_ = 0;
    int16_t keyPreference_ = 0;
    int pickupMode_ = 0;
    int32_t radarColor_ = 0;
    editorui::ColorSwatchField radarSwatch_;
    CategoryCombo categoryCombo_;
};

} // namespace gearsmith
