/*
 * Turns a single backslash-separated path into a settings store lookup and returns the value as
 * text. The prefix picks the root and is cut off, the last backslash splits key from value name,
 * and the stored type decides how the text is formed. The output is cleared first and filled as
 * the last step, so a false return leaves it empty.
 */
#include "spritetools/spriteforge/registry_path.h"
#include "platform/ui/controls/file_text.h"

#include "platform/ui/services/settings_key.h"

#include <QByteArray>
#include <QVariant>
#include <cstring>

namespace spriteforge {

namespace {

// Only the path is lowered, so the prefix must be given in lower case.
bool HasPrefix(const std::string& path, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (path.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(path[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

bool ReadRegistryPath(const std::string& path, std::string& out, size_t size)
{
    out.clear();
    // The store has a machine-wide and a per-user root: the current configuration reads from
    // the machine-wide one and the users' root from the current user's.
    bool perUser = false;
    std::string rest = path;
    if (HasPrefix(path, "hlm") || HasPrefix(path, "hcc")) {
        // Drops the three letters and their separator. The minimum keeps substr from throwing when
        // the path is the bare "hlm".
        rest = path.substr(std::min<size_t>(4, path.size()));
    } else if (HasPrefix(path, "hcu")) {
        perUser = true;
        rest = path.substr(std::min<size_t>(4, path.size()));
    } else if (HasPrefix(path, "hu")) {
        perUser = true;
        rest = path.substr(3);
    }
    const size_t slash = rest.find_last_of('\\');
    if (slash == std::string::npos)
        return false;
    platform::SettingsKey key(platform::FromFileText(rest.substr(0, slash)));
    key.SelectSubkey(QString(), perUser);
    const std::optional<QVariant> value = key.Value(platform::FromFileText(rest.substr(slash + 1)));
    if (!value)
        return false;
    std::string text;
    if (value->typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value->toByteArray();
        uint32_t number = 0;
        // Low byte first: 01 02 gives 513, and FF FF FF FF gives -1 after the signed cast. Missing
        // bytes count as zero.
        for (qsizetype i = 0; i < bytes.size() && i < 4; ++i)
            number |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
        text = std::to_string(static_cast<int32_t>(number));
    } else {
        text = platform::ToFileText(value->toString());
    }
    // With a size of 4, "abc" fits and "abcd" does not.
    if (text.size() >= size)
        return false;
    out = std::move(text);
    return true;
}

} // namespace spriteforge
