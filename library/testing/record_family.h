#pragma once
// What every record file does alike, checked the same way for each family (items, skills,
// vehicles, level objects): a row says how to make the family's lines and what its messages say.
#include "library/message_sink.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace record_family {

// One set of a family behind the calls every set answers alike.
class Probe {
public:
    virtual ~Probe() = default;
    virtual bool Read(const std::filesystem::path& path, std::ostream& report) = 0;
    // Through the set's own default report.
    virtual bool Read(const std::filesystem::path& path) = 0;
    virtual void ReadNested(std::ostream& report) = 0;
    virtual bool Write(const std::filesystem::path& path, std::string* error) const = 0;
    virtual std::vector<int32_t> Ids() const = 0;
    // The name of the record FindById answers; "-" for none.
    virtual std::string NameOf(int32_t id) const = 0;
};

template <class Set>
class ProbeOf : public Probe {
public:
    bool Read(const std::filesystem::path& path, std::ostream& report) override { return set_.ReadFile(path, report); }
    bool Read(const std::filesystem::path& path) override { return set_.ReadFile(path); }
    void ReadNested(std::ostream& report) override
    {
        if constexpr (requires { set_.ReadNestedFiles(report); })
            set_.ReadNestedFiles(report);
        else
            ADD_FAILURE() << "this family has no nested files";
    }
    bool Write(const std::filesystem::path& path, std::string* error) const override
    {
        return set_.WriteFile(path, error);
    }
    std::vector<int32_t> Ids() const override
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < set_.Count(); ++i)
            ids.push_back(set_.At(i)->id);
        return ids;
    }
    std::string NameOf(int32_t id) const override
    {
        const auto* record = set_.FindById(id);
        return record ? record->name : "-";
    }

private:
    Set set_;
};

// The line of a record of `Kind` with the id and name, or the id and the nested file it names.
template <class Kind>
std::string LineOf(int32_t id, const std::string& name)
{
    Kind record;
    record.id = id;
    record.name = name;
    if constexpr (requires { record.Line(); })
        return record.Line();
    else
        return record.WriteLine();
}

template <class Kind>
std::string NestedLineOf(int32_t id, const std::string& file)
{
    Kind record;
    record.id = id;
    record.nestedFile = file;
    return record.Line();
}

struct Family {
    const char* name;
    const char* extension; // with its dot
    int capacity;
    // A record line with the id and name.
    std::function<std::string(int32_t id, const std::string& name)> line;
    std::function<std::unique_ptr<Probe>()> make;
    // The capacity message after "holds more than N ": "items: %zu item lines were not read."
    const char* records;
    const char* lines;
    // The message's first words: "The item file".
    const char* kind;
    // Shared ids stay (a lookup answers the first) instead of later lines being refused.
    bool keepsSharedIds;
    // The ids of the lines 7 "first", 3, 7 "second", in set order.
    std::vector<int32_t> sharedIdOrder;
};

// Collects what reaches the message sink while it lives.
class Sunk {
public:
    Sunk()
    {
        previous_ = library::SetMessageSink([this](const char* text) {
            texts.emplace_back(text);
            return 0;
        });
    }
    ~Sunk() { library::SetMessageSink(previous_); }
    std::vector<std::string> texts;

private:
    library::MessageSink previous_;
};

// A file with two records more than the set holds, then the first id again: the set is filled
// in file order, and one line for the file tells how many lines were not read. It goes to the
// stream the reader is given, else to the message sink.
inline void CheckCapacity(const Family& family)
{
    SCOPED_TRACE(family.name);
    platform::testing_support::TempDir dir;
    std::string text;
    for (int32_t id = 1; id <= family.capacity + 2; ++id)
        text += family.line(id, "") + "\r\n";
    text += family.line(1, "again") + "\r\n";
    const auto path = dir.Write(std::string("full") + family.extension, text);
    // A refused id is dropped before the capacity is counted; a kept one counts.
    const int notRead = family.keepsSharedIds ? 3 : 2;
    const std::string message = std::string(family.kind) + " " + path.string() + " holds more than " +
        std::to_string(family.capacity) + " " + family.records + ": " + std::to_string(notRead) + " " + family.lines +
        " lines were not read.";

    Sunk sunk;
    std::ostringstream report;
    auto set = family.make();
    EXPECT_TRUE(set->Read(path, report));
    EXPECT_EQ(set->Ids().size(), static_cast<size_t>(family.capacity));
    EXPECT_EQ(set->Ids().back(), family.capacity);
    EXPECT_EQ(set->NameOf(1), "");
    EXPECT_EQ(report.str(), message + "\n");
    EXPECT_TRUE(sunk.texts.empty());

    EXPECT_TRUE(family.make()->Read(path));
    EXPECT_EQ(sunk.texts, std::vector<std::string>{message});
}

// The first line with an id keeps it; a later one is dropped without a word, or kept behind it
// where the family keeps shared ids.
inline void CheckSharedId(const Family& family)
{
    SCOPED_TRACE(family.name);
    platform::testing_support::TempDir dir;
    const auto path =
        dir.Write(std::string("shared") + family.extension,
                  family.line(7, "first") + "\r\n" + family.line(3, "") + "\r\n" + family.line(7, "second") + "\r\n");
    Sunk sunk;
    std::ostringstream report;
    auto set = family.make();
    EXPECT_TRUE(set->Read(path, report));
    EXPECT_EQ(set->Ids(), family.sharedIdOrder);
    EXPECT_EQ(set->NameOf(7), "first");
    EXPECT_EQ(report.str(), "");
    EXPECT_TRUE(sunk.texts.empty());
}

// A file that is not there is not read and not reported; a write that fails says why and leaves
// no file.
inline void CheckFailures(const Family& family)
{
    SCOPED_TRACE(family.name);
    platform::testing_support::TempDir dir;
    Sunk sunk;
    std::ostringstream report;
    auto set = family.make();
    EXPECT_FALSE(set->Read(dir.path() / (std::string("none") + family.extension), report));
    EXPECT_EQ(report.str(), "");
    EXPECT_TRUE(sunk.texts.empty());

    const auto target = dir.path() / "no folder" / (std::string("out") + family.extension);
    std::string error;
    EXPECT_FALSE(set->Write(target, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(target));
}

// The nested files are read as far as they reach, each once: a name is taken against the folder
// of the file that names it ('\' a separator), a file naming one read before adds nothing, a
// missing file is passed over without a word, and an id taken already is dropped.
inline void CheckNestedWalk(const Family& family,
                            const std::function<std::string(int32_t id, const std::string& file)>& nested)
{
    SCOPED_TRACE(family.name);
    platform::testing_support::TempDir dir;
    const std::string ext = family.extension;
    std::filesystem::create_directories(dir.path() / "sub");
    const auto top = dir.Write("a" + ext, family.line(1, "") + "\r\n" + nested(2, "sub\\b" + ext) + "\r\n");
    dir.Write("sub/b" + ext,
              family.line(3, "") + "\r\n" + nested(4, "c" + ext) + "\r\n" + nested(5, "..\\a" + ext) + "\r\n" +
                  nested(6, "gone" + ext) + "\r\n");
    dir.Write("sub/c" + ext,
              family.line(8, "") + "\r\n" + family.line(1, "taken") + "\r\n" + nested(9, "b" + ext) + "\r\n");
    Sunk sunk;
    std::ostringstream report;
    auto set = family.make();
    ASSERT_TRUE(set->Read(top, report));
    set->ReadNested(report);
    const std::vector<int32_t> all{1, 2, 3, 4, 5, 6, 8, 9};
    EXPECT_EQ(set->Ids(), all);
    EXPECT_EQ(set->NameOf(1), "");
    set->ReadNested(report);
    EXPECT_EQ(set->Ids(), all);
    EXPECT_EQ(report.str(), "");
    EXPECT_TRUE(sunk.texts.empty());
}

} // namespace record_family
