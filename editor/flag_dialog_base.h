#pragma once
// The dialogs that host flag palettes: they hear the palettes' picks and show the picked flag's
// description line. A right click on a physics palette edits that flag's heights in the map.
#include <functional>

#include "platform/ui/dialogs/dialog.h"

namespace editor::model {
struct MapHeader;
}

namespace editor {

class FlagPalette;

// The heights of the active document's map; null without a document. `modified` marks the
// document changed.
struct FlagMapAccess {
    std::function<editor::model::MapHeader*()> heights;
    std::function<void()> modified;
};

class FlagDialogBase : public platform::Dialog {
public:
    static constexpr int kFlagLine = 1182;

    FlagDialogBase(const platform::DialogTemplate& dialogTemplate, FlagMapAccess map);

    virtual void OnPhysicsFlagSelected(int) {}
    virtual void OnVisionFlagSelected(int) {}
    virtual void OnFlagHeightsChanged() {}

    // Shows the flag's name in the description line; physics `withHeights` adds its heights.
    void ShowFlagText(int flag, bool physics, bool withHeights);

protected:
    void OnInitDialog() override;
    editor::model::MapHeader* Heights() const { return map_.heights ? map_.heights() : nullptr; }
    void MarkModified() const
    {
        if (map_.modified)
            map_.modified();
    }
    FlagPalette* Palette(int id) const;

private:
    void OnPick(int flag, bool physics, bool right);
    void EditHeights(int flag);

    FlagMapAccess map_;
};

} // namespace editor
