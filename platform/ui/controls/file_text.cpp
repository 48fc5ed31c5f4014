/*
 * Turns bytes into characters and back one for one, through a single table for 0x80 to 0x9F that
 * is read by index one way and searched the other. The checks and the key filter rest on the same
 * search, so what they let through is what converts without loss.
 */
#include "platform/ui/controls/file_text.h"

#include <QCoreApplication>
#include <QWidget>
#include <array>

#include "platform/ui/services/program_title.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/services.h"

namespace platform {

namespace {

// Bytes 0x80 to 0x9F; the others are the characters of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character, or -1.
int ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    // The characters U+0080 to U+009F have a byte only where the table lists them: U+0081 gives
    // 0x81, U+0080 gives -1.
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) {
            return int(0x80 + i);
        }
    }
    return -1;
}

} // namespace

QString FromFileText(std::string_view bytes)
{
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes) {
        // Plain char may be signed, and a negative value would miss the table: 0x93 must arrive as
        // 147 to read entry 19, U+201C.
        auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
    }
    return text;
}

bool ToFileText(QStringView text, std::string& bytes)
{
    bytes.resize(size_t(text.size()));
    bool fits = true;
    size_t i = 0;
    for (QChar c : text) {
        // Works on UTF-16 units, so a character kept as a surrogate pair becomes two question
        // marks.
        int b = ByteOf(c.unicode());
        if (b < 0) {
            fits = false;
            b = '?';
        }
        bytes[i++] = static_cast<char>(b);
    }
    return fits;
}

std::string ToFileText(QStringView text)
{
    std::string bytes;
    ToFileText(text, bytes);
    return bytes;
}

bool FitsFileText(QChar c)
{
    return ByteOf(c.unicode()) >= 0;
}

bool FitsFileText(QStringView text)
{
    for (QChar c : text) {
        if (!FitsFileText(c)) {
            return false;
        }
    }
    return true;
}

QString FileTextKeys(QStringView text, QChar& refused)
{
    refused = QChar();
    QString keys;
    keys.reserve(text.size());
    for (QChar c : text) {
        if (FitsFileText(c)) {
            keys += c;
        } else if (refused.isNull()) {
            refused = c;
        }
    }
    return keys;
}

void RefuseCharacter(QWidget* control, QChar c)
{
    ShowMessage(control ? control->window() : nullptr, FrameworkStrings::CharacterRefused(c), ProgramTitle(),
                MessageButtons::kOk, MessageIcon::kExclamation);
}

} // namespace platform
