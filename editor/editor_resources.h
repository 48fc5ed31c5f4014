#pragma once
// The level editor's string table, dialog templates, menus, accelerators and toolbar pictures.
#include "platform/ui/services/resource_set.h"

namespace editor {

const platform::ResourceSet& EditorResources();

} // namespace editor
