/*
 * Fills the category combo of an item page, selects the page's text in it and adds new texts to
 * the shared list. Fill and Join work on the host's list and do nothing without it, while Select
 * needs only the combo.
 */
#include "gearsmith/category_combo.h"

#include <algorithm>

#include "editorui/category_combo.h"
#include "gearsmith/item_page_host.h"
#include "library/item_record.h"
#include "library/record_text.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

void CategoryCombo::Fill(platform::Dialog& page) const
{
    auto* combo = page.ItemAs<platform::ComboBox>(comboId_);
    if (!combo || !host_ || !host_->PageCategories()) {
        return;
    }
    FillCategoryCombo(*combo, *host_->PageCategories(), int(ItemRecord::kCategoryWidth) - 1, category_);
}

void CategoryCombo::Select(platform::Dialog& page) const
{
    if (auto* combo = page.ItemAs<platform::ComboBox>(comboId_)) {
        SelectCategory(*combo, category_);
    }
}

void CategoryCombo::Join() const
{
    if (!host_ || !host_->PageCategories()) {
        return;
    }
    std::vector<std::string>& categories = *host_->PageCategories();
    // Fitting the text to the record's width first means the search compares the form a record
    // holds, so one category is not listed twice under a longer spelling.
    std::string category = FitText(category_, ItemRecord::kCategoryWidth);
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) {
        categories.insert(categories.begin(), category);
    }
}

} // namespace gearsmith
