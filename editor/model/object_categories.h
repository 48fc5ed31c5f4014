#pragma once
// The object categories of the sprite palette: "Unnamed Objects", "Used Objects" and then the
// distinct names of the object sprites, sorted, two names being one category when their first
// 16 characters agree; and every sprite's rows as entries of its category.
#include "editor/model/viewer_category.h"

#include <cstddef>
#include <string>
#include <vector>

namespace editor::model {

class SpriteCatalogue;

// What the palette needs of one catalogued object sprite.
struct PaletteSprite {
    bool exists = false;
    std::string name;
    // The frame shown for each animation row.
    std::vector<int> rowFrames;
};

class ObjectCategories {
public:
    static constexpr size_t kMaxCategories = 500;
    static constexpr size_t kNameLength = 16;
    static constexpr int kUnnamed = 0;
    static constexpr int kUsed = 1;

    // The object sprites of the catalogue in index order.
    static std::vector<PaletteSprite> FromCatalogue(const SpriteCatalogue& catalogue);

    // Builds the names and the categories' entries. Names past the table's 500 entries and
    // entries past a category's 10,000 are left out; `Truncated` then says so.
    void Build(const std::vector<PaletteSprite>& sprites);

    const std::vector<std::string>& Names() const { return names_; }
    std::vector<ViewerCategory>& Categories() { return categories_; }
    bool NamesTruncated() const { return namesTruncated_; }
    bool EntriesTruncated() const { return entriesTruncated_; }
    // The category a sprite name belongs to; -1 for a name left out of the table.
    int CategoryOf(const std::string& name) const;

private:
    std::vector<std::string> names_;
    std::vector<ViewerCategory> categories_;
    bool namesTruncated_ = false;
    bool entriesTruncated_ = false;
};

} // namespace editor::model
