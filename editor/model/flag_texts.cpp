/*
 * Builds the text shown for a flag. FlagLine picks the vision or the physics wording and, for
 * physics, appends the two heights from the map header when one is given.
 */
#include "editor/model/flag_texts.h"

#include "editor/model/map_header.h"

namespace editor::model {

namespace {

// The position in this table is the flag's value, so the order must not change. There are 30
// texts, for flags 0 to 29.
constexpr const char* kPhysicsTexts[] = {
    "Physics Flag None",          "Physics Flag Solid",         "Physics Flag Upper Left",
    "Physics Flag Upper Right",   "Physics Flag Lower Left",    "Physics Flag Lower Right",
    "Physics Flag Solid 1",       "Physics Flag Upper Left 1",  "Physics Flag Upper Right 1",
    "Physics Flag Lower Left 1",  "Physics Flag Lower Right 1", "Physics Flag Solid 2",
    "Physics Flag Upper Left 2",  "Physics Flag Upper Right 2", "Physics Flag Lower Left 2",
    "Physics Flag Lower Right 2", "Physics Flag Solid 3",       "Physics Flag Upper Left 3",
    "Physics Flag Upper Right 3", "Physics Flag Lower Left 3",  "Physics Flag Lower Right 3",
    "Physics Flag Solid 4",       "Physics Flag Upper Left 4",  "Physics Flag Upper Right 4",
    "Physics Flag Lower Left 4",  "Physics Flag Lower Right 4", "Physics Flag Move Right",
    "Physics Flag Move Left",     "Physics Flag Move Down",     "Physics Flag Move Up",
};

} // namespace

std::string PhysicsFlagText(int flag)
{
    // Flags without a text, such as -1 or 30, give an empty string.
    if (flag < 0 || flag >= static_cast<int>(std::size(kPhysicsTexts)))
        return {};
    return kPhysicsTexts[flag];
}

std::string VisionFlagText(int flag)
{
    if (flag == 0)
        return "Vision Flag Transparent";
    if (flag == 1)
        return "Vision Flag Opaque";
    // There is no range check here: every value other than 0 and 1 is shown as its number.
    return "Vision Flag " + std::to_string(flag);
}

std::string FlagLine(int flag, bool physics, const MapHeader* heights)
{
    if (!physics)
        return VisionFlagText(flag);
    std::string line = PhysicsFlagText(flag);
    // The heights have their own range check, because they index the header's tables. Flag 1 with
    // heights 0 and 64 reads "Physics Flag Solid, L 0, H 64".
    if (heights && flag >= 0 && flag < MapHeader::kPhysicsValues)
        line += ", L " + std::to_string(heights->lowHeight[static_cast<size_t>(flag)]) + ", H " +
            std::to_string(heights->highHeight[static_cast<size_t>(flag)]);
    return line;
}

} // namespace editor::model
