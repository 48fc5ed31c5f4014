/*
 * Edits the energy cost of a usable item for each terrain. Costs are stored as whole thousandths
 * and shown as decimals, while negative values are codes that pass unscaled. Shown and Stored
 * convert between the two forms, and LoadRecord and StoreRecord run every cost through them by way
 * of costs_, to which the edits are bound.
 */
#include "gearsmith/nrg_cost_prop_page.h"

#include <cmath>

#include "library/usable_item_record.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;

constexpr const char* kLabels[] = {"Terrain 0",  "Terrain 1",  "Terrain 2",  "Terrain 3", "Terrain 4",  "Terrain 5",
                                   "Terrain 6",  "Terrain 7",  "Terrain 8",  "Terrain 9", "Terrain 10", "Terrain 11",
                                   "Terrain 12", "Terrain 13", "Terrain 14", "Terrain 15"};

// Four rows of four edits, each under a row of their labels.
constexpr int kWidth = 75;
constexpr auto MakeControls()
{
    // Four rows of four labels and four edits make 32 entries; the group, its end and the help
    // line bring them to 35, which is 16 terrains times 2 plus 3.
    std::array<platform::ControlSpec, NrgCostPropPage::kTerrains * 2 + 3> controls{};
    size_t n = 0;
    controls[n++] = Group("Energy Cost To Fire");
    for (int row = 0; row < 4; ++row) {
        for (int i = row * 4; i < row * 4 + 4; ++i) {
            // The first of every four starts a new row and the other three join it.
            controls[n++] = Label(kLabels[i], i % 4 == 0 ? 0 : kSameRow).Size(kWidth, 8);
        }
        for (int i = row * 4; i < row * 4 + 4; ++i) {
            controls[n++] = Edit(NrgCostPropPage::kFirstEdit + i, "", i % 4 == 0 ? 0 : kSameRow).Size(kWidth, 12);
        }
    }
    controls[n++] = EndGroup();
    controls[n++] = HelpLine(NrgCostPropPage::kHelpLine);
    return controls;
}

constexpr auto kControls = MakeControls();

// A shown value of -1 or less is stored as it stands, 0 or more in thousandths; between the two
// it would come back as another amount, so it is refused.
constexpr double kLowestCode = -2147483648.0;

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate NrgCostPropPage::kTemplate{147, "Energy Costs", 360, 341, kChild, kControls};

NrgCostPropPage::NrgCostPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    for (int i = 0; i < kTerrains; ++i) {
        // Without the excluded gap, -0.5 would be stored as -500 and come back as -500.
        Bind()
            .Double(kFirstEdit + i, costs_[size_t(i)])
            .Range(kLowestCode, kThousandthsHighest)
            .Excluding(-1, 0)
            .Places(3);
    }
    SetHelpLine(kHelpLine);
    for (int i = 0; i < kTerrains; ++i) {
        Help(kFirstEdit + i,
             "Amount of energy required to fire this weapon on this terrain type. ( -1 = never "
             "allowed, -2 = your max energy, -3 = all energy you have left )");
    }
}

// 1500 shows as 1.5, and -2 stays -2.
double NrgCostPropPage::Shown(int32_t stored)
{
    return stored >= 0 ? stored / 1000.0 : double(stored);
}

int32_t NrgCostPropPage::Stored(double shown)
{
    // 1.5 becomes 1500, while -1 and below keep their value. Rounding matters because a product
    // can fall just under the whole number, which a plain cast would cut to one less.
    return int32_t(std::llround(shown > -1 ? shown * 1000.0 : shown));
}

void NrgCostPropPage::LoadRecord(const ItemRecord& record)
{
    const auto& usable = static_cast<const UsableItemRecord&>(record);
    for (int i = 0; i < kTerrains; ++i) {
        costs_[size_t(i)] = Shown(usable.energyCosts[size_t(i)]);
    }
    // Runs last, when costs_ already holds the new record's values.
    RecordPropPage::LoadRecord(record);
}

int NrgCostPropPage::StoreRecord(ItemRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    auto& usable = static_cast<UsableItemRecord&>(record);
    bool changed = false;
    for (int i = 0; i < kTerrains; ++i) {
        int32_t stored = Stored(costs_[size_t(i)]);
        // Compared in stored form, so the detour through decimals doesn't count as a change. Modes
        // other than kStoreWrite only report the difference.
        if (stored != usable.energyCosts[size_t(i)]) {
            changed = true;
            if (mode == kStoreWrite) {
                usable.energyCosts[size_t(i)] = stored;
            }
        }
    }
    return changed ? 1 : 0;
}

} // namespace gearsmith
