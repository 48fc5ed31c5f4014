#pragma once

namespace samples {

// The archives and members the sample records name, so that the art and the records agree.

// Archives of the blob directory, without their extension.
inline constexpr const char* kSampleItemArchive = "items";
inline constexpr const char* kSampleSoundArchive = "sounds";
// Holds both sprites and sounds.
inline constexpr const char* kSampleVehicleArchive = "vehicles";

// Sprites of the item archive.
inline constexpr const char* kSampleCoin = "coin";
inline constexpr const char* kSampleCell = "cell";
inline constexpr const char* kSampleRifle = "rifle";
inline constexpr const char* kSampleBolt = "bolt";
inline constexpr const char* kSampleBlast = "blast";
inline constexpr const char* kSampleKit = "kit";
inline constexpr const char* kSampleSpark = "spark";
inline constexpr const char* kSampleGate = "gate";
inline constexpr const char* kSamplePlate = "plate";
inline constexpr const char* kSampleBook = "book";

// Sounds of the sound archive.
inline constexpr const char* kSampleZap = "zap";
inline constexpr const char* kSampleBoom = "boom";
inline constexpr const char* kSampleChime = "chime";
inline constexpr const char* kSampleHum = "hum";

// Sprites and the sound of the vehicle archive.
inline constexpr const char* kSampleRover = "rover";
inline constexpr const char* kSampleTurret = "turret";
inline constexpr const char* kSampleTower = "tower";
inline constexpr const char* kSampleEngine = "engine";

} // namespace samples
