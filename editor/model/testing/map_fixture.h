#pragma once
// Maps over the catalogue of the fixture folder, with the reports caught, for the map's tests.
#include "editor/model/map_data.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "levels/testing/object_record_fixture.h"
#include "library/message_sink.h"
#include "library/scroll_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The little-endian 32-bit number at `at` of a saved file.
inline int32_t I32At(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(v);
}

// Every text reported through the message sink while it lives.
class ReportCatcher {
public:
    ReportCatcher()
    {
        previous_ = library::SetMessageSink([this](const char* text) {
            texts.push_back(text);
            return 0;
        });
    }
    ~ReportCatcher() { library::SetMessageSink(previous_); }
    ReportCatcher(const ReportCatcher&) = delete;
    ReportCatcher& operator=(const ReportCatcher&) = delete;

    std::vector<std::string> texts;

private:
    library::MessageSink previous_;
};

// A catalogue of the fixture folder and new maps over it, without a display.
class MapTest : public ::testing::Test {
protected:
    CatalogueFolder folder;
    editor::model::SpriteCatalogue catalogue{folder.Path()};

    std::unique_ptr<editor::model::MapData> NewMap(const std::string& path = "")
    {
        return std::make_unique<editor::model::MapData>(path, &catalogue);
    }
};

// Every rectangle a scroll surface hands out to be drawn again, in its order.
inline std::vector<library::Rect> DirtyRects(library::ScrollSurface& s)
{
    std::vector<library::Rect> out;
    library::Rect r;
    while (s.NextDirtyRect(r))
        out.push_back(r);
    return out;
}
