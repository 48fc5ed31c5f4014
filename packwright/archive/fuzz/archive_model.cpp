// Opens any bytes as an archive. A refused archive leaves the document empty; an accepted one
// holds no more data than twice the input (members the input ends inside of are filled with
// zeros, at most as many as the input holds), is listed in name order, and saves to an image that reads
// back to the same members and saves again to the same bytes.
#include "packwright/archive/archive_model.h"

#include <algorithm>
#include <cstdlib>

using namespace packwright::archive;

namespace {

using packwright::archive::ArchiveMember;
using packwright::archive::ArchiveModel;
using packwright::archive::ArchivePrompts;

// Refuses every question; messages are dropped.
struct SilentPrompts : ArchivePrompts {
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool ConfirmOverwrite(const std::filesystem::path&) override { return false; }
    bool AskYesNo(const std::string&) override { return false; }
};

bool SameMembers(const ArchiveModel& a, const ArchiveModel& b)
{
    return std::equal(
        a.Members().begin(), a.Members().end(), b.Members().begin(), b.Members().end(),
        [](const ArchiveMember& x, const ArchiveMember& y) { return x.name == y.name && x.data == y.data; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SilentPrompts prompts;
    ArchiveModel doc;
    if (!doc.ReadArchive(std::span<const uint8_t>(data, size), prompts)) {
        if (doc.Count() != 0 || doc.Version() != 0)
            std::abort();
        return 0;
    }
    uint64_t total = 0;
    for (const ArchiveMember& m : doc.Members())
        total += m.data.size();
    if (total > 2 * static_cast<uint64_t>(size) || doc.IsModified())
        std::abort();
    if (!std::is_sorted(doc.Members().begin(), doc.Members().end(),
                        [](const ArchiveMember& x, const ArchiveMember& y) { return x.name < y.name; }))
        std::abort();

    std::vector<uint8_t> image;
    if (!doc.ArchiveBytes(image))
        std::abort();
    ArchiveModel again;
    std::vector<uint8_t> second;
    if (!again.ReadArchive(image, prompts) || again.Version() != 2 || !SameMembers(doc, again) ||
        !again.ArchiveBytes(second) || second != image)
        std::abort();
    return 0;
}
