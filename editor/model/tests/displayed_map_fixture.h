#pragma once
// Maps drawn through a window display of either 16-bit format (the test's parameter), and the
// golden files their pictures and compiled files are checked against.
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/testing/map_fixture.h"
#include "library/memory_presenter.h"
#include "library/pixel_format.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/display_fixture.h"
#include "library/window_display.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

class DisplayedMapTest : public ::testing::TestWithParam<int> {
protected:
    static constexpr int kViewWidth = 96, kViewHeight = 64; // 6 x 4 tiles

    int format = GetParam();
    DisplayScope scope{library::DisplayMode{1024, 768, format}};
    ScopedShadeTables shades{format};
    CatalogueFolder folder;
    editor::model::SpriteCatalogue catalogue{folder.Path()};
    library::MemoryPresenter presenter{library::Rect{0, 0, kViewWidth, kViewHeight}};
    library::WindowDisplay display{&presenter, false, true, false, false, nullptr};
    editor::model::MapData map{"", &catalogue};
    editor::model::MapRenderer renderer{map, &display, folder.Path()};
};

// Compares with the golden file; KES_WRITE_GOLDEN=1 writes it instead.
inline void ExpectGolden(const std::string& path, const std::string& bytes)
{
    if (std::getenv("KES_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    EXPECT_TRUE(bytes == platform::testing_support::ReadAll(path)) << path;
}

// The parameter's name in test names.
inline std::string FormatName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == library::kPixelFormat555 ? "555" : "565";
}
