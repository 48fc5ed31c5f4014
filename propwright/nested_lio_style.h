#pragma once
// The look and texts of Propwright's nested page: the object names another level objects file.
#include "editorui/nested_page_style.h"

namespace propwright {

inline constexpr int kNestedIdEdit = 1038;
inline constexpr int kNestedNameEdit = 1000;
inline constexpr int kNestedFileStatic = 1116;
inline constexpr int kNestedChooseButton = 1115;
inline constexpr int kNestedHelpLine = 1057;

const editorui::NestedPageStyle& NestedLioStyle();

} // namespace propwright
