#pragma once
// The sample item, skill and vehicle files' records. They name only the archives, sprites and
// sounds of the sample blob directory and only ids their companion files hold.
namespace library {
class ItemSet;
class SkillSet;
} // namespace library
namespace vehicles {
class VehicleSet;
}

namespace samples {

// The item file names its nested file as this, a file in the same folder.
inline constexpr const char* kSampleNestedItems = "extras.itm";
inline constexpr const char* kSampleNestedVehicles = "extras.veh";

// Every item kind once, ids 1 to 13, the nested item naming kSampleNestedItems.
void FillSampleItems(library::ItemSet& items);
// What the nested item file holds.
void FillSampleNestedItems(library::ItemSet& items);
// Skills, attributes and a predefined character.
void FillSampleSkills(library::SkillSet& skills);
// Every vehicle kind once, ids 1 to 5, the nested vehicle naming kSampleNestedVehicles.
void FillSampleVehicles(vehicles::VehicleSet& vehicles);
// What the nested vehicle file holds.
void FillSampleNestedVehicles(vehicles::VehicleSet& vehicles);

} // namespace samples
