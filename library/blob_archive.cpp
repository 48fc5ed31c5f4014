/*
 * Finds archive members by name and reads them through one open stream, letting a loose file step
 * in first when that is allowed. The constructor works out both paths and loads the directory into
 * entries_. OpenMember tries the loose file, then refreshes a stale directory and seeks in the
 * archive; LoadMember copies the bytes from the stream it returns. HasMember, MemberSize and
 * TotalMemberBytes use the directory as last read and do not check the disk for a newer archive.
 */
#include "library/blob_archive.h"

#include "platform/core/path_resolver.h"
#include "platform/core/regular_file.h"

#include <limits>
#include <new>

namespace library {

namespace fs = std::filesystem;

BlobArchive::BlobArchive(std::string_view path, bool looseFiles) : looseFiles_(looseFiles)
{
    // Only the last component decides: a "." in a folder name is not an extension.
    size_t slash = path.find_last_of("/\\");
    size_t componentStart = slash == std::string_view::npos ? 0 : slash + 1;
    // For "data.v2/sprites" the last dot is at 4, before the component's start at 8, so the
    // archive is "data.v2/sprites.blo" and the folder "data.v2/sprites". "a/b.dat" keeps its name
    // and gets the folder "a/b".
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < componentStart) {
        path_ = std::string(path) + ".blo";
        folder_ = std::string(path);
    } else {
        path_ = std::string(path);
        folder_ = std::string(path.substr(0, dot));
    }
    ReadMemberTable();
}

BlobArchive::~BlobArchive()
{
    CloseLooseFile();
    if (archiveFile_)
        std::fclose(archiveFile_);
}

void BlobArchive::ReadMemberTable()
{
    entries_.clear();
    if (archiveFile_) {
        std::fclose(archiveFile_);
        archiveFile_ = nullptr;
    }
    fs::path file = platform::ResolvePath({}, path_);
    archiveFile_ = platform::OpenRegularFileStream(file);
    // Taken even when the open failed, so that RereadIfChanged has a current value to compare
    // with.
    stamp_ = platform::StampOf(archiveFile_ ? fileno(archiveFile_) : -1, file);
    if (archiveFile_)
        ReadBlobDirectory(archiveFile_, false, entries_);
}

void BlobArchive::RereadIfChanged()
{
    if (platform::StampOf(-1, platform::ResolvePath({}, path_)) != stamp_)
        ReadMemberTable();
}

const BlobEntry* BlobArchive::FindEntry(std::string_view name) const
{
    // The first match wins, ignoring case, so a later entry of the same name cannot be reached by
    // name.
    for (const BlobEntry& e : entries_)
        if (platform::EqualsNoCase(e.name, name))
            return &e;
    return nullptr;
}

bool BlobArchive::FindLooseFile(std::string_view name, fs::path* found) const
{
    // A member name never leaves the loose folder.
    if (!looseFiles_ || !platform::IsSafeMemberName(name))
        return false;
    return platform::FindFile({}, folder_ + "/" + std::string(name), found);
}

void BlobArchive::CloseLooseFile()
{
    if (looseFile_) {
        std::fclose(looseFile_);
        looseFile_ = nullptr;
    }
}

std::FILE* BlobArchive::OpenMember(std::string_view name, int32_t* length)
{
    // Besides freeing the previous stream, this leaves looseFile_ null, which the test after the
    // open below relies on to tell whether a new one was opened.
    CloseLooseFile();
    *length = 0;
    fs::path loose;
    if (FindLooseFile(name, &loose)) {
        std::error_code ec;
        uintmax_t size = fs::file_size(loose, ec);
        // The length is handed out as an int32, so a loose file above 2,147,483,647 bytes is
        // passed over.
        if (!ec && size <= static_cast<uintmax_t>(std::numeric_limits<int32_t>::max()))
            looseFile_ = platform::OpenRegularFileStream(loose);
        if (looseFile_) {
            *length = static_cast<int32_t>(size);
            return looseFile_;
        }
        // A loose file that cannot be read leaves the archive's member in charge.
    }
    // Must come before FindEntry: a reread clears entries_ and would leave the entry pointer
    // dangling.
    RereadIfChanged();
    const BlobEntry* e = FindEntry(name);
    if (!e || !archiveFile_ || std::fseek(archiveFile_, e->offset, SEEK_SET) != 0)
        return nullptr;
    *length = e->length;
    return archiveFile_;
}

bool BlobArchive::LoadMember(std::string_view name, std::vector<uint8_t>& out)
{
    out.clear();
    int32_t length = 0;
    std::FILE* f = OpenMember(name, &length);
    if (!f)
        return false;
    try {
        out.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        // The vector was cleared above and a failed resize leaves it unchanged, so it is still
        // empty here.
        return false;
    }
    // A member of length 0 skips the read and succeeds with an empty vector. A short read drops
    // the partial bytes.
    if (length > 0 && std::fread(out.data(), 1, out.size(), f) != out.size()) {
        out.clear();
        return false;
    }
    return true;
}

bool BlobArchive::HasMember(std::string_view name) const
{
    return FindEntry(name) != nullptr || FindLooseFile(name, nullptr);
}

int32_t BlobArchive::MemberSize(std::string_view name) const
{
    const BlobEntry* e = FindEntry(name);
    return e ? e->length : -1;
}

int32_t BlobArchive::TotalMemberBytes() const
{
    int64_t total = 0;
    // Summed in 64 bits: two entries of 1,500,000,000 bytes make 3,000,000,000, which is reported
    // as 2,147,483,647.
    for (const BlobEntry& e : entries_)
        total += e.length;
    // Members may share data, so the sum can pass what an int32 holds.
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

} // namespace library
