/*
 * Turns a folder of archives into the list a picker offers. Each file passes the name filter, has
 * its directory read and yields an entry if a member has the wanted extension. A file that cannot
 * be opened or read is passed over without a message, so the result may hold "None" alone.
 */
#include "editorui/blob_member_scan.h"

#include <cstdio>
#include <memory>

#include "library/blob_directory.h"
#include "platform/core/path_resolver.h"
#include "platform/core/regular_file.h"

using namespace library;

namespace editorui {

namespace {

constexpr size_t kArchiveNameLimit = 256;

bool BeginsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && platform::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool Skipped(const std::string& fileName, const BlobMemberScan& scan)
{
    for (const std::string& ex : scan.excluded) {
        if (platform::EqualsNoCase(fileName, ex)) {
            return true;
        }
    }
    return BeginsWithNoCase(fileName, "f_") || BeginsWithNoCase(fileName, "o_");
}

} // namespace

BlobMemberList ScanBlobMembers(const std::filesystem::path& folder, const BlobMemberScan& scan)
{
    BlobMemberList archives;
    for (const std::filesystem::path& file : platform::ListFiles(folder, "*.blo")) {
        std::string fileName = file.filename().string();
        if (Skipped(fileName, scan)) {
            continue;
        }
        // The unique_ptr closes the file on every way out of the iteration, including the continue
        // below.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> handle(platform::OpenRegularFileStream(file), &std::fclose);
        std::vector<BlobEntry> entries;
        if (!handle || !ReadBlobDirectory(handle.get(), true, entries)) {
            continue;
        }
        BlobMemberEntry archive;
        archive.archiveName = fileName.substr(0, fileName.rfind('.')).substr(0, kArchiveNameLimit);
        for (const BlobEntry& entry : entries) {
            size_t dot = entry.name.rfind('.');
            // The extension is tested as a prefix: ".wav" keeps "Horn.WAV" and "horn.wave" but not
            // "horn.wav.bak".
            if (dot == std::string::npos ||
                !BeginsWithNoCase(std::string_view(entry.name).substr(dot), scan.extension)) {
                continue;
            }
            // `dot` equals the length of the name before its extension, so one min both drops the
            // extension and applies the limit.
            archive.members.push_back(entry.name.substr(0, std::min(dot, kBlobMemberNameLimit)));
        }
        if (!archive.members.empty()) {
            archives.push_back(std::move(archive));
        }
    }
    BlobMemberList list;
    list.reserve(archives.size() + 1);
    list.push_back(BlobMemberEntry{"None", {"None"}});
    // Files listed as a, b, c come out as None, c, b, a.
    list.insert(list.end(), std::make_move_iterator(archives.rbegin()), std::make_move_iterator(archives.rend()));
    return list;
}

} // namespace editorui
