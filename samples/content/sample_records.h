#pragma once
// The sample item, skill and vehicle files' records. They name only the archives, sprites and
// sounds of the sample blob directory and only ids their companion files hold.
class ItemSet;
class SkillSet;
class VehicleSet;

// The item file names its nested file as this, a file in the same folder.
inline constexpr const char* kSampleNestedItems = "extras.itm";
inline constexpr const char* kSampleNestedVehicles = "extras.veh";

// Every item kind once, ids 1 to 13, the nested item naming kSampleNestedItems.
void FillSampleItems(ItemSet& items);
// What the nested item file holds.
void FillSampleNestedItems(ItemSet& items);
// Skills, attributes and a predefined character.
void FillSampleSkills(SkillSet& skills);
// Every vehicle kind once, ids 1 to 5, the nested vehicle naming kSampleNestedVehicles.
void FillSampleVehicles(VehicleSet& vehicles);
// What the nested vehicle file holds.
void FillSampleNestedVehicles(VehicleSet& vehicles);
