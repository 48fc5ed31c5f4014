#pragma once
// Texts that come from files (record, archive, configuration and sprite texts) are bytes that
// the game's Windows tools wrote. Controls show them as Windows-1252, with the five bytes that
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) standing for the characters of the
// same value, so every byte sequence comes back from a control exactly as it went in. File
// names and paths are not file texts: they use the file system's encoding (file_path.h).
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

class QWidget;

namespace platform {

QString FromFileText(std::string_view bytes);

// Answers false when a character has no byte in the encoding; it is stored as '?'.
bool ToFileText(QStringView text, std::string& bytes);
// The same, for the callers whose text came from FromFileText or was checked where it was typed.
std::string ToFileText(QStringView text);

// Whether the encoding holds the character, or every character of the text.
bool FitsFileText(QChar c);
bool FitsFileText(QStringView text);

// The characters of a pasted or dropped text the encoding holds, in order, as typing them key by
// key keeps them; `refused` gets the first one it cannot hold (null when none).
QString FileTextKeys(QStringView text, QChar& refused);

// Where a character was typed that the encoding cannot hold: the message that refuses it.
void RefuseCharacter(QWidget* control, QChar c);

} // namespace platform
