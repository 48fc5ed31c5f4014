/*
 * Sorts the object sprites into the palette's categories in two passes. FromCatalogue turns the
 * catalogue into a plain list in which position is sprite index; Build first gathers and sorts the
 * distinct names, then files each sprite's rows under the position CategoryOf finds. The sort must
 * come between the passes, since those positions index the categories.
 */
#include "editor/model/object_categories.h"

#include "editor/model/sprite_catalogue.h"
#include "library/sprite.h"

#include <algorithm>
#include <string_view>

using namespace library;

namespace editor::model {

namespace {

// The view points into `name`, so it must not outlive that string.
std::string_view Key(const std::string& name)
{
    return std::string_view(name).substr(0, ObjectCategories::kNameLength);
}

} // namespace

std::vector<PaletteSprite> ObjectCategories::FromCatalogue(const SpriteCatalogue& catalogue)
{
    std::vector<PaletteSprite> out(static_cast<size_t>(std::max(catalogue.ObjectCount(), 0)));
    for (size_t i = 0; i < out.size(); ++i) {
        const Sprite* s = catalogue.ObjectSprite(static_cast<uint32_t>(i));
        // A missing sprite keeps its empty place, so that positions stay equal to catalogue
        // indices.
        if (!s)
            continue;
        out[i].exists = true;
        out[i].name = s->Header().Name();
        for (int row = 0; row < s->Header().rows; ++row)
            out[i].rowFrames.push_back(s->LargestFrameInRow(row));
    }
    return out;
}

int ObjectCategories::CategoryOf(const std::string& name) const
{
    if (name.empty())
        return kUnnamed;
    // The two fixed categories are skipped, so a sprite named like one of them gets a category of
    // its own.
    for (size_t i = 2; i < names_.size(); ++i)
        if (Key(names_[i]) == Key(name))
            return static_cast<int>(i);
    return -1;
}

void ObjectCategories::Build(const std::vector<PaletteSprite>& sprites)
{
    names_.assign(2, std::string());
    namesTruncated_ = entriesTruncated_ = false;
    for (const PaletteSprite& s : sprites) {
        if (!s.exists || s.name.empty() || CategoryOf(s.name) >= 0)
            continue;
        // With a full table, later sprites of a listed name are still accepted; only new names are
        // left out.
        if (names_.size() == kMaxCategories) {
            namesTruncated_ = true;
            continue;
        }
        names_.push_back(s.name);
    }
    std::sort(names_.begin() + 2, names_.end());
    names_[kUnnamed] = "Unnamed Objects";
    names_[kUsed] = "Used Objects";

    categories_.assign(names_.size(), ViewerCategory());
    for (size_t index = 0; index < sprites.size(); ++index) {
        const PaletteSprite& s = sprites[index];
        const int category = s.exists ? CategoryOf(s.name) : -1;
        if (category < 0)
            continue;
        std::vector<ViewerEntry>& entries = categories_[static_cast<size_t>(category)].entries;
        for (size_t row = 0; row < s.rowFrames.size(); ++row) {
            // The break ends this sprite only; sprites of other categories are still filed.
            if (entries.size() == ViewerCategory::kMaxEntries) {
                entriesTruncated_ = true;
                break;
            }
            entries.push_back({static_cast<int32_t>(index), static_cast<int32_t>(row), s.rowFrames[row]});
        }
    }
}

} // namespace editor::model
