// Opens any bytes as an archive file and reads every member it lists, through each access path.
#include "library/blob_archive.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace library;

// One scratch folder per process, removed at exit.
struct ScratchFolder {
    ScratchFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kes-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. If it
        // fails, dir stays empty.
        if (mkdtemp(tmpl.data()))
            dir = tmpl;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        // An empty dir means no folder was made. The error_code overload reports a failed removal
        // through ec instead of throwing out of a destructor.
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

static std::string ScratchArchive()
{
    // Built on the first call and shared by later ones, so each run overwrites the same file.
    static ScratchFolder folder;
    return folder.dir + "/fuzz.blo";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = ScratchArchive();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    if (size)
        std::fwrite(data, 1, size, f);
    // Closing flushes the buffered bytes; the archive opened next by path would otherwise miss
    // some of them.
    std::fclose(f);

    BlobArchive archive(path, false);
    int64_t total = 0;
    for (const BlobEntry& e : archive.Entries()) {
        std::vector<uint8_t> bytes;
        if (!archive.LoadMember(e.name, bytes) || bytes.size() != static_cast<size_t>(archive.MemberSize(e.name)))
            std::abort();
        int32_t length = -1;
        if (!archive.OpenMember(e.name, &length) || !archive.HasMember(e.name) || length < 0)
            std::abort();
        total += e.length;
    }
    // The sum is kept in 64 bits and capped: two entries of 1,500,000,000 bytes must report
    // 2,147,483,647.
    if (archive.TotalMemberBytes() != static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)))
        std::abort();
    return 0;
}
