/*
 * Fills in the shared nested page for level objects: ids, template, texts and limits. The generic
 * page code reads them through the one style object that NestedLioStyle returns.
 */
#include "propwright/nested_lio_style.h"

#include "platform/ui/layout/dialog_template.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/nested_lio.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;

// Given by position; the same ids build the controls and go into the style, so the page finds the
// controls it created.
constexpr NestedPageIds kIds{kNestedIdEdit, kNestedNameEdit, kNestedFileStatic, kNestedChooseButton, kNestedHelpLine};
constexpr auto kControls = NestedPageControls(kIds, " LioID#", "Nested Lio File Name");
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{160, "Nested", 360, 341, kChild, kControls};

} // namespace

const NestedPageStyle& NestedLioStyle()
{
    // Built on the first call and kept for the whole run, so pages may hold the reference. The
    // highest id is kIdSlots - 1, the limit the record tree also uses. The lengths 18 and 32 in
    // the texts are typed in, not computed: changing kNameWidth or kFileWidth means checking the
    // sentences too.
    static const NestedPageStyle style{
        &kTemplate,
        "Nested",
        kIds,
        LioSet::kIdSlots - 1,
        LioRecord::kNameWidth,
        "The id number of this level interactive object.",
        "The name of this level interactive object. This is for your info only, it is not displayed anywhere "
        "else. Keep it shorter than 18 characters if possible.",
        "lio",
        "Lio Files (*.lio)|*.lio||",
        "Select a lio file",
        NestedLio::kFileWidth,
        "Nested lio filenames are limited to 32 characters in length.\nThe file you selected is being ignored.",
        platform::MessageIcon::kNone,
    };
    return style;
}

} // namespace propwright
