#pragma once
// "Grid Options": the size and the first tile of the map's grid. Apply shows the grid at once;
// Cancel after Apply puts the grid the dialog was opened with back.
#include <functional>

#include "platform/ui/dialogs/dialog.h"

namespace editor {

class GridOptionsDialog : public platform::Dialog {
public:
    static constexpr int kId = 293;
    static constexpr int kSizeX = 1222;
    static constexpr int kSizeY = 1223;
    static constexpr int kBaseX = 1224;
    static constexpr int kBaseY = 1225;
    static constexpr int kApply = 1226;

    // What sets the view's grid (size x, size y, base x, base y, in tiles).
    using SetGrid = std::function<void(int, int, int, int)>;
    explicit GridOptionsDialog(SetGrid setGrid);

    // Set before DoModal, read after IDOK.
    int sizeX = 0;
    int sizeY = 0;
    int baseX = 0;
    int baseY = 0;

protected:
    void OnInitDialog() override;
    void OnCancel() override;

private:
    void OnApply();

    SetGrid setGrid_;
    // The grid as it was when the dialog opened.
    int opened_[4] = {};
    bool applied_ = false;
};

} // namespace editor
