/*
 * Maps names found in files onto entries that exist on disk, and lists folders in a stable order.
 * ResolvePath normalizes the separators, then walks the components, looking each one up in the
 * folder the previous step settled on; FindFile adds the test for a regular file. ListFiles
 * filters a single folder through WildcardMatch. Directory errors are taken as error codes, so a
 * folder that cannot be listed simply yields no matches.
 */
#include "platform/core/path_resolver.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

std::string NormalizeSeparators(std::string_view name)
{
    std::string s(name);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast matters: toupper is undefined for negative values, which bytes above 127 become
        // where char is signed.
        int ca = std::toupper(static_cast<unsigned char>(a[i]));
        int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

static fs::path MatchComponent(const fs::path& dir, const std::string& comp)
{
    std::error_code ec;
    fs::path exact = dir / comp;
    // An exact name wins over other spellings and saves listing the folder.
    if (fs::exists(exact, ec))
        return exact;
    // First match in name order, so the answer does not depend on the directory's listing order.
    std::vector<fs::path> candidates;
    // An empty `dir` is listed as ".", but candidates are built from `dir` itself, so a relative
    // result gains no "./" prefix.
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (EqualsNoCase(n, comp))
            candidates.push_back(dir / n);
    }
    if (candidates.empty())
        return exact;
    std::sort(candidates.begin(), candidates.end());
    return candidates.front();
}

fs::path ResolvePath(const fs::path& base, std::string_view name)
{
    std::string norm = NormalizeSeparators(name);
    fs::path p(norm);
    fs::path cur;
    if (p.is_absolute())
        cur = p.root_path();
    else
        cur = base;
    for (const auto& part : p.relative_path()) {
        std::string comp = part.string();
        if (comp.empty() || comp == ".")
            continue;
        if (comp == "..") {
            // Kept in the path rather than folded away, because after a symbolic link ".." need
            // not be the textual parent.
            cur = cur / "..";
            continue;
        }
        cur = MatchComponent(cur, comp);
    }
    return cur;
}

bool FindFile(const fs::path& base, std::string_view name, fs::path* found)
{
    fs::path p = ResolvePath(base, name);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return false;
    if (found)
        *found = p;
    return true;
}

bool WildcardMatch(std::string_view pattern, std::string_view name)
{
    // `starP` is the last '*' seen and `starN` the place in the name where the text after it is
    // being tried. On a mismatch the star swallows one more character and matching resumes behind
    // it: "*ab" against "aab" fails at the second 'a', restarts at index 1 and succeeds.
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' ||
             std::toupper(static_cast<unsigned char>(pattern[p])) ==
                 std::toupper(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view pattern)
{
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Separate from `ec`, so an entry that cannot be examined is skipped without ending the
        // listing.
        std::error_code ec2;
        if (!it->is_regular_file(ec2))
            continue;
        std::string n = it->path().filename().string();
        if (WildcardMatch(pattern, n))
            out.push_back(folder / n);
    }
    // Names equal but for case fall back to a byte comparison, which puts "A.blo" before "a.blo"
    // on every run.
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        int c = CompareNoCase(a.filename().string(), b.filename().string());
        return c != 0 ? c < 0 : a.filename().string() < b.filename().string();
    });
    return out;
}

bool IsSafeMemberName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    // Stricter than a component test: "a..b" is refused as well.
    return name.find("..") == std::string_view::npos;
}

std::string LastComponentExtension(std::string_view path)
{
    size_t slash = path.find_last_of("/\\");
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = last.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    return std::string(last.substr(dot + 1));
}

std::string PathWithExtension(std::string_view path, std::string_view extension)
{
    std::string out(path);
    const size_t name = out.find_last_of("/\\");
    const size_t dot = out.rfind('.');
    // The dot counts only after the last separator: in "dir.x/file" it is at 3 and the separator
    // at 5, so ".o" is appended, giving "dir.x/file.o".
    if (dot != std::string::npos && (name == std::string::npos || dot > name))
        out.erase(dot);
    out += extension;
    return out;
}

} // namespace platform
