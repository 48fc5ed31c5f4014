#pragma once
// The sprite sheets of the sprite tools: 8-bit BMP sheets of equal frames drawn by code, and
// the sprite one of them compiles to.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace samples {

namespace sample_sheets {

constexpr const char* kFolder = "sheets";
// A walk cycle: 4 columns x 2 rows of 32 x 32 frames.
constexpr const char* kWalker = "walker.bmp";
// A turret drawn for half a turn: 5 columns (12 to 6 o'clock) of 40 x 40 frames.
constexpr const char* kTurret = "turret.bmp";
// The turret compiled with its columns completed to a full turn.
constexpr const char* kTurretSprite = "turret.cfs";

bool Write(const std::filesystem::path& folder, std::ostream& errors);
// Relative to the samples folder, "/" between names.
std::vector<std::string> FileNames();

} // namespace sample_sheets

} // namespace samples
