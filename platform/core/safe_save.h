#pragma once
// Documents are written to a temporary file in the target's folder and renamed over the
// target only after the whole write succeeded: a failed save leaves the old file untouched.
// The file keeps its owner, group, mode and extended attributes (an ACL among them): where a
// replacing file could not keep them (another user's file) or the folder takes no new file, the
// file is written in place, completely and synced; so is a file with other hard links, so that
// every name sees the save. Only a file the user may not write, or a target that is no regular
// file (a device, a pipe, a socket), is refused.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What a save does with a target that is a symbolic link: a document is written through it to the
// file it names; a file extracted into a folder replaces the link, so that it never lands outside.
enum class LinkTarget { kFollow, kReplace };

// False, with `error` filled as SafeSave fills it, when a save to `path` would be refused before
// anything is written (a folder, no regular file, a read-only file, a loop of links): for callers
// that ask a question before saving, so that they refuse first.
bool CheckSaveTarget(const std::filesystem::path& path, std::string* error = nullptr,
                     LinkTarget links = LinkTarget::kFollow);

// Writes `bytes` to `path` safely. On failure answers false, fills `error` and leaves the
// target as it was. A symbolic link stays: the file it names is written, in that file's folder.
// A read-only target is refused, and so is one that is no regular file, also through a link. A
// write past the file-size limit fails with EFBIG (see IgnoreFileSizeSignal) and is refused like
// any other.
bool SafeSave(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
              LinkTarget links = LinkTarget::kFollow);

// The same with a producer that appends the file's bytes to a string; a producer answering
// false cancels the save.
bool SafeSave(const std::filesystem::path& path, const std::function<bool(std::string&)>& produce,
              std::string* error = nullptr, LinkTarget links = LinkTarget::kFollow);

// What a user is told of a refused save: the file, the reason (`error` as SafeSave fills it; none
// when empty), and what became of the file: where one is at `path` it is as it was, else nothing
// was written.
std::string SaveRefusedText(std::string_view path, std::string_view error);

// Ignores SIGXFSZ when it has its default action, which would end the process on a write past
// the file-size limit (ulimit -f); the write then fails with EFBIG. SafeSave calls it; programs
// call it at start-up for their other writes.
void IgnoreFileSizeSignal();

} // namespace platform
