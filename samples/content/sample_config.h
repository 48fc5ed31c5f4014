#pragma once
// The sample game configuration and the help file that tells its keys' help and value types.
// Both name the sample item, vehicle and skill files and archives.
#include <string>

namespace samples {

// The configuration's lines as the configuration editor writes them (so that loading and saving
// without edits gives the same bytes).
std::string SampleConfigText();
std::string SampleConfigHelpText();

} // namespace samples
