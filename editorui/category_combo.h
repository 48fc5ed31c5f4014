#pragma once
// The category combo of a record form: refilled from the file's categories, with the record's
// category selected when it is one of them and typed into its edit field either way.
#include <string>
#include <vector>

namespace platform {
class ComboBox;
}

namespace editorui {

// Empties the combo, limits its typing to `limit` characters and adds every category.
void FillCategoryCombo(platform::ComboBox& combo, const std::vector<std::string>& categories, int limit,
                       const std::string& category);
void SelectCategory(platform::ComboBox& combo, const std::string& category);

} // namespace editorui
