#include "packwright/archive/archive_model.h"
#include "packwright/archive/erase_named.h"

#include "library/blob_directory.h"
#include "library/message_sink.h"
#include "packwright/archive/packwright_texts.h"
#include "platform/core/byte_reader.h"
#include "platform/core/path_resolver.h"
#include "platform/core/regular_file.h"
#include "platform/core/safe_save.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>
#include <optional>

using namespace library;

namespace packwright::archive {

namespace fs = std::filesystem;

namespace {

constexpr size_t kHeaderBytes = 8;
constexpr size_t kEntryBytes = 40;
constexpr size_t kNameField = ArchiveModel::kMaxNameLength + 1;
constexpr int32_t kWrittenVersion = 2;
// Every offset written must fit the directory's int32 field.
constexpr uint64_t kMaxArchiveBytes = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());

// The text from the last dot on; none for a name without a dot.
std::optional<std::string_view> Extension(std::string_view name)
{
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return name.substr(dot);
}

std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Larger files cannot be members: their size would not fit the directory.
bool FitsMember(uint64_t size)
{
    return size <= kMaxArchiveBytes;
}

// The names of members the file ends inside of, as many as a message has room for.
std::string ShortMembersMessage(const std::vector<std::string>& names)
{
    constexpr size_t kShown = 20;
    std::string text = kShortMembersText;
    for (size_t i = 0; i < names.size() && i < kShown; ++i)
        text.append("\n").append(names[i]);
    if (names.size() > kShown)
        text.append("\n... and ").append(std::to_string(names.size() - kShown)).append(kMoreShortMembersText);
    return text;
}

// The size of the data of a member of a file of `fileSize` bytes that the file holds.
uint64_t PresentBytes(const BlobEntry& e, uint64_t fileSize)
{
    return std::min<uint64_t>(static_cast<uint64_t>(e.length), fileSize - static_cast<uint64_t>(e.offset));
}

// Members may share data, but never so much that reading them costs more than the file. The zeros
// of short members are bounded too: no more than the file holds (a small file never asks for
// gigabytes) and never past what an archive can hold. Asked of the directory alone, before the
// members are read; answers why the members do not fit, or nothing. Where the zeros are too many,
// the member that runs furthest past the file's end is named: the one whose size to look at.
std::string WhyMembersDoNotFit(const std::vector<BlobEntry>& entries, uint64_t fileSize)
{
    uint64_t read = 0, total = 0, furthest = 0;
    const BlobEntry* pastTheEnd = nullptr;
    for (const BlobEntry& e : entries) {
        const uint64_t present = PresentBytes(e, fileSize);
        read += present;
        total += static_cast<uint64_t>(e.length);
        if (static_cast<uint64_t>(e.length) - present > furthest) {
            furthest = static_cast<uint64_t>(e.length) - present;
            pastTheEnd = &e;
        }
    }
    if (total - read > fileSize)
        return std::string(kPastTheEndText) + pastTheEnd->name + kPastTheEndTailText;
    if (read > fileSize || total > kMaxArchiveBytes)
        return kSharesTooMuchText;
    return {};
}

} // namespace

std::string ArchiveModel::LowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = LowerChar(c);
    return out;
}

bool ArchiveModel::EqualsLowered(std::string_view name, std::string_view lowered)
{
    if (name.size() != lowered.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (LowerChar(name[i]) != lowered[i])
            return false;
    return true;
}

void ArchiveModel::OnNewDocument()
{
    if (!members_.empty()) {
        FreeMembers();
        if (view_)
            view_->ClearList();
    }
    version_ = 0;
    path_.clear();
    modified_ = false;
}

bool ArchiveModel::OnOpenDocument(const fs::path& path, ArchivePrompts& prompts)
{
    // The file is read into an archive of its own: one that is refused leaves this one as it was.
    // A missing file, a folder or a named pipe is the framework's to report. A file past what 32-bit offsets
    // reach is no archive, and is refused before it is read into memory.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    // The header first: a file shorter than its directory, or past what 32-bit offsets reach, is
    // refused before the rest is read; so is a head of no known version, by ReadArchive. Then the
    // directory: a member outside the file, or members asking for more than it holds, refuse it
    // before the members are read.
    std::vector<uint8_t> bytes;
    std::string refusal;
    const auto needed = [](std::span<const uint8_t> head) {
        const int32_t version = platform::ByteReader(head).I32();
        return version == 1 || version == 2 ? BlobDirectoryEnd(head) : 0;
    };
    const auto directoryFits = [](std::span<const uint8_t> directory, uint64_t fileSize) {
        std::vector<BlobEntry> entries;
        std::string why;
        if (!ParseBlobDirectory(directory, fileSize, true, entries, true, &why))
            return why;
        return WhyMembersDoNotFit(entries, fileSize);
    };
    if (!platform::ReadFileAfterHead(path, bytes, kMaxBlobArchiveBytes, kBlobHeaderBytes, needed, &refusal,
                                     directoryFits)) {
        if (refusal.empty())
            prompts.ShowMessage(kUnreadableArchiveText);
        else
            prompts.ShowError(DamagedFileText(kArchiveKind, path.string(), refusal));
        return false;
    }
    ArchiveModel read;
    read.lastId_ = lastId_;
    if (!read.ReadArchive(bytes, prompts, path))
        return false;
    OnNewDocument();
    members_ = std::move(read.members_);
    version_ = read.version_;
    lastId_ = read.lastId_;
    path_ = path;
    return true;
}

bool ArchiveModel::ReadArchive(std::span<const uint8_t> bytes, ArchivePrompts& prompts, const fs::path& path)
{
    OnNewDocument();
    const auto damaged = [&](const std::string& reason) {
        prompts.ShowError(DamagedFileText(kArchiveKind, path.string(), reason));
        return false;
    };
    platform::ByteReader header(bytes);
    int32_t version = header.I32();
    header.I32();
    if (!header.ok())
        return damaged("the file ends inside its header");
    if (version != 1 && version != 2) {
        prompts.ShowMessage(kUnknownVersionText);
        return false;
    }
    // Members the file ends inside of keep what there is; the rest of them reads as zeros.
    std::vector<BlobEntry> entries;
    std::string why;
    bool sound = ParseBlobDirectory(bytes, bytes.size(), true, entries, true, &why);
    if (!sound)
        return damaged(why);
    if (const std::string unfit = WhyMembersDoNotFit(entries, bytes.size()); !unfit.empty())
        return damaged(unfit);

    std::vector<std::string> shortNames;
    try {
        members_.reserve(entries.size());
        for (BlobEntry& e : entries) {
            const size_t n = static_cast<size_t>(PresentBytes(e, bytes.size()));
            std::vector<uint8_t> data;
            data.reserve(static_cast<size_t>(e.length));
            data.assign(bytes.begin() + e.offset, bytes.begin() + e.offset + static_cast<ptrdiff_t>(n));
            if (n < static_cast<size_t>(e.length)) {
                data.resize(static_cast<size_t>(e.length), 0);
                shortNames.push_back(e.name);
            }
            members_.push_back({std::move(e.name), e.offset, std::move(data), ++lastId_});
        }
    } catch (const std::bad_alloc&) {
        FreeMembers();
        prompts.ShowMessage(kUnreadableArchiveText);
        return false;
    }
    // Inserting each entry after the equal names before it: a stable sort.
    std::stable_sort(members_.begin(), members_.end(),
                     [](const ArchiveMember& a, const ArchiveMember& b) { return a.name < b.name; });
    version_ = version;
    if (!shortNames.empty())
        prompts.ShowMessage(ShortMembersMessage(shortNames));
    return true;
}

bool ArchiveModel::ArchiveBytes(std::vector<uint8_t>& out)
{
    out.clear();
    uint64_t end = kHeaderBytes + members_.size() * kEntryBytes;
    for (const ArchiveMember& m : members_)
        end += m.data.size();
    if (end > kMaxArchiveBytes)
        return false;

    platform::ByteWriter w;
    w.bytes().reserve(static_cast<size_t>(end));
    w.I32(kWrittenVersion);
    w.I32(Count());
    int32_t offset = static_cast<int32_t>(kHeaderBytes + members_.size() * kEntryBytes);
    for (ArchiveMember& m : members_) {
        m.offset = offset;
        w.FixedText(m.name, kNameField);
        w.I32(m.offset);
        w.I32(m.Size());
        offset += m.Size();
    }
    for (const ArchiveMember& m : members_)
        w.Bytes(m.data.data(), m.data.size());
    out = std::move(w.bytes());
    return true;
}

bool ArchiveModel::OnSaveDocument(const fs::path& path, ArchivePrompts& prompts)
{
    std::vector<uint8_t> bytes;
    if (!ArchiveBytes(bytes)) {
        prompts.ShowError(kTooLargeText);
        return false;
    }
    std::string error;
    if (!platform::SafeSave(path, AsText(bytes), &error)) {
        prompts.ShowError(error);
        return false;
    }
    path_ = path;
    modified_ = false;
    return true;
}

const ArchiveMember* ArchiveModel::FindMember(MemberId id) const
{
    size_t i = FindIndex(id);
    return i == kNone ? nullptr : &members_[i];
}

size_t ArchiveModel::FindIndexNoCase(std::string_view name) const
{
    const std::string wanted = LowerCase(name);
    for (size_t i = 0; i < members_.size(); ++i)
        if (EqualsLowered(members_[i].name, wanted))
            return i;
    return kNone;
}

bool ArchiveModel::FindMemberNoCase(std::string_view name, int32_t* size) const
{
    size_t i = FindIndexNoCase(name);
    if (i == kNone)
        return false;
    if (size)
        *size = members_[i].Size();
    return true;
}

size_t ArchiveModel::InsertAt(ArchiveMember member)
{
    member.name.resize(std::min({member.name.find('\0'), member.name.size(), kMaxNameLength}));
    member.id = ++lastId_;
    // A renamed member stays where it was, so the list need not be sorted: the first name that
    // sorts after the new one marks the place.
    auto at =
        std::find_if(members_.begin(), members_.end(), [&](const ArchiveMember& m) { return member.name < m.name; });
    size_t index = static_cast<size_t>(at - members_.begin());
    members_.insert(at, std::move(member));
    return index;
}

void ArchiveModel::InsertMember(ArchiveMember member, bool setModified)
{
    InsertAt(std::move(member));
    if (setModified)
        modified_ = true;
}

size_t ArchiveModel::FindIndex(MemberId id) const
{
    if (id == kNoMember)
        return kNone;
    for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i].id == id)
            return i;
    return kNone;
}

bool ArchiveModel::RemoveMember(MemberId id)
{
    size_t i = FindIndex(id);
    if (i == kNone)
        return false;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
    modified_ = true;
    return true;
}

size_t ArchiveModel::RemoveMembers(std::span<const MemberId> ids)
{
    const size_t removed = EraseNamed(members_, ids, [](const ArchiveMember& m) { return m.id; });
    if (removed > 0)
        modified_ = true;
    return removed;
}

ExtractResult ArchiveModel::ExtractMember(MemberId id, const fs::path& folder, ArchivePrompts& prompts) const
{
    size_t i = FindIndex(id);
    if (i == kNone)
        return ExtractResult::kNotFound;
    const ArchiveMember& m = members_[i];
    if (!platform::IsSafeMemberName(m.name)) {
        prompts.ShowMessage(m.name + kCannotExtractText);
        return ExtractResult::kRefused;
    }
    fs::path path = folder / (naming_.toFile ? naming_.toFile(m.name) : fs::path(m.name));
    // A link counts as an existing file even when it leads nowhere; the save replaces the link
    // itself, never what it points at.
    // A target the save would refuse is refused before the overwrite is asked.
    std::string error;
    if (!platform::CheckSaveTarget(path, &error, platform::LinkTarget::kReplace)) {
        prompts.ShowError(error);
        return ExtractResult::kFailed;
    }
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found && !prompts.ConfirmOverwrite(path))
        return ExtractResult::kCancelled;
    if (!platform::SafeSave(path, AsText(m.data), &error, platform::LinkTarget::kReplace)) {
        prompts.ShowError(error);
        return ExtractResult::kFailed;
    }
    return ExtractResult::kWritten;
}

void ArchiveModel::FillView() const
{
    if (!view_)
        return;
    for (const ArchiveMember& m : members_)
        view_->AddListItem(m);
}

bool ArchiveModel::CheckNewName(std::string_view name, bool adding, ArchivePrompts& prompts)
{
    const char* reason = nullptr;
    if (name.size() > kMaxNameLength)
        reason = kNameTooLongText;
    // The name becomes a file name when extracted, and an unquoted field of record lines.
    else if (!platform::IsSafeMemberName(name) || name.find_first_of(",\"") != std::string_view::npos)
        reason = kNameUnsafeText;
    if (!reason)
        return true;
    std::string text = reason;
    if (adding)
        text.append("\n").append(name).append(kWillBeSkippedText);
    prompts.ShowMessage(text);
    return false;
}

AddResult ArchiveModel::PutMember(std::string_view name, std::vector<uint8_t> data)
{
    AddResult result;
    size_t same = FindIndexNoCase(name);
    if (same != kNone) {
        result.replaced = true;
        result.replacedName = members_[same].name;
        result.replacedSize = members_[same].Size();
        result.replacedId = members_[same].id;
        members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(same));
    }
    size_t at = InsertAt({std::string(name), 0, std::move(data)});
    modified_ = true;
    result.added = true;
    result.member = &members_[at];
    return result;
}

AddResult ArchiveModel::AddFile(const fs::path& file, ArchivePrompts& prompts)
{
    std::string name = file.filename().string();
    // The file is named as it is on disk: the archive's encoding is what cannot name it.
    if (naming_.toMember && !naming_.toMember(file.filename(), name)) {
        prompts.ShowError(std::string(kNameUnfitText) + "\n" + file.filename().string() + kWillBeSkippedText);
        return {};
    }
    if (!CheckNewName(name, true, prompts))
        return {};
    std::vector<uint8_t> data;
    std::string why;
    // The file is read before anything is replaced, so an unreadable one costs no member; one
    // larger than a member may be is refused unread.
    if (!platform::ReadWholeFile(file, data, kMaxArchiveBytes, &why)) {
        if (why.empty())
            why = platform::OpenFailure(errno);
        prompts.ShowError("The file " + file.string() + kFileNotReadText + why + ".\n" + name + kWillBeSkippedText);
        return {};
    }
    return PutMember(name, std::move(data));
}

AddResult ArchiveModel::AddMember(std::string_view name, std::vector<uint8_t> data, ArchivePrompts& prompts)
{
    if (!CheckNewName(name, true, prompts) || !FitsMember(data.size()))
        return {};
    return PutMember(name, std::move(data));
}

RenameResult ArchiveModel::RenameMember(MemberId id, std::string_view newName, ArchivePrompts& prompts)
{
    size_t i = FindIndex(id);
    if (i == kNone)
        return RenameResult::kRefused;
    const std::string oldName = members_[i].name;
    const std::string wanted = LowerCase(newName);
    if (EqualsLowered(oldName, wanted))
        return RenameResult::kUnchanged;
    if (!CheckNewName(newName, false, prompts))
        return RenameResult::kRefused;
    for (size_t j = 0; j < members_.size(); ++j) {
        if (j != i && EqualsLowered(members_[j].name, wanted)) {
            prompts.ShowMessage(std::string(newName) + kNameTakenText);
            return RenameResult::kRefused;
        }
    }
    if (Extension(oldName) != Extension(newName) && !prompts.AskYesNo(kExtensionChangeText))
        return RenameResult::kRefused;
    members_[i].name = newName;
    modified_ = true;
    return RenameResult::kRenamed;
}

} // namespace packwright::archive
