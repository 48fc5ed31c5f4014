/*
 * Rebuilds a category combo and shows the record's category in it, listed or not.
 */
#include "editorui/category_combo.h"

#include <QString>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"

namespace editorui {

void FillCategoryCombo(platform::ComboBox& combo, const std::vector<std::string>& categories, int limit,
                       const std::string& category)
{
    // Refilling clears the edit field: the category goes back into it.
    combo.ResetContent();
    combo.SetLimitText(limit);
    for (const std::string& text : categories) {
        combo.AddString(platform::FromFileText(text));
    }
    SelectCategory(combo, category);
}

void SelectCategory(platform::ComboBox& combo, const std::string& category)
{
    QString text = platform::FromFileText(category);
    int line = -1;
    for (int i = 0; i < combo.GetCount() && line < 0; ++i) {
        // Letter case counts here: "armor" does not select "Armor". Without a match the line stays
        // -1, which clears the selection.
        if (combo.GetLBText(i) == text) {
            line = i;
        }
    }
    combo.SetCurSel(line);
    // The text goes in last, since changing the selection also changes the edit field.
    combo.SetText(text);
}

} // namespace editorui
