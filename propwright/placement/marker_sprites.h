#pragma once
// The sprites the coordinate editor shows for objects that have no picture of their own in the
// level: drawn by code and kept as the program's "CFS" resources under fixed ids.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace library {
class ResourceModule;
class Sprite;
} // namespace library

namespace propwright::placement {

inline constexpr int kMarkerFallback = 137;  // no usable graphic, and kinds without a marker
inline constexpr int kMarkerHideItem = 138;  // a hide point that hides an item
inline constexpr int kMarkerHideOther = 139; // a hide point that hides a vehicle, or nothing
inline constexpr int kMarkerWarp = 140;
inline constexpr int kMarkerSound = 145;
inline constexpr int kMarkerText = 152;
inline constexpr int kMarkerParallax = 155;
inline constexpr std::array<int, 7> kMarkerIds = {kMarkerFallback, kMarkerHideItem, kMarkerHideOther, kMarkerWarp,
                                                  kMarkerSound,    kMarkerText,     kMarkerParallax};

// The sprite file image (version 5) of a marker; empty for an id that is none.
std::vector<uint8_t> BuildMarkerSprite(int id);
// Adds every marker to the module under its id; the images live as long as the process.
void RegisterMarkerSprites(library::ResourceModule& module);

// The markers loaded from the program's resources (registered on first use).
class MarkerSprites {
public:
    MarkerSprites();
    ~MarkerSprites();
    MarkerSprites(const MarkerSprites&) = delete;
    MarkerSprites& operator=(const MarkerSprites&) = delete;

    // The marker of an id, the fallback for an unknown one.
    library::Sprite* Get(int id) const;
    bool Holds(const library::Sprite* sprite) const;

private:
    std::array<std::unique_ptr<library::Sprite>, kMarkerIds.size()> sprites_;
};

} // namespace propwright::placement
