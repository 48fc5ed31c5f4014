#pragma once
// A new map with its undo history and tile editor.
#include "editor/model/testing/map_fixture.h"
#include "editor/model/tile_editor.h"
#include "editor/model/undo_history.h"

class TileEditorFixture : public MapTest {
protected:
    std::unique_ptr<editor::model::MapData> map = NewMap();
    editor::model::UndoHistory history;
    editor::model::TileEditor editor{*map, history};
};
