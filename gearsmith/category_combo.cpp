#include "gearsmith/category_combo.h"

#include <algorithm>

#include "gearsmith/item_page_host.h"
#include "library/item_record.h"
#include "library/record_text.h"
#include "platform/ui/file_text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"

namespace gearsmith {

void CategoryCombo::Fill(platform::Dialog& page) const
{
    auto* combo = page.ItemAs<platform::ComboBox>(comboId_);
    if (!combo || !host_ || !host_->PageCategories()) {
        return;
    }
    // Refilling clears the edit field: the member's text goes back into it.
    combo->ResetContent();
    combo->SetLimitText(int(ItemRecord::kCategoryWidth) - 1);
    for (const std::string& category : *host_->PageCategories()) {
        combo->AddString(platform::FromFileText(category));
    }
    Select(page);
}

void CategoryCombo::Select(platform::Dialog& page) const
{
    auto* combo = page.ItemAs<platform::ComboBox>(comboId_);
    if (!combo) {
        return;
    }
    QString text = platform::FromFileText(category_);
    int line = -1;
    for (int i = 0; i < combo->GetCount() && line < 0; ++i) {
        if (combo->GetLBText(i) == text) {
            line = i;
        }
    }
    combo->SetCurSel(line);
    combo->SetText(text);
}

void CategoryCombo::Join() const
{
    if (!host_ || !host_->PageCategories()) {
        return;
    }
    std::vector<std::string>& categories = *host_->PageCategories();
    std::string category = FitText(category_, ItemRecord::kCategoryWidth);
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) {
        categories.insert(categories.begin(), category);
    }
}

} // namespace gearsmith
