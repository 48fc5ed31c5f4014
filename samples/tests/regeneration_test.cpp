// The checked-in samples are exactly what the generator writes: regenerating changes nothing.
#include "samples/sample_sheets.h"
#include "samples/sample_writer.h"
#include "samples/sample_bitmaps.h"

#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace samples;

namespace fs = std::filesystem;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

const fs::path kCheckedIn = fs::path(KES_SOURCE_DIR) / "samples";

// The content files of the checked-in folder (record files and the blob folder), relative.
std::vector<std::string> CheckedInContent()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(kCheckedIn)) {
        const std::string ext = e.path().extension().string();
        // The samples folder also holds the generator's sources, so only the record and
        // configuration extensions count here. The blob and sheet folders below are taken whole,
        // and a stray file in either fails the comparison.
        if (e.is_regular_file() && (ext == ".itm" || ext == ".rpg" || ext == ".veh" || ext == ".cfg" || ext == ".lio"))
            names.push_back(e.path().filename().string());
    }
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kCheckedIn / SampleWriter::kBlobFolder))
        if (!e.is_directory())
            names.push_back(fs::relative(e.path(), kCheckedIn).generic_string());
    for (const fs::directory_entry& e : fs::directory_iterator(kCheckedIn / sample_sheets::kFolder))
        names.push_back(fs::relative(e.path(), kCheckedIn).generic_string());
    // Sorted to match FileNames, as directory iteration has no set order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(SampleRegeneration, WritesTheCheckedInFilesByteForByte)
{
    TempDir dir;
    std::ostringstream errors;
    // Write has to make the "out" folder itself; the temporary folder starts without it.
    ASSERT_TRUE(SampleWriter::Write(dir.path() / "out", errors)) << errors.str();
    EXPECT_EQ(errors.str(), "");

    const std::vector<std::string> names = SampleWriter::FileNames();
    EXPECT_EQ(CheckedInContent(), names) << "run samples/regenerate.sh";
    std::vector<std::string> written;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir.path() / "out"))
        if (!e.is_directory())
            written.push_back(fs::relative(e.path(), dir.path() / "out").generic_string());
    std::sort(written.begin(), written.end());
    // Fails both when Write makes a file that FileNames leaves out and when FileNames promises one
    // that Write does not make.
    EXPECT_EQ(written, names);

    uintmax_t total = 0;
    for (const std::string& name : names) {
        const std::string made = ReadAll(dir.path() / "out" / name);
        // Two empty files would compare as equal, so emptiness is checked on its own.
        EXPECT_FALSE(made.empty()) << name;
        EXPECT_TRUE(made == ReadAll(kCheckedIn / name)) << name << " differs: run samples/regenerate.sh";
        total += made.size();
    }
    // The content set stays small enough to keep in the repository.
    EXPECT_LT(total, 256u * 1024u);
}

TEST(SampleRegeneration, AFolderThatCannotBeMadeFails)
{
    TempDir dir;
    // A regular file stands where a parent folder is needed, so creating "out" below it fails
    // without relying on access rights.
    const fs::path blocker = dir.Write("file", "x");
    std::ostringstream errors;
    EXPECT_FALSE(SampleWriter::Write(blocker / "out", errors));
    EXPECT_NE(errors.str(), "");
}
