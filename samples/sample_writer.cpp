/*
 * Fills the sample records, texts, sprites, sounds and bitmaps in memory and writes them as files
 * under one folder. SampleWriter::Write makes the folders first and gives up if that fails; after
 * that each step runs whatever became of the ones before, and their results are gathered in one
 * flag. Record sets write themselves, while archives are built in an ArchiveModel whose messages
 * and questions ReportingPrompts turns into failures. FileNames lists the same files without
 * writing them, so a file added to Write has to be added there too.
 */
#include "samples/sample_writer.h"

#include "library/item_set.h"
#include "library/skill_set.h"
#include "packwright/archive/archive_model.h"
#include "propwright/records/lio_set.h"
#include "samples/sample_bitmaps.h"
#include "samples/content/sample_config.h"
#include "samples/sample_level_objects.h"
#include "samples/content/sample_names.h"
#include "samples/content/sample_records.h"
#include "samples/sample_sheets.h"
#include "samples/sample_sounds.h"
#include "samples/sample_sprites.h"
#include "vehicles/vehicle_set.h"

#include <algorithm>
#include <fstream>
#include <system_error>

using namespace library;
using namespace vehicles;
using namespace propwright::records;

namespace samples {

namespace fs = std::filesystem;

namespace {

// Nothing here asks questions: a message means the archive could not be made as meant.
class ReportingPrompts : public packwright::archive::ArchivePrompts {
public:
    // Keeps a reference to the stream, so the stream has to outlive the prompts.
    explicit ReportingPrompts(std::ostream& errors) : errors_(errors) {}
    void ShowMessage(const std::string& text) override { Fail(text); }
    void ShowError(const std::string& text) override { Fail(text); }
    // An archive already at the path is replaced without counting as a failure, so the samples can
    // be written again over an existing folder.
    bool ConfirmOverwrite(const fs::path&) override { return true; }
    // A question is answered with no and also marks the run as failed, since nobody is there to
    // decide.
    bool AskYesNo(const std::string& text) override
    {
        Fail(text);
        return false;
    }
    bool Failed() const { return failed_; }

private:
    void Fail(const std::string& text)
    {
        errors_ << text << '\n';
        failed_ = true;
    }
    std::ostream& errors_;
    bool failed_ = false;
};

} // namespace

bool WriteSampleArchive(const fs::path& path, std::vector<SampleMember> members, std::ostream& errors)
{
    ReportingPrompts prompts(errors);
    packwright::archive::ArchiveModel doc;
    doc.OnNewDocument();
    for (SampleMember& member : members)
        doc.AddMember(member.name, std::move(member.data), prompts);
    // The first check keeps an archive from being saved after a member drew a message; the last
    // one catches a message shown during the save, even when OnSaveDocument answers true.
    return !prompts.Failed() && doc.OnSaveDocument(path, prompts) && !prompts.Failed();
}

namespace {

// Serves the sets whose WriteFile explains a failure in a string; the skills and level objects are
// written without such a text and go through Report.
template <class Set>
bool WriteRecords(const fs::path& path, const Set& set, std::ostream& errors)
{
    std::string error;
    if (set.WriteFile(path, &error))
        return true;
    errors << path.string() << ": " << error << '\n';
    return false;
}

bool WriteText(const fs::path& path, const std::string& text, std::ostream& errors)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Binary mode keeps the line ends as they stand in the text, so the bytes are the same on
    // every platform. The stream is closed before it is tested, because buffered text may reach
    // the disk only then and a failed flush shows up in the state.
    out << text;
    out.close();
    if (out)
        return true;
    errors << path.string() << ": not written\n";
    return false;
}

bool Report(bool ok, const fs::path& path, std::ostream& errors)
{
    if (!ok)
        errors << path.string() << ": not written\n";
    return ok;
}

} // namespace

bool SampleWriter::Write(const fs::path& folder, std::ostream& errors)
{
    const fs::path blobs = folder / kBlobFolder;
    // With an error code, a folder that cannot be made becomes a line on `errors` instead of an
    // exception.
    std::error_code ec;
    fs::create_directories(blobs, ec);
    if (ec) {
        errors << blobs.string() << ": " << ec.message() << '\n';
        return false;
    }

    // Results are joined with &=, which always evaluates its right side; with && the first failure
    // would skip the remaining files and their error lines.
    bool ok = true;
    ItemSet items;
    FillSampleItems(items);
    ok &= WriteRecords(folder / kItemFile, items, errors);
    ItemSet nestedItems;
    FillSampleNestedItems(nestedItems);
    ok &= WriteRecords(folder / kSampleNestedItems, nestedItems, errors);

    SkillSet skills;
    FillSampleSkills(skills);
    ok &= Report(skills.WriteFile(folder / kSkillFile), folder / kSkillFile, errors);

    VehicleSet vehicles;
    FillSampleVehicles(vehicles);
    ok &= WriteRecords(folder / kVehicleFile, vehicles, errors);
    VehicleSet nestedVehicles;
    FillSampleNestedVehicles(nestedVehicles);
    ok &= WriteRecords(folder / kSampleNestedVehicles, nestedVehicles, errors);

    LioSet levelObjects;
    FillSampleLevelObjects(levelObjects);
    ok &= Report(levelObjects.WriteFile(folder / kLevelObjectsFile), folder / kLevelObjectsFile, errors);

    // The help file lies in the blob folder, which therefore has to exist by now.
    ok &= WriteText(folder / kConfigFile, SampleConfigText(), errors);
    ok &= WriteText(folder / kConfigHelpFile, SampleConfigHelpText(), errors);

    auto archive = [&](const char* name) { return blobs / (std::string(name) + ".blo"); };
    ok &= WriteSampleArchive(archive(kSampleItemArchive), SampleItemSprites(), errors);
    ok &= WriteSampleArchive(archive(kSampleSoundArchive), SampleItemSounds(), errors);
    // The engine sound joins the vehicle sprites, making this the one archive with both kinds of
    // member.
    std::vector<SampleMember> vehicleArt = SampleVehicleSprites();
    vehicleArt.push_back(SampleEngineSound());
    ok &= WriteSampleArchive(archive(kSampleVehicleArchive), std::move(vehicleArt), errors);
    ok &= sample_sheets::Write(folder, errors);
    fs::create_directories(folder / kSampleBitmapFolder, ec);
    for (const SampleBitmap& bitmap : SampleBitmaps()) {
        std::ofstream out(folder / bitmap.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bitmap.bytes.data()),
                  static_cast<std::streamsize>(bitmap.bytes.size()));
        // A bitmap without bytes is reported as not written, even if its file could be opened.
        ok &= Report(!bitmap.bytes.empty() && out.good(), folder / bitmap.name, errors);
    }
    return ok;
}

std::vector<std::string> SampleWriter::FileNames()
{
    const std::string blobs = std::string(kBlobFolder) + "/";
    std::vector<std::string> names = {
        kItemFile,
        kSkillFile,
        kConfigFile,
        kConfigHelpFile,
        kLevelObjectsFile,
        kVehicleFile,
        kSampleNestedItems,
        kSampleNestedVehicles,
        blobs + kSampleItemArchive + ".blo",
        blobs + kSampleSoundArchive + ".blo",
        blobs + kSampleVehicleArchive + ".blo",
    };
    for (const std::string& sheet : sample_sheets::FileNames())
        names.push_back(sheet);
    for (const SampleBitmap& bitmap : SampleBitmaps())
        names.push_back(bitmap.name);
    // The tests compare this list with sorted directory listings, so the order matters as well as
    // the names.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace samples
