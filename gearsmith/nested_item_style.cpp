/*
 * Describes the nested item page to the shared nested sheet: its template, control ids, limits and
 * texts.
 */
#include "gearsmith/nested_item_style.h"

#include "library/item_set.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;

// The ids are positional and must follow the member order of NestedPageIds, or the texts and
// handlers would attach to the wrong controls.
constexpr NestedPageIds kIds{kNestedIdEdit, kNestedNameEdit, kNestedFileStatic, kNestedChooseButton, kNestedHelpLine};
constexpr auto kControls = NestedPageControls(kIds, "Item ID#", "Nested Item File Name");
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{169, "Nested", 360, 341, kChild, kControls};

} // namespace

const NestedPageStyle& NestedItemStyle()
{
    // Built on the first call and shared by reference afterwards. The message spells out 32
    // characters while the limit comes from kNestedFileWidth, so a change of one needs a change of
    // the other.
    static const NestedPageStyle style{
        &kTemplate,
        "Nested",
        kIds,
        ItemSet::kMaxId,
        ItemRecord::kNameWidth,
        "The id number of this nested item.",
        "The name of this nested item. This is for your info only, it is not displayed anywhere else. "
        "Keep it shorter than 18 characters if possible.",
        "itm",
        "Item Files (*.itm)|*.itm||",
        "Select a item file",
        NestedItem::kNestedFileWidth,
        "Nested item filenames are limited to 32 characters in length.\nThe file you selected is being ignored.",
        platform::MessageIcon::kStop,
    };
    return style;
}

} // namespace gearsmith
