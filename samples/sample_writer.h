#pragma once
// Writes the sample content set: the item file with its nested item file, the skill and vehicle
// files beside it (named after it, as the editors look for them) and the blob directory's
// archives.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "samples/sample_member.h"

namespace samples {

// An archive of the members at `path`; false, with a line on `errors`, when it was not written.
bool WriteSampleArchive(const std::filesystem::path& path, std::vector<SampleMember> members, std::ostream& errors);

class SampleWriter {
public:
    // The item file; the skill and vehicle files share its name.
    static constexpr const char* kItemFile = "kestrion.itm";
    static constexpr const char* kSkillFile = "kestrion.rpg";
    static constexpr const char* kVehicleFile = "kestrion.veh";
    static constexpr const char* kBlobFolder = "blobs";
    static constexpr const char* kConfigFile = "kestrion.cfg";
    // The level objects, named after the item file like its other companions.
    static constexpr const char* kLevelObjectsFile = "kestrion.lio";
    // Beside the archives: the configuration editor finds both in the folder it starts in.
    static constexpr const char* kConfigHelpFile = "blobs/TuneloftHelp.cfg";

    // Writes every file under `folder`, making it and its blob folder when missing. False when
    // a file could not be written; each failure is a line on `errors`.
    static bool Write(const std::filesystem::path& folder, std::ostream& errors);
    // What Write writes, relative to the folder with "/" between names, in order of name.
    static std::vector<std::string> FileNames();
};

} // namespace samples
