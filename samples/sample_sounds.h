#pragma once
// The sample sounds, synthesised: short tones and noise as WAV files ("<name>.wav") in the sound
// device's own format, 22,050 Hz, 8-bit, mono.
#include "samples/sample_member.h"

#include <vector>

namespace samples {

// Weapon, effect and utility sounds of the sound archive.
std::vector<SampleMember> SampleItemSounds();
// The vehicles' engine.
SampleMember SampleEngineSound();

} // namespace samples
