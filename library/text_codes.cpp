/*
 * Converts bytes and texts between forms: hexadecimal and back, a fixed shift, a running-key
 * scramble and back, and a hash. Scrambling and unscrambling must start from the same kFirstKey
 * and advance it through NextKey with the same plain bytes, or the keys drift apart. No state is
 * kept between calls.
 */
#include "library/text_codes.h"

namespace library {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
constexpr uint8_t kShift = 7;
constexpr uint8_t kFirstKey = 0x5A;

// The result wraps at 256: key 0x5A (90) and 'A' (65) give 2790 + 65 + 7 = 2862, kept as 0x2E.
uint8_t NextKey(uint8_t key, uint8_t plain)
{
    return static_cast<uint8_t>(key * 31 + plain + 7);
}

} // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string HexEncode(const void* data, size_t size)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 15]);
    }
    return out;
}

bool HexDecode(std::string_view text, std::vector<uint8_t>& out)
{
    out.clear();
    if (text.size() % 2 != 0)
        return false;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigitValue(text[i]);
        int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            out.clear();
            return false;
        }
        out.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return true;
}

std::string ShiftTextCodes(std::string_view text)
{
    std::string out(text);
    // The sum is cut back to one byte, so 'A' becomes 'H' and code 0xFE becomes 0x05.
    for (char& c : out)
        c = static_cast<char>(static_cast<uint8_t>(c) + kShift);
    return out;
}

std::string ScrambleText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    uint8_t key = kFirstKey;
    for (char c : text) {
        uint8_t plain = static_cast<uint8_t>(c);
        // 'A' (0x41) under the first key gives 0x1B, written "BL"; a second 'A' meets key 0x2E,
        // gives 0x6F and is written "GP".
        uint8_t mixed = plain ^ key;
        out.push_back(static_cast<char>('A' + (mixed >> 4)));
        out.push_back(static_cast<char>('A' + (mixed & 15)));
        key = NextKey(key, plain);
    }
    return out;
}

bool UnscrambleText(std::string_view letters, std::string& out)
{
    out.clear();
    if (letters.size() % 2 != 0)
        return false;
    uint8_t key = kFirstKey;
    for (size_t i = 0; i < letters.size(); i += 2) {
        int high = letters[i] - 'A';
        int low = letters[i + 1] - 'A';
        if (high < 0 || high > 15 || low < 0 || low > 15) {
            out.clear();
            return false;
        }
        uint8_t plain = static_cast<uint8_t>(high << 4 | low) ^ key;
        out.push_back(static_cast<char>(plain));
        // The key advances with the recovered byte, not with the letters read, to stay in step
        // with ScrambleText.
        key = NextKey(key, plain);
    }
    return true;
}

int32_t HashText(std::string_view text)
{
    uint32_t hash = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t code = static_cast<uint8_t>(text[i]);
        // The shift stays at 23 or less, so no bit of an 8-bit code is lost from the 32.
        hash ^= code << (i % 24);
        // A rotation by 5 keeps the bits that a plain shift would drop. For "A" the hash goes from
        // 65 to 2080 + 65 = 2145.
        hash = (hash << 5 | hash >> 27) + code;
    }
    return static_cast<int32_t>(hash & 0x7FFFFFFF);
}

} // namespace library
