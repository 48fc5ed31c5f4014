#pragma once
// Scripted prompts and a recording list for the archive model's tests.
#include "library/testing/blob_fixture.h"
#include "packwright/archive/archive_model.h"
#include "platform/testing_core/test_dir.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace packwright::archive {

// Records every message and answers questions from a script; a question the script does not
// expect fails the test.
struct ScriptedPrompts : packwright::archive::ArchivePrompts {
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> questions;
    std::vector<std::filesystem::path> overwrites;
    std::deque<bool> answers;

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    bool ConfirmOverwrite(const std::filesystem::path& path) override
    {
        overwrites.push_back(path);
        return Next("overwrite " + path.string());
    }
    bool AskYesNo(const std::string& text) override
    {
        questions.push_back(text);
        return Next(text);
    }
    bool Quiet() const { return messages.empty() && errors.empty() && questions.empty() && overwrites.empty(); }

private:
    bool Next(const std::string& what)
    {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << what;
            return false;
        }
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The list as "name size" rows, each ended by '|'; "clear|" for every emptying.
struct RecordingView : packwright::archive::ArchiveListView {
    std::string rows;
    void AddListItem(const packwright::archive::ArchiveMember& member) override
    {
        rows += member.name + " " + std::to_string(member.Size()) + "|";
    }
    void ClearList() override { rows += "clear|"; }
};

// The members as "name=data" entries in list order, each ended by '|'.
inline std::string Dump(const packwright::archive::ArchiveModel& doc)
{
    std::string out;
    for (const packwright::archive::ArchiveMember& m : doc.Members())
        out += m.name + "=" + std::string(m.data.begin(), m.data.end()) + "|";
    return out;
}

// The id of the first member with exactly that name and size, or kNoMember.
inline MemberId IdOf(const ArchiveModel& doc, std::string_view name, int32_t size)
{
    for (const ArchiveMember& m : doc.Members())
        if (m.name == name && m.Size() == size)
            return m.id;
    return kNoMember;
}

inline std::vector<uint8_t> Data(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The document read from a version-2 archive of these members.
inline void Fill(packwright::archive::ArchiveModel& doc, const std::vector<FixtureMember>& members)
{
    ScriptedPrompts prompts;
    ASSERT_TRUE(doc.ReadArchive(AsBytes(BuildArchive(2, members)), prompts));
    ASSERT_TRUE(prompts.Quiet());
}

} // namespace packwright::archive
