#pragma once
// The choices the object dialogs offer for an object's draw order and detail level.
#include <QString>

#include "platform/ui/combo_box.h"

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

} // namespace editor
