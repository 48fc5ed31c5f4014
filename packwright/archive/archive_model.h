#pragma once
// The archive being edited: every member's name and data in memory, in a list kept in name
// order. Reads archives of versions 1 and 2, writes version 2, and writes single members out
// as files. The program's frame and view drive it; messages and questions go through the
// caller's ArchivePrompts, list rows through the attached ArchiveListView.
#include "packwright/archive/archive_list_view.h"
#include "packwright/archive/archive_member.h"
#include "packwright/archive/archive_prompts.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace packwright::archive {

// What adding one file or member did.
struct AddResult {
    bool added = false;
    // The member it took the place of: one whose name equals the new one ignoring case.
    bool replaced = false;
    std::string replacedName;
    int32_t replacedSize = 0;
    MemberId replacedId = kNoMember;
    // The new member; valid until the next change of the member list.
    const ArchiveMember* member = nullptr;
};

enum class ExtractResult {
    kWritten,
    kNotFound,  // no member has that name and size
    kCancelled, // the overwrite question was answered with Cancel
    kRefused,   // the name would leave the folder (message shown)
    kFailed,    // the file could not be written (error shown; an existing file is unchanged)
};

enum class RenameResult {
    kRenamed,   // the label takes the new name
    kUnchanged, // the new name equals the old one ignoring case: nothing changes, the label reverts
    kRefused,   // the label reverts (a message was shown or the question answered No)
};

// Between member names, in the archive's encoding, and the names of files, in the file
// system's. The program gives its user interface's conversions; without them a name passes
// byte for byte.
struct FileNaming {
    // A file's name as a member name; false when the archive's encoding cannot hold it (the
    // name then holds what it can, for the message).
    std::function<bool(const std::filesystem::path& fileName, std::string& memberName)> toMember;
    // The name of the file a member is written to.
    std::function<std::filesystem::path(std::string_view memberName)> toFile;
};

class ArchiveModel {
public:
    // The longest name the 32-byte directory field holds.
    static constexpr size_t kMaxNameLength = 31;

    ArchiveModel() = default;
    ArchiveModel(const ArchiveModel&) = delete;
    ArchiveModel& operator=(const ArchiveModel&) = delete;

    // The list that shows the members, or null.
    void SetView(ArchiveListView* view) { view_ = view; }
    void SetFileNaming(FileNaming naming) { naming_ = std::move(naming); }

    // An untitled, unmodified, empty archive of version 0; the list is emptied when members
    // were dropped.
    void OnNewDocument();
    // Reads the archive at `path`. On failure the document stays as it was (its members, file
    // and modified flag); a missing file or a folder is left for the framework to report, a
    // damaged, unknown or unreadable archive is reported here.
    bool OnOpenDocument(const std::filesystem::path& path, ArchivePrompts& prompts);
    // Writes the archive safely as version 2. On success the document is bound to `path` and
    // unmodified; on failure the error is shown and the document and the file stay as they were.
    bool OnSaveDocument(const std::filesystem::path& path, ArchivePrompts& prompts);

    // Makes the document new and untitled and reads an archive image (the whole file) into it.
    // Every count, offset and size is checked against the image; a damaged archive is refused
    // whole with an error naming `path` (the file the image came from) and the reason. Members
    // the image ends inside of are filled with zeros and named in a message.
    bool ReadArchive(std::span<const uint8_t> bytes, ArchivePrompts& prompts, const std::filesystem::path& path = {});
    // The version-2 image of the archive; each member's offset is set to where its data goes.
    // False when the archive would outgrow the directory's 32-bit offsets.
    bool ArchiveBytes(std::vector<uint8_t>& out);

    const std::vector<ArchiveMember>& Members() const { return members_; }
    int32_t Count() const { return static_cast<int32_t>(members_.size()); }
    // The version read from the file; 0 for a new document.
    int32_t Version() const { return version_; }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified) { modified_ = modified; }
    // Empty while untitled.
    const std::filesystem::path& PathName() const { return path_; }

    // The member with that id, or null.
    const ArchiveMember* FindMember(MemberId id) const;
    // Whether a member's name equals `name` ignoring the case of ASCII letters; `size` takes
    // that member's size.
    bool FindMemberNoCase(std::string_view name, int32_t* size) const;
    // Puts a member after every member whose name does not sort after its own (names compared
    // byte by byte, case-sensitive). The name is cut at a NUL and to kMaxNameLength. No other
    // test: names read from an archive are kept as they are.
    void InsertMember(ArchiveMember member, bool setModified);
    // Removes the member and marks the document modified; false (and nothing changes) when
    // there is none.
    bool RemoveMember(MemberId id);
    // Removes every member named, in one pass over the list; answers how many went. Marks the
    // document modified when any did.
    size_t RemoveMembers(std::span<const MemberId> ids);
    void FreeMembers() { members_.clear(); }
    // Writes the member as `folder`/name (the name as a file name), asking before an existing
    // file is replaced. The file is written safely and never outside `folder`.
    ExtractResult ExtractMember(MemberId id, const std::filesystem::path& folder, ArchivePrompts& prompts) const;
    // Gives every member, in list order, to the view's list.
    void FillView() const;

    // Adds the file as a member named after the file, its name in the archive's encoding.
    // Refused with a message: a name that encoding cannot hold, a name of 32 characters or
    // more, or one that could not be stored or extracted safely; so is a file that cannot be
    // read (no regular file, not the user's to read, larger than a member may be), named with the
    // reason. A member whose name equals the new one ignoring case
    // is replaced. Marks the document modified.
    AddResult AddFile(const std::filesystem::path& file, ArchivePrompts& prompts);
    // The same for data already in memory.
    AddResult AddMember(std::string_view name, std::vector<uint8_t> data, ArchivePrompts& prompts);
    // Renames the member. Refused with a message: an unsafe or over-long name, or one another
    // member has ignoring case. A changed extension asks first. The member keeps its place in
    // the list until the archive is read again.
    RenameResult RenameMember(MemberId id, std::string_view newName, ArchivePrompts& prompts);

    // ASCII letters lower-cased, every other byte kept.
    static std::string LowerCase(std::string_view text);

private:
    static char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    // Whether `name` lower-cased equals `lowered`, without building the lower-cased copy.
    static bool EqualsLowered(std::string_view name, std::string_view lowered);
    // Whether a new name may be stored; shows why not, and when `adding` that the file is skipped.
    static bool CheckNewName(std::string_view name, bool adding, ArchivePrompts& prompts);
    // Adds a member whose name has been checked, replacing a same-named one.
    AddResult PutMember(std::string_view name, std::vector<uint8_t> data);
    // Gives the member an id, inserts it at the sorted place and answers where.
    size_t InsertAt(ArchiveMember member);
    // Index of the member with that id, or kNone.
    size_t FindIndex(MemberId id) const;
    // Index of the first member whose name equals `name` ignoring case, or kNone.
    size_t FindIndexNoCase(std::string_view name) const;
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::vector<ArchiveMember> members_;
    int32_t version_ = 0;
    bool modified_ = false;
    std::filesystem::path path_;
    ArchiveListView* view_ = nullptr;
    FileNaming naming_;
    MemberId lastId_ = kNoMember;
};

} // namespace packwright::archive
