/*
 * Builds the text of a compile report in one pass over sorted sprite names. A change of member or
 * archive name closes the group before it, so equal names must be adjacent: a name that came back
 * later would be listed and summed again. At most one archive is open at a time, shared by the two
 * closing steps.
 */
#include "editor/model/compile_report.h"

#include "editor/model/text_line_list.h"
#include "library/blob_archive.h"
#include "library/record_line.h"
#include "platform/core/c_locale.h"
#include "platform/core/path_resolver.h"

#include <memory>

using namespace library;

namespace editor::model {

void SplitSpriteName(std::string_view name, std::string& archive, std::string& member)
{
    const std::string text(name);
    RecordLine line(text);
    ReadCsvField(archive, line);
    ReadCsvField(member, line);
}

std::string CompileReport(const TextLineList& names, const std::function<int(std::string_view)>& objectsNamed,
                          const std::filesystem::path& folder, int objectCount, int tileCount, int flaggedOutside)
{
    std::string report;
    std::unique_ptr<BlobArchive> archive;
    std::string archiveName, memberName;
    bool started = false;
    int memberCount = 0;
    int64_t archiveSum = 0, spaceUsed = 0, blobTotal = 0;

    // A member the archive does not hold shows its size as -1 but adds nothing to the sums.
    auto closeMember = [&] {
        const int32_t size = archive ? archive->MemberSize(memberName) : -1;
        report += platform::CFormat("\t%s  COUNT=%d  Bytes=%d\n", memberName.c_str(), memberCount, size);
        if (size > 0) {
            archiveSum += size;
            spaceUsed += size;
        }
    };
    auto closeArchive = [&] {
        report += platform::CFormat("\tTOTAL BYTES USED: %d of %d\n", static_cast<int>(archiveSum),
                                    archive ? archive->TotalMemberBytes() : 0);
        archive.reset();
    };

    for (int i = 0; i < names.Count(); ++i) {
        const std::string_view line = names.Line(i);
        std::string a, m;
        SplitSpriteName(line, a, m);
        // The started flag keeps a first line with an empty archive field from matching the still
        // empty archiveName.
        const bool sameArchive = started && platform::EqualsNoCase(a, archiveName);
        // A repeat adds nothing, since objectsNamed has already counted the objects for the whole
        // name.
        if (sameArchive && platform::EqualsNoCase(m, memberName))
            continue;
        // The last member is closed while its archive is still open: its size is read from there
        // and belongs in that archive's sum.
        if (started)
            closeMember();
        if (!sameArchive) {
            if (started)
                closeArchive();
            // Archive names come from the working folder's listing; anything else has no archive.
            if (platform::IsSafeMemberName(a))
                archive = std::make_unique<BlobArchive>((folder / a).string(), true);
            // For a refused name the archive is still null after the last reset, so it adds
            // nothing here, its members show -1 and its total is 0.
            if (archive)
                blobTotal += archive->TotalMemberBytes();
            report += platform::CFormat("%s\n", a.c_str());
            // Only the sum per archive starts again; spaceUsed and blobTotal run on to the closing
            // line.
            archiveSum = 0;
            archiveName = a;
        }
        memberName = m;
        memberCount = objectsNamed(line);
        started = true;
    }
    // The loop closes a group only when the next one begins, so the last is closed here. An empty
    // list skips this and reports zero blob space.
    if (started) {
        closeMember();
        closeArchive();
    }
    report +=
        platform::CFormat("BlobSpaceUsed=%d  BlobTotal=%d\n", static_cast<int>(spaceUsed), static_cast<int>(blobTotal));
    report += platform::CFormat("ObjectSpace=%d  TileSpace=%d", objectCount * 17, tileCount * 3);
    // The level holds only the area of floors and objects: flags painted beyond it are lost, and
    // the designer is told so.
    if (flaggedOutside > 0)
        report += platform::CFormat("\nFLAGGED TILES LEFT OUT: %d (outside the compiled area)", flaggedOutside);
    return report;
}

} // namespace editor::model
