/*
 * Edits a vehicle's two tick marks, each made of three numbers and a colour. The numbers pass
 * between page and record through the fields registered in the constructor, which the base class
 * handles. The colours are edited as text but kept as numbers in the record, so LoadRecord and
 * StoreRecord convert them here, around the base class's own work.
 */
#include "motorloft/tick_mark_prop_page.h"

#include "motorloft/vehicle_color_text.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = TickMarkPropPage;
using V = VehicleRecord;

constexpr platform::ControlSpec kControls[] = {
    Group("Ground Level Tick Mark"),
    Edit(P::kGroundDistanceEdit, "Tick Distance"),
    Edit(P::kGroundFrequencyEdit, "Tick Dot Frequency"),
    Edit(P::kGroundSpeedEdit, "Tick Dot Speed"),
    Edit(P::kGroundColorEdit, "Tick Dot Color"),
    EndGroup(),
    Group("Firing Height Tick Mark"),
    Edit(P::kFiringDistanceEdit, "Tick Distance"),
    Edit(P::kFiringFrequencyEdit, "Tick Dot Frequency"),
    Edit(P::kFiringSpeedEdit, "Tick Dot Speed"),
    Edit(P::kFiringColorEdit, "Tick Dot Color"),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

} // namespace

// Two controls with the same id stop the build here.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate TickMarkPropPage::kTemplate{140, "TickMark", 360, 341, kChild, kControls};

TickMarkPropPage::TickMarkPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // A dot frequency takes its field's range.
    Bind().Int(kGroundDistanceEdit, groundDistance_).Range(-32767, 32767);
    // Unlike distance and speed, a dot frequency cannot be negative.
    Bind().Int(kGroundFrequencyEdit, groundFrequency_).Range(0, 32767);
    Bind().Int(kGroundSpeedEdit, groundSpeed_).Range(-32767, 32767);
    Bind().Int(kFiringDistanceEdit, firingDistance_).Range(-32767, 32767);
    Bind().Int(kFiringFrequencyEdit, firingFrequency_).Range(0, 32767);
    Bind().Int(kFiringSpeedEdit, firingSpeed_).Range(-32767, 32767);
    Bind().Text(kGroundColorEdit, groundColor_).MaxChars(20);
    Bind().Text(kFiringColorEdit, firingColor_).MaxChars(20);

    // Only the six numbers are registered. A colour added here would bypass the conversion between
    // text and number.
    Field(groundDistance_, &V::groundTickDistance);
    Field(groundFrequency_, &V::groundTickDotFrequency);
    Field(groundSpeed_, &V::groundTickDotSpeed);
    Field(firingDistance_, &V::firingTickDistance);
    Field(firingFrequency_, &V::firingTickDotFrequency);
    Field(firingSpeed_, &V::firingTickDotSpeed);

    SetHelpLine(kHelpLine);
    Help({kGroundDistanceEdit, kFiringDistanceEdit},
         "Distance in pixels of tick mark. (Negative = default-off, 0 = none, positive = default-on )");
    Help({kGroundFrequencyEdit, kFiringFrequencyEdit}, "0 = no dots, otherwise number of pixels between dots.");
    Help({kGroundSpeedEdit, kFiringSpeedEdit},
         "Amount of time (in ticks) for a dot to travel Tick Dot Frequency pixels.");
    Help({kGroundColorEdit, kFiringColorEdit}, "Hexidecimal RGB value. (RRGGBB)");
}

void TickMarkPropPage::LoadRecord(const VehicleRecord& record)
{
    // Both texts are replaced before the base class loads, so it never runs with the previous
    // record's colours.
    groundColor_ = DotColorText(record.groundTickDotColor);
    firingColor_ = DotColorText(record.firingTickDotColor);
    RecordPropPage::LoadRecord(record);
}

// Validate mode returns the base class's answer without looking at the colours. The other modes
// answer 1 when a number or colour differs from the record and 0 when none does. If a colour text
// converts to 256 and the record holds 255, comparing answers 1 and leaves 255, while writing
// answers 1 and leaves 256.
int TickMarkPropPage::StoreRecord(VehicleRecord& record, int mode)
{
    int answer = RecordPropPage::StoreRecord(record, mode);
    if (mode == kStoreValidate) {
        return answer;
    }
    // Starting from the base answer keeps a changed number reported even when both colours match.
    bool changed = answer != 0;
    // The pairs hold pointers, so the assignment below reaches the record itself and not a copy.
    for (auto [text, field] :
         {std::pair{&groundColor_, &record.groundTickDotColor}, std::pair{&firingColor_, &record.firingTickDotColor}}) {
        int32_t color = DotColorValue(*text);
        if (color != *field) {
            changed = true;
            if (mode == kStoreWrite) {
                *field = color;
            }
        }
    }
    return changed ? 1 : 0;
}

} // namespace motorloft
