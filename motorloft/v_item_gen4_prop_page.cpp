/*
 * Lays out and binds a page with two limits for each of thirty item categories. MakeControls
 * builds the control table at compile time from the header's id arithmetic, and the constructor
 * uses the same functions to tie each edit to an array slot and each slot to the record.
 * Categories count from 1 in ids and labels but from 0 in the arrays, so each crossing shifts by
 * one.
 */
#include "motorloft/v_item_gen4_prop_page.h"

#include "motorloft/numbered_labels.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = VItemGen4PropPage;

constexpr auto kLimitLabels = MakeNumberedLabels<P::kCategories, 10>("Limit ", 1);
constexpr auto kExtendedLabels = MakeNumberedLabels<P::kCategories, 20>("Extended Limit ", 1);

// Three categories a row, in reading order: a row of their labels over a row of their edits.
constexpr int kPerRow = 3;
constexpr int kLimitWidth = 40;
constexpr int kExtendedWidth = 68;
constexpr auto MakeControls()
{
    // Two labels and two edits for each category plus the help line: 30 * 4 + 1 = 121. The count
    // holds only while kCategories is a multiple of kPerRow; with 31, the last row would run on to
    // category 33 and past the end of the array.
    std::array<platform::ControlSpec, P::kCategories * 4 + 1> controls{};
    size_t n = 0;
    for (int first = 1; first <= P::kCategories; first += kPerRow) {
        for (int k = first; k < first + kPerRow; ++k) {
            uint64_t row = k == first ? 0 : kSameRow;
            controls[n++] = Label(kLimitLabels[size_t(k - 1)], row).Size(kLimitWidth, 8);
            controls[n++] = Label(kExtendedLabels[size_t(k - 1)], kSameRow).Size(kExtendedWidth, 8);
        }
        for (int k = first; k < first + kPerRow; ++k) {
            uint64_t row = k == first ? 0 : kSameRow;
            controls[n++] = Edit(P::LimitEdit(k), "", row).Size(kLimitWidth, 12);
            controls[n++] = Edit(P::ExtendedLimitEdit(k), "", kSameRow).Size(kExtendedWidth, 12);
        }
    }
    controls[n++] = HelpLine(P::kHelpLine);
    return controls;
}

constexpr auto kControls = MakeControls();

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate VItemGen4PropPage::kTemplate{161, "Held Categories", 360, 341, kChild, kControls};

VItemGen4PropPage::VItemGen4PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    for (size_t i = 0; i < kCategories; ++i) {
        // -1 selects the configuration default, and 32767 is the most the record's int16_t can
        // hold.
        Bind().Int(LimitEdit(int(i) + 1), limits_[i]).Range(-1, 32767);
    }
    for (size_t i = 0; i < kCategories; ++i) {
        Bind().Int(ExtendedLimitEdit(int(i) + 1), extendedLimits_[i]).Range(-1, 32767);
    }
    for (size_t i = 0; i < kCategories; ++i) {
        FieldAt(limits_[i], [i](VehicleRecord& r) -> int16_t& { return r.heldCategoryLimits[i]; });
        FieldAt(extendedLimits_[i], [i](VehicleRecord& r) -> int16_t& { return r.heldCategoryExtendedLimits[i]; });
    }
    SetHelpLine(kHelpLine);
    for (int k = 1; k <= kCategories; ++k) {
        Help(LimitEdit(k),
             "Maximum number of unique types of items of this category type. ( -1 = use global cfg defaults )");
        Help(ExtendedLimitEdit(k), "Maximum number of items of this category type. ( -1 = use global cfg defaults )");
    }
}

} // namespace motorloft
