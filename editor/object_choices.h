#pragma once
// The choices the object dialogs offer for an object's draw order and detail level, and the
// limits of its tint.
#include <QString>
#include <span>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/up_down.h"

namespace editor {

inline constexpr const char* kDrawOrders[] = {"Static First",  "Static Sorted",  "Static Last",
                                              "Dynamic First", "Dynamic Sorted", "Dynamic Last"};
inline constexpr const char* kDetails[] = {"Low", "Medium", "High"};

template <size_t N>
void Fill(platform::ComboBox* combo, const char* const (&texts)[N])
{
    if (!combo)
        return;
    combo->clear();
    for (const char* t : texts)
        combo->AddString(QString::fromLatin1(t));
}

struct Limits {
    int lower, upper;
};
inline constexpr Limits kHueLimits{0, 100};
// The saturation and value shifts.
inline constexpr Limits kShiftLimits{-100, 100};

struct SpinRange {
    int spin;
    Limits limits;
};

inline void SetSpinRanges(const platform::Dialog& dialog, std::span<const SpinRange> spins)
{
    for (const SpinRange& s : spins)
        if (auto* spin = dialog.ItemAs<platform::UpDown>(s.spin))
            spin->SetRange(s.limits.lower, s.limits.upper);
}

} // namespace editor
