#pragma once
// Texts the archive model shows. The program's own are kept word for word; the others
// explain refusals of names and files that would be unsafe to store or to extract.

namespace packwright::archive {

inline constexpr const char kUnknownVersionText[] =
    "This is an unknown blob file version. You need to update your Packwright to open it.";
// What a damaged archive is called in the sentence that refuses it (library::DamagedFileText).
inline constexpr const char kArchiveKind[] = "blob";
inline constexpr const char kUnreadableArchiveText[] = "This blob file could not be read into memory.";
// Followed by the names of the files the blob ends inside of, one per line.
inline constexpr const char kShortMembersText[] =
    "This blob file ends too soon. The missing end of these files was filled with zeros:";
// Follows the names shown when there are more: "\n... and <n> more."
inline constexpr const char kMoreShortMembersText[] = " more.";
// Why a damaged archive is refused (library::DamagedFileText): its members ask for more data than
// the file holds, shared between them, or one of them, named between the two texts, lies further
// past the file's end than the file is long.
inline constexpr const char kSharesTooMuchText[] = "its members share more data than the file holds";
inline constexpr const char kPastTheEndText[] = "its member ";
inline constexpr const char kPastTheEndTailText[] = " lies past the end of the file";
inline constexpr const char kTooLargeText[] = "The blob would be larger than 2 GB and cannot be saved.";

inline constexpr const char kNameTooLongText[] = "File names must be 31 characters or shorter.";
inline constexpr const char kNameUnsafeText[] =
    "File names must not be empty or hold a comma, a double quote, a slash, a backslash or \"..\".";
// A file name with a character a blob cannot store; the file's name follows as it is on disk.
inline constexpr const char kNameUnfitText[] =
    "File names must hold only the letters and signs of Western European Windows (code page 1252).";
// Between a file the user adds and why it could not be read: "The file <path> could not be read: <why>."
inline constexpr const char kFileNotReadText[] = " could not be read: ";
// Follows one of the texts above when a file is not added: "\n<name> will be skipped."
inline constexpr const char kWillBeSkippedText[] = " will be skipped.";
// Follows the new name: "<name> is already the name of another file in this blob."
inline constexpr const char kNameTakenText[] = " is already the name of another file in this blob.";
// Follows the member's name when it would name a file outside the chosen folder.
inline constexpr const char kCannotExtractText[] =
    " cannot be extracted: its name is empty or holds a slash, a backslash or \"..\".";

inline constexpr const char kExtensionChangeText[] =
    "If you change a file name extension the file may become unusable.\nAre you sure you want to do this?";

} // namespace packwright::archive
